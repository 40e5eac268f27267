#include "engine/report_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Six significant digits of `magnitude` (> 0, finite) and the decimal exponent of the first. The
// rule: take the value to 15 significant digits (exactly, as printf's "%.14e" rounds), then to six
// with halves rounded away from zero, so typed data such as 3.000015 print as a person expects.
//
// The quick way scales the value to s in [1E+5, 1E+6) with one multiplication or division by an
// exact power of ten, an error of at most 1.2E-10 in s. The 15-digit rounding then rounds up the
// sixth digit exactly when the fraction of s is at least 0.4999999995; a fraction farther than
// 1E-9 from that point decides it for certain. Values near it, and those whose scaling needs a
// power of ten beyond 1E+22, take the exact way through the 15-digit text.
bool quickSixDigits(double magnitude, int (&kept)[6], int &exponent)
{
    static constexpr double kPowers[23] = {1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,
                                           1E8,  1E9,  1E10, 1E11, 1E12, 1E13, 1E14, 1E15,
                                           1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};
    // The binary exponent from the bits (the value is normal here unless tiny, which the range
    // test below sends the exact way): power = floor(log10(2^e)), one below the decimal exponent
    // at most.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    int power = binaryExponent * 78913 >> 18;  // floor(e * log10(2)) for |e| < 1650
    auto scaled = [magnitude](int decimalExponent) {
        const int shift = 5 - decimalExponent;
        return shift >= 0 ? magnitude * kPowers[shift] : magnitude / kPowers[-shift];
    };
    if (5 - power > 22 || power - 5 > 22 || 5 - (power + 1) > 22 || (power + 1) - 5 > 22)
        return false;
    double s = scaled(power);
    if (s >= 1E6) {
        ++power;
        s = scaled(power);
    }
    if (s < 1E5 || s >= 1E6)
        return false;
    const auto whole = static_cast<std::uint32_t>(s);  // s > 0: truncation is the floor
    const double fraction = s - static_cast<double>(whole);
    if (std::fabs(fraction - 0.4999999995) <= 1E-9)
        return false;
    std::uint32_t six = whole + (fraction > 0.4999999995 ? 1u : 0u);
    if (six == 1000000) {  // 9.99999x rounds to 10.0000: one more power of ten
        six = 100000;
        ++power;
    }
    kept[0] = static_cast<int>(six / 100000);
    kept[1] = static_cast<int>(six / 10000 % 10);
    kept[2] = static_cast<int>(six / 1000 % 10);
    kept[3] = static_cast<int>(six / 100 % 10);
    kept[4] = static_cast<int>(six / 10 % 10);
    kept[5] = static_cast<int>(six % 10);
    exponent = power;
    return true;
}

// The same through the exact 15-digit text.
void exactSixDigits(double magnitude, int (&kept)[6], int &exponent)
{
    // "d.dddddddddddddde+XX": std::to_chars rounds exactly as printf's "%.14e" does, but ignores
    // the locale.
    char text[40] = {};
    std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific, 14);
    char digits[16];
    digits[0] = text[0];
    for (int i = 1; i < 15; ++i)
        digits[i] = text[i + 1];
    exponent = 0;
    for (const char *c = text + 18; *c >= '0' && *c <= '9'; ++c)
        exponent = exponent * 10 + (*c - '0');
    if (text[17] == '-')
        exponent = -exponent;

    // Six significant digits, half away from zero (the 15-digit text is already rounded).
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
}

}  // namespace

std::size_t writeSci(double value, char *out)
{
    const char *special = nullptr;
    if (std::isnan(value))
        special = "NaN";
    else if (std::isinf(value))
        special = value > 0 ? " INF" : "-INF";
    else if (value == 0.0)
        special = " 0.00000E+00";  // also for -0
    if (special != nullptr) {
        const std::size_t length = std::strlen(special);
        std::memcpy(out, special, length);
        return length;
    }

    int kept[6];
    int exponent = 0;
    if (!quickSixDigits(std::fabs(value), kept, exponent))
        exactSixDigits(std::fabs(value), kept, exponent);

    std::size_t length = 0;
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
    return length;
}

std::string formatSci(double value)
{
    char text[kSciMaxLength];
    return std::string(text, writeSci(value, text));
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
