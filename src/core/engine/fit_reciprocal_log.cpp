#include "core/engine/fit_reciprocal_log.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/power_term_sums.h"
#include "core/engine/report.h"
#include "core/engine/report_text.h"
#include "core/engine/row_sharing.h"
#include "core/engine/solver.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace core::engine {

namespace {

// e^p, or not a number when p itself is not finite: an overflowed logarithm must not pass as
// the 0 or infinity that e^p would make of it.
double expOfFinite(double p)
{
    return std::isfinite(p) ? std::exp(p) : std::numeric_limits<double>::quiet_NaN();
}

// A column of the table's values read 1-based, as the work arrays are.
class OneBased
{
public:
    explicit OneBased(const std::vector<double> &values) : m_values(values.data()) {}
    double operator[](std::size_t k) const { return m_values[k - 1]; }
    const double *zeroBased() const { return m_values; }

private:
    const double *m_values;
};

// The data as numbers, 1-based like the work arrays: x and y (the table's values) and Ln(x).
struct Points
{
    int n = 0;
    OneBased x;
    OneBased y;
    std::vector<double> lnX{0.0};
};

Points readPoints(const data::TableValues &values)
{
    Points p{values.count(), OneBased(values.x), OneBased(values.y), {}};
    const auto size = static_cast<std::size_t>(p.n) + 1;
    p.lnX.assign(size, 0.0);
    for (std::size_t k = 1; k < size; ++k)
        p.lnX[k] = std::log(p.x[k]);
    return p;
}

// Fills the work arrays: xValue = X, yValue = w (Ln(Y) or Y, the fitted scale).
void convertData(state::AppState &state, const Points &p, bool lnY)
{
    const auto size = static_cast<std::size_t>(p.n) + 1;
    state.data.xValue.assign(size, 0.0);
    state.data.yValue.assign(size, 0.0);
    for (std::size_t k = 1; k < size; ++k) {
        state.data.xValue[k] = p.x[k];
        state.data.yValue[k] = lnY ? std::log(p.y[k]) : p.y[k];
    }
}

// The sums of the normal equations for the basis 1, 1/x, Ln x, g(x), in row order, with w the
// fitted scale (yValue) and L = Ln x. Those that do not involve g:
struct BaseSums
{
    double n = 0.0;
    double inv = 0.0;    // Σ1/x
    double inv2 = 0.0;   // Σ1/x²
    double ln = 0.0;     // ΣL
    double lnInv = 0.0;  // ΣL/x
    double ln2 = 0.0;    // Σ L²
    double w = 0.0;      // Σw
    double wInv = 0.0;   // Σw/x
    double wLn = 0.0;    // Σw·L
};

// ... and those that do.
struct TermSums
{
    double g = 0.0;     // Σg
    double gInv = 0.0;  // Σg/x
    double lnG = 0.0;   // ΣL·g
    double g2 = 0.0;    // Σg²
    double wG = 0.0;    // Σw·g
};

BaseSums baseSums(const state::AppState &state, const Points &p)
{
    const std::vector<double> &w = state.data.yValue;
    BaseSums s;
    s.n = static_cast<double>(p.n);
    for (int i = 1; i <= p.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = p.x[k];
        const double l = p.lnX[k];
        s.inv = s.inv + 1.0 / x;
        s.inv2 = s.inv2 + 1.0 / (x * x);
        s.ln = s.ln + l;
        s.lnInv = s.lnInv + l / x;
        s.ln2 = s.ln2 + l * l;
        s.w = s.w + w[k];
        s.wInv = s.wInv + w[k] / x;
        s.wLn = s.wLn + w[k] * l;
    }
    return s;
}

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Solves the 4 x 4 normal equations for (a, b, c, d) with the shared solver; a zero pivot stops
// it silently and the coefficients are what elimination left. Rows:
//   (n, Σ1/x, ΣL, Σg), (Σ1/x, Σ1/x², ΣL/x, Σg/x), (ΣL, ΣL/x, ΣL², ΣL·g), (Σg, Σg/x, ΣL·g, Σg²)
//   right-hand side (Σw, Σw/x, Σw·L, Σw·g).
LinearSystem solveNormalEquations(const BaseSums &s, const TermSums &t)
{
    const std::array<std::array<double, 4>, 4> rows{{{s.n, s.inv, s.ln, t.g},
                                                     {s.inv, s.inv2, s.lnInv, t.gInv},
                                                     {s.ln, s.lnInv, s.ln2, t.lnG},
                                                     {t.g, t.gInv, t.lnG, t.g2}}};
    const std::array<double, 4> rhs{s.w, s.wInv, s.wLn, t.wG};
    LinearSystem system(4);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            system.at(r, c) =
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
        system.rhs(r) = rhs[static_cast<std::size_t>(r - 1)];
    }
    solveLinearSystem(system);
    return system;
}

