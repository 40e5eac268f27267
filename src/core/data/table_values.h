#pragma once

// The data table's rows as numbers. A calculation converts the texts once and hands every fit
// the same values, so no fit reads a text and all of them see the same numbers.

#include "core/state/app_state.h"

#include <vector>

namespace core::data {

// Rows 0..dataCount-1 of the table, each text read with textValue. z is empty unless asked for.
struct TableValues
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;

    int count() const { return static_cast<int>(x.size()); }
};

TableValues tableValues(const state::DataTable &table, bool withZ);

}  // namespace core::data
