/*
 * Edits the entry windows' cell texts, held in EntryCells. Tidying packs the kept rows to the top,
 * sorting orders rows by their X value, and deleting shifts the following rows up. The other
 * functions count the leading rows, find the first row that fails conversion, and copy cells to
 * and from a DataTable's text columns. Rows are 0-based in EntryCells, while the sort works on a
 * 1-based copy.
 */
#include "core/data/entry_rows.h"

#include "core/data/number_text.h"
#include "core/data/shortest_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace core::data {

namespace {

std::size_t at(int row)
{
    return static_cast<std::size_t>(row);
}

// A cell is kept only when it is non-empty and also passes the cell filter.
bool isKeptCell(const std::string &text)
{
    return !text.empty() && passesCellFilter(text);
}

bool isBlank(std::string_view text)
{
    return trimBlanks(text).empty();
}

// One row of the sort: the values it sorts by and the texts it falls back on.
struct SortRow
{
    double x = 0.0;
    double y = 0.0;
    std::string xText;
    std::string yText;
};

// (low + high) / 2 rounded to the nearest integer, a half going to the even neighbour.
int middleOf(int low, int high)
{
    // (1, 4): the sum 5 gives below = 2, which is even, so 2. (1, 6): the sum 7 gives below = 3,
    // which is odd, so 4.
    const int sum = low + high;
    if (sum % 2 == 0)
        return sum / 2;
    const int below = (sum - 1) / 2;
    return below % 2 == 0 ? below : below + 1;
}

// The quicksort over rows[1..count] (element 0 unused), kept iterative with an explicit stack of
// (low, high) ranges; the larger part is pushed and the smaller one worked on at once.
void quicksort(std::vector<SortRow> &rows, int count)
{
    std::vector<std::pair<int, int>> stack{{1, count}};
    while (!stack.empty()) {
        auto [low, high] = stack.back();
        stack.pop_back();
        while (low < high) {
            // Rows are ordered by their X value alone; the Y values only travel with their rows.
            const double pivot = rows[at(middleOf(low, high))].x;
            int i = low;
            int j = high;
            do {
                // The pivot's own row stops these scans, so on the first pass they stay inside
                // low..high.
                while (rows[at(i)].x < pivot)
                    ++i;
                while (pivot < rows[at(j)].x)
                    --j;
                if (i <= j) {
                    std::swap(rows[at(i)], rows[at(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            // high - i and j - low measure the right and left parts; on a tie the right part is
            // the one pushed.
            if (high - i >= j - low) {
                if (i < high)
                    stack.emplace_back(i, high);
                high = j;
            } else {
                if (low < j)
                    stack.emplace_back(low, j);
                low = i;
            }
        }
    }
}

std::string textAfterSort(double value, const std::string &original)
{
    // A finite value is written back in generalText's form, so sorting may change a cell's text;
    // any other value keeps the text as it was.
    return std::isfinite(value) ? generalText(value) : original;
}

}  // namespace

// Without Z the z column holds no cells.
EntryCells::EntryCells(int rows, bool withZ) : x(at(rows)), y(at(rows)), z(withZ ? at(rows) : 0) {}

void EntryCells::clearRow(int row)
{
    x[at(row)].clear();
    y[at(row)].clear();
    if (hasZ())
        z[at(row)].clear();
}

int tidyRows(EntryCells &cells, KeepRule rule)
{
    // The packing keeps order: kept rows 0 and 2 move to 0 and 1, rows from 2 on are cleared, and
    // 2 is returned.
    int kept = 0;
    for (int row = 0; row < cells.rows(); ++row) {
        const bool stays = isKeptCell(cells.x[at(row)]) && isKeptCell(cells.y[at(row)]) &&
                           (rule == KeepRule::XAndY || isKeptCell(cells.z[at(row)]));
        if (!stays)
            continue;
        // A row already in its place is not moved onto itself.
        if (kept != row) {
            cells.x[at(kept)] = std::move(cells.x[at(row)]);
            cells.y[at(kept)] = std::move(cells.y[at(row)]);
            if (cells.hasZ())
                cells.z[at(kept)] = std::move(cells.z[at(row)]);
        }
        ++kept;
    }
    for (int row = kept; row < cells.rows(); ++row)
        cells.clearRow(row);
    return kept;
}

void sortRows(EntryCells &cells, int count)
{
    // Element 0 is unused and cells are read up to row count - 1, so count must not exceed
    // cells.rows(); a count of 0 sorts nothing.
    std::vector<SortRow> rows(at(count) + 1);
    for (int i = 1; i <= count; ++i) {
        SortRow &row = rows[at(i)];
        row.xText = cells.x[at(i - 1)];
        row.yText = cells.y[at(i - 1)];
        row.x = textValue(row.xText);
        row.y = textValue(row.yText);
    }
    quicksort(rows, count);
    for (int i = 1; i <= count; ++i) {
        const SortRow &row = rows[at(i)];
        // The sort is not stable: rows with equal X values may come back in a different order.
        cells.x[at(i - 1)] = textAfterSort(row.x, row.xText);
        cells.y[at(i - 1)] = textAfterSort(row.y, row.yText);
    }
}

void deleteRow(EntryCells &cells, int row, int count)
{
    const int last = cells.rows() - 1;
    // A row outside the cells is ignored.
    if (row < 0 || row > last)
        return;
    int i = row;
    // The shift stops below the first row with an empty X or Y. With rows 0..3 filled and count 4,
    // deleting row 1 copies rows 2 and 3 up, stops at the empty row 4 and clears row 3.
    while (i <= count && i < last) {
        if (cells.x[at(i + 1)].empty() || cells.y[at(i + 1)].empty())
            break;
        cells.x[at(i)] = cells.x[at(i + 1)];
        cells.y[at(i)] = cells.y[at(i + 1)];
        if (cells.hasZ())
            cells.z[at(i)] = cells.z[at(i + 1)];
        ++i;
    }
    // Row i is now the deleted row itself or a copy of the row above it. Rows past the first gap
    // did not move and keep their cells: deleting one row never takes others with it.
    cells.clearRow(i);
}

int leadingRows(const EntryCells &cells, Blanks blanks)
{
    int count = 0;
    while (count < cells.rows()) {
        const std::string &text = cells.x[at(count)];
        // Only Blanks::Empty also stops at a text of blanks alone; otherwise a cell of blanks
        // still counts as a row.
        if (text.empty() || (blanks == Blanks::Empty && isBlank(text)))
            break;
        ++count;
    }
    return count;
}

int firstBadRow(const EntryCells &cells, int count, bool withZ)
{
    // The result is 1-based, and 0 means every row converts. Z is checked only when withZ is set
    // and the cells hold Z.
    for (int row = 0; row < count && row < cells.rows(); ++row) {
        if (!convertsToSingle(cells.x[at(row)]) || !convertsToSingle(cells.y[at(row)]) ||
            (withZ && cells.hasZ() && !convertsToSingle(cells.z[at(row)])))
            return row + 1;
    }
    return 0;
}

void fillFromTable(EntryCells &cells, const state::DataTable &table)
{
    // Everything is cleared first, so rows past those copied from the table end up empty.
    for (int row = 0; row < cells.rows(); ++row)
        cells.clearRow(row);
    // yText and, with Z, zText are read at the same rows, so they must be at least as long as the
    // rows taken.
    const int rows =
        std::min({table.dataCount, cells.rows(), static_cast<int>(table.xText.size())});
    for (int row = 0; row < rows; ++row) {
        // A row with an empty X stays empty, while the rows after it are still copied.
        if (table.xText[at(row)].empty())
            continue;
        cells.x[at(row)] = table.xText[at(row)];
        cells.y[at(row)] = table.yText[at(row)];
        if (cells.hasZ())
            cells.z[at(row)] = table.zText[at(row)];
    }
}

void copyToTable(const EntryCells &cells, int count, state::DataTable &table)
{
    const std::size_t needed = at(count);
    // Columns only grow to count, never shrink; texts past count are left as they were.
    for (auto *column : {&table.xText, &table.yText, &table.zText}) {
        if (column->size() < needed)
            column->resize(needed);
    }
    for (int row = 0; row < count && row < cells.rows(); ++row) {
        table.xText[at(row)] = cells.x[at(row)];
        table.yText[at(row)] = cells.y[at(row)];
        if (cells.hasZ())
            table.zText[at(row)] = cells.z[at(row)];
    }
}

bool anyNegative(const std::vector<std::string> &column)
{
    return std::any_of(column.begin(), column.end(),
                       [](const std::string &text) { return textValue(text) < 0; });
}

void clearBadCells(EntryCells &cells, state::DataTable &table)
{
    // A failing cell is cleared both in the cells and in the table's column, where that column
    // reaches the row.
    const auto clearIfBad = [](std::string &cell, std::vector<std::string> &column, int row) {
        if (passesCellFilter(cell))
            return;
        cell.clear();
        if (at(row) < column.size())
            column[at(row)].clear();
    };
    for (int row = 0; row < cells.rows(); ++row) {
        clearIfBad(cells.x[at(row)], table.xText, row);
        clearIfBad(cells.y[at(row)], table.yText, row);
        if (cells.hasZ())
            clearIfBad(cells.z[at(row)], table.zText, row);
    }
}

}  // namespace core::data
