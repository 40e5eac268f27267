#include "core/digitiser/capture_steps.h"

#include "core/data/number_text.h"
#include "core/digitiser/digitised_text.h"
#include "core/digitiser/point_list.h"

namespace core::digitiser {

namespace {

// The clicked point as axis values, both converted before either box changes, so that a refused
// point leaves the pair as it was. Returns the message of a point that cannot be converted.
std::optional<std::string> convertPoint(const state::DigitiserState &d, const CaptureInput &input,
                                        CaptureStep &step)
{
    if (tickedCount(input.ticks) != kReferenceCount || d.calibrationConfirmed != 1 ||
        d.pointReady != 1)
        return std::nullopt;
    const bool exponent = d.exponentFormat == 1;
    std::array<std::optional<std::string>, 2> texts;
    if (const auto scale = input.scales[0]) {
        const Converted x = convertPointX(d, *scale);
        if (!x.ok())
            return conversionMessage(Axis::X, x.failure());
        texts[0] = formatDigitised(x.value(), exponent);
    }
    if (const auto scale = input.scales[1]) {
        const Converted y = convertPointY(d, *scale);
        if (!y.ok())
            return conversionMessage(Axis::Y, y.failure());
        texts[1] = formatDigitised(y.value(), exponent);
    }
    step.sampling = texts;
    return std::nullopt;
}

}  // namespace

CaptureStep captureStep(state::DigitiserState &d, bool beep, const CaptureInput &input)
{
    CaptureStep step;
    if (d.capturing != 1 || d.skipNextCapture != 0) {
        d.skipNextCapture = 0;
        return step;
    }
    step.refusal = convertPoint(d, input, step);
    if (step.refusal)
        return step;
    const std::string &xText = step.sampling[0] ? *step.sampling[0] : input.sampling[0];
    const std::string &yText = step.sampling[1] ? *step.sampling[1] : input.sampling[1];
    if (!data::convertsToSingle(xText) || !data::convertsToSingle(yText))
        return step;
    step.beep = beep;
    d.capturedCount = static_cast<std::int16_t>(d.capturedCount + 1);
    step.count = d.capturedCount;
    // However the list was edited, the new point starts a line of its own: a list whose last
    // line lost its line end must not glue the point onto it.
    step.list = input.list;
    if (!step.list->empty() && !step.list->ends_with("\r\n"))
        *step.list += "\r\n";
    *step.list += listLine(xText, yText);
    return step;
}

std::optional<std::string> startCapture(state::DigitiserState &d)
{
    if (d.calibrationConfirmed != 1)
        return std::nullopt;
    d.capturing = 1;
    return normaliseList(d.handOverText).text;
}

void cancelCapture(state::DigitiserState &d)
{
    d.capturing = 0;
    clearList(d);
}

void clearList(state::DigitiserState &d)
{
    d.capturedCount = 0;
}

std::optional<int> editList(state::DigitiserState &d, const std::string &text)
{
    if (text == d.normalizedList)
        return std::nullopt;
    NormalisedList list = normaliseList(text);
    d.capturedCount = static_cast<std::int16_t>(list.lines);
    d.normalizedList = std::move(list.text);
    return list.lines;
}

std::optional<std::string> listToShow(const state::DigitiserState &d, const std::string &shown)
{
    if (shown == d.normalizedList)
        return std::nullopt;
    return d.normalizedList;
}

}  // namespace core::digitiser
