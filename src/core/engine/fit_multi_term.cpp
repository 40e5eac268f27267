#include "core/engine/fit_multi_term.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/report_text.h"
#include "core/engine/solver.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace core::engine {

namespace {

// Which scale a group fits: group A fits Y itself, group B fits Ln(Y).
enum class FittedScale
{
    Y,
    LnY,
};

// The sums of the normal equations, accumulated in row order, with v the fitted scale:
//   s1..s4 = Σx, Σx², Σx³, Σx⁴;   sm1..sm4 = Σ1/x, Σ1/x², Σ1/x³, Σ1/x⁴;
//   t0 = Σv, t1 = Σv·x, t2 = Σv·x², tm1 = Σv/x, tm2 = Σv/x².
// e^p, or not a number when p itself is not finite: an overflowed logarithm must not pass as
// the 0 or infinity that e^p would make of it.
double expOfFinite(double p)
{
    return std::isfinite(p) ? std::exp(p) : std::numeric_limits<double>::quiet_NaN();
}

struct MultiTermSums
{
    double n = 0.0;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    double sm1 = 0.0, sm2 = 0.0, sm3 = 0.0, sm4 = 0.0;
    double t0 = 0.0, t1 = 0.0, t2 = 0.0, tm1 = 0.0, tm2 = 0.0;
};

MultiTermSums sumsOf(const std::vector<double> &x, const std::vector<double> &v, int n)
{
    MultiTermSums s;
    s.n = static_cast<double>(n);
    for (int i = 1; i <= n; ++i) {
        const double xi = x[static_cast<std::size_t>(i)];
        const double vi = v[static_cast<std::size_t>(i)];
        s.s1 = s.s1 + xi;
        s.s2 = s.s2 + xi * xi;
        s.s3 = s.s3 + xi * xi * xi;
        s.s4 = s.s4 + xi * xi * xi * xi;
        s.sm1 = s.sm1 + 1.0 / xi;
        s.sm2 = s.sm2 + 1.0 / (xi * xi);
        s.sm3 = s.sm3 + 1.0 / (xi * xi * xi);
        s.sm4 = s.sm4 + 1.0 / (xi * xi * xi * xi);
        s.t0 = s.t0 + vi;
        s.t1 = s.t1 + vi * xi;
        s.t2 = s.t2 + vi * xi * xi;
        s.tm1 = s.tm1 + vi / xi;
        s.tm2 = s.tm2 + vi / (xi * xi);
    }
    return s;
}

// The four bases of each group, in the order of the coefficients a, b, c (, d):
//   1: 1, 1/x, x        2: 1, 1/x, x²        3: x², x, 1/x        4: x², x, 1/x, 1/x²
// The value at x is written term by term from the first coefficient.
double basisValue(int form, const std::array<double, 5> &c, double x)
{
    switch (form) {
    case 1:
        return c[0] + c[1] * (1.0 / x) + c[2] * x;
    case 2:
        return c[0] + c[1] * (1.0 / x) + c[2] * (x * x);
    case 3:
        return c[0] * (x * x) + c[1] * x + c[2] * (1.0 / x);
    default:
        return c[0] * (x * x) + c[1] * x + c[2] * (1.0 / x) + c[3] * (1.0 / (x * x));
    }
}

// Sets up the normal equations of basis `form` and solves them.
// A zero pivot stops the elimination silently; the coefficients are then whatever it left.
std::array<double, 5> solveForm(int form, const MultiTermSums &s, bool &solved)
{
    const int size = form == 4 ? 4 : 3;
    std::vector<std::array<double, 4>> rows;
    std::array<double, 4> rhs{};
    switch (form) {
    case 1:
        rows = {{s.n, s.sm1, s.s1, 0}, {s.sm1, s.sm2, s.n, 0}, {s.s1, s.n, s.s2, 0}};
        rhs = {s.t0, s.tm1, s.t1, 0};
        break;
    case 2:
        rows = {{s.n, s.sm1, s.s2, 0}, {s.sm1, s.sm2, s.s1, 0}, {s.s2, s.s1, s.s4, 0}};
        rhs = {s.t0, s.tm1, s.t2, 0};
        break;
    case 3:
        rows = {{s.s4, s.s3, s.s1, 0}, {s.s3, s.s2, s.n, 0}, {s.s1, s.n, s.sm2, 0}};
        rhs = {s.t2, s.t1, s.tm1, 0};
        break;
    default:
        rows = {{s.s4, s.s3, s.s1, s.n},
                {s.s3, s.s2, s.n, s.sm1},
                {s.s1, s.n, s.sm2, s.sm3},
                {s.n, s.sm1, s.sm3, s.sm4}};
        rhs = {s.t2, s.t1, s.tm1, s.tm2};
        break;
    }

    LinearSystem system(size);
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c)
            system.at(r, c) =
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
        system.rhs(r) = rhs[static_cast<std::size_t>(r - 1)];
    }
    solved = solveLinearSystem(system);

    std::array<double, 5> coefficients{};
    for (int r = 1; r <= size; ++r)
        coefficients[static_cast<std::size_t>(r - 1)] = system.rhs(r);
    return coefficients;
}

