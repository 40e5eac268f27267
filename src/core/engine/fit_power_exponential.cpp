#include "core/engine/fit_power_exponential.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/report.h"
#include "core/engine/report_text.h"
#include "core/engine/row_sharing.h"
#include "core/engine/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Equation group 9: three laws that are straight lines in Ln(Y) (Y = a·X^b, Y = a·e^(b/X),
// Y = a·b^X) and the power law with an additive constant, Y = a·X^b + c, whose exponent is
// searched with a, c solved by least squares for each candidate exponent.

namespace core::engine {

namespace {

// What the data allow, over all rows.
struct DataFlags
{
    bool anyXZero = false;
    bool anyXNotPositive = false;
    bool anyXNegative = false;
    bool anyYNotPositive = false;
};

// The sums of the straight-line fits; a sum whose terms are undefined for the data stays 0.
struct LineSums
{
    double n = 0.0;
    double x = 0.0;          // Σx
    double x2 = 0.0;         // Σx²
    double inverseX = 0.0;   // Σ1/x
    double inverseX2 = 0.0;  // Σ1/x²
    double lnX = 0.0;        // ΣLn x
    double lnX2 = 0.0;       // Σ(Ln x)²
    double lnY = 0.0;        // ΣLn y
    double xLnY = 0.0;       // Σx·Ln y
    double lnYOverX = 0.0;   // ΣLn y/x
    double lnXLnY = 0.0;     // ΣLn x·Ln y
};

LineSums lineSums(const std::vector<double> &x, const std::vector<double> &y,
                  const DataFlags &flags)
{
    LineSums s;
    s.n = static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        s.x = s.x + x[i];
        s.x2 = s.x2 + x[i] * x[i];
        if (!flags.anyXZero) {
            s.inverseX = s.inverseX + 1.0 / x[i];
            s.inverseX2 = s.inverseX2 + 1.0 / (x[i] * x[i]);
        }
        if (!flags.anyXNotPositive) {
            s.lnX = s.lnX + std::log(x[i]);
            s.lnX2 = s.lnX2 + std::log(x[i]) * std::log(x[i]);
        }
        if (!flags.anyYNotPositive) {
            s.lnY = s.lnY + std::log(y[i]);
            s.xLnY = s.xLnY + x[i] * std::log(y[i]);
        }
        if (!flags.anyXZero && !flags.anyYNotPositive)
            s.lnYOverX = s.lnYOverX + std::log(y[i]) / x[i];
        if (!flags.anyXNotPositive && !flags.anyYNotPositive)
            s.lnXLnY = s.lnXLnY + std::log(x[i]) * std::log(y[i]);
    }
    return s;
}

// Intercept p and slope q of Ln(y) = p + q·t from the normal equations
// (n, Σt; Σt, Σt²)·(p, q) = (Σs, Σt·s), solved by the shared solver (a singular system is used as
// elimination left it).
struct Line
{
    double intercept = 0.0;
    double slope = 0.0;
};

Line solveLine(double n, double sumT, double sumT2, double sumS, double sumTS)
{
    LinearSystem system(2);
    system.at(1, 1) = n;
    system.at(1, 2) = sumT;
    system.at(2, 1) = sumT;
    system.at(2, 2) = sumT2;
    system.rhs(1) = sumS;
    system.rhs(2) = sumTS;
    solveLinearSystem(system);
    return {system.rhs(1), system.rhs(2)};
}

enum class Law
{
    Power,          // 33: Y = a·X^b
    ExpReciprocal,  // 34: Y = a·EXP(b/X)
    Exponential,    // 35: Y = a·b^X
};

double lawValue(Law law, double a, double b, double x)
{
    switch (law) {
    case Law::Power:
        return a * std::pow(x, b);
    case Law::ExpReciprocal:
        return a * std::exp(b / x);
    case Law::Exponential:
        return a * std::pow(b, x);
    }
    return 0.0;
}

std::string lawText(Law law, double a, double b)
{
    switch (law) {
    case Law::Power:
        return "Ｙ＝" + formatSci(a) + " Ｘ ^(" + signedTerm(b, kCloseSign) + ")";
    case Law::ExpReciprocal:
        return "Ｙ＝" + formatSci(a) + " EXP(" + signedTerm(b, kBareSign) + " / Ｘ)";
    case Law::Exponential:
        return "Ｙ＝" + formatSci(a) + " (" + signedTerm(b, kBareSign) + ") ^Ｘ";
    }
    return {};
}

void appendLaw(state::AppState &state, CalculationObserver &observer, int equationNo,
               const char *label, Law law, double a, double b, const std::vector<double> &x,
               const std::vector<double> &y)
{
    FitBlock block;
    block.equationNo = equationNo;
    block.opening = BlockOpening::SeparatorUnlessLast;
    block.header = label + std::to_string(equationNo);
    block.coefficients = {a, b, 0.0, 0.0, 0.0};
    setRows(block, x.size(), [&x, &y, law, a, b](std::size_t i) {
        BlockRow row;
        row.xObs = x[i];
        row.obs = y[i];
        row.cal = lawValue(law, a, b, x[i]);
        row.denominator = y[i] == 0.0 ? 1E-30 : y[i];
        return row;
    });
    block.equationText = lawText(law, a, b);
    block.equationLine = equationLine(equationNo, block.equationText);
    if (!appendFitBlock(state, observer, block))
        noteLeftOut(state, equationNo, LeftOutReason::NotFinite);
}

// Y = A·x^p + C for a fixed exponent p: A and C by least squares on x^p, and the ratio
// R = Σy·x^p·Ln x / (C·Σx^p·Ln x + A·Σx^(2p)·Ln x), which is 1 where the squared error is
// stationary in p. A row with x = 0 takes Ln(1E-10) for Ln x.
struct ExponentFit
{
    double a = 0.0;
    double c = 0.0;
    double ratio = 0.0;
};

// The rows of the exponent search and what every step reuses: Ln x of each row (Ln(1E-10)
// where x = 0), x^p of each row for the step's p, and the helper that shares the powers on a long
// table. The sums stay on the calling thread, in row order.
struct ExponentRows
{
    const std::vector<double> &x;
    const std::vector<double> &y;
    std::vector<double> lnX;
    std::vector<double> powers;
    RowSharing &sharing;

