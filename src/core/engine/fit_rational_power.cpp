#include "core/engine/fit_rational_power.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/rational_power_lanes.h"
#include "core/engine/report_text.h"
#include "core/engine/work_sharing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace core::engine {

namespace {

// Y = a X^b / (1 + c/X + d/X^2). For a fixed pair (a, b) the denominator is linear in c and d:
// with z = a x^b / y and u = 1/x, the fit of z - 1 = c u + d u^2 (no constant) is a 2 x 2
// least-squares problem solved in closed form. So only (a, b) are searched, on a grid that
// starts over many decades and is refined around the best pair.

inline constexpr double kNoErrorYet = 1000000.0;  // E* before any point is taken
inline constexpr int kEvaluationLimit = 60000;    // ends the extra refinements
inline constexpr int kHalfWidth = 23;             // refinement scans a* +- 23 steps
// The divisor in the count of extra refinements, R = Int(Ln(step / 1E-7) / 2.30258) + 1. It is
// the counting rule's own number, kept as the rule writes it so that R comes out the same at
// every step: it is not the Ln 10 of the report's base-10 lines (kLn10, 2.302585093).
inline constexpr double kRefinementCountDivisor = 2.30258;

// Decade starts of the coarse grid; the last entry closes the table (its interval is empty).
inline constexpr std::array<double, 15> kCoarseA = {
    -10000, -1000, -100, -10, -1, -0.1, -0.01, 0.01, 0.1, 1, 10, 100, 1000, 10000, -100000};
inline constexpr std::array<double, 9> kCoarseB = {-10, -1, -0.1, -0.01, 0.01, 0.1, 1, 10, -100};

// Points start + i * step for i = 0..last (none when last < 0).
struct GridLine
{
    double start = 0.0;
    double step = 0.0;
    long last = -1;

    double at(long i) const { return start + static_cast<double>(i) * step; }
};

// Coarse interval m: from entry m upward to entry m + 1 with the step |entry m| * fraction,
// up to the last point that does not pass the interval's end.
GridLine coarseInterval(double start, double end, double fraction)
{
    GridLine line;
    line.start = start;
    line.step = std::fabs(start) * fraction;
    line.last = static_cast<long>(std::floor((end - start) / line.step + 1E-6));
    return line;
}

// A refinement line from start to end with a step of either sign.
GridLine stageLine(double start, double end, double step)
{
    GridLine line;
    line.start = start;
    line.step = step;
    line.last = std::lround((end - start) / step);
    return line;
}

// The best pair of a scan and how the scan went. Pairs are taken in scan order and a pair
// replaces the best only when its error is strictly smaller, so the first minimum wins.
struct ScanResult
{
    double bestError = kNoErrorYet;
    double bestA = 0.0;
    double bestB = 0.0;
    long evaluations = 0;
    bool failed = false;  // some evaluation had a number that is not finite

    void take(double a, double b, double error)
    {
        ++evaluations;
        if (error < bestError) {
            bestError = error;
            bestA = a;
            bestB = b;
        }
    }
};

// x^b of every row for one b; false when one of them is not finite.
bool powersOf(const RationalRows &rows, double b, std::vector<double> &xb)
{
    xb.resize(rows.count);
    bool finite = true;
    for (std::size_t i = 0; i < rows.count; ++i) {
        xb[i] = std::pow(rows.x[i], b);
        finite = finite && std::isfinite(xb[i]);
    }
    return finite;
}

// Scans b rows first..last of a full grid (b outer, a inner) into `result`, several a at a time.
void scanRows(const RationalRows &rows, const GridLine &aLine, const GridLine &bLine, long first,
              long last, ScanResult &result)
{
    std::vector<double> xb;
    double a[kLanes];
    LaneResults lanes;
    for (long ib = first; ib <= last; ++ib) {
        const double b = bLine.at(ib);
        if (!powersOf(rows, b, xb) && aLine.last >= 0) {
            result.failed = true;
            return;
        }
        for (long ia = 0; ia <= aLine.last; ia += kLanes) {
            const long used = std::min<long>(kLanes, aLine.last - ia + 1);
            for (int k = 0; k < kLanes; ++k)
                a[k] = aLine.at(ia + std::min<long>(k, used - 1));
            evaluateLanes(rows, xb.data(), a, lanes);
            for (int k = 0; k < used; ++k) {
                if (!lanes.finite[k]) {
                    result.failed = true;
                    return;
                }
                result.take(a[k], b, lanes.error[k]);
            }
        }
    }
}

// Grids smaller than this (rows times points) are scanned on the calling thread alone: handing
// them to a second thread would cost more than it saves.
inline constexpr double kSharedScanWork = 20000.0;

class Search
{
public:
    Search(const RationalRows &rows, CalculationObserver &observer)
        : m_rows(rows), m_observer(observer)
    {}

