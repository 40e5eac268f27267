#pragma once

#include "state/app_state.h"

namespace data {

// The row conversion test before a calculation: rows 1..n in order, X then Y (then Z when
// withZ), each must pass the strict conversion. Returns the first failing row (1-based), or 0.
long long firstBadRow(const state::DataTable &table, bool withZ);

}  // namespace data
