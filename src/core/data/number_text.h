#pragma once

// The tests and conversions that decide whether a text of the data table is a number. Values
// stay text in the table and are converted only when needed.

#include <optional>
#include <string>
#include <string_view>

namespace core::data {

// Every character is one of "0123456789.EeDd-+" (an empty text passes).
bool passesCellFilter(std::string_view text);

// The Enter-key check of the X/Y entry window, on the untrimmed cell text.
bool checkEnteredNumber(std::string_view text);

// The strict conversion: the whole text (blanks at the ends allowed) is one decimal number with
// an optional exponent letter E, e, D or d, and its magnitude fits single precision.
std::optional<float> convertsToSingle(std::string_view text);

// The lenient conversion: blanks skipped, the number read from the start until a character
// cannot continue it; nothing read gives 0. Never fails.
double textValue(std::string_view text);

// textValue and whether convertsToSingle takes the text, found together: what a data file's
// reader needs of every cell.
struct CellNumber
{
    double value = 0.0;   // textValue(text)
    bool single = false;  // convertsToSingle(text) has a value
};
CellNumber cellNumber(std::string_view text);

// The first-line test of a data file.
bool isDataFileHead(std::string_view line);

// The line test of the data loader.
bool isDataFileLine(std::string_view line);

// "入力データが不適（n番目のﾃﾞｰﾀ）", n counted from 1.
std::string badRowMessage(long long row);

// Blanks (spaces only) trimmed at both ends, as the program's Trim does.
std::string_view trimBlanks(std::string_view text);

}  // namespace core::data