    ExponentRows(const std::vector<double> &xs, const std::vector<double> &ys,
                 RowSharing &rowSharing)
        : x(xs), y(ys), lnX(xs.size()), powers(xs.size()), sharing(rowSharing)
    {
        const double lnOfZero = std::log(1E-10);
        for (std::size_t i = 0; i < x.size(); ++i)
            lnX[i] = x[i] == 0.0 ? lnOfZero : std::log(x[i]);
    }

    // powers[i] = x[i]^p.
    void takePowers(double p)
    {
        sharing.forRows([&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                powers[i] = std::pow(x[i], p);
        });
    }
};

std::optional<ExponentFit> fitForExponent(ExponentRows &rows, double p)
{
    const std::vector<double> &x = rows.x;
    const std::vector<double> &y = rows.y;
    rows.takePowers(p);
    double sxp = 0.0;    // Σx^p
    double sx2p = 0.0;   // Σx^(2p), x^p·x^p
    double sy = 0.0;     // Σy
    double syxp = 0.0;   // Σy·x^p
    double syxpl = 0.0;  // Σy·x^p·Ln x
    double sxpl = 0.0;   // Σx^p·Ln x
    double sx2pl = 0.0;  // Σx^(2p)·Ln x
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double xp = rows.powers[i];
        const double x2p = xp * xp;
        const double lnX = rows.lnX[i];
        sxp = sxp + xp;
        sx2p = sx2p + x2p;
        sy = sy + y[i];
        syxp = syxp + y[i] * xp;
        syxpl = syxpl + y[i] * xp * lnX;
        sxpl = sxpl + xp * lnX;
        sx2pl = sx2pl + x2p * lnX;
    }
    const auto n = static_cast<double>(x.size());
    const double det = n * sx2p - sxp * sxp;
    ExponentFit fit;
    fit.a = (n * syxp - sxp * sy) / det;
    fit.c = (sx2p * sy - sxp * syxp) / det;
    const double denominator = fit.c * sxpl + fit.a * sx2pl;
    fit.ratio = syxpl / denominator;
    for (double v :
         {sxp, sx2p, sy, syxp, syxpl, sxpl, sx2pl, det, fit.a, fit.c, denominator, fit.ratio}) {
        if (!std::isfinite(v))
            return std::nullopt;
    }
    return fit;
}

