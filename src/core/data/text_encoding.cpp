#include "core/data/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <utility>

namespace core::data {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Converts `bytes` from `from` to UTF-8 with iconv; false when a byte sequence is not valid in
// `from` or the converter is missing.
bool convertToUtf8(const char *from, std::string_view bytes, std::string &out)
{
    iconv_t converter = iconv_open("UTF-8", from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    out.clear();
    // iconv takes a non-const input pointer on some systems; the input is not written.
    std::string input(bytes);
    char *in = input.data();
    std::size_t inLeft = input.size();
    char buffer[4096];
    bool ok = true;
    while (inLeft > 0) {
        char *outAt = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &outAt, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outAt - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;  // EILSEQ or EINVAL: not text of this encoding
            break;
        }
    }
    iconv_close(converter);
    return ok;
}

}  // namespace

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

DecodedText decodeText(std::string_view bytes)
{
    // A byte-order mark is dropped, but it proves nothing: what follows it is judged as any
    // other file's bytes, so invalid UTF-8 is never passed on labelled as UTF-8.
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        bytes.remove_prefix(kUtf8Bom.size());
    if (isValidUtf8(bytes))
        return {std::string(bytes), TextEncoding::Utf8};
    DecodedText decoded;
    if (convertToUtf8("CP932", bytes, decoded.text)) {
        decoded.encoding = TextEncoding::Cp932;
        return decoded;
    }
    return {std::string(bytes), TextEncoding::Unknown};
}

DecodedText decodeText(std::string &&bytes)
{
    // The usual case, a file that is already UTF-8, keeps its bytes where they are: a big file
    // is not held twice while it is read.
    const std::string_view view(bytes);
    const std::size_t mark = view.substr(0, kUtf8Bom.size()) == kUtf8Bom ? kUtf8Bom.size() : 0;
    if (!isValidUtf8(view.substr(mark)))
        return decodeText(view);
    bytes.erase(0, mark);
    return {std::move(bytes), TextEncoding::Utf8};
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace core::data
