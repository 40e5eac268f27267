#include "core/digitiser/colour_extraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core::digitiser {

namespace {

// The calibrated area as an affine map between fractions (u along X, v along Y, each 0..1
// between the reference points) and picture positions: p = origin + u * alongX + v * alongY.
struct Area
{
    PicturePoint origin;
    PicturePoint alongX;
    PicturePoint alongY;
    double determinant = 0.0;

    PicturePoint at(double u, double v) const
    {
        return {origin.x + u * alongX.x + v * alongY.x, origin.y + u * alongX.y + v * alongY.y};
    }
    AxisFractions fractions(PicturePoint p) const
    {
        const double dx = p.x - origin.x;
        const double dy = p.y - origin.y;
        return {(dx * alongY.y - dy * alongY.x) / determinant,
                (alongX.x * dy - alongX.y * dx) / determinant};
    }
};

std::optional<Area> areaOf(const PictureCalibration &calibration)
{
    const auto origin = pictureAtFractions(calibration, {0.0, 0.0});
    const auto xEnd = pictureAtFractions(calibration, {1.0, 0.0});
    const auto yEnd = pictureAtFractions(calibration, {0.0, 1.0});
    if (!origin || !xEnd || !yEnd)
        return std::nullopt;
    Area area{*origin,
              {xEnd->x - origin->x, xEnd->y - origin->y},
              {yEnd->x - origin->x, yEnd->y - origin->y}};
    area.determinant = area.alongX.x * area.alongY.y - area.alongX.y * area.alongY.x;
    if (area.determinant == 0.0 || !std::isfinite(area.determinant))
        return std::nullopt;
    return area;
}

// How strongly a pixel belongs to the curve, 0 when not at all: 1 at the chosen colour itself,
// falling with the distance, so that the soft edges of an anti-aliased line count less than its
// core. Distances are compared squared, in integers.
class ColourMatch
{
public:
    ColourMatch(const PixelPicture &picture, const ExtractionOptions &options)
        : m_picture(picture), m_colour(options.colour), m_tolerance(options.tolerance),
          m_tolerance2(static_cast<int>(std::floor(options.tolerance * options.tolerance)))
    {}

    double weight(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= m_picture.width || row >= m_picture.height)
            return 0.0;
        const Rgb pixel = pixelAt(m_picture, column, row);
        const int r = int(pixel.red) - int(m_colour.red);
        const int g = int(pixel.green) - int(m_colour.green);
        const int b = int(pixel.blue) - int(m_colour.blue);
        const int distance2 = r * r + g * g + b * b;
        if (distance2 > m_tolerance2)
            return 0.0;
        return 1.0 - std::sqrt(double(distance2)) / (m_tolerance + 1.0);
    }

    // Whether a pixel shows something else than the curve on white paper: not a mix of the
    // curve's colour and white (the soft edge of the line itself), beyond the tolerance. A run
    // of the curve that ends on such a pixel is cut by another curve or a marker drawn over it
    // and its centre lies off the curve's.
    bool foreign(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= m_picture.width || row >= m_picture.height)
            return false;
        const Rgb pixel = pixelAt(m_picture, column, row);
        const double toWhite[3] = {255.0 - m_colour.red, 255.0 - m_colour.green,
                                   255.0 - m_colour.blue};
        const double offset[3] = {double(pixel.red) - m_colour.red,
                                  double(pixel.green) - m_colour.green,
                                  double(pixel.blue) - m_colour.blue};
        const double length2 =
            toWhite[0] * toWhite[0] + toWhite[1] * toWhite[1] + toWhite[2] * toWhite[2];
        double t = 0.0;
        if (length2 > 0.0)
            t = std::clamp(
                (offset[0] * toWhite[0] + offset[1] * toWhite[1] + offset[2] * toWhite[2]) /
                    length2,
                0.0, 1.0);
        double distance2 = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double d = offset[c] - t * toWhite[c];
            distance2 += d * d;
        }
        return distance2 > m_tolerance * m_tolerance;
    }

private:
    const PixelPicture &m_picture;
    Rgb m_colour;
    double m_tolerance;
    int m_tolerance2;
};

// The most pixels an extraction looks at: a calibrated area many times the largest picture is
// a calibration gone wrong (axes nearly parallel), not a graph.
constexpr double kMostSamples = 200'000'000.0;

bool inside(const AxisFractions &f)
{
    return f.x >= 0.0 && f.x <= 1.0 && f.y >= 0.0 && f.y <= 1.0;
}