std::array<double, 4> coefficientsOf(LinearSystem &system)
{
    return {system.rhs(1), system.rhs(2), system.rhs(3), system.rhs(4)};
}

// True when no element of the system went non-finite during elimination.
bool stayedFinite(const LinearSystem &system)
{
    for (std::size_t k = 1; k < system.matrix.size(); ++k) {
        if (!std::isfinite(system.matrix[k]))
            return false;
    }
    for (std::size_t k = 1; k < system.vector.size(); ++k) {
        if (!std::isfinite(system.vector[k]))
            return false;
    }
    return true;
}

// 37 fits Ln(Y), 38 fits Y; both with g(x) = x.
void fitLinearEquation(state::AppState &state, CalculationObserver &observer, const Points &p,
                       bool lnY)
{
    convertData(state, p, lnY);
    const std::vector<double> &w = state.data.yValue;
    const BaseSums s = baseSums(state, p);
    TermSums t;
    t.gInv = s.n;  // Σx/x
    for (int i = 1; i <= p.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = p.x[k];
        t.g = t.g + x;
        t.lnG = t.lnG + p.lnX[k] * x;
        t.g2 = t.g2 + x * x;
        t.wG = t.wG + w[k] * x;
    }

    FitBlock block;
    block.equationNo = lnY ? 37 : 38;
    block.opening = BlockOpening::SeparatorUnlessLast;
    block.header =
        std::string("<< 10--") + (lnY ? "1" : "2") + " >> " + std::to_string(block.equationNo);
    LinearSystem system = solveNormalEquations(s, t);
    const std::array<double, 4> c = coefficientsOf(system);
    block.coefficients = {c[0], c[1], c[2], c[3], 0.0};

    setRows(block, static_cast<std::size_t>(p.n), [&p, c, lnY](std::size_t r) {
        const std::size_t k = r + 1;
        const double x = p.x[k];
        const double value = c[0] + c[1] / x + c[2] * p.lnX[k] + c[3] * x;
        BlockRow row;
        row.xObs = x;
        row.obs = p.y[k];
        row.cal = lnY ? expOfFinite(value) : value;
        row.denominator = row.obs == 0.0 ? 1e-30 : row.obs;
        return row;
    });

    block.equationText = std::string(lnY ? "Ln(Ｙ)＝ " : "Ｙ＝ ") + formatSci(c[0]) +
                         signedTerm(c[1], kCloseSign) + " / Ｘ " + signedTerm(c[2], kCloseSign) +
                         "Ｌn（Ｘ） " + signedTerm(c[3], kCloseSign) + "Ｘ";
    block.equationLine = equationLine(block.equationNo, block.equationText);
    if (appendFitBlock(state, observer, block))
        observer.fitProcedureEnded();
    else
        noteLeftOut(state, block.equationNo, LeftOutReason::NotFinite);
}

// One evaluation of the search on e: the linear coefficients for the current e and the ratio R.
struct PowerEvaluation
{
    std::array<double, 4> coefficients{};
    double ratio = 0.0;
};

// Solves the linear part for g = x^e and forms
//   R = d(Σw·x^e·L − aΣx^e·L − bΣx^e·L/x) / (d·c·Σx^e·L² + d²·Σx^(2e)·L),
// which is 1 where the squared error on Ln(Y) is stationary in e. Empty when anything on the
// way is not finite or the denominator is 0: the arithmetic error that ends the procedure.
std::optional<PowerEvaluation> evaluatePower(const PowerTermRows &rows, const BaseSums &s, double e,
                                             RowSharing &sharing, std::vector<double> &powers)
{
    const PowerTermSums sums = powerTermSums(rows, e, sharing, powers);
    TermSums t;
    t.g = sums.g;
    t.gInv = sums.gInv;
    t.lnG = sums.lnG;
    t.g2 = sums.g2;
    t.wG = sums.wG;
    const double wGLn = sums.wGLn;      // Σw·x^e·L
    const double gLnInv = sums.gLnInv;  // Σx^e·L/x
    const double gLn2 = sums.gLn2;      // Σx^e·L²
    const double g2Ln = sums.g2Ln;      // Σx^(2e)·L
    // A sum that is finite had only finite terms; an overflow anywhere shows up here.
    if (!allFinite({s.inv, s.inv2, s.ln, s.lnInv, s.ln2, s.w, s.wInv, s.wLn, t.g, t.gInv, t.lnG,
                    t.g2, t.wG, wGLn, gLnInv, gLn2, g2Ln}))
        return std::nullopt;

    PowerEvaluation ev;
    LinearSystem system = solveNormalEquations(s, t);
    if (!stayedFinite(system))
        return std::nullopt;
    ev.coefficients = coefficientsOf(system);
    const auto [a, b, c, d] = ev.coefficients;
    // ΣL·g and Σx^e·L are the same sum.
    const double numerator = d * (wGLn - a * t.lnG - b * gLnInv);
    const double denominator = d * c * gLn2 + d * d * g2Ln;
    if (!allFinite({numerator, denominator}) || denominator == 0.0)
        return std::nullopt;
    ev.ratio = numerator / denominator;
    if (!std::isfinite(ev.ratio))
        return std::nullopt;
    return ev;
}

