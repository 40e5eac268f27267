#pragma once

// The point list of the digitiser: one line per captured point, X text, ",", Y text, CR LF. The
// user may edit it; the list is kept normalised and is tested before it is handed over or saved.

#include <optional>
#include <string>
#include <string_view>

namespace core::digitiser {

inline constexpr int kMaxListLines = 100;

struct NormalisedList
{
    std::string text;  // every kept line followed by CR LF
    int lines = 0;
};

// Walks the text line by line (a line ends at CR LF; at most kMaxListLines lines) and keeps each
// non-empty line followed by CR LF. The walk stops when no comma follows the end of the current
// line, so trailing lines without any point are dropped.
NormalisedList normaliseList(std::string_view text);

// The same walk, true when every non-empty line holds a comma.
bool listIsValid(std::string_view text);

inline constexpr const char *kInvalidListMessage = "採取したﾃﾞｰﾀが不正です";

// The first line of the text (1 for the first; empty lines counted) that is not one point: a
// non-empty line must be exactly two numbers, X and Y, joined by one comma. A list edited by
// hand can glue two points into one line ("8,966.11667,55") or cut a number short, and such a
// line must not reach the entry window as a wrong value. Nothing when every line is a point.
std::optional<int> lineNotOnePoint(std::string_view text);

// The message that refuses such a line, naming it.
std::string notOnePointMessage(int line);

// One captured point as a line of the list.
std::string listLine(std::string_view xText, std::string_view yText);

// The list as a data file holds it: one CR LF after the text, never an empty last line.
std::string listFileText(std::string_view list);

}  // namespace core::digitiser
