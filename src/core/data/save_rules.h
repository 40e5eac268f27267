#pragma once

// The dialogue of the data save windows without widgets: the check of a typed name, what the
// confirmation shows of the file that is there now, the texts of the view, and the write. The
// table's save window uses all of it; the digitiser's save window shares the check and the
// question.

#include "core/state/app_state.h"

#include <optional>
#include <string>
#include <vector>

namespace core::data {

// What the save button finds at the path of the path box.
enum class SaveQuestion
{
    BadName,        // "ﾌｧｲﾙ名が不適当": nothing is asked
    ExistingData,   // a file with a data file's extension: its first line is shown
    ExistingOther,  // a file with another extension: its first line is shown, indented
    NewFile,        // no file (or none readable) there yet
};

struct SaveCheck
{
    SaveQuestion question = SaveQuestion::BadName;
    std::string firstLine;  // of an existing file
};

// The save button's check of `path`.
SaveCheck checkSavePath(const std::string &path);

// The view box's text for the question (empty for BadName); lines end with "\n".
std::string questionViewText(const SaveCheck &check);

// "View": up to `count` first lines of the file, only those read however big it is; nothing when
// it cannot be read.
std::optional<std::vector<std::string>> firstLines(const std::string &path, std::size_t count);
// The view box's text for those lines, or for a file that could not be read.
std::string viewText(const std::optional<std::vector<std::string>> &lines);
// A double click on a file: its first line as the view shows it.
std::string firstLineViewText(const std::string &line);

// The table's rows 0..dataCount-1 as the file holds them: X, Y (and Z in X/Y/Z mode).
std::string tableFileText(const core::state::AppState &state);

// Writes the table to `path` as a whole (a temporary file renamed over the old one, so a failed
// write leaves the old file intact). True when written.
bool writeTable(const core::state::AppState &state, const std::string &path);

// After a write: the names of the data in the table are those of the new file.
void namesFollowSavedFile(core::state::AppState &state, const std::string &path);

// "戻 る": the names go back to those of the data in the table.
void namesBackToTable(core::state::AppState &state);

}  // namespace core::data
