#pragma once

// From rows read (a data file, pasted text, the batch tool's input) to the data table.

#include "core/data/data_file.h"
#include "core/state/app_state.h"

#include <vector>

namespace core::data {

// Replaces the table's texts with the rows, in order: row i goes to xText[i], yText[i] and
// zText[i], and dataCount becomes the number of rows. The columns keep at least the entry grid's
// rows (empty texts past the data) and grow for longer tables. The rows' texts are moved, not
// copied, and the emptied rows released. Nothing else of the table changes.
void fillTable(state::DataTable &table, std::vector<DataRow> &&rows);

}  // namespace core::data
