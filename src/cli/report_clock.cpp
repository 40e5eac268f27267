/*
 * Gives the report's date and time text, from the clock or from SOURCE_DATE_EPOCH seconds.
 */
#include "report_clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace cli {

std::string reportDateTimeText()
{
    std::time_t moment = std::time(nullptr);
    if (const char *epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char *end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        // Accepted only when strtoll read digits and nothing follows them; a value such as 12x
        // keeps the current time.
        if (end != epoch && *end == '\0')
            moment = static_cast<std::time_t>(seconds);
    }
    std::tm local{};
    localtime_r(&moment, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace cli
