#pragma once

// The rules the file windows apply to a typed or chosen file name. Each looks only at the
// file-name part of a path (after the last separator): folder names here often hold dots
// (hidden folders, "data.v2") and must not make a good name fail or a bad one pass. Lengths are
// counted in characters as the user sees them, so Japanese names count like any others.

#include <string_view>

namespace core::data {

// A text the windows take as a file name while it is being typed: its file-name part holds a
// "." and the whole text is longer than 2 characters.
bool namesAFile(std::string_view path);

// The save button's check: the file-name part holds a ".", at least two characters follow the
// first "." of it, and the whole text is at least 4 characters long.
bool isSaveName(std::string_view path);

// The two characters after the first "." of the file-name part are "da", "tx" or "do" in any
// case: the extensions of data files, which only change the wording of the save confirmation.
bool hasDataFileExtension(std::string_view path);

// The same for "DA" and "TX" only, the extensions whose unreadable file is not marked rejected
// by the save window's "View".
bool hasDataOrTextExtension(std::string_view path);

}  // namespace core::data
