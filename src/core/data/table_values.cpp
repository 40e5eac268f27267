/*
 * Converts the table's first dataCount rows to doubles with the lenient textValue, which never
 * fails.
 */
#include "core/data/table_values.h"

#include "core/data/number_text.h"

#include <algorithm>

namespace core::data {

TableValues tableValues(const state::DataTable &table, bool withZ)
{
    // A negative dataCount gives no rows. The columns must hold at least dataCount texts.
    const auto n = static_cast<std::size_t>(std::max(table.dataCount, 0));
    TableValues values;
    values.x.resize(n);
    values.y.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        values.x[i] = textValue(table.xText[i]);
        values.y[i] = textValue(table.yText[i]);
    }
    if (withZ) {
        values.z.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            values.z[i] = textValue(table.zText[i]);
    }
    return values;
}

}  // namespace core::data
