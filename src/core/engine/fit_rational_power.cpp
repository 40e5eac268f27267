#include "engine/fit_rational_power.h"

#include "engine/fit_block.h"
#include "engine/report_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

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

// The divisions dominate an evaluation. Rows are therefore handled two at a time in straight
// code that the compiler turns into paired divisions (each still rounded on its own, so the
// results are those of one row at a time). The arrays are padded with a harmless row (x = y = 1)
// to an even count, and the padding never enters a sum.
inline constexpr std::size_t kLanes = 2;

// The rows in contiguous arrays with what every evaluation reuses.
struct Rows
{
    std::size_t count = 0;  // real rows
    std::vector<double> x, y;
    std::vector<double> u;     // 1/x
    std::vector<double> u2;    // u*u
    std::vector<double> xx;    // x*x
    std::vector<double> xb;    // x^b for the b being scanned
    std::vector<double> axb;   // a*x^b of the current evaluation
    std::vector<double> term;  // per-row terms of the current sum
    double sumU2 = 0.0, sumU3 = 0.0, sumU4 = 0.0;
    double det = 0.0;  // D = U4*U2 - U3^2
};

struct Pair
{
    double c = 0.0;
    double d = 0.0;
};

class Search
{
public:
    Search(Rows &rows, CalculationObserver &observer) : m_rows(rows), m_observer(observer) {}

    // Sets x^b for every row; stays valid for every a evaluated with this b.
    void setExponent(double b)
    {
        for (std::size_t i = 0; i < m_rows.count; ++i)
            m_rows.xb[i] = std::pow(m_rows.x[i], b);
    }

    // c and d for (a, b), with x^b already set: the least-squares fit of z - 1 = c u + d u^2,
    // z = a x^b / y. Leaves a x^b of every row in axb. The sums run in row order.
    Pair solveCD(double a)
    {
        Rows &r = m_rows;
        const double *xb = r.xb.data();
        const double *y = r.y.data();
        double *axb = r.axb.data();
        double *zMinus1 = r.term.data();
        for (std::size_t i = 0; i < r.x.size(); i += kLanes) {
            const double axb0 = a * xb[i];
            const double axb1 = a * xb[i + 1];
            const double z0 = axb0 / y[i] - 1.0;
            const double z1 = axb1 / y[i + 1] - 1.0;
            axb[i] = axb0;
            axb[i + 1] = axb1;
            zMinus1[i] = z0;
            zMinus1[i + 1] = z1;
        }
        double p1 = 0.0;  // Σ (z-1) u
        double p2 = 0.0;  // Σ (z-1) u^2
        for (std::size_t i = 0; i < r.count; ++i) {
            p1 = p1 + zMinus1[i] * r.u[i];
            p2 = p2 + zMinus1[i] * r.u2[i];
        }
        return Pair{(r.sumU4 * p1 - r.sumU3 * p2) / r.det, (r.sumU2 * p2 - r.sumU3 * p1) / r.det};
    }

    // E = Σ |(y - Ycal)/y| for (a, b), Ycal = a x^b / (1 + c/x + d/x^2). The terms are never
    // negative, so once the partial sum reaches `bound` the pair cannot win; the sum stops
    // there, which changes no outcome.
    double evaluate(double a, double bound)
    {
        ++m_evaluations;
        const Pair cd = solveCD(a);
        Rows &r = m_rows;
        double error = 0.0;
        for (std::size_t i = 0; i < r.count; i += kLanes) {
            relativeErrors(&r.x[i], &r.xx[i], &r.y[i], &r.axb[i], cd, &r.term[i]);
            error = error + r.term[i];
            if (i + 1 < r.count)
                error = error + r.term[i + 1];
            if (error >= bound)
                return error;
        }
        return error;
    }

    // |(y - Ycal)/y| of two neighbouring rows.
    static void relativeErrors(const double *x, const double *xx, const double *y,
                               const double *axb, const Pair &cd, double *term)
    {
        const double yCal0 = axb[0] / (1.0 + cd.c / x[0] + cd.d / xx[0]);
        const double yCal1 = axb[1] / (1.0 + cd.c / x[1] + cd.d / xx[1]);
        const double term0 = (y[0] - yCal0) / y[0];
        const double term1 = (y[1] - yCal1) / y[1];
        term[0] = std::fabs(term0);
        term[1] = std::fabs(term1);
    }