// One stretch of the curve's colour met along a line of equal X: its weighted centre in
// fractions and how far it reaches along Y.
struct Run
{
    double u = 0.0;
    double v = 0.0;
    double weight = 0.0;
    double vLow = 0.0;
    double vHigh = 0.0;
    bool cut = false;  // it ends on another colour (ColourMatch::foreign)
};

// The runs along the lines of equal X at fractions m / lineCount (m = 0..lineCount), each walked
// from v = 0 to 1 one pixel at a time. All lines are walked together, row of samples by row of
// samples, so that the picture is read in the order it lies in memory. A single unmatched
// sample inside a run does not end it (a speck of noise on a line).
std::vector<std::vector<Run>> runsAlongLines(const Area &area, const ColourMatch &match,
                                             int lineCount, int samples)
{
    struct Walk
    {
        Run current;
        double sumX = 0.0, sumY = 0.0;
        int misses = 0;
        bool open = false;
        int lastColumn = std::numeric_limits<int>::min(), lastRow = 0;
        // The last sample that did not match, looked at only when a run begins after it.
        int missColumn = -1, missRow = -1;
    };
    std::vector<Walk> walks(std::size_t(lineCount) + 1);
    std::vector<std::vector<Run>> runs(std::size_t(lineCount) + 1);
    const auto close = [&](Walk &walk, std::vector<Run> &into) {
        if (walk.open && walk.current.weight > 0.0) {
            const AxisFractions f =
                area.fractions({walk.sumX / walk.current.weight, walk.sumY / walk.current.weight});
            walk.current.u = f.x;
            walk.current.v = f.y;
            into.push_back(walk.current);
        }
        walk.open = false;
    };
    for (int n = 0; n <= samples; ++n) {
        const double v = double(n) / samples;
        for (int m = 0; m <= lineCount; ++m) {
            Walk &walk = walks[std::size_t(m)];
            const PicturePoint p = area.at(double(m) / lineCount, v);
            const int column = int(std::floor(p.x + 0.5));
            const int row = int(std::floor(p.y + 0.5));
            if (column == walk.lastColumn && row == walk.lastRow)
                continue;  // the same pixel again: a line steeper than one pixel per sample
            walk.lastColumn = column;
            walk.lastRow = row;
            const double w = match.weight(column, row);
            if (w > 0.0 && inside(area.fractions({double(column), double(row)}))) {
                if (!walk.open) {
                    walk.current = Run{};
                    walk.current.vLow = v;
                    walk.current.cut =
                        walk.missColumn >= 0 && match.foreign(walk.missColumn, walk.missRow);
                    walk.sumX = walk.sumY = 0.0;
                    walk.open = true;
                }
                walk.current.weight += w;
                walk.sumX += w * column;
                walk.sumY += w * row;
                walk.current.vHigh = v;
                walk.misses = 0;
                walk.missColumn = -1;
            } else {
                if (walk.open && walk.misses == 0 && w <= 0.0 && match.foreign(column, row))
                    walk.current.cut = true;
                walk.missColumn = w <= 0.0 ? column : -1;
                walk.missRow = row;
                if (walk.open && ++walk.misses > 1)
                    close(walk, runs[std::size_t(m)]);
            }
        }
    }
    for (int m = 0; m <= lineCount; ++m)
        close(walks[std::size_t(m)], runs[std::size_t(m)]);
    return runs;
}

// A place where the curve may cross one step's window: runs of neighbouring lines that touch,
// fitted by a straight line through their centres and read at the step's own X. The lines within
// `window` of the step are used; where those are all on one side of it (at the area's edge, or
// where something drawn over the curve cuts its runs), the lines within `reach` stand in, so
// that the fit reads the curve at the step rather than beside it.
struct Candidate
{
    double v = 0.0;
    double weight = 0.0;
};

struct LineWindow
{
    int first, last;   // the lines within reach of the step
    double u;          // the step's own fraction along X
    double window;     // fractions either side that are the step's own
    double vPerPixel;  // one pixel along Y, in fractions
};

Candidate fitted(const std::vector<const Run *> &runs, double u)
{
    // Weighted least squares v = a + b (u' - u), read at u' = u: a.
    double sw = 0.0, su = 0.0, sv = 0.0;
    for (const Run *run : runs) {
        sw += run->weight;
        su += run->weight * (run->u - u);
        sv += run->weight * run->v;
    }
    const double meanU = su / sw;
    const double meanV = sv / sw;
    double suu = 0.0, suv = 0.0;
    for (const Run *run : runs) {
        const double du = run->u - u - meanU;
        suu += run->weight * du * du;
        suv += run->weight * du * (run->v - meanV);
    }
    const double slope = suu > 0.0 ? suv / suu : 0.0;
    return {meanV - slope * meanU, sw};
}