// A value that single precision holds without overflow.
bool fitsSingle(double v)
{
    return std::isfinite(v) &&
           std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Σ|(y - A·x^p - C)/y|, with A·x^p + C as divisor where y = 0, accumulated in single precision.
std::optional<float> singleErrorSum(ExponentRows &rows, const ExponentFit &fit, double p)
{
    const std::vector<double> &y = rows.y;
    rows.takePowers(p);
    float sum = 0.0f;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double xp = rows.powers[i];
        const double divisor = y[i] == 0.0 ? fit.a * xp + fit.c : y[i];
        const double term = std::fabs((y[i] - fit.a * xp - fit.c) / divisor);
        const double next = static_cast<double>(sum) + term;
        if (!fitsSingle(next))
            return std::nullopt;
        sum = static_cast<float>(next);
    }
    return sum;
}

// The exponent search of Y = a·X^b + c. Starts p = 10, 2, 0.4, 0.08, ... (each a fifth of the
// last); from each start two multiplicative steps p <- p·R, then secant steps on R(p) = 1. A start
// that reaches R within [0.99999999, 1.000000001] is a result; the best result by error sum is
// kept, and the search stops at the second result that does not improve on it. After 1000 steps
// in all, or on any overflow or division by zero, it stops too: with the best result so far when
// there is one (a later start that climbs until x^p overflows must not throw away a good exponent
// already found), with none otherwise. The results themselves are bounded: the start shrinks by 5
// at each, and at p = 0 every x^p is 1, the least-squares system is singular and the search stops.
//
// `ending` says why a search without result ended, for the list of equations left out.
std::optional<double> searchExponent(ExponentRows &rows, std::string &ending)
{
    ending = "overflow or division by zero";
    double p = 10.0;
    double start = 10.0;
    float bestError = 1000.0f;
    std::optional<double> bestExponent;
    int worseResults = 0;
    int stepsSinceStart = 0;
    int steps = 0;
    double ratioPrev = 0.0;
    double exponentPrev = 0.0;
    while (steps < 1000) {
        const std::optional<ExponentFit> fit = fitForExponent(rows, p);
        if (!fit)
            return bestExponent;
        const double r = fit->ratio;
        if (0.99999999 <= r && r <= 1.000000001) {
            const std::optional<float> error = singleErrorSum(rows, *fit, p);
            if (!error)
                return bestExponent;
            stepsSinceStart = 0;
            start = start / 5.0;
            if (*error < bestError) {
                bestError = *error;
                bestExponent = p;
                p = start;
                continue;
            }
            ++worseResults;
            p = start;
            if (worseResults <= 1)
                continue;
            ending = "no result below the error sum 1000";
            return bestExponent;
        }
        ++steps;
        ++stepsSinceStart;
        const double old = p;
        if (stepsSinceStart < 3)
            p = p * r;
        else
            p = p + (1.0 - r) * (p - exponentPrev) / (r - ratioPrev);
        ratioPrev = r;
        exponentPrev = old;
        if (!std::isfinite(p))
            return bestExponent;
    }
    ending = "1000 steps";
    return bestExponent;
}