// The equation as the report writes it after "(No) " (the slot keeps the same text).
std::string equationTextOf(int form, FittedScale scale, const std::array<double, 5> &c)
{
    std::string text = scale == FittedScale::Y ? "Ｙ＝ " : "Ln(Ｙ)＝ ";
    text += formatSci(c[0]);
    switch (form) {
    case 1:
        text += signedTerm(c[1], kCloseSign) + " / Ｘ " + signedTerm(c[2], kCloseSign) + " Ｘ ";
        break;
    case 2:
        text += signedTerm(c[1], kCloseSign) + " / Ｘ " + signedTerm(c[2], kCloseSignBareMinus) +
                " Ｘ^2 ";
        break;
    case 3:
        text += " Ｘ^2 " + signedTerm(c[1], kCloseSign) + " Ｘ " +
                signedTerm(c[2], kCloseSignBareMinus) + " / Ｘ ";
        break;
    default:
        text += " Ｘ^2 " + signedTerm(c[1], kCloseSign) + " Ｘ " +
                signedTerm(c[2], kCloseSignBareMinus) + " / Ｘ " +
                signedTerm(c[3], kCloseSignBareMinus) + " / Ｘ^2 ";
        break;
    }
    return text;
}

// Runs one group: equations firstNo..firstNo+3 over the bases 1..4. The data have been checked.
void fitGroup(state::AppState &state, const data::TableValues &values,
              CalculationObserver &observer, FittedScale scale, int firstNo,
              const std::array<const char *, 4> &labels)
{
    const int n = state.data.dataCount;
    std::vector<double> &x = state.data.xValue;
    std::vector<double> &v = state.data.yValue;
    x.assign(static_cast<std::size_t>(n) + 1, 0.0);
    v.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const auto row = static_cast<std::size_t>(i - 1);
        const double y = values.y[row];
        x[static_cast<std::size_t>(i)] = values.x[row];
        v[static_cast<std::size_t>(i)] = scale == FittedScale::Y ? y : std::log(y);
    }
    const MultiTermSums sums = sumsOf(x, v, n);

    for (int form = 1; form <= 4; ++form) {
        FitBlock block;
        block.equationNo = firstNo + form - 1;
        block.opening = BlockOpening::SeparatorUnlessLast;
        block.header = std::string(labels[static_cast<std::size_t>(form - 1)]) +
                       std::to_string(block.equationNo);
        bool solved = true;
        block.coefficients = solveForm(form, sums, solved);

        setRows(block, static_cast<std::size_t>(n),
                [&x, &v, form, scale, c = block.coefficients](std::size_t r) {
                    const double xi = x[r + 1];
                    const double vi = v[r + 1];
                    const double p = basisValue(form, c, xi);
                    BlockRow row;
                    row.xObs = xi;
                    if (scale == FittedScale::Y) {
                        row.obs = vi;
                        row.cal = p;
                        row.denominator = row.obs == 0.0 ? 1e-30 : row.obs;
                    } else {
                        row.obs = std::exp(vi);
                        row.cal = expOfFinite(p);
                        row.denominator = row.obs;
                    }
                    return row;
                });

        block.equationText = equationTextOf(form, scale, block.coefficients);
        block.equationLine = equationLine(block.equationNo, block.equationText);
        if (!appendFitBlock(state, observer, block))
            noteLeftOut(state, block.equationNo,
                        solved ? LeftOutReason::NotFinite : LeftOutReason::SingularSystem);
    }
    observer.fitProcedureEnded();
}

struct DataConditions
{
    bool anyXZero = false;
    bool anyYNotPositive = false;
};

DataConditions checkData(const data::TableValues &values)
{
    DataConditions conditions;
    for (int i = 0; i < values.count(); ++i) {
        const auto row = static_cast<std::size_t>(i);
        if (values.x[row] == 0.0)
            conditions.anyXZero = true;
        if (values.y[row] <= 0.0)
            conditions.anyYNotPositive = true;
    }
    return conditions;
}

}  // namespace

void fitMultiTermA(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer)
{
    if (checkData(values).anyXZero) {
        for (int equationNo = 22; equationNo <= 25; ++equationNo)
            noteLeftOut(state, equationNo, LeftOutReason::XZero);
        return;
    }
    fitGroup(state, values, observer, FittedScale::Y, 22,
             {"<< A--1 >> ", "<< A--2 >> ", "<< A--3 >> ", "<< A--4 >> "});
}

void fitMultiTermB(state::AppState &state, const data::TableValues &values,
                   CalculationObserver &observer)
{
    const DataConditions conditions = checkData(values);
    if (conditions.anyXZero || conditions.anyYNotPositive) {
        for (int equationNo = 26; equationNo <= 29; ++equationNo)
            noteLeftOut(state, equationNo,
                        conditions.anyXZero ? LeftOutReason::XZero : LeftOutReason::YNotPositive);
        return;
    }
    // Equation 29 has always carried the label of equation 25; only its number tells them apart.
    fitGroup(state, values, observer, FittedScale::LnY, 26,
             {"<< B--1 >> ", "<< B--2 >> ", "<< B--3 >> ", "<< A--4 >> "});
}

}  // namespace core::engine
