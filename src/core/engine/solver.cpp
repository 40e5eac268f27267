#include "engine/solver.h"

#include <cmath>
#include <utility>

namespace engine {

void prepareLinearSystem(state::AppState &state, int size)
{
    state.solverMatrix.assign(static_cast<std::size_t>(size) * size + 1, 0.0);
    state.solverVector.assign(static_cast<std::size_t>(size) + 1, 0.0);
}

double &matrixElement(state::AppState &state, int size, int row, int column)
{
    return state.solverMatrix[static_cast<std::size_t>(row + size * (column - 1))];
}

bool solveLinearSystem(state::AppState &state, int size)
{
    auto m = [&](int row, int column) -> double & {
        return matrixElement(state, size, row, column);
    };
    std::vector<double> &v = state.solverVector;

    for (int j = 1; j <= size; ++j) {
        int pivotRow = j;
        for (int i = j + 1; i <= size; ++i) {
            if (std::fabs(m(i, j)) > std::fabs(m(pivotRow, j)))
                pivotRow = i;
        }
        if (!(std::fabs(m(pivotRow, j)) > 0.0))
            return false;

        const double pivot = m(pivotRow, j);
        for (int k = j; k <= size; ++k) {
            std::swap(m(pivotRow, k), m(j, k));
            m(j, k) = m(j, k) / pivot;
        }
        std::swap(v[static_cast<std::size_t>(pivotRow)], v[static_cast<std::size_t>(j)]);
        v[static_cast<std::size_t>(j)] = v[static_cast<std::size_t>(j)] / pivot;

        for (int i = j + 1; i <= size; ++i) {
            for (int k = j + 1; k <= size; ++k)
                m(i, k) = m(i, k) - m(i, j) * m(j, k);
            v[static_cast<std::size_t>(i)] =
                v[static_cast<std::size_t>(i)] - m(i, j) * v[static_cast<std::size_t>(j)];
        }
    }

    for (int i = size - 1; i >= 1; --i) {
        for (int k = i + 1; k <= size; ++k)
            v[static_cast<std::size_t>(i)] =
                v[static_cast<std::size_t>(i)] - m(i, k) * v[static_cast<std::size_t>(k)];
    }
    return true;
}

}  // namespace engine
