/*
 * Moves read rows into the table's three text columns and sets dataCount.
 */
#include "core/data/table_rows.h"

#include <algorithm>
#include <utility>

namespace core::data {

void fillTable(state::DataTable &table, std::vector<DataRow> &&rows)
{
    // assign clears every old text, so nothing of a longer earlier table stays past the new rows.
    const std::size_t size = std::max<std::size_t>(rows.size(), state::kEntryRows);
    table.xText.assign(size, std::string());
    table.yText.assign(size, std::string());
    table.zText.assign(size, std::string());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.xText[i] = std::move(rows[i].x);
        table.yText[i] = std::move(rows[i].y);
        table.zText[i] = std::move(rows[i].z);
    }
    table.dataCount = static_cast<int>(rows.size());
    // Swapping with an empty vector frees its storage, which clear() would keep.
    std::vector<DataRow>().swap(rows);  // a million rows read are a lot of memory to keep
}

}  // namespace core::data
