#pragma once

// Text read from files the user brings: this program writes UTF-8, but data files and the
// defaults file written on Japanese systems by other programs are Shift_JIS (code page 932).
// Reading takes UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), and
// otherwise converts from code page 932 through the system's converter (iconv).

#include <string>
#include <string_view>

namespace core::data {

enum class TextEncoding
{
    Utf8,
    Cp932,
    Unknown,  // neither: the bytes are kept as they are, so the line tests refuse them
};

struct DecodedText
{
    std::string text;  // UTF-8
    TextEncoding encoding = TextEncoding::Utf8;
};

// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// The bytes as UTF-8 text: a leading UTF-8 byte-order mark dropped, valid UTF-8 kept, anything
// else converted from code page 932; bytes that are neither are returned unchanged (without the
// mark). The mark alone never makes invalid bytes count as UTF-8.
DecodedText decodeText(std::string_view bytes);
// The same, taking over the bytes' storage when they are kept as they are.
DecodedText decodeText(std::string &&bytes);

// The number of characters (code points) of a UTF-8 text, as the user counts them.
std::size_t characterCount(std::string_view utf8);

}  // namespace core::data
