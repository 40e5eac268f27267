/*
 * Reads and tests the number texts of cells, entries and data-file lines. readNumber copies the
 * longest leading number into a form from_chars takes, and parseNumber turns it into a double,
 * mapping range errors to an infinity or zero. convertsToSingle, textValue and cellNumber build on
 * that pair but treat blanks and trailing text differently. The character sets back the cheaper
 * filters; CharacterSet turns one into a 256-entry lookup table for the per-character file tests.
 */
#include "core/data/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace core::data {

namespace {

// The cell set holds no blank, so a cell with any blank fails passesCellFilter.
constexpr std::string_view kCellSet = "0123456789.EeDd-+";
constexpr std::string_view kEntrySet = "0123456789-+.EDed";
constexpr std::string_view kFileHeadSet = "0123456789-+., EDed\t\n\r";
// The line set holds the blank, the apostrophe and the comma but no tab, which isDataFileLine
// allows on its own.
constexpr std::string_view kFileLineSet = " ',0123456789.EeDd-+";
// The largest finite single-precision value to seven digits; a value above it does not convert.
constexpr double kSingleMax = 3.402823E+38;

// A set of characters looked up by table: the file tests look at every character of a file.
class CharacterSet
{
public:
    constexpr explicit CharacterSet(std::string_view characters)
    {
        // Characters not listed stay false in the value-initialised array.
        for (const char c : characters)
            m_holds[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool holds(char c) const { return m_holds[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> m_holds{};
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isExponentLetter(char c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// Reads the longest number at the start of `text` (sign, digits with one point, exponent) into
// `number` in the form from_chars takes: no '+' sign, 'e' as the exponent letter. Returns how
// many characters were used; 0 when no digit was read.
std::size_t readNumber(std::string_view text, std::string &number)
{
    std::size_t i = 0;
    number.clear();
    // A '+' sign is dropped because from_chars rejects it.
    if (i < text.size() && isSign(text[i])) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    bool anyDigit = false;
    bool point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
        ++i;
    }
    // A sign or point with no digit, such as "-." or "E5", reads as nothing.
    if (!anyDigit)
        return 0;
    if (i < text.size() && isExponentLetter(text[i])) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && isSign(text[j])) {
            if (text[j] == '-')
                exponent += '-';
            ++j;
        }
        const std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j]))
            exponent += text[j++];
        // An exponent letter without digits is not taken: "5E" uses one character, so a caller
        // that needs the whole text fails it.
        if (j > digitsStart) {
            number += exponent;
            i = j;
        }
    }
    return i;
}

double parseNumber(const std::string &number)
{
    // from_chars does not take a lone trailing point ("5."); such a text means 5.
    std::string text = number;
    const auto point = text.find('.');
    // Example: "5." becomes "5.0", and "5.e3" becomes "5.0e3".
    if (point != std::string::npos && (point + 1 == text.size() || !isDigit(text[point + 1])))
        text.insert(point + 1, "0");
    // A leading point gains a zero: ".5" gives "0.5", "-.5" gives "-0.5".
    if (!text.empty() && (text[0] == '.' || (text[0] == '-' && text.size() > 1 && text[1] == '.')))
        text.insert(text[0] == '-' ? 1 : 0, "0");
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Overflow reads as an infinity, underflow as zero, with the text's sign.
        const bool negative = text[0] == '-';
        const auto e = text.find('e');
        // The exponent's sign decides: "1e999" overflows to infinity, "1e-999" underflows to zero.
        const bool hugeExponent = e != std::string::npos && text[e + 1] != '-';
        if (hugeExponent)
            return negative ? -HUGE_VAL : HUGE_VAL;
        return negative ? -0.0 : 0.0;
    }
    return value;
}

int countOf(std::string_view text, char c)
{
    int n = 0;
    for (char t : text)
        n += t == c;
    return n;
}

}  // namespace

std::string_view trimBlanks(std::string_view text)
{
    // Only spaces are trimmed; tabs stay. An all-blank text gives an empty view.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool passesCellFilter(std::string_view text)
{
    // An empty text passes, having no character outside the set.
    return text.find_first_not_of(kCellSet) == std::string_view::npos;
}

std::optional<float> convertsToSingle(std::string_view text)
{
    const std::string_view trimmed = trimBlanks(text);
    std::string number;
    const std::size_t used = readNumber(trimmed, number);
    // The whole trimmed text must be one number: "1.5x" and "" fail.
    if (used == 0 || used != trimmed.size())
        return std::nullopt;
    // An exponent letter must have been taken with its digits.
    const double value = parseNumber(number);
    // The negated comparison rejects an infinity from overflow and also any NaN.
    if (!(std::fabs(value) <= kSingleMax))
        return std::nullopt;
    return static_cast<float>(value);
}

bool checkEnteredNumber(std::string_view text)
{
    if (!convertsToSingle(text))
        return false;
    // Blanks are not in the entry set, so " 1" converts but fails here.
    if (text.find_first_not_of(kEntrySet) != std::string_view::npos)
        return false;
    for (char c : {'.', 'E', 'D', 'e', 'd'}) {
        if (countOf(text, c) > 1)
            return false;
    }
    const bool upperExponent =
        text.find('E') != std::string_view::npos || text.find('D') != std::string_view::npos;
    // With an upper-case exponent letter two of a sign are allowed, as in "-1E-5"; with a
    // lower-case one only one, so "-1e-5" fails.
    const int signLimit = upperExponent ? 2 : 1;
    if (countOf(text, '-') > signLimit || countOf(text, '+') > signLimit)
        return false;
    for (std::string_view pair : {"--", "++", "EE", "DD", "-+", "+-", "ee"}) {
        if (text.find(pair) != std::string_view::npos)
            return false;
    }
    return true;
}

double textValue(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    // Every space is removed, inner ones too: "1 2" reads as 12.
    for (char c : text) {
        if (c != ' ')
            compact += c;
    }
    std::string number;
    // A text with no leading number gives 0; trailing characters are ignored, so "3abc" gives 3.
    if (readNumber(compact, number) == 0)
        return 0.0;
    return parseNumber(number);
}

CellNumber cellNumber(std::string_view text)
{
    // Without blanks both conversions read the same characters: one reading serves both. A
    // million-row file has two such cells a row.
    if (text.find(' ') != std::string_view::npos)
        return {textValue(text), convertsToSingle(text).has_value()};
    std::string number;
    const std::size_t used = readNumber(text, number);
    if (used == 0)
        return {0.0, false};
    const double value = parseNumber(number);
    // Convertible only when the number uses the whole text and fits a float; the value is returned
    // either way.
    return {value, used == text.size() && std::fabs(value) <= kSingleMax};
}

bool isDataFileHead(std::string_view line)
{
    static constexpr CharacterSet head(kFileHeadSet);
    for (char c : line) {
        // An empty line passes.
        if (c != ' ' && !head.holds(c))
            return false;
    }
    return true;
}

bool isDataFileLine(std::string_view line)
{
    static constexpr CharacterSet allowed(kFileLineSet);
    // Outer spaces are trimmed first; tabs pass anywhere in the line.
    for (char c : trimBlanks(line)) {
        if (c != '\t' && !allowed.holds(c))
            return false;
    }
    return true;
}

std::string badRowMessage(long long row)
{
    return "入力データが不適（" + std::to_string(row) + "番目のﾃﾞｰﾀ）";
}

}  // namespace core::data
