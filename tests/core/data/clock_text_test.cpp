/*
 * Checks the clock text helpers: the short date pads month and day to two digits while the short
 * time leaves the hour unpadded, and the report moment and its text follow SOURCE_DATE_EPOCH when
 * it holds a whole number.
 */
#include "core/data/clock_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(ClockText, WritesTheJapaneseShortForms)
{
    std::tm moment{};
    // tm_year counts from 1900 and tm_mon from 0, so the year is stored as 126 and January as 0.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 0;
    moment.tm_mday = 5;
    moment.tm_hour = 9;
    moment.tm_min = 4;
    moment.tm_sec = 7;
    EXPECT_EQ(core::data::shortDateText(moment), "2026/01/05");
    EXPECT_EQ(core::data::shortTimeText(moment), "9:04:07");
    moment.tm_hour = 23;
    EXPECT_EQ(core::data::shortTimeText(moment), "23:04:07");
}

// Saves and restores the environment variables a test changes.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const char *value) : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = old, m_hadOld = true;
        setenv(name, value, 1);
        // tzset makes the C library reread TZ, so the time functions see the new zone at once.
        tzset();
    }
    ~ScopedEnvironment()
    {
        if (m_hadOld)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
        tzset();
    }

private:
    const char *m_name;
    std::string m_old;
    bool m_hadOld = false;
};

TEST(ClockText, HonoursSourceDateEpoch)
{
    // UTC keeps the expected text the same whatever the machine's zone; it is set first, so it is
    // restored last.
    ScopedEnvironment zone("TZ", "UTC");
    {
        ScopedEnvironment epoch("SOURCE_DATE_EPOCH", "1700000000");
        EXPECT_EQ(core::data::reportMoment(), 1700000000);
        EXPECT_EQ(core::data::reportDateTimeText(), "2023/11/14 22:13:20");
    }
    {
        // Not a whole number: the epoch is ignored and the clock read instead.
        ScopedEnvironment epoch("SOURCE_DATE_EPOCH", "17x");
        EXPECT_GT(core::data::reportMoment(), 1700000000);
    }
}

}  // namespace
