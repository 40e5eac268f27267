#include "core/print/data_value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core::print {

std::string dataValueText(double value)
{
    if (std::isnan(value))
        return "     NaN    ";
    if (std::isinf(value))
        return value > 0 ? "  Infinity  " : " -Infinity  ";
    std::string text(1, value < 0 ? '-' : ' ');
    if (value == 0.0)
        return text + "0.00000E+00";

    // Shortest round-trip form, e.g. "3e-01" or "1.234567e+00".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string shortest(buffer, result.ptr);
    const std::size_t e = shortest.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (shortest[i] != '.')
            digits += shortest[i];
    }
    digits.resize(6, '0');
    const int exponent = std::atoi(shortest.c_str() + e + 1);

    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2)
        exponentDigits.insert(0, 1, '0');
    return text + digits[0] + '.' + digits.substr(1) + 'E' + (exponent < 0 ? '-' : '+') +
           exponentDigits;
}

}  // namespace core::print
