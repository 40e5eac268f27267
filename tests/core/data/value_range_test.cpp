/*
 * Checks that valueRange takes the smallest and largest of a list of doubles after rounding each
 * to float, starting from a min of 1000000 and a max of -1000000. It also checks that
 * textValueRange reads each string to a number first and then takes the same range.
 */
#include "core/data/value_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::data::textValueRange;
using core::data::valueRange;

TEST(ValueRange, TakesBothEndsInSinglePrecisionFromTheSentinels)
{
    struct Case
    {
        const char *name;
        std::vector<double> values;
        float min;
        float max;
    };
    // Because of the starting ends, an empty list gives a min above its max, and values on one
    // side only leave the other end at its starting value. 16777217 has no exact float, so it
    // becomes 16777216 before it is compared.
    const Case cases[] = {
        {"no values leave min above max", {}, 1000000.0f, -1000000.0f},
        {"one value is both ends", {2.5}, 2.5f, 2.5f},
        {"mixed signs in any order", {3, -2, 7, 0}, -2.0f, 7.0f},
        {"each value is rounded to single first", {0.1, 16777217.0}, 0.1f, 16777216.0f},
        {"values all above 1000000 keep min there", {2e6, 3e6}, 1000000.0f, 3000000.0f},
        {"values all below -1000000 keep max there", {-2e6}, -2000000.0f, -1000000.0f},
    };
    for (const Case &c : cases) {
        const core::data::ValueRange range = valueRange(c.values);
        EXPECT_EQ(range.min, c.min) << c.name;
        EXPECT_EQ(range.max, c.max) << c.name;
    }
}

TEST(ValueRange, ReadsTextsAsTextValueDoes)
{
    // The leading space is skipped and "-2E1" reads as -20, so the min comes from an exponent
    // form.
    const std::vector<std::string> texts{" 1.5", "-2E1", "abc", "4x"};
    const core::data::ValueRange range = textValueRange(texts);
    EXPECT_EQ(range.min, -20.0f);
    EXPECT_EQ(range.max, 4.0f);  // "abc" reads as 0 and "4x" as 4
}

}  // namespace
