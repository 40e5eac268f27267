#pragma once

#include "core/state/app_state.h"

#include <optional>
#include <string>
#include <vector>

namespace core::engine {

// Why a catalogue equation has no block in the report.
enum class LeftOutReason
{
    NotInChosenGroups,    // its group switch is off
    XNotPositive,         // a logarithm of X is needed and some X <= 0
    YNotPositive,         // a logarithm of Y is needed and some Y <= 0
    XZero,                // a reciprocal of X is needed and some X = 0
    YZero,                // a reciprocal of Y (or Ln Y of the hyperbolic fits) and some Y = 0
    XNegative,            // the power of X is not defined for some X < 0
    YNegative,            // the logarithmic form needs Y >= 0 and some Y < 0
    XBelowHalf,           // the hyperbolic fits need every X >= 0.5
    ZNotPositive,         // the X-Y-Z fit needs every Z > 0
    TooFewRows,           // no rows, or too few for the equation
    SingularSystem,       // the normal equations were singular and gave no finite numbers
    SearchWithoutResult,  // the search for a power or shift ended without a result
    EvaluationOverflow,   // an evaluation of the equation overflowed
    TestRejected,         // a written test of the fit rejected it (named in `test`)
    NotFinite,            // a number of its block came out not finite
    NotRun,               // the command that started the calculation does not run it
};

struct LeftOutEquation
{
    int equationNo = 0;
    LeftOutReason reason = LeftOutReason::NotRun;
    std::string test;  // the test that rejected it, as a formula ("Ln(b) >= 700")
};

// Records that a fit procedure left an equation out, and why. The last note of an equation wins.
void noteLeftOut(state::AppState &state, int equationNo, LeftOutReason reason,
                 std::string test = {});

// Every catalogue equation of the state's mode (1..40 for X-Y data, 50 for X-Y-Z data) that has
// no fit slot, in catalogue order, with its reason.
std::vector<LeftOutEquation> leftOutEquations(const state::AppState &state);

// The reason of one equation; empty when it has a slot or is not in the catalogue.
std::optional<LeftOutEquation> leftOutEquation(const state::AppState &state, int equationNo);

// The reason's code as the JSON writes it ("x_not_positive") and its plain Japanese text for
// the windows and messages.
const char *leftOutReasonCode(LeftOutReason reason);
std::string leftOutText(const LeftOutEquation &equation);

}  // namespace core::engine
