#pragma once

// The points as zalen-digitise writes them: one "X,Y" row per line, LF line ends, numbers with
// a decimal point whatever the locale, in a form the data file reader (and so `zalen-fit -`)
// takes.

#include "core/digitiser/picture_calibration.h"

#include <optional>
#include <string>
#include <vector>

namespace digitise {

// `decimalPlaces`: that many decimals; nothing: six significant digits, as the digitiser's
// window shows them.
std::string pointRows(const std::vector<core::digitiser::AxisValues> &points,
                      std::optional<int> decimalPlaces);

}  // namespace digitise
