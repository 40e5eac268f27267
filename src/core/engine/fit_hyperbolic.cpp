#include "core/engine/fit_hyperbolic.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/report.h"
#include "core/engine/report_text.h"
#include "core/engine/shift_search.h"
#include "core/engine/shift_sums.h"
#include "core/engine/solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Equations 30 to 32 have a pole at X = -c. For a fixed c they are linear in the other
// coefficients, so c is searched on its own: the least-squares sum on the fitted scale w is
// stationary in c where the ratio R (below) equals 1. A search runs twice, from two fixed starts,
// and the pass with the smaller sum of absolute relative errors on Y is reported.
//
// Arithmetic that overflows or divides by zero anywhere in a search (a pole on a data point, all
// X equal, a zero slope, a secant step between equal ratios) leaves the equation out: such a
// number must never reach the report.

namespace core::engine {

namespace {

enum class Form
{
    LnShifted,          // 30: Ln(Y) = a + b/(X + c)
    Shifted,            // 31: Y = a + b/(X + c)
    LnShiftedExtended,  // 32: Ln(Y) = a + b/(X + c) + dX + eLn(X)
};

struct Equation
{
    int number;
    Form form;
    const char *label;
    ShiftSearch search;
};

constexpr Equation kLnShifted{
    30, Form::LnShifted, "<< 8--1 >> ", {-0.001232, 12.345, 1E-10, true, 2.0, 10, 3000, 0.3125}};
constexpr Equation kShifted{
    31, Form::Shifted, "<< 8--2 >> ", {0.0001, 50.0, 1E-10, true, 2.0, 100, 500, 0.0}};
constexpr Equation kLnShiftedExtended{
    32, Form::LnShiftedExtended, "<< 8--3 >> ", {0.1122, 0.001, 1E-9, false, 1.2, 100, 3000, 0.0}};

// From this many rows on the two passes of a search run side by side, pass 2 on a helper
// thread: each pass then takes well more time than starting the helper.
inline constexpr std::size_t kPassesSideBySideRows = 2048;

bool isLogScale(Form form)
{
    return form != Form::Shifted;
}

// The points, 0-based here: x, the fitted-scale value w (Y or Ln Y) and, for 32, Ln x. Views:
// x into the table's values, w into the work array that holds it, Ln x into the procedure's.
struct Points
{
    std::span<const double> x;
    std::span<const double> w;
    std::span<const double> lnX;
};

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// 30 and 31, u = 1/(x + c): the straight line w = a + b·u by least squares, and
// R = (Σu²w - a·Σu²) / (b·Σu³), which is 1 where d/dc Σ(w - a - b·u)² = 0.
std::optional<LinearFit> straightLineFor(const Points &points, double c)
{
    const std::size_t n = points.x.size();
    const ShiftSums sums = lineShiftSums({points.x.data(), points.w.data(), nullptr, n}, c);
    const double s1 = sums.u;    // Σu
    const double s2 = sums.u2;   // Σu²
    const double s3 = sums.uW;   // Σu·w
    const double s4 = sums.w;    // Σw
    const double s5 = sums.u2W;  // Σu²·w
    const double s6 = sums.u3;   // Σu³
    const auto count = static_cast<double>(n);
    const double det = count * s2 - s1 * s1;
    LinearFit fit;
    fit.a = (s2 * s4 - s1 * s3) / det;
    fit.b = (count * s3 - s1 * s4) / det;
    fit.ratio = (s5 - fit.a * s2) / (fit.b * s6);
    if (!allFinite({s1, s2, s3, s4, s5, s6, det, fit.a, fit.b, fit.ratio}))
        return std::nullopt;
    return fit;
}

// The sums of 32 that do not depend on c.
struct FixedSums
{
    double x = 0.0;     // Σx
    double x2 = 0.0;    // Σx²
    double lnX = 0.0;   // ΣLn x
    double lnX2 = 0.0;  // Σ(Ln x)²
    double xLnX = 0.0;  // Σx·Ln x
    double w = 0.0;     // Σw
    double xW = 0.0;    // Σx·w
    double lnXW = 0.0;  // ΣLn x·w
};

FixedSums fixedSums(const Points &points)
{
    FixedSums s;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        const double x = points.x[i];
        const double lx = points.lnX[i];
        const double w = points.w[i];
        s.x = s.x + x;
        s.x2 = s.x2 + x * x;
        s.lnX = s.lnX + lx;
        s.lnX2 = s.lnX2 + lx * lx;
        s.xLnX = s.xLnX + x * lx;
        s.w = s.w + w;
        s.xW = s.xW + x * w;
        s.lnXW = s.lnXW + lx * w;
    }
    return s;
}

// 32, u = 1/(x + c): least squares of w on 1, u, x, Ln x through the solver (a singular
// system is used as elimination left it), and
// R = b·Σu²w / (b·(a·Σu² + b·Σu³ + d·Σx·u² + e·ΣLn x·u²)).
std::optional<LinearFit> extendedFitFor(const Points &points, const FixedSums &fixed, double c)
{
    const std::size_t n = points.x.size();
    const ShiftSums sums =
        extendedShiftSums({points.x.data(), points.w.data(), points.lnX.data(), n}, c);
    const double su = sums.u;         // Σu
    const double su2 = sums.u2;       // Σu²
    const double su3 = sums.u3;       // Σu³
    const double sxu = sums.xU;       // Σx·u
    const double slxu = sums.lnXU;    // ΣLn x·u
    const double suw = sums.uW;       // Σu·w
    const double su2w = sums.u2W;     // Σu²·w
    const double sxu2 = sums.xU2;     // Σx·u²
    const double slxu2 = sums.lnXU2;  // ΣLn x·u²
    if (!allFinite({su, su2, su3, sxu, slxu, suw, su2w, sxu2, slxu2}))
        return std::nullopt;

    const auto count = static_cast<double>(n);
    const std::array<std::array<double, 4>, 4> matrix{{
        {count, su, fixed.x, fixed.lnX},
        {su, su2, sxu, slxu},
        {fixed.x, sxu, fixed.x2, fixed.xLnX},
        {fixed.lnX, slxu, fixed.xLnX, fixed.lnX2},
    }};
    const std::array<double, 4> rightSide{fixed.w, suw, fixed.xW, fixed.lnXW};
    LinearSystem system(4);
    for (int r = 1; r <= 4; ++r) {
        for (int col = 1; col <= 4; ++col)
            system.at(r, col) =
                matrix[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)];
        system.rhs(r) = rightSide[static_cast<std::size_t>(r - 1)];
    }
    solveLinearSystem(system);

