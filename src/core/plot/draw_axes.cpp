/*
 * Draws the frame, ticks, grid, labels, captions, formula and title of a graph and settles the
 * axis ranges and scales. drawAxes builds an AxesDrawing and runs draw once, and draw calls its
 * steps in a fixed order: choose the Y range, set the log switches, round both ranges to tick
 * steps, place and scale the picture, compute the log scales, then draw the X axis, the Y axis,
 * the closing frame sides and the texts. The steps pass their results on through AppState fields
 * (axis ends, scales, log flags) and through members (steps, interval counts, cell size, Y label
 * widths). Later steps read what earlier ones set, so the call order matters.
 */
#include "core/plot/draw_axes.h"

#include "core/data/number_text.h"
#include "core/plot/characters.h"
#include "core/plot/single_precision.h"
#include "core/plot/surface.h"
#include "core/plot/tick_label.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace core::plot {

namespace {

inline constexpr const char *kLabelFont = "ＭＳ ゴシック";
inline constexpr const char *kVerticalLabelFont = "@ＭＳ ゴシック";
// Guards against a range so odd that its step count runs away; a sound range has about ten.
inline constexpr int kMostLinearIntervals = 10000;
// Caps on the leading-digit loops of drawLogX and drawLogY, which normally stop earlier at the
// axis end.
inline constexpr int kMostLogXSteps = 200;
inline constexpr int kMostLogYSteps = 500;

// Width and height of the text "2" in the current font.
struct Cell
{
    double width = 0.0;
    double height = 0.0;
};

// Label placement counts in these cells. computeLinearScales measures again after each font change
// so the cell matches the label font.
Cell measureCell(const Surface &surface)
{
    return {surface.textWidth("2"), surface.textHeight("2")};
}

void writeAt(Surface &surface, double x, double y, const std::string &text)
{
    // Empty text moves nothing and leaves the current position as it was.
    if (text.empty())
        return;
    surface.setCurrentPosition(x, y);
    surface.print(text);
}

bool isBlank(const std::string &text)
{
    // True for an empty string as well.
    return text.find_first_not_of(' ') == std::string::npos;
}

bool inPattern(const std::string &pattern, float value)
{
    // A log-axis label is written only when the character of the value's leading digit, as
    // leadingDigits gives it, occurs in the pattern.
    return pattern.find(static_cast<char>('0' + leadingDigits(value).digit)) != std::string::npos;
}

// A tick label, ".0" when its value counts as zero: |v| < zeroBelow, or exactly 0 when
// zeroBelow is 0.
std::string labelText(float value, float zeroBelow)
{
    const bool zero = zeroBelow == 0.0f ? value == 0.0f : std::fabs(value) < zeroBelow;
    return zero ? std::string(kZeroLabel) : formatTickLabel(value);
}

// Rounds a range outward to multiples of the step (a multiple stays), or on a log axis to the
// leading digits.
void axisEnds(float low, float high, float step, bool logarithmic, float &axisLow, float &axisHigh)
{
    if (logarithmic) {
        axisLow = logAxisLow(low);
        axisHigh = logAxisHigh(high);
        return;
    }
    // A zero step, or one whose quotient overflows, leaves the ends as they were before. For
    // example, low 0.23, high 1.87 and step 0.5 give floor(0.46) × 0.5 = 0 and ceil(3.74) × 0.5 =
    // 2.
    if (step > 0.0f && std::isfinite(low / step) && std::isfinite(high / step)) {
        axisLow = std::floor(low / step) * step;
        axisHigh = std::ceil(high / step) * step;
    }
}

// The value of the k-th major tick of a linear axis: the single-precision end and step
// combined at double width and held as single again. From -0.3 in steps of 0.1 this misses zero
// by about -7.45E-9, which the Y axis labels as zero and the X axis writes out.
float tickValue(float low, long k, float step)
{
    return toSingle(static_cast<double>(low) + static_cast<double>(k) * static_cast<double>(step));
}

// The number of intervals of a linear axis, to the nearest integer; none for a range that is
// not a number, and never more than the guard allows.
long intervalCount(float intervals)
{
    // For example, (2 - 0) / 0.5 gives 4; a count of 0.4 or NaN gives 0; anything above 10000
    // gives 10000.
    if (!std::isfinite(intervals) || intervals < 0.5f)
        return 0;
    return std::lround(std::min(intervals, static_cast<float>(kMostLinearIntervals)));
}

float tenPower(int exponent)
{
    return toSingle(std::pow(10.0, exponent));
}

// Holds one drawing pass. It keeps references to the state and the surface, so it must not outlive
// either.
class AxesDrawing
{
public:
    AxesDrawing(state::AppState &state, Surface &surface)
        : m_state(state), m_surface(surface), m_printer(state.drawToPrinter == 1)
    {}

