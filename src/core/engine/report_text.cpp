#include "core/engine/report_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace core::engine {

namespace {

// Six significant digits of `magnitude` (> 0, finite) as one number in [100000, 999999] and the
// decimal exponent of the first. The rule: take the value to 15 significant digits (exactly, as
// printf's "%.14e" rounds), then to six with halves rounded away from zero, so typed data such as
// 3.000015 print as a person expects.
//
// The quick way scales the value to s in [1E+5, 1E+6) with one multiplication by a power of ten,
// an error of at most 2.3E-10 in s (the power's own rounding and the product's). The 15-digit
// rounding then rounds up the sixth digit exactly when the fraction of s is at least
// 0.4999999995; a fraction farther than 1E-9 from that point decides it for certain. Values near
// it, and those whose scaling needs a power of ten beyond 1E+22 or 1E-22, take the exact way
// through the 15-digit text. A big table writes five numbers per row and equation, so the quick
// way avoids branches that depend on the digits.
bool quickSixDigits(double magnitude, std::uint32_t &six, int &exponent)
{
    static constexpr double kPowers[45] = {
        1E-22, 1E-21, 1E-20, 1E-19, 1E-18, 1E-17, 1E-16, 1E-15, 1E-14, 1E-13, 1E-12, 1E-11,
        1E-10, 1E-9,  1E-8,  1E-7,  1E-6,  1E-5,  1E-4,  1E-3,  1E-2,  1E-1,  1E0,   1E1,
        1E2,   1E3,   1E4,   1E5,   1E6,   1E7,   1E8,   1E9,   1E10,  1E11,  1E12,  1E13,
        1E14,  1E15,  1E16,  1E17,  1E18,  1E19,  1E20,  1E21,  1E22};
    // The binary exponent from the bits (a subnormal value reads as -1023 and goes the exact
    // way): power = floor(log10(2^e)), one below the decimal exponent at most.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    int power = binaryExponent * 78913 >> 18;  // floor(e * log10(2)) for |e| < 1650
    const int shift = 5 - power;               // s = magnitude * 10^shift
    if (shift > 22 || shift - 1 < -22)
        return false;
    const double low = magnitude * kPowers[shift + 22];
    const double high = magnitude * kPowers[shift + 21];
    const bool up = low >= 1E6;
    const double s = up ? high : low;
    power += up ? 1 : 0;
    if (!(s >= 1E5 && s < 1E6))
        return false;
    const auto whole = static_cast<std::uint32_t>(s);  // s > 0: truncation is the floor
    const double fraction = s - static_cast<double>(whole);
    if (std::fabs(fraction - 0.4999999995) <= 1E-9)
        return false;
    six = whole + (fraction > 0.4999999995 ? 1u : 0u);
    exponent = power;
    return true;
}

// The same through the exact 15-digit text.
void exactSixDigits(double magnitude, std::uint32_t &six, int &exponent)
{
    // "d.dddddddddddddde+XX": std::to_chars rounds exactly as printf's "%.14e" does, but ignores
    // the locale.
    char text[40] = {};
    std::to_chars(text, text + sizeof text - 1, magnitude, std::chars_format::scientific, 14);
    six = static_cast<std::uint32_t>(text[0] - '0');
    for (int i = 2; i < 7; ++i)
        six = six * 10 + static_cast<std::uint32_t>(text[i] - '0');
    exponent = 0;
    for (const char *c = text + 18; *c >= '0' && *c <= '9'; ++c)
        exponent = exponent * 10 + (*c - '0');
    if (text[17] == '-')
        exponent = -exponent;
    // Six significant digits, half away from zero (the 15-digit text is already rounded).
    if (text[7] >= '5')
        ++six;
}

// "00" to "99", two characters each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

char *writePair(char *out, std::uint32_t value)
{
    std::memcpy(out, kDigitPairs + 2 * value, 2);
    return out + 2;
}

}  // namespace

std::size_t writeSci(double value, char *out)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude > 0.0 && magnitude <= std::numeric_limits<double>::max())) {
        const char *special = std::isnan(value)  ? "NaN"
                              : magnitude == 0.0 ? " 0.00000E+00"  // also for -0
                              : value > 0        ? " INF"
                                                 : "-INF";
        const std::size_t length = std::strlen(special);
        std::memcpy(out, special, length);
        return length;
    }

    std::uint32_t six = 0;
    int exponent = 0;
    if (!quickSixDigits(magnitude, six, exponent))
        exactSixDigits(magnitude, six, exponent);
    if (six == 1000000) {  // 9.99999x rounds to 10.0000: one more power of ten
        six = 100000;
        ++exponent;
    }

    char *at = out;
    *at++ = value < 0 ? '-' : ' ';
    const std::uint32_t first = six / 100000;
    const std::uint32_t rest = six - first * 100000;
    *at++ = static_cast<char>('0' + first);
    *at++ = '.';
    at = writePair(at, rest / 1000);
    at = writePair(at, rest % 1000 / 10);
    *at++ = static_cast<char>('0' + rest % 10);
    *at++ = 'E';
    *at++ = exponent < 0 ? '-' : '+';
    const auto power = static_cast<std::uint32_t>(std::abs(exponent));
    if (power >= 100) {
        *at++ = static_cast<char>('0' + power / 100);
        at = writePair(at, power % 100);
    } else {
        at = writePair(at, power);
    }
    return static_cast<std::size_t>(at - out);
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

}  // namespace core::engine