// Whether the runs lie on both sides of u (or on it): then the fit interpolates.
bool straddles(const std::vector<const Run *> &runs, double u, double hair)
{
    bool before = false, after = false;
    for (const Run *run : runs) {
        before = before || run->u <= u + hair;
        after = after || run->u >= u - hair;
    }
    return before && after;
}

std::vector<Candidate> candidatesAt(const std::vector<std::vector<Run>> &lines, const LineWindow &w)
{
    // Join runs of neighbouring lines whose reaches overlap or lie within a pixel and a half.
    struct Group
    {
        std::vector<const Run *> runs;
        double vLow, vHigh;
    };
    std::vector<Group> open;
    std::vector<Group> done;
    const double reach = 1.5 * w.vPerPixel;
    for (int line = w.first; line <= w.last; ++line) {
        std::vector<Group> next;
        for (const Run &run : lines[std::size_t(line)]) {
            auto joined = std::find_if(open.begin(), open.end(), [&](const Group &g) {
                return run.vLow <= g.vHigh + reach && run.vHigh >= g.vLow - reach;
            });
            if (joined != open.end()) {
                Group g = std::move(*joined);
                open.erase(joined);
                g.runs.push_back(&run);
                g.vLow = run.vLow;
                g.vHigh = run.vHigh;
                next.push_back(std::move(g));
            } else {
                next.push_back({{&run}, run.vLow, run.vHigh});
            }
        }
        for (Group &g : open)
            done.push_back(std::move(g));
        open = std::move(next);
    }
    for (Group &g : open)
        done.push_back(std::move(g));

    std::vector<Candidate> candidates;
    const double hair = 1e-9;
    for (Group &g : done) {
        // Runs cut by something drawn over the curve are left out; a place where every run is
        // cut gives no point at all rather than a point beside the curve.
        std::erase_if(g.runs, [](const Run *run) { return run->cut; });
        std::vector<const Run *> own;
        for (const Run *run : g.runs) {
            if (std::abs(run->u - w.u) <= w.window + hair)
                own.push_back(run);
        }
        // Nothing of the curve in the step's own window (hidden under a marker): no point here.
        if (own.empty())
            continue;
        if (straddles(own, w.u, hair))
            candidates.push_back(fitted(own, w.u));
        else if (g.runs.size() >= 2)
            candidates.push_back(fitted(g.runs, w.u));
    }
    return candidates;
}

// Chooses one candidate per step, following the curve: it starts in the middle of the longest
// stretch of steps where only one place was found, and from there goes both ways, taking at
// each step the candidate nearest the course so far. A step whose nearest candidate lies
// further than `jump` from that course gives no point (the curve is hidden there, or what was
// found is something else).
std::vector<std::optional<double>> followCurve(const std::vector<std::vector<Candidate>> &steps,
                                               double jump)
{
    const std::size_t count = steps.size();
    std::vector<std::optional<double>> chosen(count);
    std::size_t bestStart = 0, bestLength = 0, start = 0, length = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (steps[k].size() == 1) {
            if (length == 0)
                start = k;
            if (++length > bestLength) {
                bestLength = length;
                bestStart = start;
            }
        } else {
            length = 0;
        }
    }
    std::size_t anchor = 0;
    if (bestLength > 0) {
        anchor = bestStart + bestLength / 2;
    } else {
        // Never a lone candidate: begin at the heaviest one anywhere.
        double heaviest = 0.0;
        bool any = false;
        for (std::size_t k = 0; k < count; ++k) {
            for (const Candidate &c : steps[k]) {
                if (c.weight > heaviest) {
                    heaviest = c.weight;
                    anchor = k;
                    any = true;
                }
            }
        }
        if (!any)
            return chosen;
    }
    const auto heaviestAt = [&](std::size_t k) {
        return std::max_element(
                   steps[k].begin(), steps[k].end(),
                   [](const Candidate &a, const Candidate &b) { return a.weight < b.weight; })
            ->v;
    };
    chosen[anchor] = heaviestAt(anchor);
    const auto walk = [&](int direction) {
        // The last two points taken, by step index, for a straight course ahead.
        std::optional<std::pair<long, double>> last{{long(anchor), *chosen[anchor]}};
        std::optional<std::pair<long, double>> before;
        for (long k = long(anchor) + direction; k >= 0 && k < long(count); k += direction) {
            const auto &candidates = steps[std::size_t(k)];
            if (candidates.empty())
                continue;
            double expected = last->second;
            if (before && before->first != last->first) {
                const double slope =
                    (last->second - before->second) / double(last->first - before->first);
                expected += slope * double(k - last->first);
            }
            const auto nearest = std::min_element(
                candidates.begin(), candidates.end(), [&](const Candidate &a, const Candidate &b) {
                    return std::abs(a.v - expected) < std::abs(b.v - expected);
                });
            const double gapSteps = double(std::abs(k - last->first));
            if (std::abs(nearest->v - expected) > jump * std::max(1.0, std::sqrt(gapSteps)))
                continue;
            chosen[std::size_t(k)] = nearest->v;
            before = last;
            last = {{k, nearest->v}};
        }
    };
    walk(+1);
    walk(-1);
    return chosen;
}

