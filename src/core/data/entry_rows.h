#pragma once

// The rows of an entry window as plain texts: the tidy that drops incomplete or bad rows, the
// sort by X, deleting a row, and the copies between the cells and the data table. The windows
// read their cells into EntryCells, run these rules and write the cells back.

#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace core::data {

// The cells of an entry grid, row r of each column being row r of the grid. The X/Y grid has no
// Z column (z is empty); the X/Y/Z grid has one of the same length.
struct EntryCells
{
    std::vector<std::string> x;
    std::vector<std::string> y;
    std::vector<std::string> z;

    EntryCells(int rows, bool withZ);
    int rows() const { return static_cast<int>(x.size()); }
    bool hasZ() const { return !z.empty(); }
    void clearRow(int row);
};

// Which cells a row needs to stay in the tidy.
enum class KeepRule
{
    XAndY,   // X and Y; a Z cell travels with its row whatever it holds
    XYAndZ,  // X, Y and Z (the full tidy of the X/Y/Z grid)
};

// Walks the rows in order and moves up every row whose needed cells are all non-empty and pass
// the cell filter; the others are dropped and the rows past the kept ones are cleared. Returns
// the number of rows kept.
int tidyRows(EntryCells &cells, KeepRule rule);

// Sorts rows 0..count-1 by the value of X, ascending, Y travelling with its X, and rewrites every
// cell as generalText of its value. The sort is an iterative quicksort (rows with equal X may
// change their order). A cell whose value cannot be written as a finite number keeps its text.
void sortRows(EntryCells &cells, int count);

// Deletes row `row` by moving up the rows below it, up to the first row whose X or Y cell is
// empty or the end of the data (`count` rows); the last row moved up is cleared, and rows past
// a gap stay where they are. The caller tidies afterwards.
void deleteRow(EntryCells &cells, int row, int count);

// How a cell of blanks counts when the leading filled rows are counted.
enum class Blanks
{
    Fill,   // a cell of blanks counts as filled
    Empty,  // a cell of blanks counts as empty
};

// The number of leading rows whose X cell is filled.
int leadingRows(const EntryCells &cells, Blanks blanks);

// The first row (1-based) among 1..count whose X or Y (or Z when asked) cell fails the strict
// conversion, or 0 when all pass.
int firstBadRow(const EntryCells &cells, int count, bool withZ);

// Clears every cell, then fills rows 0..dataCount-1 of the grid from the table; a row whose X text
// is empty stays empty. Rows past the grid are not shown.
void fillFromTable(EntryCells &cells, const state::DataTable &table);

// Copies rows 0..count-1 of the grid into the table (the Z column too when the grid has one).
// Table entries past `count` are left as they were.
void copyToTable(const EntryCells &cells, int count, state::DataTable &table);

// Whether the value (textValue) of any text of the column is below 0.
bool anyNegative(const std::vector<std::string> &column);

// Clears every cell that fails the cell filter, in the grid and in the same row of the table.
void clearBadCells(EntryCells &cells, state::DataTable &table);

}  // namespace core::data
