/*
 * Maps the X/Y grid's page number to the rows in view and to the places of their cells. slotOf
 * finds where a row falls counting from the page's first row, wrapping round the grid. The cell
 * functions turn that slot into twips, or into the parking place when the row is out of view. The
 * range texts, the first-row text and nextRowOutOfView all rest on firstRowOfColumn.
 */
#include "core/data/entry_paging.h"

namespace core::data {

namespace {

// 10 pages of 10 rows: the grid's 100 rows.
constexpr int kGridRows = kEntryPages * kRowsPerColumn;
constexpr int kColumnPitch = 3525;  // twips from one column to the next
constexpr int kRowPitch = 480;
constexpr int kFirstTop = 1080;
constexpr int kParkedTop = 7380;
constexpr int kParkedXLeft = 2385;
constexpr int kParkedYLeft = 3615;

// The column (1..3) and line (0..9) in which the row stands on the page; column 0 when the row
// is out of view.
struct Slot
{
    int column = 0;
    int line = 0;
};

Slot slotOf(int page, int row)
{
    const int offset = ((row - firstRowOfColumn(page, 1)) % kGridRows + kGridRows) % kGridRows;
    if (offset >= kColumnsInView * kRowsPerColumn)
        return {};
    return {offset / kRowsPerColumn + 1, offset % kRowsPerColumn};
}

}  // namespace

int firstRowOfColumn(int page, int column)
{
    // Wraps round the grid: page 9, column 3 gives (90 + 20) % 100 = 10.
    return (kRowsPerColumn * page + kRowsPerColumn * (column - 1)) % kGridRows;
}

int nextPage(int page)
{
    return page >= kEntryPages - 1 ? 0 : page + 1;
}

int previousPage(int page)
{
    return page <= 0 ? kEntryPages - 1 : page - 1;
}

CellPlace xCellPlace(int page, int row)
{
    const Slot slot = slotOf(page, row);
    if (slot.column == 0)
        return {kParkedXLeft, kParkedTop};
    return {kColumnPitch * slot.column - 3285, kRowPitch * slot.line + kFirstTop};
}

CellPlace yCellPlace(int page, int row)
{
    const Slot slot = slotOf(page, row);
    if (slot.column == 0)
        return {kParkedYLeft, kParkedTop};
    return {kColumnPitch * slot.column - 1725, kRowPitch * slot.line + kFirstTop};
}

std::string rangeText(int page, int column)
{
    const int first = firstRowOfColumn(page, column);
    // On page 9, column 2 starts at row 0, so its text is "1～10".
    return std::to_string(first + 1) + "～" + std::to_string(first + kRowsPerColumn);
}

std::string firstRowText(int page)
{
    return std::to_string(firstRowOfColumn(page, 1) + 1);
}

bool nextRowOutOfView(int page, int row)
{
    // On page 0 the last column starts at row 20, so row 29 (the 30th) returns true.
    return row + 1 >= firstRowOfColumn(page, kColumnsInView) + kRowsPerColumn;
}

}  // namespace core::data