double length(PicturePoint p)
{
    return std::hypot(p.x, p.y);
}

Extraction alongX(const PixelPicture &picture, const PictureCalibration &calibration,
                  const ExtractionOptions &options, const Area &area)
{
    Extraction result;
    const double first = calibration.x1.value;
    const double last = calibration.x2.value;
    const double span = std::abs(last - first);
    const double count = std::floor(span / options.step * (1.0 + 1e-12)) + 1.0;
    if (count > double(kMaxExtractedPoints))
        return {ExtractionProblem::TooManyPoints, {}};
    const double direction = last >= first ? 1.0 : -1.0;

    // The lines of equal X one pixel apart across the area, each walked once.
    const double widthPixels = length(area.alongX);
    const double heightPixels = length(area.alongY);
    const int lineCount = std::max(1, int(std::ceil(widthPixels)));
    const int samples = std::max(1, int(std::ceil(heightPixels)));
    if (double(lineCount) * samples > kMostSamples)
        return {ExtractionProblem::BadCalibration, {}};
    const ColourMatch match(picture, options);
    const std::vector<std::vector<Run>> lines = runsAlongLines(area, match, lineCount, samples);

    struct Step
    {
        double value;
        double u;
    };
    std::vector<Step> steps;
    std::vector<std::vector<Candidate>> candidates;
    const double stepPixels = options.step / span * widthPixels;
    const double halfWindow = std::min(stepPixels / 2.0, 2.0);  // in pixels
    // How far a step may look for the curve when its own window does not hold it on both sides.
    constexpr double kReachPixels = 5.0;
    for (long k = 0; double(k) < count; ++k) {
        const double value = first + direction * options.step * double(k);
        const auto at = pictureAt(calibration, {value, calibration.y1.value});
        if (!at)
            continue;
        const double u = area.fractions(*at).x;
        if (u < -1e-9 || u > 1.0 + 1e-9)
            continue;
        // Line m lies at fraction m / lineCount.
        const double linesPerPixel = lineCount / widthPixels;
        const int low = std::clamp(
            int(std::ceil((u * lineCount - kReachPixels * linesPerPixel) - 1e-9)), 0, lineCount);
        const int high = std::clamp(
            int(std::floor((u * lineCount + kReachPixels * linesPerPixel) + 1e-9)), 0, lineCount);
        steps.push_back({value, u});
        candidates.push_back(candidatesAt(
            lines, {low, std::max(low, high), u, halfWindow / widthPixels, 1.0 / heightPixels}));
    }
    // A curve moves from step to step by its slope; a jump of a fifth of the area's height
    // beyond its straight course is something else.
    const double jump = 0.2;
    const std::vector<std::optional<double>> chosen = followCurve(candidates, jump);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (!chosen[k] || *chosen[k] < 0.0 || *chosen[k] > 1.0)
            continue;
        const PicturePoint at = area.at(steps[k].u, *chosen[k]);
        const std::optional<AxisValues> values = axisValuesAt(calibration, at);
        if (!values)
            continue;
        // The step's own X, not the same number after a round trip through the picture.
        result.points.push_back({at, {steps[k].value, values->y}});
    }
    std::sort(
        result.points.begin(), result.points.end(),
        [](const ExtractedPoint &a, const ExtractedPoint &b) { return a.values.x < b.values.x; });
    return result;
}

