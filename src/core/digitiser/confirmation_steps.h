#pragma once

// Confirming the calibration by "1.基本座標の確定", the button's hint, the state of the buttons as
// the control window becomes active, and opening the calibration again (a new picture, "Reset").
// Confirming by itself, through the read-out timer, is in readout_steps.h.

#include "core/digitiser/calibration_controls.h"
#include "core/digitiser/reference_points.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>

namespace core::digitiser {

struct Confirmation
{
    // Shown in the message box; without one the box is hidden and a beep says it holds.
    std::optional<std::string> refusal;
    CalibrationControls controls;
};

// "1.基本座標の確定", after the window has emptied the point list: the four boxes ticked and the
// values typed in order store the values and make the read-out show axis values.
// `valueTexts` are the Xmin, Xmax, Ymin and Ymax value boxes.
Confirmation confirmByHand(state::DigitiserState &digitiser, const ReferenceTicks &ticks,
                           const std::array<std::string, 4> &valueTexts);

// The confirm button's hint while the pointer is over it, counted in hintCount: shown while the
// values are ready and the calibration was not confirmed by hand, until the count passes 5.
std::optional<std::string> confirmHint(state::DigitiserState &digitiser,
                                       const std::array<std::string, 4> &valueTexts);

// A picture opened or pasted: the calibration is no longer confirmed.
CalibrationControls clearCalibration(state::DigitiserState &digitiser);

// "Reset": capture stops and the calibration opens again, also one confirmed by hand. The window
// also empties the point list and starts the reference points afresh.
CalibrationControls resetCalibration(state::DigitiserState &digitiser);

struct Activation
{
    bool startDisabled = false;  // the confirm button stands enabled: capture cannot start
    // The first time since the digitiser was opened: the large hint, if any, is shown, and the
    // intermediate boxes are unticked and disabled.
    bool firstShow = false;
    std::optional<std::string> largeHint;
    bool scalesLinear = false;           // both axes are set linear
    std::optional<bool> confirmEnabled;  // the button follows the values typed
};

// The control window becomes active. `confirmEnabled` and `xScaleChosen` tell how the confirm
// button and the X axis's scale options stand.
Activation activate(state::DigitiserState &digitiser, bool hintsOff, bool confirmEnabled,
                    bool xScaleChosen, const std::array<std::string, 4> &valueTexts);

}  // namespace core::digitiser
