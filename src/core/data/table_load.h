#pragma once

// The one step that reads a data file into the table, shared by the load window, the main
// window's file input and a file dropped on a window.

#include "core/data/data_file.h"
#include "core/state/app_state.h"

#include <string>

namespace core::data {

// The rows the entry window of the table's mode holds: 100 X/Y rows, 30 X/Y/Z rows.
int entryRowLimit(const state::DataTable &table);

struct TableLoad
{
    ReadFailure failure = ReadFailure::None;
    long long failedLine = 0;  // 1-based line of a BadLine or TooManyRows failure
};

// Reads the file at `path` with the load rules (the first-line test, the line test on every
// line, no more rows than the entry window holds) and, only when every line passed, replaces the
// table's rows with it: dataCount and the texts. In X/Y mode the Z texts are left empty. A file
// that is refused leaves the table exactly as it was, so bad input never loses typed data.
TableLoad loadDataFileIntoTable(state::DataTable &table, const std::string &path);

}  // namespace core::data