Extraction blobs(const PixelPicture &picture, const PictureCalibration &calibration,
                 const ExtractionOptions &options, const Area &area)
{
    Extraction result;
    // The area's bounding box on the picture, within the picture.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const auto &[u, v] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
        const PicturePoint p = area.at(u, v);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int x0 = std::max(0, int(std::ceil(left)));
    const int y0 = std::max(0, int(std::ceil(top)));
    const int x1 = std::min(picture.width - 1, int(std::floor(right)));
    const int y1 = std::min(picture.height - 1, int(std::floor(bottom)));
    if (x1 < x0 || y1 < y0)
        return result;
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    const ColourMatch match(picture, options);
    std::vector<float> weights(std::size_t(w) * std::size_t(h), 0.0f);
    for (int row = y0; row <= y1; ++row) {
        for (int column = x0; column <= x1; ++column) {
            const double weight = match.weight(column, row);
            if (weight > 0.0 && inside(area.fractions({double(column), double(row)})))
                weights[std::size_t(row - y0) * std::size_t(w) + std::size_t(column - x0)] =
                    float(weight);
        }
    }
    // A marker is at least a few pixels and no larger than an eighth of the area's smaller
    // side (and 80 pixels); roughly as wide as high, which a piece of line is not.
    const double largest = std::min(80.0, std::min(length(area.alongX), length(area.alongY)) / 8.0);
    constexpr int kFewestPixels = 4;
    std::vector<std::pair<int, int>> stack;
    for (int start = 0; start < w * h; ++start) {
        if (weights[std::size_t(start)] <= 0.0f)
            continue;
        double sw = 0.0, sx = 0.0, sy = 0.0;
        int pixels = 0, minX = w, maxX = -1, minY = h, maxY = -1;
        stack.assign(1, {start % w, start / w});
        weights[std::size_t(start)] = -weights[std::size_t(start)];
        while (!stack.empty()) {
            const auto [cx, cy] = stack.back();
            stack.pop_back();
            const double weight = -weights[std::size_t(cy) * std::size_t(w) + std::size_t(cx)];
            sw += weight;
            sx += weight * (cx + x0);
            sy += weight * (cy + y0);
            ++pixels;
            minX = std::min(minX, cx);
            maxX = std::max(maxX, cx);
            minY = std::min(minY, cy);
            maxY = std::max(maxY, cy);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = cx + dx;
                    const int ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    float &neighbour = weights[std::size_t(ny) * std::size_t(w) + std::size_t(nx)];
                    if (neighbour > 0.0f) {
                        neighbour = -neighbour;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
        const int spanX = maxX - minX + 1;
        const int spanY = maxY - minY + 1;
        if (pixels < kFewestPixels || spanX > largest || spanY > largest || spanX > 3 * spanY ||
            spanY > 3 * spanX)
            continue;
        const PicturePoint at{sx / sw, sy / sw};
        const std::optional<AxisValues> values = axisValuesAt(calibration, at);
        if (values)
            result.points.push_back({at, *values});
    }
    std::sort(result.points.begin(), result.points.end(),
              [](const ExtractedPoint &a, const ExtractedPoint &b) {
                  return a.values.x != b.values.x ? a.values.x < b.values.x
                                                  : a.values.y < b.values.y;
              });
    if (result.points.size() > kMaxExtractedPoints)
        return {ExtractionProblem::TooManyPoints, {}};
    return result;
}

}  // namespace

double colourDistance(Rgb a, Rgb b)
{
    const double red = double(a.red) - double(b.red);
    const double green = double(a.green) - double(b.green);
    const double blue = double(a.blue) - double(b.blue);
    return std::sqrt(red * red + green * green + blue * blue);
}

Extraction extractByColour(const PixelPicture &picture, const PictureCalibration &calibration,
                           const ExtractionOptions &options)
{
    if (!isWellFormed(picture))
        return {ExtractionProblem::BadPicture, {}};
    if (calibrationProblem(calibration) != CalibrationProblem::None)
        return {ExtractionProblem::BadCalibration, {}};
    if (!(options.tolerance >= 0.0 && options.tolerance <= kLargestColourDistance))
        return {ExtractionProblem::BadTolerance, {}};
    if (options.mode == ExtractionMode::AlongX &&
        !(options.step > 0.0 && std::isfinite(options.step)))
        return {ExtractionProblem::BadStep, {}};
    const std::optional<Area> area = areaOf(calibration);
    if (!area)
        return {ExtractionProblem::BadCalibration, {}};
    if (picture.width == 0 || picture.height == 0)
        return {};
    if (options.mode == ExtractionMode::Blobs)
        return blobs(picture, calibration, options, *area);
    return alongX(picture, calibration, options, *area);
}

std::string extractionProblemText(ExtractionProblem problem)
{
    switch (problem) {
    case ExtractionProblem::None:
        return {};
    case ExtractionProblem::BadPicture:
        return "the picture cannot be read as pixels";
    case ExtractionProblem::BadCalibration:
        return "the reference points do not give a calibration";
    case ExtractionProblem::BadTolerance:
        return "the colour tolerance must lie between 0 and 441";
    case ExtractionProblem::BadStep:
        return "the X step must be a number above 0";
    case ExtractionProblem::TooManyPoints:
        return "the X step is too small: it would give more than 100000 points";
    }
    return {};
}

}  // namespace core::digitiser
