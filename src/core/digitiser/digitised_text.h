#pragma once

// How a converted value is written in the sampling boxes and the point list.

#include <string>

namespace core::digitiser {

// The value with at most six significant digits. In exponent form: one integer digit (left out
// when it is 0), two to five decimals, "E", the exponent's sign and at least two digits
// ("5.00E+00", "1.23457E+04", "-2.50E-03", ".00E+00"). In general form that text read back as a
// single-precision number and written in its shortest plain form ("5", "12345.7", "0.0025").
// Meant for finite values.
std::string formatDigitised(double value, bool exponentFormat);

}  // namespace core::digitiser
