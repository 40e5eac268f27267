/*
 * Splits and counts UTF-8 text by code point. A byte starts a character unless its top two bits
 * are 10.
 */
#include "core/plot/characters.h"

namespace core::plot {

namespace {

bool startsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
}

}  // namespace

std::vector<std::string> splitCharacters(const std::string &text)
{
    std::vector<std::string> result;
    for (const char c : text) {
        // A continuation byte at the very start opens its own piece rather than being dropped.
        if (startsCharacter(c) || result.empty())
            result.emplace_back();
        result.back().push_back(c);
    }
    return result;
}

int characterCount(const std::string &text)
{
    int count = 0;
    for (const char c : text) {
        if (startsCharacter(c))
            ++count;
    }
    return count;
}

}  // namespace core::plot