    AxisSteps draw();

private:
    void chooseYRange();
    void chooseSwitches();
    void roundRanges();
    void layOutWindow();
    void setScale();
    void computeLogScales();
    void drawFrame(bool closingSidesOnly);
    void setLabelFont();
    void computeLinearScales();
    void drawXLabelsAndTicks();
    void drawLinearX();
    void drawLogX();
    void drawXCaption();
    void drawYLabelsAndTicks();
    void drawLinearY();
    void drawLogY();
    void drawYCaption();
    void drawFormulaAndTitle();

    void useWidth(int printerWidthIndex);
    void tick(double x1, double y1, double x2, double y2);
    void gridLine(double x1, double y1, double x2, double y2);
    void writeYLabel(const std::string &text, double q, bool written);

    float logX(float value) const
    {
        // Distance along a log axis: axisXMin maps to 0, and axisXMax maps to kPlotSize once
        // computeLogScales has set the scale to kPlotSize / ln(max / min).
        return m_state.axisXLogScale * std::log(value / m_state.axisXMin);
    }
    float logY(float value) const
    {
        return m_state.axisYLogScale * std::log(value / m_state.axisYMin);
    }

    state::AppState &m_state;
    Surface &m_surface;
    // Set once from drawToPrinter. It picks the printer's margins, tick lengths, line widths and
    // fonts throughout the pass.
    bool m_printer;
    AxisSteps m_steps;
    long m_xIntervals = 0;
    // Kept unrounded because drawLinearY compares each tick index with it to decide whether that
    // tick gets a grid line.
    float m_yIntervals = 0.0f;
    double m_pictureAspect = 0.62;  // height / width of the picture: Y tick lengths
    double m_userAspect = 1.0;      // height / width of the user scale: printer X ticks
    double m_labelSize = 9.0;
    Cell m_cell;
    // Counts in characters of the Y labels; drawYCaption places the caption to the left of this
    // width.
    int m_widestYLabel = 0;
    int m_lastYLabelLength = 0;
};

AxisSteps AxesDrawing::draw()
{
    chooseYRange();
    // A printer surface is not cleared, so a page that already holds content keeps it.
    if (!m_printer)
        m_surface.clear();
    chooseSwitches();
    roundRanges();
    layOutWindow();
    m_cell = measureCell(m_surface);
    setScale();
    computeLogScales();
    drawFrame(false);
    // The font is set and the cell measured again because drawXCaption switches the screen font to
    // 10 points; the Y labels must be measured at the label font.
    setLabelFont();
    computeLinearScales();
    drawXLabelsAndTicks();
    drawXCaption();
    setLabelFont();
    computeLinearScales();
    drawYLabelsAndTicks();
    drawYCaption();
    // The top and right sides are drawn last so they lie over the ticks and grid.
    drawFrame(true);
    drawFormulaAndTitle();
    return m_steps;
}

void AxesDrawing::chooseYRange()
{
    m_state.axisBusy = 1;
    m_state.plotOpening = 1;
    // Precedence: a user-set range first, then the observed range, then the calculated range.
    if (m_state.userYRangeSet == 1) {
        m_state.plotYMin = m_state.userYMin;
        m_state.plotYMax = m_state.userYMax;
    } else if (m_state.yAxisFromObserved == 1) {
        m_state.plotYMin = m_state.observedYMin;
        m_state.plotYMax = m_state.observedYMax;
    } else {
        m_state.plotYMin = m_state.calcYMin;
        m_state.plotYMax = m_state.calcYMax;
    }
    m_state.axisBusy = 0;
    m_state.plotOpening = 0;
}

void AxesDrawing::chooseSwitches()
{
    auto &flags = m_state.axisFlags;
    // The closed frame and the grid are switched on for every drawing.
    flags[state::kAxisClosedFrame] = 1;
    flags[state::kAxisGrid] = 1;
    // The log flags are copied from the user's choices each time, so an axis forced linear returns
    // to log once its range is positive again.
    flags[state::kAxisLogY] = m_state.axisModeChoice[state::kAxisLogY];
    flags[state::kAxisLogX] = m_state.axisModeChoice[state::kAxisLogX];
    // A log axis over a range that reaches zero or below is drawn linear this time only.
    if (m_state.plotYMin <= 0.0f)
        flags[state::kAxisLogY] = 0;
    if (m_state.plotXMin <= 0.0f)
        flags[state::kAxisLogX] = 0;
}

void AxesDrawing::roundRanges()
{
    auto &s = m_state;
    m_steps.x = niceStep(std::fabs(s.plotXMax - s.plotXMin));
    m_steps.y = niceStep(std::fabs(s.plotYMax - s.plotYMin));
    axisEnds(s.plotXMin, s.plotXMax, m_steps.x, s.axisFlags[state::kAxisLogX] == 1, s.axisXMin,
             s.axisXMax);
    // The X count is rounded here. The Y count stays fractional until drawLinearY rounds it.
    m_xIntervals = intervalCount((s.axisXMax - s.axisXMin) / m_steps.x);
    const TwipSize picture = m_surface.pictureSize();
    // A picture with zero width falls back to an aspect of 0.62.
    m_pictureAspect = picture.width == 0.0 ? 0.62 : picture.height / picture.width;
    axisEnds(s.plotYMin, s.plotYMax, m_steps.y, s.axisFlags[state::kAxisLogY] == 1, s.axisYMin,
             s.axisYMax);
    m_yIntervals = (s.axisYMax - s.axisYMin) / m_steps.y;
}

void AxesDrawing::layOutWindow()
{
    // A printer drawing keeps its page layout; only the screen picture is placed inside the
    // window.
    if (m_printer)
        return;
    const TwipSize window = m_surface.windowSize();
    const double width = window.width;
    m_surface.placePicture(0.0076 * width, 0.038 * width, width - 0.0152 * width,
                           window.height - 600.0 - 0.038 * width);
}

void AxesDrawing::setScale()
{
    // Margins around the 600-unit plot area, in plot units.
    double left = 70.0;
    double right = 60.0;
    double top = m_printer ? 60.0 : 120.0;
    double bottom = m_printer ? 60.0 : 120.0;
    // Margins of a graph printout widen the picture on the screen too while the plot window
    // is open, so what is seen is what is printed.
    if (m_state.printSource == state::kPrintGraph) {
        const auto widening = [this](int side) {
            const double millimetres = data::textValue(m_state.printMargins[side]);
            // Two plot units per millimetre of margin: 15 mm widens that side by 30 units. Text
            // that reads as a non-finite number adds nothing.
            const double units = std::floor(600.0 * millimetres / 300.0);
            return std::isfinite(units) ? units : 0.0;
        };
        // Margin slots 1 to 4 are the top, left, bottom and right sides.
        top += widening(1);
        left += widening(2);
        bottom += widening(3);
        right += widening(4);
    }
    const double width = left + kPlotSize + right;
    const double height = bottom + kPlotSize + top;
    // Puts x = 0 at the Y axis and y = -600 at the top of the plot area. On the screen with no
    // widening the surface is 730 × 840 units, so the user aspect is about 1.15.
    m_surface.setScale(-left, -(top + kPlotSize), width, height);
    m_userAspect = height / width;
}

void AxesDrawing::computeLogScales()
{
    auto &s = m_state;
    const auto logScale = [](float low, float high, state::Flag &flag, float &scale) {
        // A range that is not wholly positive turns the log flag off for this drawing.
        if (low == 0.0f || high / low <= 0.0f || low <= 0.0f) {
            flag = 0;
            return;
        }
        const float decades = std::log(high / low);
        // For example, 1 to 100 gives ln 100 ≈ 4.605 and a scale of about 130.3, so one decade
        // spans about 300 units. An empty range keeps the earlier scale.
        if (decades != 0.0f && std::isfinite(decades))
            scale = kPlotSize / decades;
    };
    logScale(s.axisYMin, s.axisYMax, s.axisFlags[state::kAxisLogY], s.axisYLogScale);
    logScale(s.axisXMin, s.axisXMax, s.axisFlags[state::kAxisLogX], s.axisXLogScale);
}

void AxesDrawing::drawFrame(bool closingSidesOnly)
{
    // The first call draws the left and bottom sides under the labels; the closing call adds the
    // top and right sides.
    if (!closingSidesOnly) {
        useWidth(1);
        m_surface.line(0, -kPlotSize, 0, 0, kBlue);
        m_surface.line(0, 0, kPlotSize, 0, kBlue);
    }
    m_surface.line(0, -kPlotSize, kPlotSize, -kPlotSize, kBlue);
    m_surface.line(kPlotSize, -kPlotSize, kPlotSize, 0, kBlue);
    if (m_printer && !closingSidesOnly)
        m_surface.setLineWidth(1);
}

void AxesDrawing::setLabelFont()
{
    // On the printer, 7 points when the print font size index is below 6, and 9 points otherwise.
    m_labelSize = m_printer && m_state.printFontSizeIndex < 6 ? 7.0 : 9.0;
    m_surface.setFontName(kLabelFont);
    m_surface.setFontSize(m_labelSize);
}

void AxesDrawing::computeLinearScales()
{
    auto &s = m_state;
    // An empty range keeps the scale of the drawing before.
    if (s.axisXMax - s.axisXMin != 0.0f)
        s.axisXScale = kPlotSize / (s.axisXMax - s.axisXMin);
    if (s.axisYMax - s.axisYMin != 0.0f)
        s.axisYScale = kPlotSize / (s.axisYMax - s.axisYMin);
    m_cell = measureCell(m_surface);
}

void AxesDrawing::useWidth(int printerWidthIndex)
{
    // The screen keeps its current width. On the printer, width index 1 is used for the frame, 2
    // for the grid, 3 for the ticks and 4 for the curve.
    if (m_printer)
        m_surface.setLineWidth(
            m_state.printLineWidths[static_cast<std::size_t>(printerWidthIndex)]);
}

void AxesDrawing::tick(double x1, double y1, double x2, double y2)
{
    useWidth(3);
    m_surface.line(x1, y1, x2, y2, kGrey);
}

void AxesDrawing::gridLine(double x1, double y1, double x2, double y2)
{
    useWidth(2);
    m_surface.line(x1, y1, x2, y2, kGrey);
}

void AxesDrawing::drawXLabelsAndTicks()
{
    // The label at the left end counts as zero below 1E-7.
    const std::string first = labelText(m_state.axisXMin, 1E-7f);
    const bool logarithmic = m_state.axisFlags[state::kAxisLogX] == 1;
    const float decade = m_state.axisXLogScale * std::log(10.0f);
    // On a log axis the first label appears only when its leading digit is in the decade's
    // pattern.
    if (!logarithmic || inPattern(labelPattern(decade), m_state.axisXMin))
        writeAt(m_surface, -characterCount(first) * m_cell.width / 2, m_cell.height, first);
    if (logarithmic)
        drawLogX();
    else
        drawLinearX();
}

void AxesDrawing::drawLinearX()
{
    const auto &s = m_state;
    // A tenth of a major step, in plot units. For example, step 0.5 with scale 300 gives minor
    // ticks 15 units apart.
    const float minor = m_steps.x * s.axisXScale / 10.0f;
    // Negative y points up into the plot area. Printer tick lengths are divided by the user
    // aspect.
    const double minorEnd = m_printer ? -8.0 / m_userAspect : -10.4;
    const double majorEnd = m_printer ? -10.4 / m_userAspect : -13.52;
    float p = 0.0f;
    // p grows by ten additions per interval, so the major tick sits where the tenth minor tick
    // falls.
    for (long k = 1; k <= m_xIntervals; ++k) {
        for (int i = 1; i <= 10; ++i) {
            p += minor;
            tick(p, 0, p, minorEnd);
        }
        tick(p, 8, p, majorEnd);
        // The last interval has no grid line, since the right frame side stands there.
        if (k != m_xIntervals)
            gridLine(p, 0, p, -kPlotSize);
        const std::string text = labelText(tickValue(s.axisXMin, k, m_steps.x), 0.0f);
        writeAt(m_surface, p - characterCount(text) * m_cell.width / 2, m_cell.height, text);
    }
}

void AxesDrawing::drawLogX()
{
    const auto &s = m_state;
    const std::string pattern = labelPattern(s.axisXLogScale * std::log(10.0f));
    const double minorEnd = m_printer ? -8.0 : -12.0;
    const double majorEnd = m_printer ? -10.4 : -12.0;
    // Each step moves v by one unit of its leading-digit exponent from leadingDigits. If that
    // exponent is 0 for v = 2, next is 3 and each sub-step is 0.1.
    float v = s.axisXMin;
    for (int step = 0; step < kMostLogXSteps; ++step) {
        float next = v + tenPower(leadingDigits(v).exponent);
        const float sub = (next - v) / 10.0f;
        // Minor ticks are drawn only where two sub-steps lie more than 5 units apart, so a crowded
        // decade gets none.
        const float gap = std::fabs(logX(v + sub) - logX(v + 2.0f * sub));
        bool end = false;
        for (int j = 1; j <= 10; ++j) {
            const float w = v + static_cast<float>(j) * sub;
            // A sub-step within 1E-7 of axisXMax ends the axis there. That end gets a major tick
            // but no grid line, since the frame side stands there.
            if (std::fabs(w - s.axisXMax) <= 1E-7f) {
                end = true;
                next = w;
                break;
            }
            if (gap > 5.0f)
                tick(logX(w), 0, logX(w), minorEnd);
        }
        const float p = logX(next);
        if (!end)
            tick(p, 0, p, minorEnd);
        tick(p, 8, p, majorEnd);
        if (!end)
            gridLine(p, 0, p, -kPlotSize);
        if (inPattern(pattern, next)) {
            const std::string text = labelText(next, 1E-34f);
            writeAt(m_surface, p - characterCount(text) * m_cell.width / 2, m_cell.height, text);
        }
        v = next;
        // The loop stops at the right side (the factor 1.00001 absorbs rounding), past axisXMax,
        // or at the step cap.
        if (!(logX(v) * 1.00001f < kPlotSize) || v >= s.axisXMax)
            break;
    }
}

void AxesDrawing::drawXCaption()
{
    const std::string &caption = m_state.graphTexts[1];
    if (!m_printer)
        m_surface.setFontSize(10.0);
    // Centred on the axis, less half a cell. A blank caption is not measured but is still written,
    // since it is not empty.
    double left = kPlotSize / 2 - m_cell.width / 2;
    if (!isBlank(caption))
        left -= m_surface.textWidth(caption) / 2;
    writeAt(m_surface, left, 2.4 * m_cell.height, caption);
}

void AxesDrawing::writeYLabel(const std::string &text, double q, bool written)
{
    const int length = characterCount(text);
    m_widestYLabel = std::max(m_widestYLabel, length);
    m_lastYLabelLength = length;
    // The length is recorded even when the label is not written. The label ends one cell left of
    // the axis and is centred on q.
    if (written)
        writeAt(m_surface, -(length + 1) * m_cell.width, -q - m_cell.height / 2, text);
}

void AxesDrawing::drawYLabelsAndTicks()
{
    const bool logarithmic = m_state.axisFlags[state::kAxisLogY] == 1;
    // Only an exact zero shows as ".0" at the lower end.
    const std::string first = labelText(m_state.axisYMin, 0.0f);
    const float decade = m_state.axisYLogScale * std::log(10.0f);
    m_widestYLabel = 0;
    writeYLabel(first, 0.0, !logarithmic || inPattern(labelPattern(decade), m_state.axisYMin));
    if (logarithmic)
        drawLogY();
    else
        drawLinearY();
    // When the last label has more than five characters, the caption offset uses six, whatever the
    // earlier labels measured.
    if (m_lastYLabelLength > 5)
        m_widestYLabel = 6;
}

void AxesDrawing::drawLinearY()
{
    const auto &s = m_state;
    const float minor = m_steps.y * s.axisYScale / 10.0f;
    // Y tick lengths scale with the picture's aspect.
    const double a = m_pictureAspect;
    const long intervals = intervalCount(m_yIntervals);
    float q = 0.0f;
    for (long k = 1; k <= intervals; ++k) {
        for (int i = 1; i <= 10; ++i) {
            q += minor;
            tick(0, -q, 8 * a, -q);
        }
        tick(-8.8 * a, -q, 10.4 * a, -q);
        // For example, with m_yIntervals at 4.0 the top tick at k = 4 gets no grid line because
        // the frame stands there. A fractional count never matches a tick index, so every tick
        // gets one.
        if (static_cast<float>(k) != m_yIntervals)
            gridLine(0, -q, kPlotSize, -q);
        writeYLabel(labelText(tickValue(s.axisYMin, k, m_steps.y), 1E-7f), q, true);
    }
}

void AxesDrawing::drawLogY()
{
    const auto &s = m_state;
    const float decade = s.axisYLogScale * std::log(10.0f);
    const std::string pattern = labelPattern(decade);
    float v = s.axisYMin;
    for (int step = 0; step < kMostLogYSteps; ++step) {
        float next = v + tenPower(leadingDigits(v).exponent);
        const float sub = (next - v) / 10.0f;
        const float gap = std::fabs(logY(v + sub) - logY(v + 2.0f * sub));
        bool end = false;
        // reached follows the last sub-step visited. The major tick and the label are placed
        // there, which is next unless the walk stopped early near axisYMax.
        float reached = logY(v);
        for (int j = 1; j <= 10; ++j) {
            const float w = v + static_cast<float>(j) * sub;
            if (std::fabs(w - s.axisYMax) <= 1E-7f) {
                end = true;
                next = w;
                reached = logY(w);
                break;
            }
            reached = logY(w);
            if (gap > 5.0f)
                tick(0, -reached, 8, -reached);
            // Sub-steps stop once the following one would pass axisYMax by more than 0.01 %.
            if (v + static_cast<float>(j + 1) * sub > s.axisYMax * 1.0001f)
                break;
        }
        if (!end)
            tick(0, -logY(next), 8, -logY(next));
        // A long tick and a grid line mark every leading step when a decade spans more than 100
        // units, and otherwise only values whose leading digit is 1.
        const bool longDecade = decade > 100.0f || leadingDigits(next).digit == 1;
        if (longDecade)
            tick(-5.6, -reached, 5.6, -reached);
        else
            tick(0, -reached, 5.6, -reached);
        if (!end && longDecade)
            gridLine(0, -logY(next), kPlotSize, -logY(next));
        writeYLabel(labelText(next, 1E-35f), reached, inPattern(pattern, next));
        v = next;
        if (!(logY(v) * 1.00001f < kPlotSize) || v >= s.axisYMax)
            break;
    }
}

void AxesDrawing::drawYCaption()
{
    // Written one character at a time in the vertical face, reading upward around the middle
    // of the Y axis, characters 1.5 heights apart.
    const std::vector<std::string> letters = splitCharacters(m_state.graphTexts[2]);
    m_surface.setFontName(kVerticalLabelFont);
    m_surface.setFontSize(m_printer ? m_labelSize : 10.0);
    const double n = static_cast<double>(letters.size());
    // Left of the widest Y label by 2.5 cells, plus two more cells.
    const double left = -(m_widestYLabel + 2.5) * m_cell.width - 2 * m_cell.width;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const double k = n - 1 - static_cast<double>(i);
        // With three letters of height h, the first letter sits at -300 + 0.75h and the last at
        // -300 - 2.25h, so the caption reads upward across the middle.
        const double top = -300.0 - 1.5 * (n / 2 * m_cell.height - k * m_cell.height);
        writeAt(m_surface, left, top, letters[i]);
    }
    m_surface.setFontName(kLabelFont);
}

