#pragma once

#include <string>

namespace core::plot {

// The text of a tick label: "######.######" for 1E-5 < |v| < 10000 (the point always written,
// no leading zero: 2 -> "2.", 0.25 -> ".25"), otherwise "0.0##E+##" (20000 -> "2.0E+4",
// 0 -> "0.0E+0"). Labels that count as zero are rewritten to kZeroLabel by the axis code.
std::string formatTickLabel(float value);

inline constexpr const char *kZeroLabel = ".0";

// The tick step of a range: the first of 1, 2, 5 × 10^k (k = -15..15, single precision) strictly
// above a tenth of the range; a tenth of 5E15 or more is used as it stands.
float niceStep(float rangeLength);

// A value written with four significant digits as d.ddd × 10^e (rounding first, so 9.9996 is
// 1.000 × 10^1).
struct LeadingDigits
{
    int digit = 0;           // d
    int exponent = 0;        // e
    bool restIsZero = true;  // the three decimals are 0
};
LeadingDigits leadingDigits(float value);

// Ends of a logarithmic axis: the leading digit of the low end, and of the high end rounded up
// to the next leading digit unless its decimals are zero (0.0123 -> 0.01, 950 -> 1000).
float logAxisLow(float value);
float logAxisHigh(float value);

// Leading digits labelled on a logarithmic axis whose decade is decadeLength plot units long.
std::string labelPattern(float decadeLength);

}  // namespace core::plot
