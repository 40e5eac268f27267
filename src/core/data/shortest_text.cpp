/*
 * Writes numbers as their shortest round-tripping decimal text. digitsOf takes the digits and
 * exponent from std::to_chars, and laidOut either places a decimal point or writes an E±xx
 * exponent, depending on a plain range that is set by the precision.
 */
#include "core/data/shortest_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace core::data {

namespace {

// Callers pass only non-negative counts, e.g. -exponent - 1 when the exponent is negative.
std::size_t at(int count)
{
    return static_cast<std::size_t>(count);
}

// std::to_chars without a precision writes the shortest digits that read back as the same value
// of the argument's type; the scientific form puts them as d.ddd...e±xx.
template <typename Value> ShortestDigits digitsOf(Value value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    ShortestDigits shortest;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            shortest.digits += c;
    }
    while (shortest.digits.size() > 1 && shortest.digits.back() == '0')
        shortest.digits.pop_back();
    // The exponent part keeps its sign, so "-07" reads as -7.
    shortest.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return shortest;
}

// The digits written plain when the exponent lies in -5 .. plainBelow - 1, else as
// d.ddd...E±xx with at least two exponent digits.
std::string laidOut(const ShortestDigits &shortest, bool negative, int plainBelow)
{
    const std::string &digits = shortest.digits;
    const int exponent = shortest.exponent;
    std::string text = negative ? "-" : "";
    const int length = static_cast<int>(digits.size());
    if (exponent >= -5 && exponent < plainBelow) {
        if (exponent < 0) {
            // Digits "15" with exponent -3: two zeros follow "0.", giving 0.0015.
            text += "0." + std::string(at(-exponent - 1), '0') + digits;
        } else if (length <= exponent + 1) {
            // Digits "12" with exponent 3: padded with two zeros, giving 1200.
            text += digits + std::string(at(exponent + 1 - length), '0');
        } else {
            // Digits "15" with exponent 0: the point goes after exponent + 1 digits, giving 1.5.
            text += digits.substr(0, at(exponent + 1)) + "." + digits.substr(at(exponent + 1));
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (length > 1)
        text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    // Exponents below 10 get a leading zero, so the text is 1.5E-07, not 1.5E-7.
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

ShortestDigits shortestDigits(double value)
{
    return digitsOf(value);
}

ShortestDigits shortestDigits(float value)
{
    return digitsOf(value);
}

std::string generalText(double value)
{
    // digitsOf expects a finite, non-zero magnitude, so zero and non-finite values stop here.
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    return laidOut(shortestDigits(value), value < 0, 15);
}

std::string generalTextOfSingle(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return "0";
    // A limit of 7 suits single precision: 1E+07f has digits "1" and exponent 7, which is not
    // below 7, so it is written 1E+07.
    return laidOut(shortestDigits(value), value < 0, 7);
}

}  // namespace core::data
