#pragma once

// The short date and time texts of report line 1 ("2026/12/13 9:41:05", the Japanese short
// forms). Shared by the windows and the batch tool so both write the same header.

#include <ctime>
#include <string>

namespace core::data {

// Now, or the moment given by SOURCE_DATE_EPOCH (seconds since 1970) when it holds a whole
// number, so that reports can be compared byte for byte.
std::time_t reportMoment();

// "yyyy/mm/dd" of a broken-down local time.
std::string shortDateText(const std::tm &moment);

// "h:mm:ss" (hour without a leading zero) of a broken-down local time.
std::string shortTimeText(const std::tm &moment);

// The short date, a blank and the short time of `moment` in local time.
std::string dateTimeText(std::time_t moment);

// dateTimeText(reportMoment()).
std::string reportDateTimeText();

}  // namespace core::data
