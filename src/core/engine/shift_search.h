#pragma once

// The search for the pole shift c of equations 30 to 32: two passes from fixed starts, each a
// chain of steps on the ratio R(c) that is 1 where the least-squares sum is stationary in c.
// Each step is a pass over the rows (shift_sums); the passes themselves may run side by side.

#include <functional>
#include <optional>
#include <vector>

namespace core::engine {

// How c is searched for one equation.
struct ShiftSearch
{
    double firstStart;     // c at the start of pass 1
    double secondStart;    // c at the start of pass 2
    double tolerance;      // converged when 1 - t < R < 1 + t
    bool stopOnSameRatio;  // also converged when R equals the remembered R exactly
    double stepPower;      // fixed-point step c <- c / R^power
    int fixedPointSteps;   // the evaluation after this many switches to secant steps
    int evaluationLimit;   // a pass ends when the evaluation count exceeds this
    double firstRatio;     // the remembered R before pass 1
};

// The coefficients for one c, and the ratio R that says how far c is from the stationary point.
struct LinearFit
{
    double a = 0.0;
    double b = 0.0;
    double d = 0.0;
    double e = 0.0;
    double ratio = 0.0;
};

// The secant memory (R_prev, c_prev). It is not reset between the two passes: pass 2 starts
// with what pass 1 left.
struct SecantMemory
{
    double ratio = 0.0;
    double shift = 0.0;
};

struct PassResult
{
    LinearFit fit;
    double c = 0.0;
};

// Evaluates the fit for one shift; empty when a number on the way is not finite.
using FitForShift = std::function<std::optional<LinearFit>(double c)>;

// One pass of the search from `start`: fixed-point steps c <- c / R^power first, then secant
// steps on R(c) = 1. A pass that reaches its evaluation limit without converging keeps the
// coefficients of its last evaluation with the c that evaluation already moved on to; that is
// the result, unmarked.
//
// A pass run before the pass ahead of it has ended does not know the memory it would start from.
// It then passes `givenRatios`: the stop on a repeated ratio is not tested against the memory it
// was given (only against the memory it sets itself), and the ratios that test would have
// compared are noted instead, for the caller to check once the memory is known.
std::optional<PassResult> searchPass(const ShiftSearch &search, double start, SecantMemory &memory,
                                     const FitForShift &fitFor,
                                     std::vector<double> *givenRatios = nullptr);

struct BothPasses
{
    std::optional<PassResult> first;
    std::optional<PassResult> second;  // only after a first pass with a result
};

// Both passes, one after the other, or with `sideBySide` pass 2 on a helper thread beside pass 1
// (`fitFor` must then be safe to call from two threads at once). Pass 2 starts from the memory
// pass 1 leaves, and reads it before setting its own only in the stop on a repeated ratio: side
// by side it runs without that memory, and should one of the ratios it would have compared equal
// what pass 1 left, it is run once more from there. Either way the result is that of the passes
// one after the other.
BothPasses searchBothPasses(const ShiftSearch &search, const FitForShift &fitFor, bool sideBySide);

}  // namespace core::engine
