#pragma once

#include "core/data/data_file.h"
#include "core/state/app_state.h"

#include <vector>

namespace core::data {

// The row conversion test before a calculation: rows 1..n in order, X then Y (then Z when
// withZ), each must pass the strict conversion. Returns the first failing row (1-based), or 0.
long long firstBadRow(const state::DataTable &table, bool withZ);

// The same test on rows not yet in the table (a paste is tested before it is put there).
long long firstBadRow(const std::vector<DataRow> &rows, bool withZ);

}  // namespace core::data
