#include "core/digitiser/digitised_text.h"

#include "core/data/shortest_text.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace core::digitiser {

namespace {

// "#.###00E+00": the mantissa rounded to five decimals, trailing zeros dropped down to two.
std::string exponentText(double value)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.5E", value);
    std::string text = buffer;
    const std::size_t e = text.find('E');
    std::size_t end = e;
    const std::size_t point = text.find('.');
    while (end > point + 3 && text[end - 1] == '0')
        --end;
    text.erase(end, e - end);
    // An optional integer digit shows nothing for zero.
    const std::size_t digit = text[0] == '-' ? 1 : 0;
    if (text[digit] == '0')
        text.erase(digit, 1);
    return text;
}

}  // namespace

std::string formatDigitised(double value, bool exponentFormat)
{
    const std::string exponent = exponentText(value);
    if (exponentFormat)
        return exponent;
    // The exponent text carries the value's digits; read back as single it is written with the
    // shortest digits that give that single again.
    const float single = std::strtof(exponent.c_str(), nullptr);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, single);
    const double shortest = std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
    return data::generalText(shortest);
}

}  // namespace core::digitiser
