#pragma once

// The pass over the rows that each step of the pole-shift search of equations 30 to 32 makes:
// with u = 1/(x + c), the sums of the least-squares fit for one shift c. The rows go a block at
// a time: the block's terms are formed side by side, then added to the sums row by row, so that
// every sum is the one a plain row-by-row loop makes.

#include <cstddef>

namespace core::engine {

// The rows, 0-based: x, the fitted value w (Y or Ln Y) and, for equation 32 only, Ln x.
struct ShiftRows
{
    const double *x = nullptr;
    const double *w = nullptr;
    const double *lnX = nullptr;
    std::size_t count = 0;
};

struct ShiftSums
{
    double u = 0.0;      // Σu
    double u2 = 0.0;     // Σu·u
    double u3 = 0.0;     // Σ(u·u)·u
    double w = 0.0;      // Σw (line only)
    double uW = 0.0;     // Σu·w
    double u2W = 0.0;    // Σ(u·u)·w
    double xU = 0.0;     // Σx·u (extended only)
    double lnXU = 0.0;   // ΣLn x·u (extended only)
    double xU2 = 0.0;    // Σ(x·u)·u (extended only)
    double lnXU2 = 0.0;  // Σ(Ln x·u)·u (extended only)
};

// The sums of the straight line w = a + b·u (30, 31).
ShiftSums lineShiftSums(const ShiftRows &rows, double c);
// The sums of w = a + b·u + d·x + e·Ln x (32).
ShiftSums extendedShiftSums(const ShiftRows &rows, double c);

}  // namespace core::engine
