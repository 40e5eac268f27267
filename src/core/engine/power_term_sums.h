#pragma once

// The pass over the rows that each step of equation 39's exponent search makes: with g = x^e and
// L = Ln x, the sums of its normal equations and of its ratio R for one exponent e. The powers
// are shared with a helper on long tables (row_sharing); the sums are taken on the calling
// thread in row order, a block of rows at a time whose terms are formed side by side, so every
// sum is the one a plain row-by-row loop makes.

#include "core/engine/row_sharing.h"

#include <cstddef>
#include <vector>

namespace core::engine {

// The rows, 0-based: x, L = Ln x and the fitted value w = Ln y.
struct PowerTermRows
{
    const double *x = nullptr;
    const double *lnX = nullptr;
    const double *w = nullptr;
    std::size_t count = 0;
};

struct PowerTermSums
{
    double g = 0.0;       // Σg
    double gInv = 0.0;    // Σg/x
    double lnG = 0.0;     // ΣL·g
    double g2 = 0.0;      // Σg·g
    double wG = 0.0;      // Σw·g
    double wGLn = 0.0;    // Σ(w·g)·L
    double gLnInv = 0.0;  // Σ(g·L)/x
    double gLn2 = 0.0;    // Σg·(L·L)
    double g2Ln = 0.0;    // Σ(g·g)·L
};

// `powers` is scratch room for x^e of every row, kept by the caller between steps.
PowerTermSums powerTermSums(const PowerTermRows &rows, double e, RowSharing &sharing,
                            std::vector<double> &powers);

}  // namespace core::engine
