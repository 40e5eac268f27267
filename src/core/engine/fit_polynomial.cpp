/*
 * Fits polynomials of degree 1 to 3 in seven transformed coordinate pairs, giving equations 1 to
 * 21. It checks the raw data once to see which transforms are defined. For each usable mode it
 * fills the 1-based work arrays with transformed values and builds power sums from them. It then
 * solves one normal-equation system per degree and hands each block to appendFitBlock. Block rows
 * are computed lazily from the work arrays and back-transformed to the original scales. Modes that
 * cannot be fitted are recorded as left out, three equations at a time.
 */
#include "core/engine/fit_polynomial.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/polynomial_transform.h"
#include "core/engine/report.h"
#include "core/engine/report_text.h"
#include "core/engine/solver.h"

#include <array>
#include <cmath>
#include <string>

namespace core::engine {

namespace {

// One fitting coordinate system: the transforms applied to X and Y before fitting, plus the labels
// used to write its equation; mode k yields equations 3k-2 to 3k.
struct Mode
{
    int number;
    Transform xTransform;
    Transform yTransform;
    const char *yLabel;
    std::array<const char *, 3> termLabels;  // for degree 3, 2, 1
};

constexpr std::array<const char *, 3> kXTerms{" Ｘ^3", " Ｘ^2", " Ｘ"};
constexpr std::array<const char *, 3> kLogXTerms{" (LnＸ)^3", " (LnＸ)^2", " Ln(Ｘ)"};
constexpr std::array<const char *, 3> kReciprocalXTerms{"（１/Ｘ)^3", "（１/Ｘ）^2", "（１/Ｘ）"};

// The loop follows this order, so equation numbers rise in report order: mode 1 gives 1 to 3 and
// mode 7 gives 19 to 21.
constexpr std::array<Mode, 7> kModes{{
    {1, Transform::Plain, Transform::Plain, "Ｙ＝ ", kXTerms},
    {2, Transform::Log, Transform::Plain, "Ｙ＝ ", kLogXTerms},
    {3, Transform::Plain, Transform::Log, "Ln(Ｙ)＝ ", kXTerms},
    {4, Transform::Log, Transform::Log, "Ln(Ｙ)＝ ", kLogXTerms},
    {5, Transform::Reciprocal, Transform::Plain, "Ｙ＝ ", kReciprocalXTerms},
    {6, Transform::Plain, Transform::Reciprocal, "１/Ｙ＝ ", kXTerms},
    {7, Transform::Reciprocal, Transform::Reciprocal, "１/Ｙ＝ ", kReciprocalXTerms},
}};

// What the data allow, from the untransformed values.
struct DataFlags
{
    // Zero flags decide Reciprocal and not-positive flags decide Log.
    bool anyXZero = false;
    bool anyYZero = false;
    bool anyXNotPositive = false;
    bool anyYNotPositive = false;
};

// Log needs every value above zero, Reciprocal needs no zero, and Plain always passes; for example
// X = {0, 2} rules out both Log and Reciprocal on X.
bool transformDefined(Transform transform, bool anyZero, bool anyNotPositive)
{
    switch (transform) {
    case Transform::Plain:
        return true;
    case Transform::Log:
        return !anyNotPositive;
    case Transform::Reciprocal:
        return !anyZero;
    }
    return false;
}

// Inverts the fitting transform so the report shows X and Y on their own scales.
double back(Transform transform, double value)
{
    switch (transform) {
    case Transform::Plain:
        return value;
    case Transform::Log:
        return std::exp(value);
    case Transform::Reciprocal:
        return 1.0 / value;
    }
    return value;
}

// The ten sums of the normal equations, accumulated in row order.
struct PowerSums
{
    double n = 0.0;
    // Index 0 stays zero; solveDegree reads n wherever the needed power is 0.
    std::array<double, 7> u{};   // u[k] = sum of u^k, k = 1..6
    std::array<double, 4> uv{};  // uv[k] = sum of u^k v, k = 0..3
};

// Reads entries 1..n of the work arrays, so they must already hold the current mode's transformed
// values.
PowerSums powerSums(const state::DataTable &table, int n)
{
    PowerSums s;
    s.n = static_cast<double>(n);
    for (int i = 1; i <= n; ++i) {
        const double u = table.xValue[static_cast<std::size_t>(i)];
        const double v = table.yValue[static_cast<std::size_t>(i)];
        s.u[1] = s.u[1] + u;
        s.u[2] = s.u[2] + u * u;
        s.u[3] = s.u[3] + u * u * u;
        s.u[4] = s.u[4] + u * u * u * u;
        s.u[5] = s.u[5] + u * u * u * u * u;
        s.u[6] = s.u[6] + u * u * u * u * u * u;
        s.uv[3] = s.uv[3] + u * u * u * v;
        s.uv[2] = s.uv[2] + u * u * v;
        s.uv[1] = s.uv[1] + u * v;
        s.uv[0] = s.uv[0] + v;
    }
    return s;
}

// Solves the degree-d normal equations for the coefficients from the highest power down.
// Row r (1..d+1) stands for the power d+1-r; element (r, c) is the sum of u^(2d+2-r-c).
std::array<double, 5> solveDegree(const PowerSums &sums, int degree, bool &solved)
{
    // For degree 1 the matrix is {{Σu², Σu}, {Σu, n}}; degree 3 reaches Σu⁶ at element (1, 1).
    const int size = degree + 1;
    LinearSystem system(size);
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
            const int power = 2 * degree + 2 - r - c;
            system.at(r, c) = power == 0 ? sums.n : sums.u[static_cast<std::size_t>(power)];
        }
        // Row r takes Σu^(size-r)·v, so for degree 1 it is Σuv then Σv, and the solution comes out
        // slope first, then intercept, which is the order polynomialAt uses.
        system.rhs(r) = sums.uv[static_cast<std::size_t>(size - r)];
    }
    // The coefficients are returned even when solving fails; the flag only chooses the left-out
    // reason if the block later proves not finite.
    solved = solveLinearSystem(system);
    std::array<double, 5> coefficients{};
    for (int k = 1; k <= size; ++k)
        coefficients[static_cast<std::size_t>(k - 1)] = system.rhs(k);
    return coefficients;
}

