/*
 * Builds the fixed-width form from a sign column and the value's shortest decimal digits, set as
 * one digit, a point, five more digits and a two-place exponent.
 */
#include "core/print/data_value_text.h"

#include "core/data/shortest_text.h"

#include <cmath>
#include <cstdlib>

namespace core::print {

std::string dataValueText(double value)
{
    if (std::isnan(value))
        return "     NaN    ";
    if (std::isinf(value))
        return value > 0 ? "  Infinity  " : " -Infinity  ";
    // Negative zero takes the blank, because -0.0 < 0 is false.
    std::string text(1, value < 0 ? '-' : ' ');
    if (value == 0.0)
        return text + "0.00000E+00";

    const data::ShortestDigits shortest = data::shortestDigits(value);
    std::string digits = shortest.digits;
    // Pads short digit strings with zeros and cuts longer ones to six, so 123456789 gives 1.23456.
    digits.resize(6, '0');
    const int exponent = shortest.exponent;

    std::string exponentDigits = std::to_string(std::abs(exponent));
    // A three-digit exponent stays three digits wide.
    if (exponentDigits.size() < 2)
        exponentDigits.insert(0, 1, '0');
    return text + digits[0] + '.' + digits.substr(1) + 'E' + (exponent < 0 ? '-' : '+') +
           exponentDigits;
}

}  // namespace core::print