    // Stage 0: every b of the b table, and for each the a table, interval by interval. While
    // no error below 1 has been found, a b looks only at the first four a intervals and at the
    // first four points of each. Points are evaluated a batch at a time; those of a batch after
    // the point where the counters end an interval are dropped unseen.
    void coarseStage(double fraction)
    {
        m_best = ScanResult{};
        std::vector<double> xb;
        double a[kLanes];
        LaneResults lanes;
        for (std::size_t mb = 0; mb + 1 < kCoarseB.size(); ++mb) {
            const GridLine bLine = coarseInterval(kCoarseB[mb], kCoarseB[mb + 1], fraction);
            for (long ib = 0; ib <= bLine.last; ++ib) {
                const double b = bLine.at(ib);
                if (!powersOf(m_rows, b, xb)) {
                    m_best.failed = true;
                    return;
                }
                int intervalsDone = 0;  // the counter i
                for (std::size_t ma = 0; ma + 1 < kCoarseA.size(); ++ma) {
                    const GridLine aLine = coarseInterval(kCoarseA[ma], kCoarseA[ma + 1], fraction);
                    int pointsDone = 0;  // the counter k
                    bool intervalEnded = false;
                    for (long ia = 0; ia <= aLine.last && !intervalEnded; ia += kLanes) {
                        const long used = std::min<long>(kLanes, aLine.last - ia + 1);
                        for (int k = 0; k < kLanes; ++k)
                            a[k] = aLine.at(ia + std::min<long>(k, used - 1));
                        evaluateLanes(m_rows, xb.data(), a, lanes);
                        for (int k = 0; k < used; ++k) {
                            if (!lanes.finite[k]) {
                                m_best.failed = true;
                                return;
                            }
                            m_best.take(a[k], b, lanes.error[k]);
                            if (m_best.bestError < 1.0) {
                                pointsDone = 0;
                            } else if (pointsDone > 2) {
                                pointsDone = 0;
                                intervalEnded = true;
                                break;
                            } else {
                                ++pointsDone;
                            }
                        }
                    }
                    if (m_best.bestError < 1.0) {
                        intervalsDone = 0;
                    } else if (intervalsDone > 2) {
                        break;
                    } else {
                        ++intervalsDone;
                    }
                }
            }
        }
    }

    // One scan of a full grid, b outer and a inner; the best error restarts when asked.
    void scan(const GridLine &aLine, const GridLine &bLine, bool restartBest)
    {
        if (restartBest)
            m_best.bestError = kNoErrorYet;
        const double work = static_cast<double>(m_rows.count) *
                            static_cast<double>(aLine.last + 1) *
                            static_cast<double>(bLine.last + 1);
        if (work < kSharedScanWork || bLine.last < 1) {
            ScanResult part;
            part.bestError = m_best.bestError;
            scanRows(m_rows, aLine, bLine, 0, bLine.last, part);
            merge(part);
            return;
        }
        // Each b row is scanned on its own against the error the scan starts from, by this thread
        // or the helper; the rows are then taken in scan order, so the first minimum wins as in a
        // single scan.
        std::vector<ScanResult> parts(static_cast<std::size_t>(bLine.last + 1));
        for (ScanResult &part : parts)
            part.bestError = m_best.bestError;
        if (!m_sharing)
            m_sharing = std::make_unique<WorkSharing>();
        m_sharing->forEach(bLine.last + 1, [&](long ib) {
            scanRows(m_rows, aLine, bLine, ib, ib, parts[static_cast<std::size_t>(ib)]);
        });
        for (const ScanResult &part : parts)
            merge(part);
    }

    // +- 23 steps around the best pair as it stands when the scan begins.
    void scanAroundBest(double stepA, double stepB, bool restartBest)
    {
        const double a = m_best.bestA;
        const double b = m_best.bestB;
        scan(stageLine(a - kHalfWidth * stepA, a + kHalfWidth * stepA, stepA),
             stageLine(b - kHalfWidth * stepB, b + kHalfWidth * stepB, stepB), restartBest);
    }

