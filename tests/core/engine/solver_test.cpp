#include "core/engine/solver.h"

#include <gtest/gtest.h>

namespace {

// Loads rows (row-major here for reading ease) into the column-major system.
core::engine::LinearSystem load(std::vector<std::vector<double>> rows, std::vector<double> rhs)
{
    const int size = static_cast<int>(rows.size());
    core::engine::LinearSystem system(size);
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c)
            system.at(r, c) = rows[r - 1][c - 1];
        system.rhs(r) = rhs[r - 1];
    }
    return system;
}

TEST(LinearSolver, StoresColumnMajorAndSolves)
{
    core::engine::LinearSystem system = load({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3});
    EXPECT_EQ(&system.at(2, 1), &system.matrix[2]);
    EXPECT_EQ(&system.at(1, 2), &system.matrix[4]);
    ASSERT_TRUE(core::engine::solveLinearSystem(system));
    EXPECT_NEAR(system.vector[1], 2.0, 1e-12);
    EXPECT_NEAR(system.vector[2], 3.0, 1e-12);
    EXPECT_NEAR(system.vector[3], -1.0, 1e-12);
}

TEST(LinearSolver, TheUpperOfEqualPivotCandidatesWins)
{
    // Column 1 holds 2 and -2: the first row stays the pivot row, so row 2 is eliminated with
    // the factor -2 and nothing is exchanged. With the lower row as pivot the last bits differ.
    core::engine::LinearSystem system = load({{2, 1}, {-2, 3}}, {3, 1});
    ASSERT_TRUE(core::engine::solveLinearSystem(system));
    // Row 1 divided by 2: (1, 0.5 | 1.5); row 2: 3 - (-2)(0.5) = 4, 1 - (-2)(1.5) = 4 -> b = 1.
    EXPECT_EQ(system.vector[2], 1.0);
    EXPECT_EQ(system.vector[1], 1.0);
    EXPECT_EQ(system.at(1, 2), 0.5);  // row 1 was not exchanged
}

TEST(LinearSolver, AZeroPivotStopsAndLeavesTheVectorAsEliminationLeftIt)
{
    core::engine::LinearSystem system = load({{1, 2}, {2, 4}}, {3, 5});
    EXPECT_FALSE(core::engine::solveLinearSystem(system));
    // Pivot row 2 (|2| > |1|) exchanged and divided: v = (2.5, 3); row 2 then 3 - 1*2.5 = 0.5.
    EXPECT_EQ(system.vector[1], 2.5);
    EXPECT_EQ(system.vector[2], 0.5);
}

}  // namespace