    LinearFit fit;
    fit.a = system.rhs(1);
    fit.b = system.rhs(2);
    fit.d = system.rhs(3);
    fit.e = system.rhs(4);
    const double denominator = fit.b * (fit.a * su2 + fit.b * su3 + fit.d * sxu2 + fit.e * slxu2);
    if (denominator == 0.0)
        return std::nullopt;
    fit.ratio = fit.b * su2w / denominator;
    if (!allFinite({fit.a, fit.b, fit.d, fit.e, denominator, fit.ratio}))
        return std::nullopt;
    return fit;
}

// Row i of the block for a set of coefficients. Yobs is Y itself (31) or Exp of the stored
// Ln(Y).
BlockRow blockRow(const Points &points, Form form, const LinearFit &fit, double c, std::size_t i)
{
    const double x = points.x[i];
    BlockRow row;
    row.xObs = x;
    switch (form) {
    case Form::Shifted:
        row.obs = points.w[i];
        row.cal = fit.a + fit.b / (x + c);
        row.denominator = row.obs == 0.0 ? 1E-20 : row.obs;
        break;
    case Form::LnShifted:
        row.obs = std::exp(points.w[i]);
        row.cal = std::exp(fit.a + fit.b / (x + c));
        row.denominator = row.obs;
        break;
    case Form::LnShiftedExtended:
        row.obs = std::exp(points.w[i]);
        row.cal = std::exp(fit.a + fit.b / (x + c) + fit.d * x + fit.e * points.lnX[i]);
        row.denominator = row.obs;
        break;
    }
    return row;
}

