#include "core/engine/summary.h"

#include "core/engine/calculation.h"
#include "core/engine/fit_block.h"
#include "core/engine/report.h"

#include <gtest/gtest.h>

namespace {

TEST(Grade, FollowsTheLogarithmicScaleBetweenItsLimits)
{
    struct Case
    {
        double dev2;
        const char *grade;
    };
    // The grade is 0 from 0.32 upward and also at 0.3199. It is 100 at 1e-4, below it, and at 0.
    // Just above 1e-4 it already drops to 99, and 0.01 gives 43.
    for (const Case &c : {Case{0.5, "  0"}, Case{0.32, "  0"}, Case{0.3199, "  0"},
                          Case{1e-5, "100"}, Case{1e-4, "100"}, Case{1.0001e-4, " 99"},
                          Case{0.01, " 43"}, Case{0.0, "100"}, Case{1e10, "  0"}}) {
        EXPECT_EQ(core::engine::gradeText(c.dev2), c.grade) << c.dev2;
    }
}

class Summary : public testing::Test
{
protected:
    void SetUp() override
    {
        core::engine::resetListing(m_state);
        // The separator frames both tables: two of the eight frame lines are this text.
        m_state.listing.separatorLine = std::string(91, '-');
    }
    void slot(int equationNo, double dev2, double maxRel, const char *text)
    {
        core::engine::appendFitSlot(m_state, equationNo, {}, text, dev2, maxRel);
    }
    std::vector<std::string> summaryLines()
    {
        core::engine::writeSummary(m_state, m_silent);
        return core::engine::reportRange(m_state, 1, m_state.listing.reportLineTotal);
    }

    core::state::AppState m_state;
    core::engine::CalculationObserver m_silent;
};

TEST_F(Summary, WithNoSlotWritesOnlyItsFrame)
{
    const std::vector<std::string> expected{
        "\f",
        std::string(91, '-'),
        " ",
        "    Eq No.   Gr     相対誤差(DEV2)  ＭＡＸ誤差      Ｅｑｕａｔｉｏｎ",
        " ",
        std::string(91, '-'),
        "    No    相対誤差(DEV2)            回帰方程式",
        " "};
    EXPECT_EQ(summaryLines(), expected);
    EXPECT_EQ(m_state.listing.summaryStartLine, 3);
    EXPECT_EQ(m_state.listing.reportLineTotal, 8);
}

TEST_F(Summary, StarsTheFirstOfEqualSmallestDev2AndGradesEverySlot)
{
    slot(1, 0.01, 0.02, "Ｙ＝  2.00000E+00 Ｘ +  1.00000E+00");
    slot(7, 0.001, 0.5, "Ln(Ｙ)＝ x");
    slot(13, 0.001, 0.25, "Ｙ＝ y");
    const std::vector<std::string> lines = summaryLines();
    EXPECT_EQ(lines[4], "       1  <  43 >     1.00000E-02   2.00000E-02  Y = aX + b");
    EXPECT_EQ(lines[5], "  ☆   7  <  71 >     1.00000E-03   5.00000E-01  Ln(Y) = aX + b");
    EXPECT_EQ(lines[6], "      13  <  71 >     1.00000E-03   2.50000E-01  Y = a(1/X) + b");
    EXPECT_EQ(lines[10], "     1     1.00000E-02  Ｙ＝  2.00000E+00 Ｘ +  1.00000E+00");
    // Equations 7 and 13 share the smallest DEV2 of 0.001, and only the first, 7, is starred in
    // both tables.
    EXPECT_EQ(lines[11], " ☆  7     1.00000E-03  Ln(Ｙ)＝ x");
    EXPECT_EQ(lines[12], "    13     1.00000E-03  Ｙ＝ y");
    // Index 2 holds 71, the grade of the second slot, equation 7.
    EXPECT_EQ(m_state.fits.fitGradeText[2], " 71");
}

TEST_F(Summary, NeverStarsADev2OfOneE10AndGradesXyzByEquationNumber)
{
    m_state.data.xyzMode = 1;
    slot(50, 1e10, 1.0, "t");
    const std::vector<std::string> lines = summaryLines();
    // A DEV2 of 1e10 is never starred, even as the only slot, so the star columns stay blank.
    EXPECT_EQ(lines[4].substr(0, 5), "     ");
    // In xyz mode the grade is stored under equation number 50 rather than under a slot position.
    EXPECT_EQ(m_state.fits.fitGradeText[50], "  0");
}

}  // namespace
