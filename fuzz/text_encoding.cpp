// The encoding of a file the user brings: UTF-8 (with or without its mark) or code page 932,
// told apart and converted to UTF-8.

#include "core/data/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "text_encoding: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core::data;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const DecodedText decoded = decodeText(bytes);
    // The byte-order mark is dropped before comparing, so valid UTF-8 with a mark must decode to
    // the same bytes without it.
    std::string_view unmarked = bytes;
    if (unmarked.starts_with("\xEF\xBB\xBF"))
        unmarked.remove_prefix(3);
    // Any input that is valid UTF-8 after the mark must be taken as UTF-8, even when it could also
    // be read as code page 932, as plain ASCII can.
    if (isValidUtf8(unmarked)) {
        require(decoded.encoding == TextEncoding::Utf8, "valid UTF-8 read as another encoding");
        require(decoded.text == unmarked, "valid UTF-8 changed by decoding");
    }
    if (decoded.encoding == TextEncoding::Cp932)
        require(isValidUtf8(decoded.text), "code page 932 converted to invalid UTF-8");
    // Bytes recognised as neither encoding are passed on as they are, apart from a leading mark.
    if (decoded.encoding == TextEncoding::Unknown)
        require(decoded.text == unmarked, "undecodable bytes changed");
    // Every UTF-8 character takes at least one byte, so a count above the byte length would be a
    // counting fault.
    if (decoded.encoding != TextEncoding::Unknown)
        require(characterCount(decoded.text) <= decoded.text.size(), "more characters than bytes");
    return 0;
}
