#include "engine/report_text.h"

#include <cmath>
#include <cstdio>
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
    // 15 significant digits: "d.dddddddddddddde+XX".
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    char digits[16];
    digits[0] = text[0];
    for (int i = 1; i < 15; ++i)
        digits[i] = text[i + 1];
    int exponent = std::atoi(text + 17);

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

    std::string out(value < 0 ? "-" : " ");
    out += static_cast<char>('0' + kept[0]);
    out += '.';
    for (int i = 1; i < 6; ++i)
        out += static_cast<char>('0' + kept[i]);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return out + exponentText;
}

std::string formatSciSingle(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    return formatSci(std::strtod(text, nullptr));
}

std::string joinTerm(double value)
{
    if (value > 0)
        return " + " + formatSci(value);
    return " - " + formatSci(value).substr(1);
}

std::string rightAligned(long long value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

}  // namespace engine
