/*
 * Checks and applies an end of the plot range typed in the value entry window. The checks are a
 * character filter and an order test for X ends. An accepted X end is turned into a lower or upper
 * extension count, and a Y end sets a user Y range. The functions that change state act only on
 * the AppState passed in.
 */
#include "gui/plot/value_entry_rules.h"

#include "core/data/number_text.h"
#include "gui/plot/plot_rules.h"

#include <cmath>

namespace gui::plot {

namespace {

// A step of the extension on a log axis, as the drawing takes it.
constexpr double kLogStep = 0.11513;

}  // namespace

bool passesValueCharacters(const std::string &text)
{
    // Mapping empty text to a blank makes it fail, since a blank is not in the allowed set.
    const std::string checked = text.empty() ? std::string(" ") : text;
    return checked.find_first_not_of("1234567890ED.-+") == std::string::npos;
}

bool xEndInOrder(const core::state::AppState &s, int target, float value)
{
    // Equal values pass, and a target other than 1 or 2 always passes.
    return !(target == 1 && value > s.plotXMax) && !(target == 2 && value < s.plotXMin);
}

XEntryOutcome enterXEnd(core::state::AppState &s, int target, float value)
{
    const XEntryOutcome refused{false, target == 1 ? "値が小さ過ぎる" : "値が大き過ぎる"};
    if (!xEndInOrder(s, target, value))
        return refused;
    double lower = 0.0;
    double upper = 0.0;
    if (s.axisFlags[core::state::kAxisLogX] == 1) {
        // On a log axis the extension counts kLogStep steps of the natural log of the ratio; a
        // value of twice baseXMin gives ln 2 / 0.11513, about 6.02. A ratio that is zero, negative
        // or not a number is refused before the log is taken.
        const double lowRatio = value / static_cast<double>(s.baseXMin);
        const double highRatio = value / static_cast<double>(s.baseXMax);
        if (!(lowRatio > 0.0) || !(highRatio > 0.0))
            return refused;
        lower = std::log(lowRatio) / kLogStep;
        upper = std::log(highRatio) / kLogStep;
    } else {
        // On a linear axis the extension is the distance from the base end measured in units; with
        // baseXMin 10, unit 2 and value 4, lower is -3.
        lower = (value - static_cast<double>(s.baseXMin)) / s.extensionUnit;
        upper = (value - static_cast<double>(s.baseXMax)) / s.extensionUnit;
    }
    // Both ends are tested whichever is entered; an extension that is no number (a zero unit)
    // is refused as well.
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower > 100.0 || lower < -100.0 ||
        upper > 100.0)
        return refused;
    // Only the entered end's extension is stored; the other one is computed only for the test
    // above.
    if (target == 1)
        s.lowerExtension = static_cast<float>(lower);
    else
        s.upperExtension = static_cast<float>(upper);
    return {true, {}};
}

std::optional<std::string> enterYEnd(core::state::AppState &s, int target, const std::string &text)
{
    const auto value = static_cast<float>(core::data::textValue(text));
    if (target == 1 && s.axisFlags[core::state::kAxisLogY] == 1 && value <= 0.0f)
        return std::string("対数座標では不適。");
    // A zero at the other end counts as unset and is replaced by the last drawn end. For example,
    // typing 5 as the maximum with userYMin 0 and plotYMin 1 gives the range 1 to 5.
    s.userYRangeSet = 1;
    if (target == 1) {
        s.userYMin = value;
        if (s.userYMax == 0.0f)
            s.userYMax = s.plotYMax;
    } else {
        s.userYMax = value;
        if (s.userYMin == 0.0f)
            s.userYMin = s.plotYMin;
    }
    return std::nullopt;
}

std::string endText(float value)
{
    std::string text = standardText(value);
    // Only one leading blank is removed.
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

}  // namespace gui::plot
