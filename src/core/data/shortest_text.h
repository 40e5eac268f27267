#pragma once

// The shortest decimal text of a number: the fewest significant digits that read back as the
// same value in the number's own precision, double or single. The table's cells are rewritten
// with it after a sort, the plot shows its ends and data points with it, and the printed data
// table takes its digits from it (so a typed 0.3 never shows as 0.299999...).

#include <string>

namespace core::data {

// The significant digits of a finite, non-zero value's magnitude and its decimal exponent:
// |value| = d1.d2d3... x 10^exponent ("15" and -7 for 1.5E-07).
struct ShortestDigits
{
    std::string digits;
    int exponent = 0;
};

ShortestDigits shortestDigits(double value);
ShortestDigits shortestDigits(float value);

// The shortest text of the value that reads back as the same value with textValue: plain
// decimals for magnitudes from 1E-05 up to below 1E+15, exponent form ("1.5E-07", "2E+20")
// outside them, and "0" for zero. Meant for finite values.
std::string generalText(double value);

// The same in single precision, the way a single-precision number is written: plain from 1E-05
// up to below 1E+07 ("1234567", "0.00001"), exponent form outside ("1.234568E+07", "2E-06").
std::string generalTextOfSingle(float value);

}  // namespace core::data
