#pragma once

// Opening the digitiser, from the main window or the X/Y entry window. The caller has stored its
// position and left the screen and set openedFromEntryWindow; this shows the frame (captioned,
// when the digitiser was opened before in this run) and the control window.

namespace gui {
class Windows;
}  // namespace gui

namespace gui::digitiser {

void openDigitiser(gui::Windows &windows);

}  // namespace gui::digitiser
