#include "core/data/entry_layout.h"

#include "core/data/number_text.h"

namespace core::data {

namespace {

constexpr int kNarrowRows = 20;

// Characters as the user sees them: UTF-8 continuation bytes are not counted.
int characterCount(std::string_view text)
{
    int count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace

EntryLayout layoutOfSetting(int wideEntryLayout)
{
    return wideEntryLayout >= 0 ? EntryLayout::Narrow : EntryLayout::Wide;
}

EntryLayout xyLayoutOnActivate(int dataCount, int wideEntryLayout)
{
    return dataCount <= kNarrowRows && wideEntryLayout >= 0 ? EntryLayout::Narrow
                                                            : EntryLayout::Wide;
}

EntryLayout xyzLayoutOnActivate(int dataCount)
{
    return dataCount <= kNarrowRows ? EntryLayout::Narrow : EntryLayout::Wide;
}

int switchedLayoutSetting(int wideEntryLayout)
{
    // A setting of 0 (never chosen) counts as narrow, so the button always changes the layout.
    return wideEntryLayout >= 0 ? -1 : 1;
}

bool rowNeedsWideLayout(int row)
{
    return row >= kNarrowRows - 1;
}

bool needsTwoLineNames(const std::string &folder, const std::string &fileName, int limit)
{
    return characterCount(trimBlanks(fileName + folder)) > limit;
}

}  // namespace core::data
