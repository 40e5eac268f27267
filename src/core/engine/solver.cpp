/*
 * Solves the fits' linear systems in place by Gaussian elimination with partial pivoting, leaving
 * the solution in the right-hand side.
 */
#include "core/engine/solver.h"

#include <cmath>
#include <utility>

namespace core::engine {

// Both arrays get one spare element so that 1-based indexes fit: the largest matrix index is N +
// N·(N-1) = N², and the vector's is N.
LinearSystem::LinearSystem(int equations)
    : size(equations), matrix(static_cast<std::size_t>(equations) * equations + 1, 0.0),
      vector(static_cast<std::size_t>(equations) + 1, 0.0)
{}

bool solveLinearSystem(LinearSystem &system)
{
    const int size = system.size;
    auto m = [&](int row, int column) -> double & { return system.at(row, column); };
    auto v = [&](int row) -> double & { return system.rhs(row); };

    for (int j = 1; j <= size; ++j) {
        int pivotRow = j;
        for (int i = j + 1; i <= size; ++i) {
            if (std::fabs(m(i, j)) > std::fabs(m(pivotRow, j)))
                pivotRow = i;
        }
        if (!(std::fabs(m(pivotRow, j)) > 0.0))
            return false;

        const double pivot = m(pivotRow, j);
        // Only columns j..N are swapped and scaled. Column j of the rows below keeps its value and
        // serves as the elimination factor in the loop that follows.
        for (int k = j; k <= size; ++k) {
            std::swap(m(pivotRow, k), m(j, k));
            m(j, k) = m(j, k) / pivot;
        }
        std::swap(v(pivotRow), v(j));
        v(j) = v(j) / pivot;

        for (int i = j + 1; i <= size; ++i) {
            for (int k = j + 1; k <= size; ++k)
                m(i, k) = m(i, k) - m(i, j) * m(j, k);
            v(i) = v(i) - m(i, j) * v(j);
        }
    }

    // Back substitution starts at N - 1 because row N, with its unit diagonal, is already solved.
    for (int i = size - 1; i >= 1; --i) {
        for (int k = i + 1; k <= size; ++k)
            v(i) = v(i) - m(i, k) * v(k);
    }
    return true;
}

}  // namespace core::engine
