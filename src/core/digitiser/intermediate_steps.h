#pragma once

// The intermediate correction of each axis: ticking its box makes the next click on the picture
// place the axis's intermediate point, and its value box gives the point's value. The point's
// marker stands on its axis: at (screenXmid, screenYmin) for X, (screenXmin, screenYmid) for Y.

#include "core/digitiser/conversion.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core::digitiser {

// A marker drawn in the intermediate colour.
struct MidMarker
{
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const MidMarker &) const = default;
};

struct IntermediateToggle
{
    // Ticked: the picture shows the cross pointer and this tag. Unticked: the tag is hidden.
    std::optional<std::string> pickTag;
    // Unticked after having been ticked: the reference and intermediate marks are drawn again
    // on the clean picture.
    bool redraw = false;
};

// Ticking or unticking the box of the axis. Ticking makes the next click place the point and
// skips that click's capture; unticking forgets the point.
IntermediateToggle toggleIntermediate(state::DigitiserState &digitiser, Axis axis, bool ticked);

// A click while an intermediate point is picked places it, once: returns its marker.
std::optional<MidMarker> placeIntermediate(state::DigitiserState &digitiser, float x, float y);

// The markers of a redraw: those of the ticked boxes (`ticks`, X and Y) whose point is placed.
std::vector<MidMarker> intermediateMarks(const state::DigitiserState &digitiser,
                                         const std::array<bool, 2> &ticks);

// Typing in the value box stores the value while the axis's box is ticked; leaving the value box
// stores it in any case.
void typeIntermediateValue(state::DigitiserState &digitiser, Axis axis, const std::string &text,
                           bool boxTicked);
void leaveIntermediateValue(state::DigitiserState &digitiser, Axis axis, const std::string &text);

}  // namespace core::digitiser
