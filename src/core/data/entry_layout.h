#pragma once

// The entry windows' two layouts: narrow (the first two columns, up to 20 rows) and wide (every
// column). `wideEntryLayout` holds 1 for narrow and -1 for wide; the window's own choice on
// becoming active also looks at the number of rows.

#include <string>

namespace core::data {

enum class EntryLayout
{
    Narrow,
    Wide,
};

// The layout the setting names: narrow for 0 and above, wide below 0.
EntryLayout layoutOfSetting(int wideEntryLayout);

// The X/Y window's layout on becoming active: narrow only while the data fit in two columns
// and the setting asks for narrow.
EntryLayout xyLayoutOnActivate(int dataCount, int wideEntryLayout);

// The X/Y/Z window's layout on becoming active: by the number of rows alone.
EntryLayout xyzLayoutOnActivate(int dataCount);

// The setting after the layout button: the sign turns.
int switchedLayoutSetting(int wideEntryLayout);

// Whether a key in row `row` (0-based) widens the window: from the 20th row on.
bool rowNeedsWideLayout(int row);

// Whether the file-name displays need their two-line form: name and folder together, trimmed,
// are longer than `limit` characters.
bool needsTwoLineNames(const std::string &folder, const std::string &fileName, int limit);

}  // namespace core::data