// The outcome of one pass of the search.
struct PassResult
{
    std::array<double, 4> coefficients{};
    double e = 0.0;
    double errorSum = 0.0;  // Σ|(Ycal − Yobs)/Yobs|
};

// Values kept between the two passes: the secant phase's remembered pair is not reset.
struct SecantMemory
{
    double ratio = 0.0;
    double e = 0.0;
};

double lnYcal(const std::array<double, 4> &c, double e, const Points &p, std::size_t k)
{
    return c[0] + c[1] / p.x[k] + c[2] * p.lnX[k] + c[3] * std::pow(p.x[k], e);
}

// One pass from `startE`. The first ten evaluations step e ← e / R^2.5; the eleventh still takes
// that step but first remembers (R, e); from the twelfth on the steps are secant steps toward
// R = 1. The pass ends when |R − 1| < 1E-11 (e unchanged) or after evaluation 3001, which keeps
// its coefficients with the e it has just updated. Empty on an arithmetic error.
std::optional<PassResult> searchPass(state::AppState &state, const Points &p, double startE,
                                     SecantMemory &memory, RowSharing &sharing)
{
    convertData(state, p, true);
    const BaseSums s = baseSums(state, p);
    const auto count = static_cast<std::size_t>(p.n);
    const PowerTermRows rows{p.x.zeroBased(), p.lnX.data() + 1, state.data.yValue.data() + 1,
                             count};
    std::vector<double> scratch;

    PassResult result;
    double e = startE;
    bool secantPhase = false;
    for (int k = 1;; ++k) {
        const std::optional<PowerEvaluation> ev = evaluatePower(rows, s, e, sharing, scratch);
        if (!ev)
            return std::nullopt;
        result.coefficients = ev->coefficients;
        const double r = ev->ratio;
        if (1.0 - 1e-11 < r && r < 1.0 + 1e-11)
            break;
        // Every intermediate of a step must be finite and every divisor non-zero; anything else
        // is the arithmetic error that abandons the equation.
        if (!secantPhase) {
            if (k > 10) {
                memory.ratio = r;
                memory.e = e;
                secantPhase = true;
            }
            const double divisor = std::pow(r, 2.5);  // not a number for R < 0
            if (!std::isfinite(divisor) || divisor == 0.0)
                return std::nullopt;
            e = e / divisor;
        } else {
            const double rise = (1.0 - r) * (e - memory.e);
            const double run = r - memory.ratio;
            if (!allFinite({rise, run}) || run == 0.0)
                return std::nullopt;
            const double next = e + rise / run;
            memory.ratio = r;
            memory.e = e;
            e = next;
        }
        if (!std::isfinite(e))
            return std::nullopt;
        if (k > 3000)
            break;
    }
    result.e = e;

    // The terms row by row (shared on long tables), then their sum in row order.
    std::vector<double> &terms = scratch;
    terms.resize(count);
    sharing.forRows([&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin + 1; k <= end; ++k) {
            const double ycal = expOfFinite(lnYcal(result.coefficients, e, p, k));
            terms[k - 1] = std::fabs((ycal - p.y[k]) / p.y[k]);
        }
    });
    for (const double term : terms)
        result.errorSum = result.errorSum + term;
    if (!std::isfinite(result.errorSum))
        return std::nullopt;
    return result;
}

