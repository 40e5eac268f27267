#include "digitiser/opening.h"

#include "digitiser/control_window.h"
#include "digitiser/digitiser_frame.h"
#include "windows.h"

namespace digitiser {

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
    if (auto *frame = windows.loaded<DigitiserFrame>())
        frame->setTagVisible(false);
}

}  // namespace digitiser
