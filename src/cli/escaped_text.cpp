/*
 * Escapes text for the tool's machine-read outputs. wellFormedLength decides, byte by byte,
 * whether a valid UTF-8 character starts at a position and how long it is. tableField walks the
 * text with it, copying whole characters and replacing controls, backslashes and stray bytes with
 * escapes.
 */
#include "escaped_text.h"

#include <cstdio>

namespace cli {

std::size_t wellFormedLength(std::string_view text, std::size_t at)
{
    // Reading past the end gives 0, which is below every allowed continuation range. A sequence
    // cut off by the text's end therefore returns 0 instead of reading outside it.
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return at < text.size() ? 1 : 0;
    // The second byte's range depends on the lead byte (the table of well-formed UTF-8 byte
    // sequences in the Unicode standard): it rules out overlong forms, surrogates and code
    // points past U+10FFFF. Every later byte is 80..BF.
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // For example, E0 80 80 would be an overlong form, so after E0 the second byte must be
        // A0..BF. After ED it must be 80..9F, which keeps surrogates out.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

std::string tableField(std::string_view text)
{
    std::string field;
    field.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        // The length is taken first but only used by the copy branch. A tab has length 1 and is
        // still escaped by the earlier branches.
        const std::size_t length = wellFormedLength(text, i);
        if (c == '\\') {
            field += "\\\\";
        } else if (c == '\t') {
            field += "\\t";
        } else if (c == '\n') {
            field += "\\n";
        } else if (c == '\r') {
            field += "\\r";
        } else if (length == 0 || code < 0x20 || code == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(code));
            field += escape;
        } else {
            field.append(text.substr(i, length));
            // A well-formed multi-byte character is copied whole and skipped at once, so its
            // continuation bytes are never seen alone.
            i += length;
            continue;
        }
        ++i;
    }
    return field;
}

}  // namespace cli
