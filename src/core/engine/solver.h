#pragma once

#include "state/app_state.h"

namespace engine {

// Gaussian elimination with partial pivoting on the shared scratch system: the N x N matrix in
// state.solverMatrix, column-major and 1-based (element (r, c) at r + N*(c-1)), the right-hand
// side in state.solverVector (1..N), which holds the solution afterwards (element 1 = a).
//
// Pivot rule: in column j the row of largest absolute value among j..N; a later row wins only
// when strictly greater. A pivot whose absolute value is not above 0 stops the elimination: the
// system is singular, and the vector is left in the state reached (returns false).
bool solveLinearSystem(state::AppState &state, int size);

// Sizes the scratch arrays for a system of `size` equations and clears them.
void prepareLinearSystem(state::AppState &state, int size);

// Element (row, column) of the scratch matrix, 1-based.
double &matrixElement(state::AppState &state, int size, int row, int column);

}  // namespace engine
