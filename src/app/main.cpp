// The zalen program: one shared state, the window manager over it, and the main window.

#include "state/app_state.h"
#include "ui/folders.h"
#include "ui/fonts.h"
#include "windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The settings folder is the per-user configuration folder named after the program.
    QApplication::setApplicationName("zalen");
    ui::installProgramFonts();
    // Windows hide and show each other; the program ends only through "終　了" or "Zalen終了".
    QApplication::setQuitOnLastWindowClosed(false);

    state::AppState state;
    gui::Windows windows(state, ui::Folders::standard());
    windows.show(gui::Form::Main);
    return QApplication::exec();
}