// The fitted polynomial at u, term by term from the highest power: a·u³ + b·u² + c·u + d.
double polynomialAt(const std::array<double, 5> &c, int degree, double u)
{
    switch (degree) {
    case 1:
        return c[0] * u + c[1];
    case 2:
        return c[0] * (u * u) + c[1] * u + c[2];
    default:
        return c[0] * (u * u * u) + c[1] * (u * u) + c[2] * u + c[3];
    }
}

std::string equationText(const Mode &mode, int degree, const std::array<double, 5> &c)
{
    // The labels are stored for degree 3, 2, 1, so t1 is always the linear term.
    const auto &[t3, t2, t1] = mode.termLabels;
    std::string text = std::string(mode.yLabel) + formatSci(c[0]);
    switch (degree) {
    case 1:
        return text + t1 + joinTerm(c[1]);
    case 2:
        return text + t2 + " " + joinTerm(c[1]) + t1 + joinTerm(c[2]);
    default:
        return text + t3 + joinTerm(c[1]) + t2 + joinTerm(c[2]) + t1 + joinTerm(c[3]);
    }
}

// Row i of the block, from the transformed values the table holds while the mode is fitted.
BlockRow blockRow(const state::DataTable &table, const Mode &mode, int degree,
                  const std::array<double, 5> &c, std::size_t i)
{
    // Rows are 0-based while the work arrays are 1-based.
    const double u = table.xValue[i + 1];
    const double v = table.yValue[i + 1];
    double p = polynomialAt(c, degree, u);
    if (mode.yTransform == Transform::Reciprocal && p == 0.0)
        p = 1E-30;  // no defined Ycal: stands for a very large value
    BlockRow row;
    row.xObs = back(mode.xTransform, u);
    row.obs = back(mode.yTransform, v);
    row.cal = back(mode.yTransform, p);
    row.denominator = row.obs;
    // With a plain Y at or near zero, the relative error divides by Ycal instead; for example obs
    // 0 and cal 2 give rel = 2 / 2 = 1.
    if (mode.yTransform == Transform::Plain && std::fabs(row.obs) <= 1E-20) {
        row.denominator = row.cal;
        if (row.denominator == 0.0)
            row.denominator = 1E-30;
    }
    return row;
}

}  // namespace