// 36: a, b and c are kept in single precision, and the rows, the equation line and the slot use
// those values.
void appendPowerWithConstant(state::AppState &state, CalculationObserver &observer,
                             const std::vector<double> &x, const std::vector<double> &y,
                             RowSharing &sharing)
{
    std::string ending;
    ExponentRows rows(x, y, sharing);
    const std::optional<double> exponent = searchExponent(rows, ending);
    if (!exponent) {
        noteLeftOut(state, 36, LeftOutReason::SearchWithoutResult, ending);
        return;
    }
    const std::optional<ExponentFit> fit = fitForExponent(rows, *exponent);
    if (!fit || !fitsSingle(fit->a) || !fitsSingle(*exponent) || !fitsSingle(fit->c)) {
        noteLeftOut(state, 36, LeftOutReason::EvaluationOverflow);
        return;
    }
    const auto a = static_cast<float>(fit->a);
    const auto b = static_cast<float>(*exponent);
    const auto c = static_cast<float>(fit->c);

    FitBlock block;
    block.equationNo = 36;
    block.opening = BlockOpening::SeparatorUnlessLast;
    block.header = "<< 9--4 >> 36";
    block.coefficients = {a, b, c, 0.0, 0.0};
    setRows(block, x.size(), [&x, &y, a, b, c](std::size_t i) {
        BlockRow row;
        row.xObs = x[i];
        row.obs = y[i];
        row.cal = static_cast<double>(a) * std::pow(x[i], static_cast<double>(b)) +
                  static_cast<double>(c);
        row.denominator = y[i] == 0.0 ? row.cal : y[i];
        return row;
    });
    block.equationText = "Ｙ＝" + formatSciSingle(a) + " Ｘ^" + formatSciSingle(b) +
                         (c > 0 ? " + " : " ") + formatSciSingle(c);
    block.equationLine = equationLine(36, block.equationText);
    if (!appendFitBlock(state, observer, block))
        noteLeftOut(state, 36, LeftOutReason::NotFinite);
}

}  // namespace

void fitPowerExponential(state::AppState &state, const data::TableValues &values,
                         CalculationObserver &observer)
{
    // The table's values hold its dataCount rows.
    const std::vector<double> &x = values.x;
    const std::vector<double> &y = values.y;
    const std::size_t n = x.size();
    state::DataTable &table = state.data;
    table.xValue.assign(n + 1, 0.0);
    table.yValue.assign(n + 1, 0.0);
    DataFlags flags;
    for (std::size_t i = 0; i < n; ++i) {
        table.xValue[i + 1] = x[i];
        table.yValue[i + 1] = y[i];
        flags.anyXZero = flags.anyXZero || x[i] == 0.0;
        flags.anyXNotPositive = flags.anyXNotPositive || x[i] <= 0.0;
        flags.anyXNegative = flags.anyXNegative || x[i] < 0.0;
        flags.anyYNotPositive = flags.anyYNotPositive || y[i] <= 0.0;
    }

    if (n > 0) {
        RowSharing sharing(n);
        const LineSums s = lineSums(x, y, flags);
        // The three straight lines need Ln(Y), and 33 and 34 Ln(X) or 1/X, at every row.
        if (!flags.anyXNotPositive && !flags.anyYNotPositive) {
            const Line line = solveLine(s.n, s.lnX, s.lnX2, s.lnY, s.lnXLnY);
            appendLaw(state, observer, 33, "<< 9--1 >> ", Law::Power, std::exp(line.intercept),
                      line.slope, x, y);
        } else {
            noteLeftOut(state, 33,
                        flags.anyXNotPositive ? LeftOutReason::XNotPositive
                                              : LeftOutReason::YNotPositive);
        }
        if (!flags.anyXZero && !flags.anyYNotPositive) {
            const Line line = solveLine(s.n, s.inverseX, s.inverseX2, s.lnY, s.lnYOverX);
            appendLaw(state, observer, 34, "<< 9--2 >> ", Law::ExpReciprocal,
                      std::exp(line.intercept), line.slope, x, y);
        } else {
            noteLeftOut(state, 34,
                        flags.anyXZero ? LeftOutReason::XZero : LeftOutReason::YNotPositive);
        }
        if (!flags.anyYNotPositive) {
            const Line line = solveLine(s.n, s.x, s.x2, s.lnY, s.xLnY);
            // From a slope of 700 on, b = e^slope would overflow.
            if (line.slope < 700.0)
                appendLaw(state, observer, 35, "<< 9--3 >> ", Law::Exponential,
                          std::exp(line.intercept), std::exp(line.slope), x, y);
            else
                noteLeftOut(state, 35, LeftOutReason::TestRejected, "Ln(b) >= 700");
        } else {
            noteLeftOut(state, 35, LeftOutReason::YNotPositive);
        }
        if (!flags.anyXNegative)
            appendPowerWithConstant(state, observer, x, y, sharing);
        else
            noteLeftOut(state, 36, LeftOutReason::XNegative);
    }
    observer.fitProcedureEnded();
}

}  // namespace core::engine
