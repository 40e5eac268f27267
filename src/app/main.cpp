// The zalen program: one shared state, the window manager over it, and the main window.

#include "core/state/app_state.h"
#include "gui/ui/folders.h"
#include "gui/ui/fonts.h"
#include "gui/windows.h"

#include <QApplication>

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
    return QApplication::exec();
}
