#pragma once

// The value boxes of the four reference points, the scale options of the two axes and the
// exponent box: what typing, leaving and choosing store in the calibration, and the scales that
// cannot stand.

#include "core/digitiser/conversion.h"
#include "core/digitiser/reference_points.h"
#include "core/state/app_state.h"

#include <array>
#include <optional>
#include <string>

namespace core::digitiser {

// Xmin and Xmax give the X axis its scale, Ymin and Ymax the Y axis.
Axis axisOf(Reference box);

// The value typed for a reference point, kept single precision (a text that is not a number
// counts 0).
void storeReferenceValue(state::DigitiserState &digitiser, Reference box, const std::string &text);

// Typing stores the value, in the Xmin box only while the Xmin reference box is ticked.
void typeReferenceValue(state::DigitiserState &digitiser, Reference box, const std::string &text,
                        bool xMinTicked);

// A logarithmic scale that cannot stand: the axis goes back to linear and the message says why.
struct ScaleFallback
{
    Axis axis;
    std::string message;

    bool operator==(const ScaleFallback &) const = default;
};

// Leaving a value box stores its value; a value <= 0 on a logarithmic axis sets the axis linear.
// `scales` are the options of the X and Y axis as they stand (none ticked: no scale).
std::optional<ScaleFallback> leaveReferenceValue(state::DigitiserState &digitiser, Reference box,
                                                 const std::string &text,
                                                 const std::array<std::optional<Scale>, 2> &scales);

// Choosing a scale. Logarithmic is refused while a reference box is ticked and the axis has a
// stored min or max value <= 0.
std::optional<ScaleFallback> chooseScale(const state::DigitiserState &digitiser, Axis axis,
                                         Scale scale, const ReferenceTicks &ticks);

// The exponent box: records the format and returns the sampling boxes' texts written anew in it
// (nothing for a box that is empty or holds no number).
std::array<std::optional<std::string>, 2>
toggleExponent(state::DigitiserState &digitiser, bool ticked,
               const std::array<std::string, 2> &samplingTexts);

}  // namespace core::digitiser
