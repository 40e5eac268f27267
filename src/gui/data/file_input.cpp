#include "data/file_input.h"

#include "data/file_path.h"
#include "data/load_rules.h"
#include "data/number_text.h"
#include "data/table_load.h"

namespace data {

namespace {

// More rows than this show the entry window's wide layout.
constexpr int kNarrowLayoutRows = 19;

}  // namespace

std::optional<std::string> readNamedFile(state::AppState &state, const std::string &folder,
                                         const std::string &name)
{
    if (trimBlanks(name).empty())
        return std::string("ﾌｧｲﾙ名が定義されていません");
    const std::string path = joinPath(folder, name);
    const TableLoad load = loadDataFileIntoTable(state.data, path);
    if (load.failure != ReadFailure::None) {
        state.dataLoaded = 0;
        if (load.failure == ReadFailure::NotDataFile || load.failure == ReadFailure::BadLine)
            return loadMessageText(LoadMessage::NotDataFile);
        return std::string("指定ファイルがありません。");
    }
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
    state.pastedDataUnsaved = 0;
    state.data.wideEntryLayout = state.data.dataCount > kNarrowLayoutRows ? -1 : 1;
    return std::nullopt;
}

}  // namespace data
