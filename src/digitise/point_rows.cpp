#include "digitise/point_rows.h"

#include <cmath>
#include <cstdio>

namespace digitise {

namespace {

// snprintf with the "C" locale's decimal point, which the program never changes.
std::string numberText(double value, std::optional<int> decimalPlaces)
{
    char text[400];
    if (decimalPlaces)
        std::snprintf(text, sizeof text, "%.*f", *decimalPlaces, value);
    else
        std::snprintf(text, sizeof text, "%.6g", value);
    std::string result = text;
    // "-0" and "-0.000" are the same zero to every reader, and read oddly.
    if (result.front() == '-' && result.find_first_not_of("-0.") == std::string::npos)
        result.erase(0, 1);
    return result;
}

}  // namespace

std::string pointRows(const std::vector<core::digitiser::AxisValues> &points,
                      std::optional<int> decimalPlaces)
{
    std::string rows;
    for (const core::digitiser::AxisValues &point : points) {
        rows += numberText(point.x, decimalPlaces);
        rows += ',';
        rows += numberText(point.y, decimalPlaces);
        rows += '\n';
    }
    return rows;
}

}  // namespace digitise
