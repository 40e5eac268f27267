#pragma once

#include <cmath>
#include <limits>

namespace core::plot {

// A double held in single precision, as the graph's ranges and points are. Beyond the single
// range it becomes an infinity of its sign (which no axis range holds) instead of a conversion
// the language leaves undefined.
inline float toSingle(double value)
{
    constexpr auto kLargest = static_cast<double>(std::numeric_limits<float>::max());
    if (value > kLargest)
        return std::numeric_limits<float>::infinity();
    if (value < -kLargest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace core::plot
