#pragma once

// The main window's "ファイル入力": the file named by the drive and file-name boxes is read into
// the table through the same tests as the load window, so a line that is not data refuses the
// file instead of becoming a row of zeros that would be fitted as data.

#include "core/state/app_state.h"

#include <optional>
#include <string>

namespace gui::data {

// Reads the file `folder` + `name` into the table. On success the names of the data in the
// table are the file's, dataLoaded and defaultsRead are 1, pastedDataUnsaved is 0 and the entry
// layout follows the row count; nothing is returned. On failure the table and its names stay as
// they were, dataLoaded is 0, and the message for the main window's message line is returned.
std::optional<std::string> readNamedFile(core::state::AppState &state, const std::string &folder,
                                         const std::string &name);

}  // namespace gui::data
