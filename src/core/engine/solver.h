#pragma once

#include <vector>

namespace core::engine {

// A system of `size` linear equations as the fits set it up: the matrix column-major and 1-based
// (element (r, c) at r + N*(c-1)), the right-hand side 1..N, which holds the solution after
// solving (element 1 = a). Element 0 of both arrays is unused, so indexes read as written.
struct LinearSystem
{
    explicit LinearSystem(int equations);

    double &at(int row, int column)
    {
        return matrix[static_cast<std::size_t>(row + size * (column - 1))];
    }
    double &rhs(int row) { return vector[static_cast<std::size_t>(row)]; }

    int size;
    std::vector<double> matrix;
    std::vector<double> vector;
};

// Gaussian elimination with partial pivoting.
//
// Pivot rule: in column j the row of largest absolute value among j..N; a later row wins only
// when strictly greater. A pivot whose absolute value is not above 0 stops the elimination: the
// system is singular, and the vector is left in the state reached (returns false).
bool solveLinearSystem(LinearSystem &system);

}  // namespace core::engine