void AxesDrawing::drawFormulaAndTitle()
{
    const auto &s = m_state;
    if (s.showFormula == 1) {
        m_surface.setFontSize(m_printer ? s.printFontSize - 1 : 8.0);
        if (m_printer)
            m_surface.processEvents();
        const std::string number =
            (s.selectedEquationNo >= 0 ? " " : "") + std::to_string(s.selectedEquationNo);
        writeAt(m_surface, -3, m_printer ? -625 : -640, "[" + number + "]  " + s.plotEquationText);
    }
    if (m_printer) {
        // The printer takes its listed font by index; the screen returns to the label font.
        m_surface.setFontName(m_surface.listedFontName(s.printFontIndex));
        m_surface.setFontSize(s.printFontSize);
        m_surface.processEvents();
    } else {
        m_surface.setFontName(kLabelFont);
        m_surface.setFontSize(10.0);
    }
    // The title is written above the plot area's top at -600, shifted by titleLeftMargin.
    writeAt(m_surface, s.titleLeftMargin - 8, m_printer ? -645 : -690, s.graphTexts[0]);
}

}  // namespace

AxisSteps drawAxes(state::AppState &state, Surface &surface)
{
    // The drawing object lives only for this one pass.
    return AxesDrawing(state, surface).draw();
}

}  // namespace core::plot
