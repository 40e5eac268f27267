#include "engine/report_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

std::string formatSci(double value)
{
    if (value == 0.0 || !std::isfinite(value)) {
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? " INF" : "-INF";
        return " 0.00000E+00";  // also for -0
    }
    // 15 significant digits, "d.dddddddddddddde+XX": std::to_chars rounds exactly as printf's
    // "%.14e" does, but ignores the locale and is much faster.
    char text[40] = {};
    std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific,
                  14);
    char digits[16];
    digits[0] = text[0];
    for (int i = 1; i < 15; ++i)
        digits[i] = text[i + 1];
    int exponent = 0;
    for (const char *c = text + 18; *c >= '0' && *c <= '9'; ++c)
        exponent = exponent * 10 + (*c - '0');
    if (text[17] == '-')
        exponent = -exponent;

    // Six significant digits, half away from zero (the 15-digit text is already rounded).
    int kept[6];
    for (int i = 0; i < 6; ++i)
        kept[i] = digits[i] - '0';
    if (digits[6] >= '5') {
        int i = 5;
        while (i >= 0 && ++kept[i] == 10) {
            kept[i] = 0;
            --i;
        }
        if (i < 0) {  // 9.99999x rounds to 10.0000: one more power of ten
            kept[0] = 1;
            ++exponent;
        }
    }

    char out[16];
    int length = 0;
    out[length++] = value < 0 ? '-' : ' ';
    out[length++] = static_cast<char>('0' + kept[0]);
    out[length++] = '.';
    for (int i = 1; i < 6; ++i)
        out[length++] = static_cast<char>('0' + kept[i]);
    out[length++] = 'E';
    out[length++] = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude >= 100)
        out[length++] = static_cast<char>('0' + magnitude / 100);
    out[length++] = static_cast<char>('0' + magnitude / 10 % 10);
    out[length++] = static_cast<char>('0' + magnitude % 10);
    return std::string(out, static_cast<std::size_t>(length));
}

std::string formatSciSingle(float value)
{
    // The 7-digit text of the single value, read back as a double.
    char text[32] = {};
    const auto written =
        std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, 6);
    double decimal = 0.0;
    std::from_chars(text, written.ptr, decimal);
    return formatSci(decimal);
}

std::string signedTerm(double value, SignJoin join)
{
    if (value > 0)
        return join.plus + formatSci(value);
    return join.minus + formatSci(value).substr(1);
}

std::string joinTerm(double value)
{
    return signedTerm(value, kSpacedSign);
}

std::string rightAligned(long long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

}  // namespace engine
