#pragma once

#include <string>

namespace cli {

// The short date and time of report line 1 ("2026/12/13 9:41:05"): now, or the moment of
// SOURCE_DATE_EPOCH when it is set, so that reports can be compared byte for byte.
std::string reportDateTimeText();

}  // namespace cli
