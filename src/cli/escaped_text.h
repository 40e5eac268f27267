#pragma once

// Texts put into the tool's machine-read outputs, which have characters they cannot hold: a
// file name on this system is any bytes but "/" and NUL, while a JSON text must be UTF-8 and a
// tab-separated row ends at its line feed.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The length of the well-formed UTF-8 character that starts at `at` (1 to 4 bytes), 0 when the
// bytes there are not one (a stray continuation byte, a cut-off sequence, an overlong form, a
// surrogate or a code point past U+10FFFF).
std::size_t wellFormedLength(std::string_view text, std::size_t at);

// A text as one field of a tab-separated row, in the usual escapes of such files, so that the
// row stays one row and the text can be read back exactly: "\" as "\\", TAB as "\t", LF as "\n",
// CR as "\r", and any other control character or byte that is not part of a UTF-8 character as
// "\xHH" (two upper-case hexadecimal digits).
std::string tableField(std::string_view text);

}  // namespace cli
