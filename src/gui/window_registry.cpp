/*
 * Registers the main, group-selection and exit windows with the manager under the form names
 * Form1, Form7 and Form15, each factory building its window around the manager it is given.
 */
#include "window_registry.h"

#include "results/group_selection_window.h"
#include "shell/exit_window.h"
#include "shell/main_window.h"
#include "ui/window_manager.h"

namespace gui {

void registerWindows(ui::WindowManager &windows)
{
    windows.registerForm("Form1", [](ui::WindowManager &w) { return new shell::MainWindow(w); });
    windows.registerForm("Form7",
                         [](ui::WindowManager &w) { return new results::GroupSelectionWindow(w); });
    windows.registerForm("Form15", [](ui::WindowManager &w) { return new shell::ExitWindow(w); });
}

}  // namespace gui
