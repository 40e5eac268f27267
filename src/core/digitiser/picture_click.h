#pragma once

// What a click on the picture does before any capture: it places the intermediate point or the
// reference point being picked, and once the calibration holds it makes the clicked position the
// point to convert. A capture step follows unless a reference point was refused.

#include "core/digitiser/intermediate_steps.h"
#include "core/digitiser/reference_points.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>

namespace core::digitiser {

struct PictureClick
{
    // The read-out shows axis values: the sampling boxes first take its texts.
    bool samplingFromReadout = false;
    std::optional<MidMarker> midMarker;  // an intermediate point placed
    // A reference point picked, or refused: then its message is shown and nothing else follows.
    std::optional<Placement> placement;
    std::optional<std::array<std::string, 2>> readout;  // the read-out shows this position
    bool tagHidden = false;                             // the cursor tag is hidden
    bool tagCleared = false;                            // and emptied
    // A capture step follows (capture_steps.h); true when a captured point beeps.
    std::optional<bool> captureWithBeep;
};

// A click at (x, y), twips on the picture; `ticks` are the reference boxes as they stand.
PictureClick clickPicture(state::DigitiserState &digitiser, float x, float y,
                          const ReferenceTicks &ticks);

}  // namespace core::digitiser