    // Tries (a, b) against the best pair so far.
    void take(double a, double b)
    {
        const double error = evaluate(a, m_bestError);
        if (error < m_bestError) {
            m_bestError = error;
            m_bestA = a;
            m_bestB = b;
        }
    }

    // Stage 0: every b of the b table, and for each the a table, interval by interval. While
    // no error below 1 has been found, a b looks only at the first four a intervals and at the
    // first four points of each.
    void coarseStage(double fraction)
    {
        m_bestError = kNoErrorYet;
        m_bestA = 0.0;
        m_bestB = 0.0;
        for (std::size_t mb = 0; mb + 1 < kCoarseB.size(); ++mb) {
            const GridLine bLine = coarseInterval(kCoarseB[mb], kCoarseB[mb + 1], fraction);
            for (long ib = 0; ib <= bLine.last; ++ib) {
                const double b = bLine.at(ib);
                setExponent(b);
                int intervalsDone = 0;  // the counter i
                for (std::size_t ma = 0; ma + 1 < kCoarseA.size(); ++ma) {
                    const GridLine aLine = coarseInterval(kCoarseA[ma], kCoarseA[ma + 1], fraction);
                    int pointsDone = 0;  // the counter k
                    for (long ia = 0; ia <= aLine.last; ++ia) {
                        take(aLine.at(ia), b);
                        if (m_bestError < 1.0) {
                            pointsDone = 0;
                        } else if (pointsDone > 2) {
                            pointsDone = 0;
                            break;
                        } else {
                            ++pointsDone;
                        }
                    }
                    if (m_bestError < 1.0) {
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
            m_bestError = kNoErrorYet;
        for (long ib = 0; ib <= bLine.last; ++ib) {
            const double b = bLine.at(ib);
            setExponent(b);
            for (long ia = 0; ia <= aLine.last; ++ia)
                take(aLine.at(ia), b);
        }
    }

    // +- 23 steps around the best pair as it stands when the scan begins.
    void scanAroundBest(double stepA, double stepB, bool restartBest)
    {
        const double a = m_bestA;
        const double b = m_bestB;
        scan(stageLine(a - kHalfWidth * stepA, a + kHalfWidth * stepA, stepA),
             stageLine(b - kHalfWidth * stepB, b + kHalfWidth * stepB, stepB), restartBest);
    }

    void progress(const std::string &stage, const std::string &refinement)
    {
        m_observer.progressText(stage, refinement);
        m_observer.letEventsRun();
    }

    Rows &m_rows;
    CalculationObserver &m_observer;
    long m_evaluations = 0;
    double m_bestError = kNoErrorYet;
    double m_bestA = 0.0;
    double m_bestB = 0.0;
};

std::string stageText(int stage)
{
    return " STEP " + std::to_string(stage) + " /STEP 4";
}

// Reads the rows; false when the equation cannot be fitted to them at all: some X <= 0 (the
// power and the 1/X terms are undefined), some Y = 0 (z and the relative error are undefined),
// or all X equal so that D = 0 and c, d are undefined.
bool prepareRows(state::AppState &state, const data::TableValues &values, Rows &rows)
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
        if (!(data.xValue[static_cast<std::size_t>(i)] > 0.0))
            return false;
    }
    for (int i = 1; i <= n; ++i) {
        if (data.yValue[static_cast<std::size_t>(i)] == 0.0)
            return false;
    }

    const auto count = static_cast<std::size_t>(n);
    const std::size_t padded = (count + kLanes - 1) / kLanes * kLanes;
    rows.count = count;
    rows.x.assign(padded, 1.0);
    rows.y.assign(padded, 1.0);
    std::copy(data.xValue.begin() + 1, data.xValue.end(), rows.x.begin());
    std::copy(data.yValue.begin() + 1, data.yValue.end(), rows.y.begin());
    rows.u.assign(padded, 1.0);
    rows.u2.assign(padded, 1.0);
    rows.xx.assign(padded, 1.0);
    rows.xb.assign(padded, 1.0);
    rows.axb.assign(padded, 0.0);
    rows.term.assign(padded, 0.0);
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
    return rows.det != 0.0 && !allXEqual && std::isfinite(rows.det);
}

void writeBlock(state::AppState &state, CalculationObserver &observer, const Rows &rows, double a,
                double b, const Pair &cd)
{
    FitBlock block;
    block.equationNo = 40;
    block.opening = BlockOpening::BlankThenSeparator;
    block.header = "<< 11--1 >> 40";
    block.rows.reserve(rows.count);
    for (std::size_t i = 0; i < rows.count; ++i) {
        const double x = rows.x[i];
        const double y = rows.y[i];
        const double yCal = a * std::pow(x, b) / (1.0 + cd.c / x + cd.d / (x * x));
        block.rows.push_back(BlockRow{x, 0.0, y, yCal, y});
    }
    const std::string aText = formatSci(a);
    // The exponent inside "Ｘ^(...)"; the denominator's coefficients with their signs.
    const std::string bText = signedTerm(b, kBareSign);
    const std::string cText = signedTerm(cd.c, kCloseSign);
    const std::string dText = signedTerm(cd.d, kCloseSign);
    block.equationLine = "(40)  Ｙ = " + aText + " Ｘ^(" + bText + ") / ( 1 " + cText + " / Ｘ " +
                         dText + " / Ｘ^2 )";
    block.equationText =
        "Ｙ = " + aText + " Ｘ^(" + bText + ") / ( 1 " + cText + " / Ｘ" + dText + " / Ｘ^2 )";
    block.coefficients = {a, b, cd.c, cd.d, 0.0};
    block.endsWithDev2Line = true;
    appendFitBlock(state, observer, block);
}

}  // namespace

void fitRationalPower(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer)
{
    Rows rows;
    if (!prepareRows(state, values, rows))
        return;
    // The coarse grid steps by this fraction of each decade start (0.5 from start-up). Outside
    // 0.01..1 the grid would be empty or endless, and the equation is left out.
    const double fraction = state.gridStepFraction;
    if (!(fraction >= 0.01 && fraction <= 1.0))
        return;

    Search search(rows, observer);
    search.progress(stageText(0), "");
    search.coarseStage(fraction);

    // A best pair with a zero member gives zero steps; no point at all below the start error
    // leaves the pair at (0, 0). The equation is left out in both cases.
    const bool found = search.m_bestA != 0.0 && search.m_bestB != 0.0;
    if (found) {
        search.m_evaluations = 0;
        search.progress(stageText(1), "");
        double stepA = 0.04 * search.m_bestA;
        double stepB = 0.04 * search.m_bestB;
        const double toleranceA = 1E-8 * stepA;
        const double toleranceB = 1E-8 * stepB;
        auto withinTolerance = [&] {
            return std::fabs(stepA) < std::fabs(toleranceA) &&
                   std::fabs(stepB) < std::fabs(toleranceB);
        };
        const double a0 = search.m_bestA;
        const double b0 = search.m_bestB;
        search.scan(stageLine(0.4 * a0, 2 * a0, stepA), stageLine(0.4 * b0, 2 * b0, stepB), true);

        search.progress(stageText(2), "");
        stepA = stepA * 0.1;
        stepB = stepB * 0.1;
        search.scanAroundBest(stepA, stepB, true);

        if (!withinTolerance()) {
            search.progress(stageText(3), "");
            stepA = stepA * 0.1;
            stepB = stepB * 0.1;
            search.scanAroundBest(stepA, stepB, true);

            search.progress(stageText(4), "");
            // One refinement per decade from the current step down to 1E-7.
            const double decades =
                std::floor(std::log(std::max(std::fabs(stepA), std::fabs(stepB)) / 1E-7) /
                           kRefinementCountDivisor) +
                1;
            const int refinements = static_cast<int>(std::clamp(decades, -1.0, 1000.0));
            const std::string ofText = " /" + (" " + std::to_string(refinements));
            search.m_bestError = kNoErrorYet;
            for (int j = 1; j <= refinements; ++j) {
                if (search.m_evaluations > kEvaluationLimit || withinTolerance())
                    break;
                stepA = stepA / 10;
                stepB = stepB / 10;
                search.scanAroundBest(stepA, stepB, false);
                search.progress(stageText(4), " " + std::to_string(j) + ofText);
            }
        }

        const double a = search.m_bestA;
        const double b = search.m_bestB;
        search.setExponent(b);
        writeBlock(state, observer, rows, a, b, search.solveCD(a));
    }

    search.progress("", "");
    observer.fitProcedureEnded();
}

}  // namespace engine
