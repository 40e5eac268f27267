#pragma once

#include <cstddef>
#include <string>

namespace core::engine {

// A number in the report's pattern "0.00000E+00": one integer digit, five decimals, the exponent
// with its sign and at least two digits; one leading space when the value is not negative.
// Rounding: the value is first taken to 15 significant decimal digits, then to six with halves
// rounded away from zero, so typed data such as 3.000015 print as a person expects (3.00002E+00).
std::string formatSci(double value);

// The same text written to `out` (at least kSciMaxLength characters), without a heap allocation;
// returns its length.
inline constexpr std::size_t kSciMaxLength = 13;
std::size_t writeSci(double value, char *out);

// The same for a single-precision value, which is first taken to its 7-digit decimal text.
std::string formatSciSingle(float value);

// Ln 10 as the base-10 lines write it (equations 30, 32 and 39): "Log" coefficients are the
// natural-log ones divided by this.
inline constexpr double kLn10 = 2.302585093;

// How a coefficient is joined to the text before it, by its sign: a value above 0 gets `plus` and
// its formatSci text (which brings its own leading blank); any other gets `minus` and its formatSci
// text without the sign column. Each equation line uses the joins it has always used.
struct SignJoin
{
    const char *plus;
    const char *minus;
};

inline constexpr SignJoin kSpacedSign{" + ", " - "};  // later coefficients of most equations
inline constexpr SignJoin kCloseSign{" +", " -"};     // groups A, B and 10, 40's denominator, 33
inline constexpr SignJoin kBareSign{" ", "-"};        // an exponent or factor in parentheses
inline constexpr SignJoin kCloseSignBareMinus{" +", "-"};  // the later terms of groups A and B

std::string signedTerm(double value, SignJoin join);

// A coefficient after the first in an equation line: " + " and the number (which brings its own
// leading space), or " - " and the number without its sign.
std::string joinTerm(double value);

// An integer right-aligned in a field of the given width (wider numbers are not cut).
std::string rightAligned(long long value, int width);

}  // namespace core::engine