// "(39)'Log (Ｙ) = ..." : the equation divided by Ln(10), so c stands beside Log(X).
std::string baseTenLine(const std::array<double, 4> &c, const std::string &exponentText)
{
    return "(39)'Log (Ｙ) = " + formatSci(c[0] / kLn10) + " " + joinTerm(c[1] / kLn10) + " / Ｘ " +
           joinTerm(c[2]) + " Log (Ｘ) " + joinTerm(c[3] / kLn10) + "Ｘ ^ (" + exponentText + ")";
}

// Writes the block of 10--3 whole, or nothing when a number of it is not finite.
void writePowerBlock(state::AppState &state, CalculationObserver &observer, const Points &p,
                     const PassResult &chosen)
{
    const std::array<double, 4> &c = chosen.coefficients;
    const double e = chosen.e;

    FitBlock block;
    block.equationNo = 39;
    block.opening = BlockOpening::BlankThenSeparator;
    block.header = "<< 10--3 >> 39";
    block.coefficients = {c[0], c[1], c[2], c[3], e};
    block.endsWithDev2Line = true;
    setRows(block, static_cast<std::size_t>(p.n), [&p, c, e](std::size_t r) {
        const std::size_t k = r + 1;
        BlockRow row;
        row.xObs = p.x[k];
        row.obs = p.y[k];
        row.cal = expOfFinite(lnYcal(c, e, p, k));
        row.denominator = row.obs;
        return row;
    });

    const std::string exponentText = signedTerm(e, kBareSign);
    const std::string body =
        " " + joinTerm(c[1]) + " / Ｘ " + joinTerm(c[2]) + " Ln(Ｘ) " + joinTerm(c[3]) + " Ｘ ^";
    const std::string head = "Ln(Ｙ)＝ " + formatSci(c[0]) + body;
    block.equationLine = "(39) " + head + " (" + exponentText + ")";
    block.equationText = head + "(" + exponentText + ")";
    block.baseTenLine = baseTenLine(c, exponentText);
    if (!appendFitBlock(state, observer, block))
        noteLeftOut(state, 39, LeftOutReason::NotFinite);
}

}  // namespace

void fitRecipLogLinear(state::AppState &state, const data::TableValues &values,
                       CalculationObserver &observer)
{
    for (std::size_t k = 0; k < values.x.size(); ++k) {
        if (values.x[k] <= 0.0 || values.y[k] <= 0.0) {
            const LeftOutReason reason =
                values.x[k] <= 0.0 ? LeftOutReason::XNotPositive : LeftOutReason::YNotPositive;
            noteLeftOut(state, 37, reason);
            noteLeftOut(state, 38, reason);
            return;
        }
    }
    const Points p = readPoints(values);
    fitLinearEquation(state, observer, p, true);
    fitLinearEquation(state, observer, p, false);
}

void fitRecipLogPower(state::AppState &state, const data::TableValues &values,
                      CalculationObserver &observer)
{
    if (state.data.dataCount > 20)
        state.data.wideEntryLayout = -1;

    state.xNegativeFlag = 0;
    state.yNegativeFlag = 0;
    bool anyZero = false;
    bool anyXFromTen = false;
    for (std::size_t k = 0; k < values.x.size(); ++k) {
        if (values.x[k] < 0.0)
            state.xNegativeFlag = 1;
        if (values.y[k] < 0.0)
            state.yNegativeFlag = 1;
        if (values.x[k] == 0.0 || values.y[k] == 0.0)
            anyZero = true;
        if (values.x[k] >= 10.0)
            anyXFromTen = true;
    }
    if (state.xNegativeFlag == 1 || state.yNegativeFlag == 1 || anyZero) {
        noteLeftOut(state, 39,
                    state.xNegativeFlag == 1   ? LeftOutReason::XNotPositive
                    : state.yNegativeFlag == 1 ? LeftOutReason::YNegative
                                               : LeftOutReason::YZero);
        observer.fitProcedureEnded();
        return;
    }

    // Two searches from far-apart exponents; the one with the smaller sum of relative errors
    // wins, pass 1 on a tie. An arithmetic error in either abandons the equation.
    const Points p = readPoints(values);
    RowSharing sharing(static_cast<std::size_t>(p.n));
    SecantMemory memory;
    const std::optional<PassResult> first =
        searchPass(state, p, anyXFromTen ? 0.9 : 1.5103, memory, sharing);
    std::optional<PassResult> second;
    if (first)
        second = searchPass(state, p, 0.01022, memory, sharing);
    if (first && second)
        writePowerBlock(state, observer, p, second->errorSum < first->errorSum ? *second : *first);
    else
        noteLeftOut(state, 39, LeftOutReason::SearchWithoutResult);
    observer.fitProcedureEnded();
}

}  // namespace core::engine
