#pragma once

// One tick of the read-out timer while the pointer is over the picture. Every other tick shows
// the pointer's position in the read-out: picture twips, or axis values once the calibration
// holds. Each tick also confirms the calibration by itself when the four boxes are ticked and the
// values are ready, and opens it again when they no longer are (unless confirmed by hand).

#include "core/digitiser/calibration_controls.h"
#include "core/digitiser/conversion.h"
#include "core/digitiser/reference_points.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>

namespace core::digitiser {

// The controls the tick looks at.
struct ReadoutInput
{
    std::array<bool, 2> midValueTyped{};  // the X and Y intermediate value boxes hold a text
    std::array<std::optional<Scale>, 2> scales{};  // the X and Y scale options
    ReferenceTicks ticks{};
    std::array<std::string, 4> valueTexts;  // the Xmin, Xmax, Ymin and Ymax value boxes
    bool hintsOff = false;
};

struct ReadoutTick
{
    // The read-out boxes are shown and the crosshair follows the pointer, on every other tick.
    bool shown = false;
    std::array<std::optional<std::string>, 2> readout;  // the X and Y read-out's new texts
    std::optional<std::string> hint;  // the sampling test's hint, when the calibration holds
    CalibrationControls controls;
};

ReadoutTick readoutTick(state::DigitiserState &digitiser, const ReadoutInput &input);

}  // namespace core::digitiser
