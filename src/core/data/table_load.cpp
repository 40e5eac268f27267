/*
 * Reads a data file with the row limit of the table's mode, and moves the rows into the table only
 * after the read has succeeded.
 */
#include "core/data/table_load.h"

#include "core/data/table_rows.h"

namespace core::data {

int entryRowLimit(const state::DataTable &table)
{
    return table.xyzMode == 1 ? state::kXyzEntryRows : state::kEntryRows;
}

TableLoad loadDataFileIntoTable(state::DataTable &table, const std::string &path)
{
    ReadOptions options;
    options.rowLimit = entryRowLimit(table);
    ReadResult read = readDataFile(path, options);
    if (read.failure != ReadFailure::None)
        return {read.failure, read.failedLine};
    // Z texts read in X/Y mode are dropped.
    if (table.xyzMode != 1) {
        for (DataRow &row : read.rows)
            row.z.clear();
    }
    fillTable(table, std::move(read.rows));
    return {};
}

}  // namespace core::data
