/*
 * Builds the date and time texts of the report header: reportMoment picks the moment, dateTimeText
 * breaks it down in local time, and the short date and short time are joined by one blank.
 */
#include "core/data/clock_text.h"

#include <cstdio>
#include <cstdlib>

namespace core::data {

std::time_t reportMoment()
{
    if (const char *epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char *end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        // The variable counts only when strtoll read at least one digit and stopped exactly at its
        // end: "1700000000" is taken, while "17x" falls back to the clock.
        if (end != epoch && *end == '\0')
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

std::string shortDateText(const std::tm &moment)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", moment.tm_year + 1900, moment.tm_mon + 1,
                  moment.tm_mday);
    return text;
}

std::string shortTimeText(const std::tm &moment)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", moment.tm_hour, moment.tm_min, moment.tm_sec);
    return text;
}

std::string dateTimeText(std::time_t moment)
{
    // The broken-down time starts zeroed and is filled by the POSIX localtime_r.
    std::tm local{};
    localtime_r(&moment, &local);
    return shortDateText(local) + " " + shortTimeText(local);
}

std::string reportDateTimeText()
{
    return dateTimeText(reportMoment());
}

}  // namespace core::data
