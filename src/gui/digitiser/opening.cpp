#include "gui/digitiser/opening.h"

#include "gui/digitiser/control_window.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/windows.h"

namespace gui::digitiser {

void openDigitiser(gui::Windows &windows)
{
    if (windows.state().digitiser.digitiserLoaded == 1) {
        if (auto *frame = qobject_cast<DigitiserFrame *>(windows.show(gui::Form::DigitiserFrame))) {
            frame->showCaption();
            frame->setEnabled(true);
        }
    }
    // The first load brings the frame up itself.
    if (QWidget *control = windows.show(gui::Form::DigitiserControl)) {
        control->setEnabled(true);
        control->raise();
    }
    if (auto *frame = windows.loaded<DigitiserFrame>()) {
        frame->setTagVisible(false);
        // The frame was shown before the control window was loaded; the window is put beside
        // it now, off the picture.
        frame->placeControlWindow();
    }
}

}  // namespace gui::digitiser
