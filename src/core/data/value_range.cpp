/*
 * Folds a column's values, given as numbers or as number texts, into a single-precision range
 * through one shared widening step.
 */
#include "core/data/value_range.h"

#include "core/data/number_text.h"

#include <algorithm>

namespace core::data {

namespace {

void widen(ValueRange &range, double value)
{
    // Narrowing before comparing makes both ends exactly the floats the plot keeps.
    const auto single = static_cast<float>(value);
    range.max = std::max(range.max, single);
    range.min = std::min(range.min, single);
}

}  // namespace

ValueRange valueRange(std::span<const double> values)
{
    ValueRange range;
    for (const double value : values)
        widen(range, value);
    return range;
}

ValueRange textValueRange(std::span<const std::string> texts)
{
    ValueRange range;
    for (const std::string &text : texts)
        widen(range, textValue(text));
    return range;
}

}  // namespace core::data
