/*
 * Turns axis values into tick-label text, and chooses tick steps and the ends of logarithmic axes,
 * all in single precision. Labels are printed with snprintf and then trimmed: a fixed form when
 * the magnitude lies strictly between 1E-5 and 10000, and an exponent form otherwise. niceStep
 * walks the 1-2-5 series upward. leadingDigits rounds a value to four significant digits, and the
 * log-axis ends are rebuilt from that digit and exponent.
 */
#include "core/plot/tick_label.h"

#include "core/plot/single_precision.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core::plot {

namespace {

// 64 bytes hold any %.3E or %.6f text of a float; the longest fixed form has 39 integer digits, a
// sign, a point and six decimals.
std::string printed(const char *format, double value)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

// "0.0##E+##": one to three decimals, the exponent signed and without leading zeros.
std::string exponentForm(float value)
{
    const std::string text = printed("%.3E", static_cast<double>(value));
    const auto ePosition = text.find('E');
    std::string mantissa = text.substr(0, ePosition);
    // Trailing zeros go, but never the one right after the point, so 2.000 becomes 2.0 and 1.250
    // becomes 1.25.
    while (mantissa.size() > 1 && mantissa.back() == '0' && mantissa[mantissa.size() - 2] != '.')
        mantissa.pop_back();
    // atoi reads the sign and drops the leading zero, so E-05 is written back as E-5.
    const int exponent = std::atoi(text.c_str() + ePosition + 1);
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

// "######.######": no leading zero, the point always, at most six decimals.
std::string fixedForm(float value)
{
    std::string text = printed("%.6f", static_cast<double>(value));
    // Strips trailing zeros down to the point, which %.6f always writes, so 2.000000 becomes "2.".
    while (text.back() == '0')
        text.pop_back();
    const bool negative = text.front() == '-';
    const std::size_t digits = negative ? 1 : 0;
    // The zero before the point is dropped after any sign, so -0.5 becomes -.5.
    if (text.compare(digits, 2, "0.") == 0)
        text.erase(digits, 1);
    return text;
}

}  // namespace

std::string formatTickLabel(float value)
{
    const float magnitude = std::fabs(value);
    // Both limits are exclusive, so 10000 prints as 1.0E+4.
    if (magnitude > 1E-5f && magnitude < 10000.0f)
        return fixedForm(value);
    return exponentForm(value);
}

float niceStep(float rangeLength)
{
    // Each candidate is rounded to single precision before the strict comparison. A range of 10
    // has a tenth of 1, and since 1 is not above 1 the step is 2. A range of 35 gives 5. A zero or
    // negative range gives 1E-15.
    const float tenth = rangeLength / 10.0f;
    static constexpr std::array<double, 3> kMantissas{1.0, 2.0, 5.0};
    for (int k = -15; k <= 15; ++k) {
        for (const double mantissa : kMantissas) {
            const float step = toSingle(mantissa * std::pow(10.0, k));
            if (step > tenth)
                return step;
        }
    }
    // Only reached when the tenth is at least 5E15, the last candidate.
    return tenth;
}

LeadingDigits leadingDigits(float value)
{
    // A NaN or an infinity gives digit 0, which makes both log-axis ends 0.
    if (!std::isfinite(value))
        return {};
    // "+0.000E+##"
    const std::string text = printed("%+.3E", static_cast<double>(value));
    LeadingDigits result;
    result.digit = text[1] - '0';
    result.restIsZero = text.compare(3, 3, "000") == 0;
    result.exponent = std::atoi(text.c_str() + text.find('E') + 1);
    return result;
}

float logAxisLow(float value)
{
    const LeadingDigits digits = leadingDigits(value);
    // 4567 gives 4 × 10^3 = 4000.
    return toSingle(digits.digit * std::pow(10.0, digits.exponent));
}

float logAxisHigh(float value)
{
    const LeadingDigits digits = leadingDigits(value);
    // 4567 rounds up to 5000, while 3000 stays 3000 because its decimals are zero.
    const int digit = digits.restIsZero ? digits.digit : digits.digit + 1;
    return toSingle(digit * std::pow(10.0, digits.exponent));
}

std::string labelPattern(float decadeLength)
{
    // Longer decades have room for more labelled digits: 400 units label 1 and 5, and anything
    // beyond 1500 labels all nine.
    if (decadeLength <= 300.0f)
        return "1";
    if (decadeLength <= 500.0f)
        return "15";
    if (decadeLength <= 800.0f)
        return "125";
    if (decadeLength <= 1000.0f)
        return "1235";
    if (decadeLength <= 1500.0f)
        return "12357";
    return "123456789";
}

}  // namespace core::plot
