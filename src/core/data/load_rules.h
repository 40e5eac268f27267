#pragma once

// What the load window does to the shared names and the data table, without widgets: a click
// on a file, a typed path, "決定", "戻る". The window shows the outcome; these functions decide it.

#include "core/state/app_state.h"

#include <optional>
#include <string>

namespace core::data {

// The names as they were before the user last clicked a file; a failed load puts them back.
struct RestoreNames
{
    std::string path;
    std::string folder;
    std::string fileName;
    std::string goodFolder;
    std::string goodFileName;
};

// The load window's own state.
struct LoadWindowState
{
    core::state::Flag deleteArmed = 0;
    core::state::Flag badNameFlag = 0;  // the path box was left holding no usable file name
    RestoreNames restore;
};

// The messages of the load window's message box.
enum class LoadMessage
{
    None,
    NotDataFile,  // "不正なファイルの為、読込めません" ("決定", also a bad later line)
    NotDataFileQuick,  // "不正ファイルの為、読込めません" (double click)
    NoSuchFile,        // "該当ファイルなし"
    BadName,           // "ファイル名が不正"
    DriveNotReady,     // "ドライブの準備が出来ていません"
};

std::string loadMessageText(LoadMessage message);

// The current names, to be put back by restoreNames.
RestoreNames currentNames(const core::state::AppState &state);
void restoreNames(core::state::AppState &state, const RestoreNames &names);

// A single click on `name` in `folder`: the restore names take the current ones, then the names
// follow the file (which is not read). Returns the path for the path box.
std::string clickFile(core::state::AppState &state, LoadWindowState &window,
                      const std::string &folder, const std::string &name);

// The path box changed as the user typed: while it names a file, dataFilePath follows it.
void typePath(core::state::AppState &state, const std::string &text);

// The path box lost the focus: a usable name is split into dataFolder and dataFileName; an
// unusable one sets badNameFlag and gives the message.
LoadMessage leavePath(core::state::AppState &state, LoadWindowState &window,
                      const std::string &text);

// Whether the first line of the file at `path` can be read and passes the first-line test;
// nothing when the file cannot be read at all.
std::optional<bool> firstLineIsData(const std::string &path);

enum class LoadStep
{
    Refused,  // a message is shown, the window stays
    Stopped,  // nothing more happens, the window stays (an unusable name, a relative path)
    Loaded,   // the table holds the file: the window hands over to the entry window
};

struct LoadOutcome
{
    LoadStep step = LoadStep::Refused;
    LoadMessage message = LoadMessage::None;
    bool movedMessage = false;  // a bad later line: the box stands at its second place
};

// "決定" on the file of the path box. On success the table holds the file's rows, the names of
// the data in the table are the file's, dataLoaded is 1 and the entry layout follows the row
// count. A refused file leaves the table and the names of the table's data as they were.
LoadOutcome decideLoad(core::state::AppState &state, LoadWindowState &window,
                       const std::string &path);

// "戻る": the names go back to those of the data in the table.
void returnWithoutLoading(core::state::AppState &state);

}  // namespace core::data