// The sum of absolute relative errors that decides between the passes.
double relativeErrorSum(const Points &points, Form form, const PassResult &pass)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        const BlockRow row = blockRow(points, form, pass.fit, pass.c, i);
        sum = sum + std::fabs((row.cal - row.obs) / row.denominator);
    }
    return sum;
}

struct EquationTexts
{
    std::string line;     // the equation line
    std::string logLine;  // its base-10 form (30 and 32)
    std::string text;     // fitEquationText
};

EquationTexts equationTexts(const Equation &equation, const LinearFit &fit, double c)
{
    const std::string number = std::to_string(equation.number);
    const std::string a = formatSci(fit.a);
    const std::string b = joinTerm(fit.b);
    const std::string cText = joinTerm(c);
    const std::string a10 = formatSci(fit.a / kLn10);
    const std::string b10 = joinTerm(fit.b / kLn10);
    EquationTexts texts;
    switch (equation.form) {
    case Form::LnShifted:
        texts.text = "Ln(Ｙ)＝ " + a + " " + b + " / ( Ｘ  " + cText + " )";
        texts.line = "(" + number + ") " + texts.text;
        texts.logLine =
            "(" + number + ")'" + "Log (Ｙ) = " + a10 + " " + b10 + " / ( Ｘ  " + cText + " )";
        break;
    case Form::Shifted:
        texts.line = "(" + number + ") " + " Ｙ= " + a + " " + b + " / ( Ｘ " + cText + " )";
        texts.text = "Ｙ＝ " + a + " " + b + " / ( Ｘ " + cText + " )";
        break;
    case Form::LnShiftedExtended: {
        const std::string d = joinTerm(fit.d);
        const std::string e = joinTerm(fit.e);
        texts.line = "(" + number + ") " + "Ln(Ｙ)＝ " + a + " " + b + " / ( Ｘ" + cText + " )" +
                     d + "Ｘ" + e + "Ｌn(Ｘ)";
        texts.logLine = "(" + number + ")'" + "Log(Ｙ) = " + a10 + " " + b10 + " / ( Ｘ" + cText +
                        " )" + joinTerm(fit.d / kLn10) + "Ｘ" + e + " Log（Ｘ）";
        texts.text =
            "Ln(Ｙ)＝ " + a + " " + b + " / ( Ｘ" + cText + " ) " + d + "Ｘ" + e + "Ｌn(Ｘ)";
        break;
    }
    }
    return texts;
}

// Writes the block, with the base-10 line right after the equation line where there is one, and
// fills the next slot. The opening lines were written before the search. Nothing is written when
// a number of the block is not finite.
void writeBlock(state::AppState &state, CalculationObserver &observer, const Equation &equation,
                const PassResult &kept, const Points &points)
{
    const EquationTexts texts = equationTexts(equation, kept.fit, kept.c);
    FitBlock block;
    block.equationNo = equation.number;
    block.opening = BlockOpening::Nothing;
    block.header = equation.label + std::to_string(equation.number);
    setRows(block, points.x.size(),
            [&points, form = equation.form, fit = kept.fit, c = kept.c](std::size_t i) {
                return blockRow(points, form, fit, c, i);
            });
    block.equationLine = texts.line;
    block.baseTenLine = texts.logLine;
    block.equationText = texts.text;
    block.coefficients = {kept.fit.a, kept.fit.b, kept.c, 0.0, 0.0};
    if (equation.form == Form::LnShiftedExtended) {
        block.coefficients[3] = kept.fit.d;
        block.coefficients[4] = kept.fit.e;
    }
    block.endsWithDev2Line = true;
    if (!appendFitBlock(state, observer, block))
        noteLeftOut(state, equation.number, LeftOutReason::NotFinite);
}

void writeOpening(state::AppState &state, CalculationObserver &observer)
{
    appendReportLine(state, observer, kBlankLine);
    appendReportLine(state, observer, state.listing.separatorLine);
}

