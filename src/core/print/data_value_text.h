#pragma once

#include <string>

namespace core::print {

// A value of the printed input data table in its 12-character form: a blank for a positive value
// (and for 0) or "-", one digit, ".", five digits cut off (not rounded), "E", the exponent's sign
// and two digits. 0 prints as " 0.00000E+00". The digits are those of the shortest decimal text
// that reads back as the value, so a typed 0.3 prints as 3.00000E-01, not as 2.99999E-01.
std::string dataValueText(double value);

}  // namespace core::print
