#pragma once

// The services the main window's folder answers for every window (a calculation started from an
// entry window, opening the digitiser, rows handed over without a file), registered when the
// windows are built.

#include "gui/windows.h"

namespace gui::shell {

gui::Services programServices(gui::Windows &windows);

}  // namespace gui::shell
