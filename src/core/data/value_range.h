#pragma once

// The smallest and largest value of a column, the plot's starting range. Every window that
// sets the plot's range from the data (a calculation, "グラフ描画", the batch tool's graph) takes
// it from here, so they agree to the last bit.

#include <span>
#include <string>

namespace core::data {

// Both ends in single precision, as the plot keeps its ranges. The starting values are not
// infinities but ±1000000: with no values the range is min 1000000 above max -1000000, and a
// column wholly above 1000000 keeps min at 1000000 (wholly below -1000000, max at -1000000).
struct ValueRange
{
    float min = 1000000.0f;
    float max = -1000000.0f;
};

// The range of the values, each turned to single precision before it is compared.
ValueRange valueRange(std::span<const double> values);

// The same over number texts, each read with textValue.
ValueRange textValueRange(std::span<const std::string> texts);

}  // namespace core::data
