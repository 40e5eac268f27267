// The texts of the machine-read outputs: JSON strings are valid UTF-8 whatever bytes a file name
// holds, and a table field never ends its row early and reads back exactly.

#include "cli/escaped_text.h"
#include "cli/json_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case
{
    const char *what;
    std::string text;
    std::string json;   // jsonString without its quotes
    std::string field;  // tableField
};

TEST(EscapedText, ReplacesOrEscapesWhatJsonAndATableRowCannotHold)
{
    const std::vector<Case> cases{
        {"plain and Japanese kept", "冷却 a.dat", "冷却 a.dat", "冷却 a.dat"},
        {"four-byte character kept", "\xF0\x9F\x93\x88", "\xF0\x9F\x93\x88", "\xF0\x9F\x93\x88"},
        {"quote and backslash", "a\"b\\c", "a\\\"b\\\\c", "a\"b\\\\c"},
        {"line ends and TAB", "a\nb\rc\td", "a\\u000ab\\u000dc\\u0009d", "a\\nb\\rc\\td"},
        {"other control characters", std::string("a\x01\x7F", 3), "a\\u0001\x7F", "a\\x01\\x7F"},
        {"Latin-1 byte", "lat\xE9.dat", "lat\\ufffd.dat", "lat\\xE9.dat"},
        {"cut-off sequence", "\xE3\x81", "\\ufffd\\ufffd", "\\xE3\\x81"},
        {"overlong slash", "\xC0\xAF", "\\ufffd\\ufffd", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd",
         "\\xF4\\x90\\x80\\x80"},
        {"stray continuation before a good character", "\x80\xC3\xA9", "\\ufffd\xC3\xA9",
         "\\x80\xC3\xA9"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cli::jsonString(c.text), "\"" + c.json + "\"") << c.what;
        EXPECT_EQ(cli::tableField(c.text), c.field) << c.what;
    }
}

}  // namespace
