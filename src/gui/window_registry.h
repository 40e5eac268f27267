#pragma once

// Every window of the program, by its form name, taught to the window manager. The program, the
// window tests and the scenario runner all build their windows through this one list.

namespace ui {
class WindowManager;
}

namespace gui {

void registerWindows(ui::WindowManager &windows);

}  // namespace gui
