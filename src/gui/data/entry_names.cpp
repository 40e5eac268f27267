/*
 * Implements the entry windows' naming rules as plain functions that rewrite AppState's table,
 * data and last-good names, along with a MainNames copy of the main window's boxes. Each rule
 * chooses between the table's own name and the box text, and falls back to kTemp when no usable
 * name is left. The folder for that fallback is the data folder or, when it is blank, the folder
 * box. The colour fields are set only when a rule wants a box repainted, and the caller applies
 * them. Whenever a rule changes a folder or name, rebuildDataFilePath or joinFolderAndName derives
 * dataFilePath again.
 */
#include "gui/data/entry_names.h"

#include "core/data/data_file_path.h"
#include "core/data/entry_layout.h"
#include "core/data/number_text.h"
#include "gui/ui/paths.h"

namespace gui::data {

namespace {

using ui::NameColour;

const std::string kTemp = core::state::kTempFileName;

// A name with no dot in its file-name part (folders may hold dots).
bool hasNoDot(const std::string &name)
{
    // Only the file-name part is checked, so a dotless file inside a dotted folder counts as
    // having no dot.
    return ui::splitFolderAndName(name).name.find('.') == std::string::npos;
}

std::string trimmed(const std::string &text)
{
    return std::string(core::data::trimBlanks(text));
}

// The table's folder when its name had to become TEMP01.TXT: the data folder, or the folder box
// when no data folder is known (which then becomes the data folder too).
void tableFolderForTemp(core::state::AppState &state, const MainNames &names)
{
    // The data folder is filled from the folder box first, so the table folder takes the box's
    // folder when no data folder is known.
    if (isBlankText(state.dataFolder))
        state.dataFolder = names.folder;
    state.tableFolder = state.dataFolder;
}

}  // namespace

bool isBlankText(const std::string &text)
{
    return core::data::trimBlanks(text).empty();
}

bool namesOnClearAll(core::state::AppState &state, MainNames &names)
{
    // The order matters: the data folder is filled before the table folder copies it, every name
    // then follows the table, and dataFilePath is rebuilt last from the new data names.
    state.tableFileName = kTemp;
    if (isBlankText(state.dataFolder))
        state.dataFolder = names.folder;
    state.tableFolder = state.dataFolder;
    names.folder = state.tableFolder;
    names.file = state.tableFileName;
    state.lastGoodFolder = state.tableFolder;
    state.lastGoodFileName = state.tableFileName;
    state.dataFolder = state.tableFolder;
    state.dataFileName = state.tableFileName;
    core::data::rebuildDataFilePath(state);
    names.folderColour = NameColour::Plain;
    names.fileColour = NameColour::Plain;
    return core::data::needsTwoLineNames(state.tableFolder, state.tableFileName, 28);
}

bool namesBeforeReturnTidy(core::state::AppState &state, MainNames &names, bool displayEmpty)
{
    bool showTemp = false;
    // Only a table holding data with an empty display is renamed to kTemp, and the return value
    // reports that case alone.
    if (state.data.dataCount > 0 && displayEmpty) {
        state.dataFileName = kTemp;
        state.tableFileName = kTemp;
        names.file = kTemp;
        showTemp = true;
    }
    if (!isBlankText(state.dataFolder)) {
        names.folder = state.dataFolder;
        const bool boxBlank = isBlankText(names.file);
        // For example, with 5 rows, a box reading A.TXT and a table named TEMP01.TXT, the data
        // file name becomes TEMP01.TXT. With no rows, any non-empty box text, even blanks, becomes
        // the data file name.
        if ((state.data.dataCount == 0 && !names.file.empty()) ||
            (!boxBlank && state.tableFileName != kTemp))
            state.dataFileName = names.file;
        if (!boxBlank && state.tableFileName == kTemp)
            state.dataFileName = state.tableFileName;
        state.lastGoodFileName = state.dataFileName;
        if (boxBlank)
            names.file = kTemp;
    } else {
        // With no data folder every name becomes kTemp inside the box's folder, and the file box
        // is repainted.
        state.tableFileName = kTemp;
        state.tableFolder = names.folder;
        state.dataFolder = names.folder;
        names.file = kTemp;
        state.dataFileName = kTemp;
        core::data::rebuildDataFilePath(state);
        names.fileColour = NameColour::TableData;
    }
    return showTemp;
}

void namesAfterReturnTidy(core::state::AppState &state, MainNames &names, bool displayBlank)
{
    // Nothing changes while the folder box is empty. Otherwise the trimmed boxes are joined and
    // split again, and a split with no folder leaves the folder box as it was.
    if (!names.folder.empty()) {
        state.dataFilePath = ui::joinFolderAndName(trimmed(names.folder), trimmed(names.file));
        const ui::FolderAndName split = ui::splitFolderAndName(state.dataFilePath);
        if (!split.folder.empty())
            names.folder = split.folder;
        names.file = split.name;
    }
    if (state.data.dataCount == 0 && displayBlank) {
        names.folderColour = NameColour::Plain;
        names.fileColour = NameColour::Plain;
    }
}

std::optional<std::string> namesBeforeCalculation(core::state::AppState &state, MainNames &names)
{
    // When the box still names the table's file, nothing changes and no display name is returned.
    if (names.file == state.tableFileName)
        return std::nullopt;
    // For example, a table named DATA1 is dotless, so it becomes kTemp in the folder chosen by
    // tableFolderForTemp, and the box then shows that name.
    if (hasNoDot(state.tableFileName)) {
        state.tableFileName = kTemp;
        tableFolderForTemp(state, names);
    }
    names.file = state.tableFileName;
    state.dataFileName = state.tableFileName;
    // The path joins the data folder, not the table folder, with the table's name.
    state.dataFilePath = ui::joinFolderAndName(state.dataFolder, state.tableFileName);
    names.fileColour = NameColour::TableData;
    return state.tableFileName;
}

void settleReportNames(core::state::AppState &state, MainNames &names, bool displayEmpty)
{
    if (displayEmpty) {
        state.tableFolder = names.folder;
        state.tableFileName = kTemp;
        state.dataFileName = kTemp;
    }
    if (hasNoDot(state.tableFileName)) {
        state.tableFileName = kTemp;
        state.dataFileName = kTemp;
        tableFolderForTemp(state, names);
    }
    names.file = state.tableFileName;
    state.dataFileName = state.tableFileName;
    state.dataFilePath = ui::joinFolderAndName(state.dataFolder, state.tableFileName);
    names.folderColour = NameColour::TableData;
    names.fileColour = NameColour::TableData;
}

bool settleXyzReportNames(core::state::AppState &state, MainNames &names, bool displayEmpty)
{
    // When the display is not empty, no name changes and the return is false.
    if (!displayEmpty)
        return false;
    state.dataFileName = kTemp;
    state.tableFileName = kTemp;
    state.tableFolder = names.folder;
    state.dataFilePath = ui::joinFolderAndName(state.dataFolder, kTemp);
    names.folderColour = NameColour::TableData;
    names.fileColour = NameColour::TableData;
    // The file-name box ends empty: the name lives on in the window's displays and the report.
    names.file.clear();
    return true;
}

bool returnWarningDue(bool rowDeleted, const std::string &nameWhenShown, const std::string &nameNow)
{
    // This is a prefix test, so any name that begins with TEMP01 counts.
    const bool tempName = nameNow.starts_with("TEMP01");
    // Examples: a deleted row with A.TXT before and after warns; no deletion, with A.TXT becoming
    // TEMP01.TXT, warns; A.TXT becoming B.TXT does not warn.
    if (rowDeleted && (nameNow == nameWhenShown || tempName))
        return true;
    return nameNow != nameWhenShown && tempName;
}

}  // namespace gui::data
