/*
 * Tests the ways the program judges and reads number texts. These are the cell character filter,
 * the Enter-key check, a strict single-precision conversion and textValue, a reader that never
 * fails. The file also covers the data-file head and line tests, the bad-row message, and
 * cellNumber, which must reproduce two of those conversions exactly. One parameterised table sends
 * each text through the first three tests so their different answers sit side by side.
 */
#include "core/data/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace core::data;

// One text through every test: cell filter, Enter-key check, strict conversion.
struct TextCase
{
    // The filter looks only at which characters appear, not at their order or count.
    const char *text;
    bool cellFilter;
    bool enterCheck;
    // True when convertsToSingle yields a value.
    bool strict;
};

// Test names show the text instead of the case's raw bytes.
void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class NumberTexts : public testing::TestWithParam<TextCase>
{
};

// " 7" fails the filter because a blank is not an allowed character, yet it converts strictly
// because blanks around the text are trimmed. "1E39" passes the filter and fails both other tests
// because it lies beyond single range.
TEST_P(NumberTexts, EachTestGivesItsOwnAnswer)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(passesCellFilter(c.text), c.cellFilter) << c.text;
    EXPECT_EQ(checkEnteredNumber(c.text), c.enterCheck) << c.text;
    EXPECT_EQ(convertsToSingle(c.text).has_value(), c.strict) << c.text;
}

// "1..2", "+-3" and "--1" pass the filter because each character is allowed on its own. The Enter
// check and the strict conversion then refuse them.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTexts,
    testing::Values(TextCase{"1.5D2", true, true, true}, TextCase{"-1E-5", true, true, true},
                    TextCase{"-1e-5", true, false, true},  // only upper-case E raises the limit
                    TextCase{"1..2", true, false, false}, TextCase{"+-3", true, false, false},
                    TextCase{" 7", false, false, true},  // blank: not in the sets
                    TextCase{"", true, false, false}, TextCase{"1E39", true, false, false},
                    TextCase{"1e-5e", true, false, false}, TextCase{"3.4E38", true, true, true},
                    TextCase{"-.5", true, true, true}, TextCase{"5.", true, true, true},
                    TextCase{"-", true, false, false}, TextCase{".", true, false, false},
                    TextCase{"1E", true, false, false}, TextCase{"12abc", false, false, false},
                    TextCase{"1,5", false, false, false}, TextCase{"--1", true, false, false},
                    TextCase{"1.5E+2", true, true, true}, TextCase{"-1.5E-2", true, true, true}));

// The limit lies between 3.402823E+38 (accepted) and 3.402824E+38 (refused). A D acts as an
// exponent, so 1.5D2 is 150. Blanks on both sides are trimmed, but a text of blanks alone is
// refused.
TEST(ConvertsToSingle, ReadsDAsAnExponentAndRefusesBeyondSinglePrecision)
{
    EXPECT_FLOAT_EQ(*convertsToSingle("1.5D2"), 150.0f);
    EXPECT_FLOAT_EQ(*convertsToSingle("  -2.5e1  "), -25.0f);
    EXPECT_TRUE(convertsToSingle("3.402823E+38"));
    EXPECT_FALSE(convertsToSingle("3.402824E+38"));
    EXPECT_FALSE(convertsToSingle("1E308"));
    EXPECT_FALSE(convertsToSingle("   "));
    EXPECT_FLOAT_EQ(*convertsToSingle("1E-50"), 0.0f);  // underflow is zero, not an error
}

// textValue reads the longest usable start and drops blanks inside it, so "1 2" gives 12 and " - 3
// . 5 " gives -3.5. It stops at a second point ("1.2.3" gives 1.2) or a letter, and ignores an
// exponent mark with no digits ("2E+" gives 2). Overflow gives infinity and underflow gives zero.
TEST(TextValue, ReadsWhatItCanAndNeverFails)
{
    struct Case
    {
        const char *text;
        double value;
    };
    for (const Case &c :
         {Case{"12abc", 12}, Case{"", 0}, Case{"abc", 0}, Case{"1 2", 12}, Case{"1.5D2", 150},
          Case{" - 3 . 5 ", -3.5}, Case{"2E", 2}, Case{"2E+", 2}, Case{"1e3x", 1000},
          Case{"1.2.3", 1.2}, Case{"+4", 4}, Case{"-0", 0}, Case{".25", 0.25}}) {
        EXPECT_DOUBLE_EQ(textValue(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(textValue("1E999")));
    EXPECT_EQ(textValue("1E-999"), 0.0);
}

// The head test refuses a leading apostrophe, letters and a NUL, but accepts e and d exponents and
// an empty line. The line test accepts the apostrophe and outer blanks, but refuses a semicolon
// and any CR or LF inside, so lines must be split before testing.
TEST(DataFileTests, FirstLineAndLineTestsDifferOnApostropheAndLetters)
{
    EXPECT_TRUE(isDataFileHead("1.5, 2.5"));
    EXPECT_TRUE(isDataFileHead("1e3\t2d1"));
    EXPECT_TRUE(isDataFileHead(""));
    EXPECT_FALSE(isDataFileHead("X,Y"));
    EXPECT_FALSE(isDataFileHead("'1,2"));
    EXPECT_FALSE(isDataFileHead(std::string("1,\0", 3)));
    EXPECT_TRUE(isDataFileLine("'1,2"));
    EXPECT_TRUE(isDataFileLine(" 1\t2 "));
    EXPECT_FALSE(isDataFileLine("3;4"));
    EXPECT_FALSE(isDataFileLine("1,2\n3"));
    EXPECT_FALSE(isDataFileLine("1,2\r"));
}

// The row number goes into the fixed text in plain decimal, with as many digits as it needs.
TEST(BadRowMessage, NamesTheRowBetweenFullWidthBrackets)
{
    EXPECT_EQ(badRowMessage(3), "入力データが不適（3番目のﾃﾞｰﾀ）");
    EXPECT_EQ(badRowMessage(12), "入力データが不適（12番目のﾃﾞｰﾀ）");
}

// The reader of big files finds both conversions at once; on any text it must agree with them
// exactly. Random texts of the characters a data file's cells may hold, blanks included.
TEST(CellNumber, AgreesWithTextValueAndConvertsToSingle)
{
    // Only the characters a cell may hold, plus the blank, so most random texts are near-numbers
    // and reach the edge cases.
    const std::string alphabet = "0123456789.eEdD+- ";
    // A fixed seed makes every run test the same texts, so a failure repeats.
    std::mt19937 random(11);
    std::vector<std::string> texts{"",      "1",      "-1.5",  "+3",           ".5",   "5.",
                                   "-.5e3", "1e39",   "1e38",  "3.4028235e38", "1d-2", "1e",
                                   "1e+",   "--1",    "1.2.3", "0x10",         "1 2",  " 7 ",
                                   "- 4",   "1e-400", "1e400", "-0",           "."};
    for (int i = 0; i < 200000; ++i) {
        // Lengths 0 to 8, so the empty text and very short texts come up often.
        std::string text(random() % 9, ' ');
        for (char &c : text)
            c = alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        const CellNumber cell = cellNumber(text);
        const double value = textValue(text);
        // Comparing bits rather than with == catches -0 against 0 and NaN against NaN, which ==
        // would treat as equal and unequal respectively.
        ASSERT_EQ(std::memcmp(&cell.value, &value, sizeof value), 0) << '"' << text << '"';
        ASSERT_EQ(cell.single, convertsToSingle(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
