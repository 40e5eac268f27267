#pragma once

// The inner work of the rational power search: one exponent b and several values of a at once.
// Each lane does exactly the arithmetic of a single evaluation, in row order, so a lane's result
// is the same to the last bit as an evaluation on its own; side by side the lanes keep the
// dividers and adders of the processor busy where one evaluation would wait on its own sums.

#include <cstddef>
#include <vector>

namespace core::engine {

inline constexpr int kLanes = 8;

// The rows and what every evaluation reuses.
struct RationalRows
{
    std::size_t count = 0;
    std::vector<double> x, y;
    std::vector<double> u;   // 1/x
    std::vector<double> u2;  // u*u
    std::vector<double> xx;  // x*x
    double sumU2 = 0.0, sumU3 = 0.0, sumU4 = 0.0;
    double det = 0.0;  // D = U4*U2 - U3^2
};

struct LaneResults
{
    double c[kLanes];
    double d[kLanes];
    double error[kLanes];
    bool finite[kLanes];  // every number of the evaluation was finite
};

// For each lane k with xb[i] = x_i^b:
//   z = a_k x^b / y, P1 = sum (z-1) u, P2 = sum (z-1) u^2,
//   c = (U4 P1 - U3 P2) / D, d = (U2 P2 - U3 P1) / D   (least squares of z-1 = c u + d u^2),
//   Ycal = a_k x^b / (1 + c/x + d/x^2), error = sum |(y - Ycal)/y|.
// finite is false when c, d, a denominator, a Ycal or a term is not finite (an infinite
// denominator would pass as Ycal = 0 and a term of 1, so it is checked on its own).
void evaluateLanes(const RationalRows &rows, const double *xb, const double *a, LaneResults &out);

}  // namespace core::engine
