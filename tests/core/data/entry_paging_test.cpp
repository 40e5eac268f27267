/*
 * Checks the entry grid's paging and layout: ten pages of three ten-row columns over 100 rows,
 * wrapping from row 100 back to row 1; where each X and Y cell stands or parks; and when the wide
 * layout or two-line names are chosen.
 */
#include "core/data/entry_layout.h"
#include "core/data/entry_paging.h"

#include <gtest/gtest.h>

namespace {

using namespace core::data;

TEST(EntryPaging, ColumnsShowTenRowsEachAndWrapAfterRowHundred)
{
    struct Case
    {
        int page;
        std::array<const char *, 3> ranges;
        const char *firstRow;
    };
    // Page p starts at row 10p + 1, and page 8's third column wraps round to rows 1 to 10.
    const Case cases[] = {
        {0, {"1～10", "11～20", "21～30"}, "1"},
        {7, {"71～80", "81～90", "91～100"}, "71"},
        {8, {"81～90", "91～100", "1～10"}, "81"},
        {9, {"91～100", "1～10", "11～20"}, "91"},
    };
    for (const Case &c : cases) {
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(rangeText(c.page, column), c.ranges[static_cast<std::size_t>(column - 1)])
                << "page " << c.page << " column " << column;
        EXPECT_EQ(firstRowText(c.page), c.firstRow);
    }
}

TEST(EntryPaging, PagesWrapBothWays)
{
    EXPECT_EQ(nextPage(9), 0);
    EXPECT_EQ(previousPage(0), 9);
    EXPECT_EQ(nextPage(3), 4);
    EXPECT_EQ(previousPage(3), 2);
}

TEST(EntryPaging, CellsStandInTheirColumnOrParkBelowTheWindow)
{
    struct Case
    {
        int page;
        int row;
        CellPlace x;
        CellPlace y;
    };
    // Rows count from 0. X cells stand at 240, 3765 and 7290, 3525 apart, and rows go down 480 at
    // a time from 1080, so a column's sixth row is at 1080 + 5 × 480 = 3480. Rows that are not in
    // view all park at one place.
    const Case cases[] = {
        {0, 0, {240, 1080}, {1800, 1080}},   {0, 9, {240, 5400}, {1800, 5400}},
        {0, 10, {3765, 1080}, {5325, 1080}}, {0, 29, {7290, 5400}, {8850, 5400}},
        {0, 30, {2385, 7380}, {3615, 7380}},  // out of view
        {8, 5, {7290, 3480}, {8850, 3480}},   // row 6 in the third column of page 8
        {8, 79, {2385, 7380}, {3615, 7380}}, {9, 95, {240, 3480}, {1800, 3480}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(xCellPlace(c.page, c.row), c.x) << "page " << c.page << " row " << c.row;
        EXPECT_EQ(yCellPlace(c.page, c.row), c.y) << "page " << c.page << " row " << c.row;
    }
}

TEST(EntryPaging, TheRowAfterTheLastColumnTurnsThePage)
{
    EXPECT_FALSE(nextRowOutOfView(0, 28));
    // Page 0 shows rows 0 to 29, so after row 29 the next row is out of view; page 3 shows rows 30
    // to 59.
    EXPECT_TRUE(nextRowOutOfView(0, 29));
    EXPECT_FALSE(nextRowOutOfView(3, 58));
    EXPECT_TRUE(nextRowOutOfView(3, 59));
}

TEST(EntryLayout, NarrowOnlyWhileTheRowsFitAndTheSettingAllows)
{
    // The narrow layout needs at most 20 rows and setting 1; setting -1 gives wide even for 5
    // rows.
    EXPECT_EQ(xyLayoutOnActivate(20, 1), EntryLayout::Narrow);
    EXPECT_EQ(xyLayoutOnActivate(21, 1), EntryLayout::Wide);
    EXPECT_EQ(xyLayoutOnActivate(5, -1), EntryLayout::Wide);
    EXPECT_EQ(xyzLayoutOnActivate(20), EntryLayout::Narrow);
    EXPECT_EQ(xyzLayoutOnActivate(21), EntryLayout::Wide);
    EXPECT_EQ(switchedLayoutSetting(1), -1);
    EXPECT_EQ(switchedLayoutSetting(-1), 1);
    EXPECT_EQ(switchedLayoutSetting(0), -1);  // an unset layout counts as narrow
    EXPECT_FALSE(rowNeedsWideLayout(18));
    EXPECT_TRUE(rowNeedsWideLayout(19));
}

TEST(EntryLayout, TwoLineNamesCountCharactersNotBytes)
{
    // 15 + 8 = 23 characters fit in 30; 28 + 8 = 36 do not.
    EXPECT_FALSE(needsTwoLineNames("/home/user/data", "run1.txt", 30));
    EXPECT_TRUE(needsTwoLineNames("/home/user/measurements/2024", "run1.txt", 30));
    // Ten Japanese characters and twenty ASCII ones: 30 characters, not longer than 30.
    EXPECT_FALSE(needsTwoLineNames("/home/user/abcdefghi", "測定データ一覧です.", 30));
    EXPECT_TRUE(needsTwoLineNames("/home/user/abcdefghi", "測定データ一覧です.", 28));
}

}  // namespace
