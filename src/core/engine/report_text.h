#pragma once

#include <string>

namespace engine {

// A number in the report's pattern "0.00000E+00": one integer digit, five decimals, the exponent
// with its sign and at least two digits; one leading space when the value is not negative.
// Rounding: the value is first taken to 15 significant decimal digits, then to six with halves
// rounded away from zero, so typed data such as 3.000015 print as a person expects (3.00002E+00).
std::string formatSci(double value);

// The same for a single-precision value, which is first taken to its 7-digit decimal text.
std::string formatSciSingle(float value);

// A coefficient after the first in an equation line: " + " and the number (which brings its own
// leading space), or " - " and the number without its sign.
std::string joinTerm(double value);

// An integer right-aligned in a field of the given width (wider numbers are not cut).
std::string rightAligned(long long value, int width);

}  // namespace engine
