/*
 * Reads a named data file into the table for the main window and, only on success, records its
 * folder, name and path in the application state. A returned string is the failure message; an
 * empty optional means success.
 */
#include "gui/data/file_input.h"

#include "core/data/file_path.h"
#include "core/data/load_rules.h"
#include "core/data/number_text.h"
#include "core/data/table_load.h"
#include "core/data/unsaved_rows.h"

namespace gui::data {

namespace {

// More rows than this show the entry window's wide layout.
constexpr int kNarrowLayoutRows = 19;

}  // namespace

std::optional<std::string> readNamedFile(core::state::AppState &state, const std::string &folder,
                                         const std::string &name)
{
    // A blank or whitespace-only name is refused before any read is tried.
    if (core::data::trimBlanks(name).empty())
        return std::string("ﾌｧｲﾙ名が定義されていません");
    const std::string path = core::data::joinPath(folder, name);
    const core::data::TableLoad load = core::data::loadDataFileIntoTable(state.data, path);
    if (load.failure != core::data::ReadFailure::None) {
        state.dataLoaded = 0;
        // The three parse failures share the not-a-data-file message; any other failure gets the
        // missing-file message.
        if (load.failure == core::data::ReadFailure::NotDataFile ||
            load.failure == core::data::ReadFailure::BadLine ||
            load.failure == core::data::ReadFailure::LineTooLong)
            return core::data::loadMessageText(core::data::LoadMessage::NotDataFile);
        return std::string("指定ファイルがありません。");
    }
    // An empty folder leaves lastGoodFolder as it was, though dataFolder and tableFolder do take
    // the empty folder.
    if (!folder.empty())
        state.lastGoodFolder = folder;
    state.lastGoodFileName = name;
    state.dataFolder = folder;
    state.dataFileName = name;
    state.dataFilePath = path;
    state.pathAtWindowOpen = path;
    state.tableFolder = folder;
    state.tableFileName = name;
    state.dataLoaded = 1;
    state.defaultsRead = 1;
    core::data::markRowsSaved(state);
    // 19 rows or fewer give layout 1, and 20 or more give -1.
    state.data.wideEntryLayout = state.data.dataCount > kNarrowLayoutRows ? -1 : 1;
    return std::nullopt;
}

}  // namespace gui::data
