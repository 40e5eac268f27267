#include "engine/solver.h"

#include <gtest/gtest.h>

namespace {

// Loads rows (row-major here for reading ease) into the column-major scratch system.
void load(state::AppState &state, std::vector<std::vector<double>> rows, std::vector<double> rhs)
{
    const int size = static_cast<int>(rows.size());
    engine::prepareLinearSystem(state, size);
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c)
            engine::matrixElement(state, size, r, c) = rows[r - 1][c - 1];
        state.solverVector[r] = rhs[r - 1];
    }
}

TEST(LinearSolver, StoresColumnMajorAndSolves)
{
    state::AppState state;
    load(state, {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3});
    EXPECT_EQ(&engine::matrixElement(state, 3, 2, 1), &state.solverMatrix[2]);
    EXPECT_EQ(&engine::matrixElement(state, 3, 1, 2), &state.solverMatrix[4]);
    ASSERT_TRUE(engine::solveLinearSystem(state, 3));
    EXPECT_NEAR(state.solverVector[1], 2.0, 1e-12);
    EXPECT_NEAR(state.solverVector[2], 3.0, 1e-12);
    EXPECT_NEAR(state.solverVector[3], -1.0, 1e-12);
}

TEST(LinearSolver, TheUpperOfEqualPivotCandidatesWins)
{
    // Column 1 holds 2 and -2: the first row stays the pivot row, so row 2 is eliminated with
    // the factor -2 and nothing is exchanged. With the lower row as pivot the last bits differ.
    state::AppState state;
    load(state, {{2, 1}, {-2, 3}}, {3, 1});
    ASSERT_TRUE(engine::solveLinearSystem(state, 2));
    // Row 1 divided by 2: (1, 0.5 | 1.5); row 2: 3 - (-2)(0.5) = 4, 1 - (-2)(1.5) = 4 -> b = 1.
    EXPECT_EQ(state.solverVector[2], 1.0);
    EXPECT_EQ(state.solverVector[1], 1.0);
    EXPECT_EQ(engine::matrixElement(state, 2, 1, 2), 0.5);  // row 1 was not exchanged
}

TEST(LinearSolver, AZeroPivotStopsAndLeavesTheVectorAsEliminationLeftIt)
{
    state::AppState state;
    load(state, {{1, 2}, {2, 4}}, {3, 5});
    EXPECT_FALSE(engine::solveLinearSystem(state, 2));
    // Pivot row 2 (|2| > |1|) exchanged and divided: v = (2.5, 3); row 2 then 3 - 1*2.5 = 0.5.
    EXPECT_EQ(state.solverVector[1], 2.5);
    EXPECT_EQ(state.solverVector[2], 0.5);
}

}  // namespace
