/*
 * Keeps each axis's intermediate point in DigitiserState. Ticking arms picking by setting the axis
 * mode and midPointMode (1 for X, 2 for Y). placeIntermediate then stores the next click's
 * coordinate once. intermediateMarks rebuilds the markers for a redraw. The value box's text is
 * parsed into valueXmid or valueYmid.
 */
#include "core/digitiser/intermediate_steps.h"

#include "core/data/number_text.h"

namespace core::digitiser {

IntermediateToggle toggleIntermediate(state::DigitiserState &d, Axis axis, bool ticked)
{
    const bool xAxis = axis == Axis::X;
    std::int16_t &lastTicked = xAxis ? d.xMidTicked : d.yMidTicked;
    // Compared before the flag is overwritten, so unticking asks for a redraw only when the stored
    // flag was not already 0.
    const bool changed = lastTicked != (ticked ? 1 : 0);
    lastTicked = ticked ? 1 : 0;
    IntermediateToggle toggle;
    if (ticked) {
        (xAxis ? d.xMidMode : d.yMidMode) = 1;
        d.midPointMode = xAxis ? 1 : 2;
        // The click that places the point is not also captured as data.
        d.skipNextCapture = 1;
        toggle.pickTag = xAxis ? "Xmid" : "Ymid";
        return toggle;
    }
    (xAxis ? d.xMidMode : d.yMidMode) = 0;
    d.midPointMode = 0;
    (xAxis ? d.screenXmid : d.screenYmid) = 0.0f;
    toggle.redraw = changed;
    return toggle;
}

std::optional<MidMarker> placeIntermediate(state::DigitiserState &d, float x, float y)
{
    // Only the first click after ticking is taken; later clicks return nothing until unticking
    // resets the coordinate.
    if (d.midPointMode == 1 && d.screenXmid == 0.0f) {
        d.screenXmid = x;
        return MidMarker{x, d.screenYmin};
    }
    if (d.midPointMode == 2 && d.screenYmid == 0.0f) {
        d.screenYmid = y;
        return MidMarker{d.screenXmin, y};
    }
    return std::nullopt;
}

std::vector<MidMarker> intermediateMarks(const state::DigitiserState &d,
                                         const std::array<bool, 2> &ticks)
{
    std::vector<MidMarker> marks;
    if (ticks[0] && d.screenXmid != 0.0f)
        marks.push_back({d.screenXmid, d.screenYmin});
    if (ticks[1] && d.screenYmid != 0.0f)
        marks.push_back({d.screenXmin, d.screenYmid});
    return marks;
}

void typeIntermediateValue(state::DigitiserState &d, Axis axis, const std::string &text,
                           bool boxTicked)
{
    // While the box is unticked, typing leaves the stored value as it is.
    if (boxTicked)
        leaveIntermediateValue(d, axis, text);
}

void leaveIntermediateValue(state::DigitiserState &d, Axis axis, const std::string &text)
{
    (axis == Axis::X ? d.valueXmid : d.valueYmid) = static_cast<float>(data::textValue(text));
}

}  // namespace core::digitiser
