/*
 * Carries out the load window's steps on the shared AppState names and the data table. clickFile
 * saves the current names into the window's restore set before pointing them at the clicked file.
 * typePath and leavePath follow the path box. decideLoad tests the first line, then the bad-name
 * flag and the drive, then loads the table. Each failure puts back either the restore set or the
 * last good folder and name, depending on the cause.
 */
#include "core/data/load_rules.h"

#include "core/data/data_file.h"
#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "core/data/line_pieces.h"
#include "core/data/number_text.h"
#include "core/data/table_load.h"
#include "core/data/unsaved_rows.h"

namespace core::data {

namespace {

// More rows than this show the entry window's wide layout.
constexpr int kNarrowLayoutRows = 20;

// Points the path, folder and name at `path`; the table names and the last good names are left to
// the caller.
void namesFollowPath(core::state::AppState &state, const std::string &path)
{
    state.dataFilePath = path;
    const core::data::SplitPath split = core::data::splitPath(path);
    state.dataFolder = split.folder;
    state.dataFileName = split.name;
}

}  // namespace

std::string loadMessageText(LoadMessage message)
{
    // None gives an empty text; the return after the switch covers a value outside the
    // enumeration.
    switch (message) {
    case LoadMessage::None:
        return {};
    case LoadMessage::NotDataFile:
        return "不正なファイルの為、読込めません";
    case LoadMessage::NotDataFileQuick:
        return "不正ファイルの為、読込めません";
    case LoadMessage::NoSuchFile:
        return "該当ファイルなし";
    case LoadMessage::BadName:
        return "ファイル名が不正";
    case LoadMessage::DriveNotReady:
        return "ドライブの準備が出来ていません";
    }
    return {};
}

RestoreNames currentNames(const core::state::AppState &state)
{
    return {state.dataFilePath, state.dataFolder, state.dataFileName, state.lastGoodFolder,
            state.lastGoodFileName};
}

void restoreNames(core::state::AppState &state, const RestoreNames &names)
{
    state.dataFilePath = names.path;
    state.dataFolder = names.folder;
    state.dataFileName = names.fileName;
    state.lastGoodFolder = names.goodFolder;
    state.lastGoodFileName = names.goodFileName;
}

std::string clickFile(core::state::AppState &state, LoadWindowState &window,
                      const std::string &folder, const std::string &name)
{
    // The restore set is taken before the names change, so a later refused load brings back the
    // names from before this click.
    window.restore = currentNames(state);
    window.badNameFlag = 0;
    const std::string path = core::data::joinPath(folder, name);
    state.dataFilePath = path;
    state.dataFolder = folder;
    state.dataFileName = name;
    // The clicked file becomes the last good name although it has not been read; a missing file in
    // decideLoad falls back to it.
    state.lastGoodFolder = folder;
    state.lastGoodFileName = name;
    return path;
}

void typePath(core::state::AppState &state, const std::string &text)
{
    // Only dataFilePath follows; folder and name wait for leavePath. A text that names no file
    // leaves the old path in place.
    if (core::data::namesAFile(text))
        state.dataFilePath = text;
}

LoadMessage leavePath(core::state::AppState &state, LoadWindowState &window,
                      const std::string &text)
{
    if (!core::data::namesAFile(text)) {
        window.badNameFlag = 1;
        return LoadMessage::BadName;
    }
    window.badNameFlag = 0;
    namesFollowPath(state, text);
    return LoadMessage::None;
}

std::optional<bool> firstLineIsData(const std::string &path)
{
    const std::optional<std::vector<std::string>> lines = core::data::readFirstLines(path, 1);
    if (!lines)
        return std::nullopt;
    // An empty file yields no lines and is tested as an empty line, which passes because the head
    // test only rejects characters.
    return core::data::isDataFileHead(lines->empty() ? std::string_view() : lines->front());
}

LoadOutcome decideLoad(core::state::AppState &state, LoadWindowState &window,
                       const std::string &path)
{
    const std::optional<bool> head = firstLineIsData(path);
    if (!head) {
        // An unreadable file leaves dataFilePath as it is but puts folder and name back to the
        // last good ones.
        state.dataFolder = state.lastGoodFolder;
        state.dataFileName = state.lastGoodFileName;
        return {LoadStep::Refused, LoadMessage::NoSuchFile};
    }
    if (!*head) {
        // A bad first line restores all five names saved by the last clickFile.
        restoreNames(state, window.restore);
        return {LoadStep::Refused, LoadMessage::NotDataFile};
    }
    // A flagged name or a relative path stops without a message, before the table is touched.
    if (window.badNameFlag == 1 || !core::data::hasDrive(path))
        return {LoadStep::Stopped, LoadMessage::None};

    const core::data::TableLoad load = core::data::loadDataFileIntoTable(state.data, path);
    switch (load.failure) {
    case core::data::ReadFailure::None:
        break;
    case core::data::ReadFailure::NotDataFile:
    case core::data::ReadFailure::BadLine:
    case core::data::ReadFailure::LineTooLong:
        // A bad later line shows the message at its second place and puts no names back.
        return {LoadStep::Refused, LoadMessage::NotDataFile, true};
    case core::data::ReadFailure::Missing:
    // Too many rows is reported like a missing file and takes the same fallback.
    case core::data::ReadFailure::TooManyRows:
        state.dataFolder = state.lastGoodFolder;
        state.dataFileName = state.lastGoodFileName;
        return {LoadStep::Refused, LoadMessage::NoSuchFile};
    }

    // Order matters: the table names and the last good names copy dataFolder and dataFileName, so
    // namesFollowPath must run first.
    namesFollowPath(state, path);
    state.tableFolder = state.dataFolder;
    state.tableFileName = state.dataFileName;
    state.lastGoodFolder = state.dataFolder;
    state.lastGoodFileName = state.dataFileName;
    // Example: 21 rows give -1 (the wide layout), 20 rows give 1.
    state.data.wideEntryLayout = state.data.dataCount > kNarrowLayoutRows ? -1 : 1;
    state.dataLoaded = 1;
    markRowsSaved(state);
    return {LoadStep::Loaded, LoadMessage::None};
}

void returnWithoutLoading(core::state::AppState &state)
{
    // The path goes back to the one held when the window opened; folder and name go back to the
    // table's, not the last good ones.
    state.dataFilePath = state.pathAtWindowOpen;
    state.dataFolder = state.tableFolder;
    state.dataFileName = state.tableFileName;
}

}  // namespace core::data
