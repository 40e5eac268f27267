/*
 * Runs the search for the pole shift c: searchPass steps c from a start, calling fitFor once per
 * step, and searchBothPasses chains two passes through one SecantMemory so that pass 2 continues
 * from what pass 1 left. Side by side, pass 2 runs on a WorkSharing helper with its own memory and
 * records the ratios it could not test; a match against pass 1's final memory reruns it in
 * sequence.
 */
#include "core/engine/shift_search.h"

#include "core/engine/work_sharing.h"

#include <algorithm>
#include <cmath>

namespace core::engine {

std::optional<PassResult> searchPass(const ShiftSearch &search, double start, SecantMemory &memory,
                                     const FitForShift &fitFor, std::vector<double> *givenRatios)
{
    PassResult result;
    double c = start;
    bool secantPhase = false;
    for (int k = 1;; ++k) {
        const std::optional<LinearFit> fit = fitFor(c);
        if (!fit)
            return std::nullopt;
        result.fit = *fit;
        double r = fit->ratio;

        // Before its own switch to secant steps, a pass given givenRatios has not seen its real
        // starting memory, so the stop on a repeated ratio is skipped and r is recorded instead.
        const bool memoryKnown = secantPhase || givenRatios == nullptr;
        if (search.stopOnSameRatio && !memoryKnown)
            givenRatios->push_back(r);
        const bool converged = (1.0 - search.tolerance < r && r < 1.0 + search.tolerance) ||
                               (search.stopOnSameRatio && memoryKnown && r == memory.ratio);
        if (converged)
            break;
        if (!secantPhase) {
            // The switching step still takes the fixed-point step, so memory holds the last (r, c)
            // before it; e.g. power 2, c = 10, r = 1.25 gives c = 10 / 1.5625 = 6.4.
            if (k > search.fixedPointSteps) {
                memory = {r, c};
                secantPhase = true;
            }
            const double power = search.stepPower == 2.0 ? r * r : std::pow(r, search.stepPower);
            c = c / power;
        } else {
            // A repeated ratio would make the secant step divide by zero; where it does not
            // already end the pass, it is nudged.
            if (r == memory.ratio)
                r = r * 1.022;
            // Secant step toward R(c) = 1: with memory (1.2, 5), c = 6 and r = 1.1, next = 6 +
            // (-0.1)(1)/(-0.1) = 7.
            const double next = c + (1.0 - r) * (c - memory.shift) / (r - memory.ratio);
            memory = {r, c};
            c = next;
        }
        if (!std::isfinite(c))
            return std::nullopt;
        // Tested after the step, so a pass makes at most evaluationLimit + 1 evaluations, and
        // result.c is the c already moved on to.
        if (k > search.evaluationLimit)
            break;
    }
    result.c = c;
    return result;
}

BothPasses searchBothPasses(const ShiftSearch &search, const FitForShift &fitFor, bool sideBySide)
{
    SecantMemory memory{search.firstRatio, 0.0};
    BothPasses passes;
    if (!sideBySide) {
        passes.first = searchPass(search, search.firstStart, memory, fitFor);
        if (passes.first)
            passes.second = searchPass(search, search.secondStart, memory, fitFor);
        return passes;
    }
    SecantMemory secondMemory{0.0, 0.0};
    std::vector<double> givenRatios;
    WorkSharing sharing;
    sharing.forEach(2, [&](long pass) {
        if (pass == 0)
            passes.first = searchPass(search, search.firstStart, memory, fitFor);
        else
            passes.second =
                searchPass(search, search.secondStart, secondMemory, fitFor, &givenRatios);
    });
    if (!passes.first) {
        passes.second.reset();
        return passes;
    }
    // Before pass 2 sets its own memory it reads only memory.ratio, so a rerun is needed just when
    // one of its recorded ratios equals that value.
    if (std::find(givenRatios.begin(), givenRatios.end(), memory.ratio) != givenRatios.end())
        passes.second = searchPass(search, search.secondStart, memory, fitFor);
    return passes;
}
}  // namespace core::engine