    // c and d of the pair (a, b), as an evaluation computes them.
    LaneResults coefficients(double a, double b) const
    {
        std::vector<double> xb;
        powersOf(m_rows, b, xb);
        double lanesA[kLanes];
        for (double &value : lanesA)
            value = a;
        LaneResults lanes;
        evaluateLanes(m_rows, xb.data(), lanesA, lanes);
        return lanes;
    }

    void progress(const std::string &stage, const std::string &refinement)
    {
        m_observer.progressText(stage, refinement);
        m_observer.letEventsRun();
    }

    const RationalRows &m_rows;
    CalculationObserver &m_observer;
    ScanResult m_best;

private:
    std::unique_ptr<WorkSharing> m_sharing;  // started with the first large scan

    void merge(const ScanResult &part)
    {
        m_best.evaluations += part.evaluations;
        m_best.failed = m_best.failed || part.failed;
        if (part.bestError < m_best.bestError) {
            m_best.bestError = part.bestError;
            m_best.bestA = part.bestA;
            m_best.bestB = part.bestB;
        }
    }
};

std::string stageText(int stage)
{
    return " STEP " + std::to_string(stage) + " /STEP 4";
}

// Reads the rows; false when the equation cannot be fitted to them at all: some X <= 0 (the
// power and the 1/X terms are undefined), some Y = 0 (z and the relative error are undefined),
// or all X equal so that D = 0 and c, d are undefined.
bool prepareRows(state::AppState &state, const data::TableValues &values, RationalRows &rows)
{
    state::DataTable &data = state.data;
    const int n = std::max(data.dataCount, 0);
    data.xValue.assign(static_cast<std::size_t>(n) + 1, 0.0);
    data.yValue.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const auto row = static_cast<std::size_t>(i - 1);
        data.xValue[static_cast<std::size_t>(i)] = values.x[row];
        data.yValue[static_cast<std::size_t>(i)] = values.y[row];
    }
    for (int i = 1; i <= n; ++i) {
        if (!(data.xValue[static_cast<std::size_t>(i)] > 0.0)) {
            noteLeftOut(state, 40, LeftOutReason::XNotPositive);
            return false;
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (data.yValue[static_cast<std::size_t>(i)] == 0.0) {
            noteLeftOut(state, 40, LeftOutReason::YZero);
            return false;
        }
    }

    const auto count = static_cast<std::size_t>(n);
    rows.count = count;
    rows.x.assign(data.xValue.begin() + 1, data.xValue.end());
    rows.y.assign(data.yValue.begin() + 1, data.yValue.end());
    rows.u.resize(count);
    rows.u2.resize(count);
    rows.xx.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double u = 1.0 / rows.x[i];
        rows.u[i] = u;
        rows.u2[i] = u * u;
        rows.xx[i] = rows.x[i] * rows.x[i];
        rows.sumU2 = rows.sumU2 + u * u;
        rows.sumU3 = rows.sumU3 + u * u * u;
        rows.sumU4 = rows.sumU4 + u * u * u * u;
    }
    rows.det = rows.sumU4 * rows.sumU2 - rows.sumU3 * rows.sumU3;
    // D vanishes when all X are equal (or there is no row), though rounding may leave a trace
    // of it, which would make c and d meaningless. An infinite D (X near 1E-100) leaves every
    // error undefined, so the search could find nothing.
    const bool allXEqual = std::all_of(rows.x.begin(), rows.x.begin() + n,
                                       [&rows](double x) { return x == rows.x[0]; });
    const bool usable = rows.det != 0.0 && !allXEqual && std::isfinite(rows.det);
    if (!usable)
        noteLeftOut(state, 40, allXEqual ? LeftOutReason::TooFewRows : LeftOutReason::NotFinite);
    return usable;
}

void writeBlock(state::AppState &state, CalculationObserver &observer, const RationalRows &rows,
                double a, double b, double c, double d)
{
    FitBlock block;
    block.equationNo = 40;
    block.opening = BlockOpening::BlankThenSeparator;
    block.header = "<< 11--1 >> 40";
    setRows(block, rows.count, [&rows, a, b, c, d](std::size_t i) {
        const double x = rows.x[i];
        const double y = rows.y[i];
        const double yCal = a * std::pow(x, b) / (1.0 + c / x + d / (x * x));
        return BlockRow{x, 0.0, y, yCal, y};
    });
    const std::string aText = formatSci(a);
    // The exponent inside "Ｘ^(...)"; the denominator's coefficients with their signs.
    const std::string bText = signedTerm(b, kBareSign);
    const std::string cText = signedTerm(c, kCloseSign);
    const std::string dText = signedTerm(d, kCloseSign);
    block.equationLine = "(40)  Ｙ = " + aText + " Ｘ^(" + bText + ") / ( 1 " + cText + " / Ｘ " +
                         dText + " / Ｘ^2 )";
    block.equationText =
        "Ｙ = " + aText + " Ｘ^(" + bText + ") / ( 1 " + cText + " / Ｘ" + dText + " / Ｘ^2 )";
    block.coefficients = {a, b, c, d, 0.0};
    block.endsWithDev2Line = true;
    if (!appendFitBlock(state, observer, block))
        noteLeftOut(state, 40, LeftOutReason::EvaluationOverflow);
}

