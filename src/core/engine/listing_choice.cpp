/*
 * Reads the report listing the user sees: it picks the lines to show, from the first line or from
 * the summary's start, finds which equation a listing line belongs to, and builds the clipboard
 * text from selected lines. Positions count UTF-8 characters, not bytes, so each full-width
 * character takes one position. A block's equation line begins with "(" and its number. A summary
 * line holds its number two characters after the star, or at its first non-blank among characters
 * 3 to 10.
 */
#include "core/engine/listing_choice.h"

#include "core/data/number_text.h"
#include "core/engine/report.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace core::engine {

namespace {

constexpr std::string_view kStar = "☆";

// The line cut into its characters (UTF-8 sequences), so that positions count characters as
// the user sees them, full-width or not.
std::vector<std::string_view> characters(std::string_view line)
{
    std::vector<std::string_view> chars;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(line[at]);
        // The lead byte gives the length: 0xF0 and up four bytes, 0xE0 three, 0xC0 two, anything
        // else, a stray continuation byte included, one.
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A sequence cut short at the line's end is clipped so the view stays inside the line.
        length = std::min(length, line.size() - at);
        chars.push_back(line.substr(at, length));
        at += length;
    }
    return chars;
}

// `count` characters from the 0-based character `from`, as one text.
std::string middle(const std::vector<std::string_view> &chars, std::size_t from, std::size_t count)
{
    std::string text;
    for (std::size_t k = from; k < chars.size() && k < from + count; ++k)
        text += chars[k];
    return text;
}

// The leading number of the text as a whole equation number; no leading number gives 0.
int leadingNumber(const std::string &text)
{
    const double value = data::textValue(text);
    // A non-finite value or one beyond a million is treated like no number; otherwise lround
    // rounds, so 12.6 gives 13.
    if (!std::isfinite(value) || std::fabs(value) > 1e6)
        return 0;
    return static_cast<int>(std::lround(value));
}

bool isSummaryLine(const std::vector<std::string_view> &chars, bool hasStar)
{
    // Only the first ten characters decide.
    const std::size_t headCount = std::min<std::size_t>(chars.size(), 10);
    if (headCount == 0)
        return false;
    bool allSpaces = true;
    bool markFound = false;
    for (std::size_t k = 0; k < headCount; ++k) {
        const std::string_view c = chars[k];
        if (c != " ")
            allSpaces = false;
        if (c == kStar ||
            (c.size() == 1 && std::string_view("().E=-").find(c[0]) != std::string_view::npos))
            markFound = true;
    }
    // A head holding "(", ")", ".", "E", "=", "-" or the star is a summary line only if the line
    // has a star somewhere; an all-blank head never is.
    return (!markFound || hasStar) && !allSpaces;
}

}  // namespace

std::vector<std::string> listingView(const state::ResultListing &listing, bool summary)
{
    const int first = summary ? std::max(listing.summaryStartLine, 1) : 1;
    const int last =
        std::min<int>(listing.reportLineTotal, static_cast<int>(listing.reportLines.size()) - 1);
    std::vector<std::string> lines;
    for (int k = first; k <= last; ++k)
        lines.push_back(listing.reportLines[static_cast<std::size_t>(k)]);
    return lines;
}

int equationOfListingLine(const std::string &line)
{
    const std::vector<std::string_view> chars = characters(line);
    if (!chars.empty() && chars.front() == "(") {
        // For "(50) Z = …" the text between the parentheses, "50", gives 50.
        const std::size_t close = line.find(')');
        if (close == std::string::npos)
            return 0;
        return leadingNumber(line.substr(1, close - 1));
    }

    const auto star = std::find(chars.begin(), chars.end(), kStar);
    const bool hasStar = star != chars.end();
    if (!isSummaryLine(chars, hasStar))
        return 0;
    if (hasStar) {
        const auto starAt = static_cast<std::size_t>(star - chars.begin());
        // The number is read from four characters starting two after the star.
        return leadingNumber(middle(chars, starAt + 2, 4));
    }
    // Without the star the number stands at the first non-blank among characters 3 to 10.
    for (std::size_t k = 2; k < 10 && k < chars.size(); ++k) {
        if (chars[k] != " ")
            return leadingNumber(middle(chars, k, 2));
    }
    return 0;
}

std::optional<std::string> copiedText(const std::vector<std::string> &selectedLines)
{
    std::string text;
    std::size_t taken = 0;
    for (const std::string &line : selectedLines) {
        // Form-feed lines are skipped and not counted toward the limit.
        if (line == kFormFeedLine)
            continue;
        // More than kMostCopiedLines counted lines refuses the whole copy rather than cutting it
        // short; an empty selection gives empty text.
        if (++taken > kMostCopiedLines)
            return std::nullopt;
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace core::engine
