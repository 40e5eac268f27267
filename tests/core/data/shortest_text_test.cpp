/*
 * Tests the shortest digit and text forms of numbers. shortestDigits gives the fewest significant
 * digits, and the power of ten of the first, that read back to the same value in the input's own
 * precision. generalText and generalTextOfSingle build texts from them, either plain or with an
 * exponent. Every text must read back to its value exactly.
 */
#include "core/data/shortest_text.h"

#include "core/data/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace {

using namespace core::data;

// The exponent is the power of ten of the first digit: 1.5e-7 gives "15" and -7. A float 0.1 needs
// one digit, but the same value widened to double needs seventeen.
TEST(ShortestDigits, AreTheFewestThatGiveTheValueInItsOwnPrecision)
{
    struct Case
    {
        const char *name;
        ShortestDigits shortest;
        const char *digits;
        int exponent;
    };
    const Case cases[] = {
        {"a fraction", shortestDigits(1.5e-7), "15", -7},
        {"a power of ten", shortestDigits(100.0), "1", 2},
        {"the sign is left out", shortestDigits(-0.3), "3", -1},
        {"a single's own digits", shortestDigits(0.1f), "1", -1},
        {"the same single as a double", shortestDigits(static_cast<double>(0.1f)),
         "10000000149011612", -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.shortest.digits, c.digits) << c.name;
        EXPECT_EQ(c.shortest.exponent, c.exponent) << c.name;
    }
}

struct GeneralCase
{
    double value;
    const char *text;
};

class GeneralTexts : public testing::TestWithParam<GeneralCase>
{
};

// The read-back uses the program's own textValue, so the writer and the reader are held to each
// other.
TEST_P(GeneralTexts, AreShortAndReadBackTheSame)
{
    const GeneralCase &c = GetParam();
    EXPECT_EQ(generalText(c.value), c.text);
    EXPECT_EQ(textValue(generalText(c.value)), c.value);
}

// Values from 1e-5 ("0.00001") up to fifteen digits print plainly. 1.5e-6 and 1e15 take an
// exponent with its sign and at least two digits ("E-06"), and three where needed ("E+300").
INSTANTIATE_TEST_SUITE_P(Values, GeneralTexts,
                         testing::Values(GeneralCase{0.0, "0"}, GeneralCase{10.0, "10"},
                                         GeneralCase{-3.5, "-3.5"}, GeneralCase{0.1, "0.1"},
                                         GeneralCase{1e-5, "0.00001"},
                                         GeneralCase{1.5e-6, "1.5E-06"},
                                         GeneralCase{123456789012345.0, "123456789012345"},
                                         GeneralCase{1e15, "1E+15"},
                                         GeneralCase{-2.5e300, "-2.5E+300"},
                                         GeneralCase{0.1 + 0.2, "0.30000000000000004"},
                                         GeneralCase{1.0 / 3.0, "0.3333333333333333"}));

// The largest double, the smallest normal double, the smallest denormal and a long fraction must
// all survive the round trip.
TEST(GeneralText, ReadsBackForExtremeMagnitudes)
{
    for (const double value :
         {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
          std::numeric_limits<double>::denorm_min(), -1.0 / 7.0, 6.02214076e23})
        EXPECT_EQ(textValue(generalText(value)), value) << generalText(value);
}

// 1e-5 through 9999999 print plainly. 1e7 and 12345678 take an exponent, and a third needs eight
// digits to read back as the same float.
TEST(GeneralTextOfSingle, IsPlainFromOneHundredThousandthToBelowTenMillion)
{
    struct Case
    {
        const char *name;
        float value;
        const char *text;
    };
    const Case cases[] = {
        {"zero", 0.0f, "0"},
        {"a single's shortest digits", 0.1f, "0.1"},
        {"a third", 1.0f / 3.0f, "0.33333334"},
        {"negative", -12.5f, "-12.5"},
        {"zeros up to the point", 100.0f, "100"},
        {"the largest plain", 9999999.0f, "9999999"},
        {"ten million takes an exponent", 1e7f, "1E+07"},
        {"every digit a single holds", 12345678.0f, "1.2345678E+07"},
        {"the smallest plain", 1e-5f, "0.00001"},
        {"below it an exponent", -2e-6f, "-2E-06"},
        {"the largest single", std::numeric_limits<float>::max(), "3.4028235E+38"},
    };
    for (const Case &c : cases) {
        const std::string text = generalTextOfSingle(c.value);
        EXPECT_EQ(text, c.text) << c.name;
        // strtof reads the text as a float, so this checks that the digits are enough in single
        // precision.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << c.name;
    }
    // Infinity gives "0", not an infinity text.
    EXPECT_EQ(generalTextOfSingle(std::numeric_limits<float>::infinity()), "0");
}

}  // namespace