// The whole procedure of one equation, up to the point where the results window's "戻る" is
// shown.
void fitShifted(state::AppState &state, const data::TableValues &values,
                CalculationObserver &observer, const Equation &equation)
{
    state::DataTable &table = state.data;
    const int n = std::max(table.dataCount, 0);
    if (n > 20)
        table.wideEntryLayout = -1;

    const std::span<const double> x(values.x.data(), static_cast<std::size_t>(n));
    const std::span<const double> y(values.y.data(), static_cast<std::size_t>(n));
    bool xBelowHalf = false;
    bool yZero = false;
    state.xNegativeFlag = 0;
    state.yNegativeFlag = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        xBelowHalf = xBelowHalf || x[i] < 0.5;
        yZero = yZero || y[i] == 0.0;
        // 30 counts X = 0 as negative; all three count a negative Y.
        if (equation.form == Form::LnShifted ? x[i] <= 0.0 : x[i] < 0.0)
            state.xNegativeFlag = 1;
        if (y[i] < 0.0)
            state.yNegativeFlag = 1;
    }

    // 31 fits Y itself: negative and zero Y are allowed, and its opening lines come before the
    // check. The logarithmic forms write theirs only once X and the signs pass.
    const bool logScale = isLogScale(equation.form);
    if (!logScale)
        writeOpening(state, observer);
    if (xBelowHalf) {
        noteLeftOut(state, equation.number, LeftOutReason::XBelowHalf);
        return;
    }
    if (logScale) {
        if (state.xNegativeFlag == 1 || state.yNegativeFlag == 1) {
            noteLeftOut(state, equation.number,
                        state.xNegativeFlag == 1 ? LeftOutReason::XNotPositive
                                                 : LeftOutReason::YNegative);
            return;
        }
        writeOpening(state, observer);
        if (yZero) {
            noteLeftOut(state, equation.number, LeftOutReason::YZero);
            return;
        }
    }

    // The work arrays hold X and the fitted-scale values w, 1-based; the search reads w there.
    table.xValue.assign(x.size() + 1, 0.0);
    table.yValue.assign(x.size() + 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        table.xValue[i + 1] = x[i];
        table.yValue[i + 1] = logScale ? std::log(y[i]) : y[i];
    }
    Points points;
    points.x = x;
    points.w = std::span<const double>(table.yValue).subspan(1);

    FitForShift fitFor;
    FixedSums fixed;
    std::vector<double> lnX;
    if (equation.form == Form::LnShiftedExtended) {
        lnX.resize(x.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            lnX[i] = std::log(x[i]);
        points.lnX = lnX;
        fixed = fixedSums(points);
        fitFor = [&](double c) { return extendedFitFor(points, fixed, c); };
    } else {
        fitFor = [&](double c) { return straightLineFor(points, c); };
    }

    const BothPasses passes =
        searchBothPasses(equation.search, fitFor, points.x.size() >= kPassesSideBySideRows);
    const std::optional<PassResult> &first = passes.first;
    const std::optional<PassResult> &second = passes.second;
    if (!first || !second) {
        // With every X the same the straight line's (or the plane's) system is singular for
        // any shift; otherwise the search itself met a number that is not finite.
        const bool allXEqual =
            std::all_of(x.begin(), x.end(), [&x](double value) { return value == x.front(); });
        noteLeftOut(state, equation.number,
                    allXEqual ? LeftOutReason::SingularSystem : LeftOutReason::SearchWithoutResult);
        return;
    }

    const double firstError = relativeErrorSum(points, equation.form, *first);
    const double secondError = relativeErrorSum(points, equation.form, *second);
    if (!std::isfinite(firstError) || !std::isfinite(secondError)) {
        noteLeftOut(state, equation.number, LeftOutReason::NotFinite);
        return;
    }
    if (secondError < firstError)
        writeBlock(state, observer, equation, *second, points);
    else
        writeBlock(state, observer, equation, *first, points);
}

}  // namespace

void fitLnHyperbolic(state::AppState &state, const data::TableValues &values,
                     CalculationObserver &observer)
{
    fitShifted(state, values, observer, kLnShifted);
    observer.fitProcedureEnded();
}

void fitHyperbolic(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer)
{
    fitShifted(state, values, observer, kShifted);
    observer.fitProcedureEnded();
}

void fitLnHyperbolicExtended(state::AppState &state, const data::TableValues &values,
                             CalculationObserver &observer)
{
    fitShifted(state, values, observer, kLnShiftedExtended);
    observer.fitProcedureEnded();
}

}  // namespace core::engine
