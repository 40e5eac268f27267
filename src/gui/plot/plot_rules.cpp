/*
 * Holds the plot window's rules as free functions over AppState, so they run without any widget.
 * The extension buttons go through pressExtension. Its guards refresh xValue from the table's
 * texts and count the rows that lie inside the range a press would leave. Typed extensions reach
 * the state through enterExtension and leaveExtension, and extendedEnd turns a standard end and an
 * extension into an X end on a linear or logarithmic axis. The equation box, the grade and the
 * excerpt read FitResult's and the listing's slots from 1 upward. The read-out functions format
 * values for the mouse boxes, and resetOnLeaving undoes what the window changed.
 */
#include "gui/plot/plot_rules.h"

#include "core/data/number_text.h"
#include "core/data/shortest_text.h"
#include "core/print/paper.h"
#include "gui/windows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace gui::plot {

namespace {

// A step of the extension on a log axis: e^0.11513 is about 1.122, a twentieth of a decade.
constexpr float kLogStep = 0.11513f;
// The narrowest range the "－" buttons leave, as a share of its right end (single precision).
constexpr float kNarrowest = 0.02f;

// Callers keep index non-negative: the loops start at 1, and refreshX clamps the row count at 0
// before adding 1.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Values of the table's rows, refreshed from their texts as the guards do (xValue 1..dataCount).
void refreshX(core::state::AppState &state)
{
    auto &table = state.data;
    // A negative dataCount counts as no rows. xValue is indexed from 1, with slot 0 unused, while
    // xText is indexed from 0, so row i reads xText[i - 1].
    const int rows = std::max(table.dataCount, 0);
    // The vector only grows, to at least dataCount + 1 slots, and new slots start at 0.
    table.xValue.resize(std::max(table.xValue.size(), at(rows + 1)), 0.0);
    // Rows past the end of xText keep whatever xValue already held.
    for (int i = 1; i <= rows && at(i) <= table.xText.size(); ++i)
        table.xValue[at(i)] = core::data::textValue(table.xText[at(i - 1)]);
}

// Counts rows whose X, rounded to single precision, lies in the closed range low..high. Rows past
// xValue's end are not counted, and a range with low above high counts none.
int rowsBetween(const core::state::AppState &state, float low, float high)
{
    int count = 0;
    for (int i = 1; i <= state.data.dataCount && at(i) < state.data.xValue.size(); ++i) {
        const auto x = static_cast<float>(state.data.xValue[at(i)]);
        if (low <= x && x <= high)
            ++count;
    }
    return count;
}

bool tooNarrow(float left, float right)
{
    // The width is measured against the right end. With left 98 and right 100, |2 / 100| = 0.02 ≤
    // 0.02, so the range is too narrow; with left 97 it passes.
    return std::fabs((right - left) / right) <= kNarrowest;
}

// Tests the range "下挿－" would leave: the lower end raised by half a step and the upper end
// unchanged. The press is refused when no row lies inside, when the range is too narrow, or when
// the ends meet or cross.
bool lowerInAllowed(core::state::AppState &s)
{
    // These ends depend only on the standard range and the extensions, so computing them before
    // refreshX changes nothing.
    const float a = extendedEnd(s, s.baseXMin, s.lowerExtension + 0.5f);
    const float b = extendedEnd(s, s.baseXMax, s.upperExtension);
    refreshX(s);
    return rowsBetween(s, a, b) != 0 && !tooNarrow(a, b) && b > a;
}

// With the Y axis taken from observed values and a flat Y range, "上挿－" is refused outright.
// Otherwise it needs at least two rows inside the lowered range and a range that is not too
// narrow.
bool upperInAllowed(core::state::AppState &s)
{
    if (s.axisYMax == s.axisYMin && s.yAxisFromObserved == 1)
        return false;
    const float b = extendedEnd(s, s.baseXMin, s.lowerExtension);
    const float c = extendedEnd(s, s.baseXMax, s.upperExtension - 0.5f);
    refreshX(s);
    return rowsBetween(s, b, c) > 1 && !tooNarrow(b, c);
}

float snappedToZero(float value)
{
    return std::fabs(value) < 1E-7f ? 0.0f : value;
}

// Removes only the one blank standardText puts before a non-negative value; a minus sign stays in
// place.
std::string withoutBlank(std::string text)
{
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

bool isNumberText(const std::string &text)
{
    return core::data::convertsToSingle(text).has_value();
}

}  // namespace

std::string standardText(float value)
{
    // Zero, infinities and NaN all read " 0". Any other value gets the blank only when
    // non-negative, followed by generalTextOfSingle's digits.
    if (value == 0.0f || !std::isfinite(value))
        return " 0";
    return (value < 0 ? "" : " ") + core::data::generalTextOfSingle(value);
}

std::string standardText(double value)
{
    // Unlike the single-precision form, zero and non-finite values are passed to generalText as
    // they are; a negative zero is not below 0 and so gets the blank.
    return (value < 0 ? "" : " ") + core::data::generalText(value);
}

std::string formatReadout(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return " 0.000E+00";
    const std::string magnitude = standardText(std::fabs(value));
    // An exponent in the standard text marks magnitudes outside the plain range. For 12345678 the
    // text is "1.2345678E+07", giving "1.234 E+07"; for -12345678 it gives "-1.234E+07".
    if (magnitude.find('E') != std::string::npos) {
        // Ten characters: the mantissa cut short, a blank where a positive value has no sign,
        // and the exponent.
        const std::string text = withoutBlank(standardText(value));
        const std::size_t e = text.find('E');
        const std::string mantissa = text.substr(0, e);
        const std::string power = text.substr(e);
        if (value > 0)
            return mantissa.substr(0, 5) + " " + power;
        return mantissa.substr(0, 6) + power;
    }
    float m = std::fabs(value);
    int steps = 0;
    // Only one loop does any work. A magnitude of 10 or more is divided down into 1..10, one below
    // 1 is multiplied up, and steps becomes the size of the exponent. For 123.4: m = 1.234 with
    // steps 2, read " 1.234E+02". The cap of 50 bounds both loops.
    while (m >= 10.0f && steps < 50) {
        m /= 10.0f;
        ++steps;
    }
    while (m < 1.0f && steps < 50) {
        m *= 10.0f;
        ++steps;
    }
    std::string digits = withoutBlank(standardText(m));
    // A whole mantissa gains a point so the padding becomes decimals. For 0.05: m = 5, digits
    // "5.000", read " 5.000E-02".
    if (digits.find('.') == std::string::npos)
        digits += '.';
    digits += "000";
    char power[16];
    // The exponent's sign comes from whether |value| is below 1, not from the loops; steps prints
    // with at least two digits.
    std::snprintf(power, sizeof power, "E%c%02d", std::fabs(value) < 1.0f ? '-' : '+', steps);
    return (value > 0 ? " " : "-") + digits.substr(0, 5) + power;
}

std::string extensionText(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string shown = text;
    // %.2f rounds a small negative such as -0.004 to "-0.00", which is shown as "0.00".
    if (shown == "-0.00")
        shown = "0.00";
    return shown;
}

float extendedEnd(const core::state::AppState &state, float base, float extension)
{
    // Linear case: base 50, extension -1.5 and extensionUnit 10 give 35. Log case: an extension of
    // 20 multiplies the base by e^2.3026, about 10, so 20 steps make a decade.
    if (state.axisFlags[core::state::kAxisLogX] != 0)
        return base * std::exp(kLogStep * extension);
    return base + extension * state.extensionUnit;
}

bool pressExtension(core::state::AppState &s, ExtensionButton button)
{
    // lower chooses which pair of fields, the typed flag and the extension, the press works on.
    // The guards run before either is touched, so a refused press changes nothing.
    const bool lower = button == ExtensionButton::LowerOut || button == ExtensionButton::LowerIn;
    if (button == ExtensionButton::LowerIn && !lowerInAllowed(s))
        return false;
    if (button == ExtensionButton::UpperIn && !upperInAllowed(s))
        return false;
    core::state::Flag &typed = lower ? s.lowerExtensionTyped : s.upperExtensionTyped;
    float &extension = lower ? s.lowerExtension : s.upperExtension;
    // After a value was typed into a box, the first press only clears the typed mark and keeps
    // that value as the extension. Later presses move it by half a step.
    if (typed == 1) {
        typed = 0;
    } else {
        // "下挿＋" and "上挿－" lower their end by half a step, the other two raise it.
        const bool down = button == ExtensionButton::LowerOut || button == ExtensionButton::UpperIn;
        extension += down ? -0.5f : 0.5f;
    }
    // Rounding in repeated steps from a typed value can leave a tiny remainder near zero; this
    // makes such a result exactly 0.
    extension = snappedToZero(extension);
    return true;
}

std::optional<int> wholeNumber(const std::string &text)
{
    const std::optional<float> value = core::data::convertsToSingle(text);
    if (!value)
        return std::nullopt;
    // nearbyint follows the current rounding mode, half to even by default: "2.5" gives 2 and
    // "3.5" gives 4. "32767.4" gives 32767, but "32767.6" rounds to 32768 and gives nothing.
    const double rounded = std::nearbyint(static_cast<double>(*value));
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

bool isWholeNumberText(const std::string &text)
{
    return wholeNumber(text).has_value();
}

TypedExtension enterExtension(core::state::AppState &s, bool upper, const std::string &lowerText,
                              const std::string &upperText)
{
    TypedExtension result;
    std::string lowText = lowerText;
    std::string highText = upperText;
    // Only the box being entered is checked against its limit. An upper text of 100.1 or more sets
    // upperExtension to 100 at once, and the width test below then uses "100.00". A text such as
    // 100.05 passes unchanged.
    if (upper && core::data::textValue(upperText) >= 100.1) {
        s.upperExtension = 100.0f;
        result.message = "値が大きすぎます。";
        highText = extensionText(100.0f);
    } else if (!upper && core::data::textValue(lowerText) <= -100.1) {
        s.lowerExtension = -100.0f;
        result.message = "値が小さいすぎます。";
        lowText = extensionText(-100.0f);
    }
    // Both ends come from the box texts, so the other box's current text counts even though Enter
    // was not pressed in it.
    const auto low = static_cast<float>(core::data::textValue(lowText));
    const auto high = static_cast<float>(core::data::textValue(highText));
    float width = 0.0f;
    if (s.axisFlags[core::state::kAxisLogX] == 1)
        width = s.baseXMax * std::exp(kLogStep * high) - s.baseXMin * std::exp(kLogStep * low);
    else
        width = s.baseXMax + high * s.extensionUnit - (s.baseXMin + low * s.extensionUnit);
    float &extension = upper ? s.upperExtension : s.lowerExtension;
    if (width > 0.0f) {
        extension = upper ? high : low;
        result.redraw = true;
    } else {
        result.message = "MAXとMINが逆転します。";
    }
    // On failure this is the old value, or the limit that was set, so the box shows it again.
    result.boxText = extensionText(extension);
    return result;
}

std::string leaveExtension(core::state::AppState &s, bool upper, const std::string &text)
{
    // Leaving sets no limit and checks no width. A non-number text leaves both the extension and
    // its typed mark as they were.
    if (!isNumberText(text))
        return extensionText(0.0f);
    (upper ? s.upperExtension : s.lowerExtension) = static_cast<float>(core::data::textValue(text));
    (upper ? s.upperExtensionTyped : s.lowerExtensionTyped) = 1;
    return text;
}

std::string equationItemText(int equationNo)
{
    char text[32];
    // %2d pads to two characters: 7 gives "Eq No. =  7" and 12 gives "Eq No. = 12".
    std::snprintf(text, sizeof text, "Eq No. = %2d", equationNo);
    return text;
}

int equationOfItemText(const std::string &text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return 0;
    // Reads at most the four characters after "=", so "Eq No. =  7" reads "  7". The value is
    // clamped into the 16-bit range before being truncated to int.
    const double value = core::data::textValue(text.substr(equals + 1, 4));
    return static_cast<int>(std::clamp(value, -32768.0, 32767.0));
}

EquationEntry enterEquation(const std::string &text, int fitCount, const std::string &savedText)
{
    if (text.find('=') != std::string::npos)
        return {text, equationOfItemText(text)};
    // Only digits and blanks pass, so a sign or a decimal point brings back savedText.
    if (text.find_first_not_of("0123456789 ") != std::string::npos)
        return {savedText, std::nullopt};
    const double value = core::data::textValue(text);
    if (value < 0 || value > fitCount)
        return {savedText, std::nullopt};
    const int number = static_cast<int>(value);
    // Two blanks always follow "=": "3" gives "Eq No. =  3", and "12" gives "Eq No. =  12", one
    // character longer than equationItemText's form.
    return {"Eq No. =  " + std::to_string(number), number};
}

int stepEquation(const core::state::FitResult &fits, int current, int step)
{
    // fitEquationNo is indexed from 1, so the slots present are size - 1, and count is limited
    // both by that and by fitCount.
    const int count = std::min(fits.fitCount, static_cast<int>(fits.fitEquationNo.size()) - 1);
    if (count <= 0)
        return 0;
    int slot = 0;
    for (int r = 1; r <= count; ++r) {
        if (fits.fitEquationNo[at(r)] == current) {
            slot = r;
            break;
        }
    }
    if (slot == 0)
        slot = step > 0 ? 1 : count;
    else
        slot = (slot - 1 + step + count) % count + 1;
    return fits.fitEquationNo[at(slot)];
}

std::string gradeOf(const core::state::FitResult &fits, int equationNo)
{
    for (int r = 1; r <= fits.fitCount && at(r) < fits.fitEquationNo.size(); ++r) {
        if (fits.fitEquationNo[at(r)] == equationNo)
            return at(r) < fits.fitGradeText.size() ? fits.fitGradeText[at(r)] : std::string();
    }
    return {};
}

std::vector<std::string> resultExcerpt(const core::state::ResultListing &listing,
                                       const core::state::FitResult &fits, int equationNo)
{
    const std::string number = std::to_string(equationNo);
    std::vector<std::string> lines;
    // reportLines is indexed from 1; last is limited by both reportLineTotal and the lines
    // present.
    const int last =
        std::min(listing.reportLineTotal, static_cast<int>(listing.reportLines.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const std::string &line = listing.reportLines[at(i)];
        // Lines are skipped until a header matches. After that, every line is kept up to and
        // including the first that has "Dev2=" or "-----".
        if (lines.empty()) {
            if (line.find(">> " + number) == std::string::npos &&
                line.find(">>  " + number) == std::string::npos)
                continue;
            lines.push_back(line);
            continue;
        }
        lines.push_back(line);
        if (line.find("Dev2=") != std::string::npos || line.find("-----") != std::string::npos)
            break;
    }
    // The grade line is added even when no header matched, so the result always has at least one
    // line.
    lines.push_back("    Gr=" + gradeOf(fits, equationNo));
    return lines;
}

float dataX(const core::state::AppState &s, double x)
{
    // Inverts the axis mapping. For a linear axis with axisXMin 10 and axisXScale 50, x = 100
    // gives 12. For a log axis the result is axisXMin · e^(x / axisXLogScale).
    if (s.axisFlags[core::state::kAxisLogX] == 1)
        return static_cast<float>(s.axisXMin * std::exp(x / s.axisXLogScale));
    return static_cast<float>(s.axisXMin + x / s.axisXScale);
}

float dataY(const core::state::AppState &s, double y)
{
    if (s.axisFlags[core::state::kAxisLogY] == 1)
        return static_cast<float>(s.axisYMin * std::exp(-y / s.axisYLogScale));
    // Plot y grows downward, hence the minus: y = 40 with axisYMin 0 and axisYScale 20 gives -2.
    return static_cast<float>(s.axisYMin - y / s.axisYScale);
}

std::string readoutText(float x, float y)
{
    return "X=" + formatReadout(x) + "   Y=" + formatReadout(y);
}

namespace {

std::string numberText(double value, std::chars_format format, int precision)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    // If the text does not fit in the 64-character buffer, "?" is shown.
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string("?");
}

std::string significantText(double value)
{
    return numberText(value, std::chars_format::general, 6);
}

}  // namespace

std::string bandReadoutText(const core::engine::Prediction &prediction)
{
    std::string text = "X=" + significantText(prediction.x) + "  Ŷ=";
    if (!prediction.y)
        return text + "－";
    const double y = *prediction.y;
    if (!prediction.meanInterval95)
        return text + significantText(y);
    const auto [low, high] = *prediction.meanInterval95;
    const double largest = std::max({std::fabs(y), std::fabs(low), std::fabs(high)});
    const double width = high - low;
    // The decimals give the width two significant digits. Width 0.141: floor(log10) = -1, so 2
    // decimals, as in "8.02 [7.95, 8.09]". Width 25 gives 0 decimals. A width of 0 or less gives
    // -1, which leads to six significant digits.
    const int decimals =
        width > 0.0 ? std::max(0, 1 - static_cast<int>(std::floor(std::log10(width)))) : -1;
    // Fixed decimals need every value below 1E7 and at most 10 decimals, which means a width of at
    // least 1E-9.
    const bool fixed = largest < 1E7 && decimals >= 0 && decimals <= 10;
    const auto show = [&](double value) {
        return fixed ? numberText(value, std::chars_format::fixed, decimals)
                     : significantText(value);
    };
    return text + show(y) + " [" + show(low) + ", " + show(high) + "]";
}

std::string nearPointTag(const core::state::AppState &s, float x, float y)
{
    // The X range 0..100 gives a reach of 0.5; a row counts only when it is strictly closer than
    // that in both X and Y.
    const float reachX = (s.plotXMax - s.plotXMin) / 200.0f;
    const float reachY = (s.plotYMax - s.plotYMin) / 200.0f;
    std::string tag;
    for (int i = 1; i <= s.data.dataCount && at(i) <= s.data.xText.size(); ++i) {
        // X and Y are read straight from the row texts, not from xValue. A later near row replaces
        // the tag, so the last one wins.
        const double rowX = core::data::textValue(s.data.xText[at(i - 1)]);
        const double rowY = core::data::textValue(s.data.yText[at(i - 1)]);
        if (std::fabs(rowX - x) < reachX && std::fabs(rowY - y) < reachY)
            tag = standardText(rowX) + ", " + standardText(rowY);
    }
    return tag;
}

std::string printHintText(int plotStyle)
{
    static const char *const kContents[] = {"｢ﾎﾟｲﾝﾄと線の描画｣", "｢線の描画｣", "｢ﾎﾟｲﾝﾄの描画｣",
                                            "｢描画無し｣"};
    // The style is clamped between the two named constants and then picks one of the four
    // contents.
    const int style =
        std::clamp<int>(plotStyle, core::state::kPlotPointsAndCurve, core::state::kPlotNothing);
    return std::string("プリンターに") + kContents[style] + "を印刷";
}

void resetOnLeaving(core::state::AppState &s)
{
    // returnWindow goes back only when it points at the results window's number; any other value
    // stays.
    if (s.returnWindow == gui::formRow(gui::Form::Results).returnNumber)
        s.returnWindow = s.previousReturnWindow;
    s.lowerExtension = 0.0f;
    s.upperExtension = 0.0f;
    s.lowerExtensionTyped = 0;
    s.upperExtensionTyped = 0;
    // The drawn X range returns to the standard range, matching the cleared extensions.
    s.plotXMin = s.baseXMin;
    s.plotXMax = s.baseXMax;
    s.yAxisFromObserved = 0;
    s.selectedEquationNo = 0;
    s.restorePlotSize = 1;
}

PaperWindowSize hardCopyWindowSize(int paperSizeCode)
{
    // Any code other than the four named ones gets the last size.
    switch (paperSizeCode) {
    case core::print::kPaperA3:
        return {13567.5, 13216.5};
    case core::print::kPaperA4:
        return {13567.5, 11654.55};
    case core::print::kPaperB4:
        return {10854, 12015};
    case core::print::kPaperB5:
        return {9045, 10212.75};
    default:
        return {10854, 11654.55};
    }
}

}  // namespace gui::plot