// Stages 1 to 4 after a coarse best pair with no zero member; false when an evaluation had a
// number that is not finite.
bool refine(Search &search)
{
    search.m_best.evaluations = 0;
    search.progress(stageText(1), "");
    double stepA = 0.04 * search.m_best.bestA;
    double stepB = 0.04 * search.m_best.bestB;
    const double toleranceA = 1E-8 * stepA;
    const double toleranceB = 1E-8 * stepB;
    auto withinTolerance = [&] {
        return std::fabs(stepA) < std::fabs(toleranceA) && std::fabs(stepB) < std::fabs(toleranceB);
    };
    const double a0 = search.m_best.bestA;
    const double b0 = search.m_best.bestB;
    search.scan(stageLine(0.4 * a0, 2 * a0, stepA), stageLine(0.4 * b0, 2 * b0, stepB), true);
    if (search.m_best.failed)
        return false;

    search.progress(stageText(2), "");
    stepA = stepA * 0.1;
    stepB = stepB * 0.1;
    search.scanAroundBest(stepA, stepB, true);
    if (search.m_best.failed)
        return false;
    if (withinTolerance())
        return true;

    search.progress(stageText(3), "");
    stepA = stepA * 0.1;
    stepB = stepB * 0.1;
    search.scanAroundBest(stepA, stepB, true);
    if (search.m_best.failed)
        return false;

    search.progress(stageText(4), "");
    // One refinement per decade from the current step down to 1E-7.
    const double decades =
        std::floor(std::log(std::max(std::fabs(stepA), std::fabs(stepB)) / 1E-7) /
                   kRefinementCountDivisor) +
        1;
    const int refinements = static_cast<int>(std::clamp(decades, -1.0, 1000.0));
    const std::string ofText = " /" + (" " + std::to_string(refinements));
    search.m_best.bestError = kNoErrorYet;
    for (int j = 1; j <= refinements; ++j) {
        if (search.m_best.evaluations > kEvaluationLimit || withinTolerance())
            break;
        stepA = stepA / 10;
        stepB = stepB / 10;
        search.scanAroundBest(stepA, stepB, false);
        if (search.m_best.failed)
            return false;
        search.progress(stageText(4), " " + std::to_string(j) + ofText);
    }
    return true;
}

}  // namespace

void fitRationalPower(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer)
{
    RationalRows rows;
    if (!prepareRows(state, values, rows))
        return;
    // The coarse grid steps by this fraction of each decade start (0.5 from start-up). Outside
    // 0.01..1 the grid would be empty or endless, and the equation is left out.
    const double fraction = state.gridStepFraction;
    if (!(fraction >= 0.01 && fraction <= 1.0)) {
        noteLeftOut(state, 40, LeftOutReason::TestRejected, "0.01 <= grid step <= 1");
        return;
    }

    Search search(rows, observer);
    search.progress(stageText(0), "");
    search.coarseStage(fraction);

    // A best pair with a zero member gives zero steps; no point at all below the start error
    // leaves the pair at (0, 0). The equation is left out in both cases, and when any evaluation
    // met a number that is not finite (a block is whole or absent).
    const bool found =
        !search.m_best.failed && search.m_best.bestA != 0.0 && search.m_best.bestB != 0.0;
    if (found && refine(search)) {
        const double a = search.m_best.bestA;
        const double b = search.m_best.bestB;
        const LaneResults cd = search.coefficients(a, b);
        writeBlock(state, observer, rows, a, b, cd.c[0], cd.d[0]);
    } else {
        noteLeftOut(state, 40,
                    search.m_best.failed ? LeftOutReason::EvaluationOverflow
                                         : LeftOutReason::SearchWithoutResult);
    }

    search.progress("", "");
    observer.fitProcedureEnded();
}

}  // namespace core::engine
