#pragma once

// Which rows of the 100-row X/Y entry grid are in view, and where their cells stand. The grid
// shows three columns of ten rows; `entryPage` (0..9) moves the view by ten rows, and the rows
// wrap round after row 100.

#include <string>

namespace core::data {

inline constexpr int kEntryPages = 10;
inline constexpr int kColumnsInView = 3;
inline constexpr int kRowsPerColumn = 10;

// The first (0-based) row shown in column 1, 2 or 3 on the page.
int firstRowOfColumn(int page, int column);

// "→" and "←": the page after and before, wrapping 9 -> 0 and 0 -> 9.
int nextPage(int page);
int previousPage(int page);

// A cell's place in twips.
struct CellPlace
{
    int left = 0;
    int top = 0;
    bool operator==(const CellPlace &) const = default;
};

// Where the X and Y cells of `row` stand on the page; rows out of view stand in the parking
// place below the window's visible area.
CellPlace xCellPlace(int page, int row);
CellPlace yCellPlace(int page, int row);

// The range box of a column: first and last row, 1-based, joined by "～" ("11～20").
std::string rangeText(int page, int column);

// The first row in view, 1-based, as "開始配列" shows it.
std::string firstRowText(int page);

// Whether the row after `row` lies past the last column in view, so that moving on to it must
// first turn the page.
bool nextRowOutOfView(int page, int row);

}  // namespace core::data