void fitPolynomials(state::AppState &state, const data::TableValues &values,
                    CalculationObserver &observer)
{
    // Both of these happen before the empty-data return, so an empty table still starts the fits
    // and resets the count.
    observer.polynomialFitsStarted();
    state.fits.fitCount = 0;

    state::DataTable &table = state.data;
    const int n = table.dataCount;
    if (n <= 0)
        return;
    const std::vector<double> &x = values.x;
    const std::vector<double> &y = values.y;
    DataFlags flags;
    // Computed once from the untransformed values and shared by all seven modes.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        flags.anyXZero = flags.anyXZero || x[i] == 0.0;
        flags.anyYZero = flags.anyYZero || y[i] == 0.0;
        flags.anyXNotPositive = flags.anyXNotPositive || x[i] <= 0.0;
        flags.anyYNotPositive = flags.anyYNotPositive || y[i] <= 0.0;
    }

    bool cubicWritten = false;
    // Sized once with n + 1 entries for 1-based use; each fitted mode overwrites entries 1..n.
    table.xValue.assign(static_cast<std::size_t>(n) + 1, 0.0);
    table.yValue.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (const Mode &mode : kModes) {
        if (!transformDefined(mode.xTransform, flags.anyXZero, flags.anyXNotPositive) ||
            !transformDefined(mode.yTransform, flags.anyYZero, flags.anyYNotPositive)) {
            // X is checked first. For example, a zero X in mode 2 (Log X) marks equations 4 to 6
            // as XNotPositive, even if Y also fails.
            const LeftOutReason reason =
                !transformDefined(mode.xTransform, flags.anyXZero, flags.anyXNotPositive)
                    ? (mode.xTransform == Transform::Log ? LeftOutReason::XNotPositive
                                                         : LeftOutReason::XZero)
                    : (mode.yTransform == Transform::Log ? LeftOutReason::YNotPositive
                                                         : LeftOutReason::YZero);
            for (int degree = 1; degree <= 3; ++degree)
                noteLeftOut(state, 3 * mode.number - 3 + degree, reason);
            // A skipped mode writes nothing and does not report fitProcedureEnded.
            continue;
        }
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
            table.xValue[i] = transformed(mode.xTransform, x[i - 1]);
            table.yValue[i] = transformed(mode.yTransform, y[i - 1]);
        }
        appendSeparatorUnlessLast(state, observer);
        const PowerSums sums = powerSums(table, n);

        for (int degree = 1; degree <= 3; ++degree) {
            const int equationNo = 3 * mode.number - 3 + degree;
            FitBlock block;
            block.equationNo = equationNo;
            bool solved = true;
            block.coefficients = solveDegree(sums, degree, solved);
            block.opening =
                degree == 1 ? BlockOpening::SeparatorUnlessLast : BlockOpening::Separator;
            block.header = "<< " + std::to_string(mode.number) + "--" + std::to_string(degree) +
                           " >>" + rightAligned(equationNo, 3);
            // The lambda holds the table by reference, so rows are read when appendFitBlock asks
            // for them, which is before the next mode refills the arrays. The coefficients are
            // captured by value.
            setRows(block, static_cast<std::size_t>(n),
                    [&table, &mode, degree, c = block.coefficients](std::size_t i) {
                        return blockRow(table, mode, degree, c, i);
                    });
            block.equationText = equationText(mode, degree, block.coefficients);
            block.equationLine = equationLine(equationNo, block.equationText);
            // Only the cubic block closes its mode without a blank line after Dev2.
            block.endsWithDev2Line = degree == 3;
            const bool written = appendFitBlock(state, observer, block);
            if (!written)
                noteLeftOut(state, equationNo,
                            solved ? LeftOutReason::NotFinite : LeftOutReason::SingularSystem);
            // Fires once per call, on the first cubic that is actually written; a left-out cubic
            // does not count.
            if (written && degree == 3 && !cubicWritten) {
                cubicWritten = true;
                observer.firstCubicBlockWritten();
            }
        }
        // Reported once for each mode that was fitted.
        observer.fitProcedureEnded();
    }
}

}  // namespace core::engine
