/*
 * Holds the save windows' steps without widgets. checkSavePath sorts the typed path into a
 * SaveQuestion, and questionViewText turns that into the view box's text. writeTable writes the
 * rows laid out by dataFileText. After a write, namesFollowSavedFile points the state's data,
 * table and last-good names at the new file; namesBackToTable sets the data names and path from
 * the table's names.
 */
#include "core/data/save_rules.h"

#include "core/data/data_file.h"
#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "core/data/line_pieces.h"
#include "core/data/text_file.h"
#include "core/data/unsaved_rows.h"

#include <algorithm>

namespace core::data {

SaveCheck checkSavePath(const std::string &path)
{
    // The name is judged before the file is read, so a bad name never opens anything.
    if (!core::data::isSaveName(path))
        return {SaveQuestion::BadName, {}};
    const std::optional<std::vector<std::string>> lines = firstLines(path, 1);
    // No lines at all means the file is missing or unreadable, and both count as new.
    if (!lines)
        return {SaveQuestion::NewFile, {}};
    // An empty file has no first line and shows as an empty one.
    const std::string line = lines->empty() ? std::string() : lines->front();
    return {core::data::hasDataFileExtension(path) ? SaveQuestion::ExistingData
                                                   : SaveQuestion::ExistingOther,
            line};
}

std::string questionViewText(const SaveCheck &check)
{
    switch (check.question) {
    case SaveQuestion::BadName:
        return {};
    case SaveQuestion::ExistingData:
        return "ﾌｧｲﾙ内容：<第1ﾚｺｰﾄﾞ表示>\n\n" + check.firstLine + "\n\n";
    case SaveQuestion::ExistingOther:
        return "　ﾌｧｲﾙ内容：\n   " + check.firstLine + "\n\n";
    case SaveQuestion::NewFile:
        return "新規ﾌｧｲﾙです。\n保存ﾌｧｲﾙ名はこれでＯＫ？";
    }
    return {};
}

std::optional<std::vector<std::string>> firstLines(const std::string &path, std::size_t count)
{
    return core::data::readFirstLines(path, count);
}

std::string viewText(const std::optional<std::vector<std::string>> &lines)
{
    if (!lines)
        return "ﾌｧｲﾙ内容：\n<表示内容なし>\n";
    std::string text = "ﾌｧｲﾙ内容：\n";
    for (const std::string &line : *lines)
        text += "   " + line + "\n";
    return text + "\n";
}

std::string firstLineViewText(const std::string &line)
{
    return "　ﾌｧｲﾙ内容：\n" + line + "\n\n";
}

std::string tableFileText(const core::state::AppState &state)
{
    const core::state::DataTable &table = state.data;
    std::vector<core::data::DataRow> rows;
    // A negative dataCount writes no rows. The loop also stops at the end of xText, and yText and
    // zText are read at the same index, so they must be at least as long.
    const auto count = static_cast<std::size_t>(std::max(table.dataCount, 0));
    rows.reserve(count);
    for (std::size_t i = 0; i < count && i < table.xText.size(); ++i)
        rows.push_back({table.xText[i], table.yText[i], table.zText[i]});
    return core::data::dataFileText(rows, table.xyzMode == 1);
}

bool writeTable(const core::state::AppState &state, const std::string &path)
{
    // writeFileAtomically returns an empty text on success and an error message otherwise.
    return core::data::writeFileAtomically(path, tableFileText(state)).empty();
}

void namesFollowSavedFile(core::state::AppState &state, const std::string &path)
{
    const core::data::SplitPath split = core::data::splitPath(path);
    state.dataFilePath = path;
    state.dataFolder = split.folder;
    state.dataFileName = split.name;
    state.tableFolder = split.folder;
    state.tableFileName = split.name;
    state.lastGoodFolder = split.folder;
    state.lastGoodFileName = split.name;
    markRowsSaved(state);
}

void namesBackToTable(core::state::AppState &state)
{
    state.dataFolder = state.tableFolder;
    state.dataFileName = state.tableFileName;
    state.dataFilePath = joinPath(state.dataFolder, state.dataFileName);
}

}  // namespace core::data
