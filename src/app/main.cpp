// The zalen program: one shared state, the window manager over it, and the main window.
// `zalen FILE` (how the desktop entry starts it for a file) loads FILE as a dropped file.

#include "core/state/app_state.h"
#include "gui/data/data_file_drop.h"
#include "gui/ui/folders.h"
#include "gui/ui/fonts.h"
#include "gui/windows.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The settings folder is the per-user configuration folder named after the program.
    QApplication::setApplicationName("zalen");
    gui::ui::installProgramFonts();
    // Windows hide and show each other; the program ends only through "終　了" or "Zalen終了".
    QApplication::setQuitOnLastWindowClosed(false);

    core::state::AppState state;
    gui::Windows windows(state, gui::ui::Folders::standard());
    windows.show(gui::Form::Main);
    // Once the main window has finished its start-up (defaults file, name boxes), as a drop
    // would come. Qt has already taken its own options out of the arguments.
    const QString fileName = QApplication::arguments().value(1);
    if (!fileName.isEmpty())
        QTimer::singleShot(0, &windows, [&windows, fileName] {
            gui::data::DataFileDrop::loadFileNamedAtStart(windows, fileName);
        });
    return QApplication::exec();
}
