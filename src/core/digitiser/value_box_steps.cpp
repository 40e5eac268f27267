/*
 * Maps actions on the value boxes, scale options and exponent box onto the calibration state.
 * Typed texts are parsed into the stored single-precision reference values. The scale steps test
 * those stored values and refuse a logarithmic axis that would need a value of 0 or below.
 * storedValue ties each Reference to its field, while axisOf and at tie it to the X or Y slot of
 * the scale arrays.
 */
#include "core/digitiser/value_box_steps.h"

#include "core/data/number_text.h"
#include "core/digitiser/digitised_text.h"

namespace core::digitiser {

namespace {

std::size_t at(Axis axis)
{
    return axis == Axis::X ? 0 : 1;
}

float &storedValue(state::DigitiserState &d, Reference box)
{
    switch (box) {
    case Reference::Xmin:
        return d.valueXmin;
    case Reference::Xmax:
        return d.valueXmax;
    case Reference::Ymin:
        return d.valueYmin;
    case Reference::Ymax:
        // Ymax breaks out to the return after the switch, which also serves any value outside the
        // enumerators.
        break;
    }
    return d.valueYmax;
}

// 23 blanks part the two halves so that the second stands on its own line of the message box.
const std::string kSelectError = "<Select Error>                       ";

}  // namespace

Axis axisOf(Reference box)
{
    return box == Reference::Xmin || box == Reference::Xmax ? Axis::X : Axis::Y;
}

void storeReferenceValue(state::DigitiserState &d, Reference box, const std::string &text)
{
    storedValue(d, box) = static_cast<float>(data::textValue(text));
}

void typeReferenceValue(state::DigitiserState &d, Reference box, const std::string &text,
                        bool xMinTicked)
{
    // Typing into the Xmin box stores nothing while its reference box is unticked. The other three
    // boxes always store.
    if (box != Reference::Xmin || xMinTicked)
        storeReferenceValue(d, box, text);
}

std::optional<ScaleFallback> leaveReferenceValue(state::DigitiserState &d, Reference box,
                                                 const std::string &text,
                                                 const std::array<std::optional<Scale>, 2> &scales)
{
    storeReferenceValue(d, box, text);
    const Axis axis = axisOf(box);
    // The test uses the stored float, so a text that is not a number counts as 0 and falls back on
    // a logarithmic axis. An axis with no scale never falls back.
    if (storedValue(d, box) <= 0.0f && scales[at(axis)] == Scale::Log)
        return ScaleFallback{axis, axis == Axis::X ? "X座標の対数表現不可" : "Y座標の対数表現不可"};
    return std::nullopt;
}

std::optional<ScaleFallback> chooseScale(const state::DigitiserState &d, Axis axis, Scale scale,
                                         const ReferenceTicks &ticks)
{
    // Linear, or no box ticked, is always accepted. Each axis is tested only on its own two stored
    // values.
    if (scale == Scale::Linear || tickedCount(ticks) == 0)
        return std::nullopt;
    if (axis == Axis::X && (d.valueXmin <= 0.0f || d.valueXmax <= 0.0f))
        return ScaleFallback{Axis::X, kSelectError + "Ｘmax<= 0 Or Ｘmin<= 0"};
    if (axis == Axis::Y && (d.valueYmin <= 0.0f || d.valueYmax <= 0.0f))
        return ScaleFallback{Axis::Y, kSelectError + "Ｙmax<= 0 Or Ｙmin<= 0"};
    return std::nullopt;
}

std::array<std::optional<std::string>, 2>
toggleExponent(state::DigitiserState &d, bool ticked,
               const std::array<std::string, 2> &samplingTexts)
{
    d.exponentFormat = ticked ? 1 : 0;
    std::array<std::optional<std::string>, 2> texts;
    for (std::size_t box = 0; box < texts.size(); ++box) {
        const std::string &text = samplingTexts[box];
        // A text such as "1200" is written anew in the chosen format. An empty text, or one that
        // convertsToSingle rejects, yields nothing, so that box keeps its text.
        if (!text.empty() && data::convertsToSingle(text))
            texts[box] = formatDigitised(data::textValue(text), ticked);
    }
    return texts;
}

}  // namespace core::digitiser
