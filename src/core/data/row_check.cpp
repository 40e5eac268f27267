/*
 * Checks rows in order: X, then Y, then Z when withZ is set. Returns the 1-based number of the
 * first row holding a text the strict conversion refuses, so 0 is free to mean that every row
 * passed.
 */
#include "core/data/row_check.h"

#include "core/data/number_text.h"

namespace core::data {

long long firstBadRow(const state::DataTable &table, bool withZ)
{
    for (int i = 0; i < table.dataCount; ++i) {
        // The table's three columns must hold at least dataCount texts.
        const auto row = static_cast<std::size_t>(i);
        if (!convertsToSingle(table.xText[row]) || !convertsToSingle(table.yText[row]) ||
            (withZ && !convertsToSingle(table.zText[row])))
            return i + 1;
    }
    return 0;
}

long long firstBadRow(const std::vector<DataRow> &rows, bool withZ)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DataRow &row = rows[i];
        if (!convertsToSingle(row.x) || !convertsToSingle(row.y) ||
            (withZ && !convertsToSingle(row.z)))
            return static_cast<long long>(i) + 1;
    }
    return 0;
}

}  // namespace core::data
