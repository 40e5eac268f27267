#include "core/engine/report_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>

namespace {

struct SciCase
{
    double value;
    const char *text;
};

// Test names show the value instead of the case's raw bytes.
void PrintTo(const SciCase &c, std::ostream *out)
{
    *out << std::setprecision(17) << c.value;
}

class FormatSci : public testing::TestWithParam<SciCase>
{
};

TEST_P(FormatSci, WritesThePatternWithSignSpace)
{
    EXPECT_EQ(core::engine::formatSci(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatSci,
    testing::Values(SciCase{1234.5, " 1.23450E+03"}, SciCase{-0.00123, "-1.23000E-03"},
                    SciCase{0.0, " 0.00000E+00"}, SciCase{-0.0, " 0.00000E+00"},
                    SciCase{3.000015, " 3.00002E+00"}, SciCase{1234565.0, " 1.23457E+06"},
                    SciCase{-1234565.0, "-1.23457E+06"}, SciCase{9.999995, " 1.00000E+01"},
                    SciCase{9.9999949, " 9.99999E+00"}, SciCase{1e100, " 1.00000E+100"},
                    SciCase{-2.5e-100, "-2.50000E-100"}, SciCase{1.0, " 1.00000E+00"},
                    SciCase{0.1 + 0.2, " 3.00000E-01"}, SciCase{5e-324, " 4.94066E-324"}));

// The pattern rebuilt from printf's exact 15-digit rounding, the slow and obvious way.
std::string slowFormatSci(double value)
{
    if (value == 0.0)
        return " 0.00000E+00";
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    std::string digits = std::string(1, text[0]) + std::string(text + 2, 14);
    int exponent = std::atoi(text + 17);
    long long six = std::stoll(digits.substr(0, 6));
    if (digits[6] >= '5')
        ++six;
    if (six == 1000000) {
        six = 100000;
        ++exponent;
    }
    const std::string kept = std::to_string(six);
    char out[32];
    std::snprintf(out, sizeof out, "%c%c.%sE%c%02d", value < 0 ? '-' : ' ', kept[0],
                  kept.substr(1).c_str(), exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

// Random bit patterns (every exponent, subnormals too), short decimals as people type them, and
// values right at a 15th-digit half, where a shortcut through shorter texts would round wrongly.
TEST(FormatSci, AgreesWithTheExactRoundingOnManyValues)
{
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> digits(0, 999999);
    std::uniform_int_distribution<int> power(-320, 308);
    for (int i = 0; i < 300000; ++i) {
        double value = 0.0;
        switch (i % 3) {
        case 0: {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value))
                continue;
            break;
        }
        case 1:
            value = std::strtod(
                (std::to_string(digits(random)) + "E" + std::to_string(power(random))).c_str(),
                nullptr);
            break;
        default:  // d.dddddddddddddd5 x 10^p: halfway at the 15th digit as typed
            value = std::strtod(("1." + std::to_string(100000000 + digits(random)) + "00005E" +
                                 std::to_string(power(random) / 2))
                                    .c_str(),
                                nullptr);
            break;
        }
        if (!std::isfinite(value))
            continue;
        ASSERT_EQ(core::engine::formatSci(value), slowFormatSci(value)) << std::hexfloat << value;
        ASSERT_EQ(core::engine::formatSci(-value), slowFormatSci(-value)) << std::hexfloat << value;
    }
}

TEST(FormatSci, FieldIsTwelveCharactersUntilTheExponentHasThreeDigits)
{
    EXPECT_EQ(core::engine::formatSci(9.9e99).size(), 12u);
    EXPECT_EQ(core::engine::formatSci(1e100).size(), 13u);
    EXPECT_EQ(core::engine::formatSci(-1e100).size(), 13u);
}

TEST(FormatSci, SingleValuesGoThroughTheirSevenDigitText)
{
    // 0.1f is 0.100000001490116...; its 7-digit text is 0.1000000.
    EXPECT_EQ(core::engine::formatSciSingle(0.1f), " 1.00000E-01");
    // 1.0000050f is stored just below ...05, but its 7-digit text ends in 5: rounds up.
    EXPECT_EQ(core::engine::formatSciSingle(1.000005f), " 1.00001E+00");
}

TEST(JoinTerm, JoinsLaterCoefficientsWithTheirSign)
{
    EXPECT_EQ(core::engine::joinTerm(2.5), " +  2.50000E+00");
    EXPECT_EQ(core::engine::joinTerm(-2.5), " - 2.50000E+00");
    EXPECT_EQ(core::engine::joinTerm(0.0), " - 0.00000E+00");
    EXPECT_EQ(core::engine::joinTerm(-1e100), " - 1.00000E+100");
}

// Every join the equation lines use, for a positive, a negative and a zero coefficient (zero
// takes the minus side: only a value above 0 counts as positive).
TEST(SignedTerm, EachJoinWritesItsOwnSignSpacing)
{
    struct Case
    {
        const char *name;
        core::engine::SignJoin join;
        const char *positive;
        const char *negative;
        const char *zero;
    };
    const Case cases[] = {
        {"spaced", core::engine::kSpacedSign, " +  2.50000E+00", " - 2.50000E+00",
         " - 0.00000E+00"},
        {"close", core::engine::kCloseSign, " + 2.50000E+00", " -2.50000E+00", " -0.00000E+00"},
        {"bare", core::engine::kBareSign, "  2.50000E+00", "-2.50000E+00", "-0.00000E+00"},
        {"close, bare minus", core::engine::kCloseSignBareMinus, " + 2.50000E+00", "-2.50000E+00",
         "-0.00000E+00"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(core::engine::signedTerm(2.5, c.join), c.positive) << c.name;
        EXPECT_EQ(core::engine::signedTerm(-2.5, c.join), c.negative) << c.name;
        EXPECT_EQ(core::engine::signedTerm(0.0, c.join), c.zero) << c.name;
        EXPECT_EQ(core::engine::signedTerm(-0.0, c.join), c.zero) << c.name;
    }
    EXPECT_EQ(core::engine::signedTerm(-1e100, core::engine::kBareSign), "-1.00000E+100");
}

TEST(BaseTenLines, DivideByLnTenToTenDigits)
{
    EXPECT_EQ(core::engine::kLn10, 2.302585093);
    EXPECT_NEAR(core::engine::kLn10, std::log(10.0), 1e-9);
}

}  // namespace
