#pragma once

// The name rules of the entry windows: which folder and file name the data in the table carry
// when the user clears the grid, returns to the main window or starts a calculation, and what
// the main window's drive and file-name boxes show afterwards. Plain functions on AppState and a
// copy of the two boxes; the window reads the boxes, runs a rule and writes the boxes back.

#include "core/state/app_state.h"
#include "gui/ui/name_colours.h"

#include <optional>
#include <string>

namespace gui::data {

// The main window's drive (folder) box and file-name box, and the colours a rule asks for.
struct MainNames
{
    std::string folder;
    std::string file;
    std::optional<ui::NameColour> folderColour;  // repaint the folder box when set
    std::optional<ui::NameColour> fileColour;    // repaint the file-name box when set
};

// Whether a text is empty or only blanks.
bool isBlankText(const std::string &text);

// "全ﾃﾞｰﾀ消去" of the X/Y window: the table becomes TEMP01.TXT in the data folder (the folder box
// when no data folder is known), and every name follows it. Returns whether the displays need
// their two-line form.
bool namesOnClearAll(core::state::AppState &state, MainNames &names);

// "戻 る", before the tidy: a table without a file name becomes TEMP01.TXT, and the data file
// name follows the file-name box. `displayEmpty` tells whether the one-line display is empty.
// Returns true when the displays are to show TEMP01.TXT.
bool namesBeforeReturnTidy(core::state::AppState &state, MainNames &names, bool displayEmpty);

// "戻 る", after the tidy: dataFilePath from the boxes, split again into folder and name; with
// no data and no name shown, the boxes turn black.
void namesAfterReturnTidy(core::state::AppState &state, MainNames &names, bool displayBlank);

// "計算開始", first step of both windows: when the file-name box no longer names the table's
// file, the table's name wins (TEMP01.TXT for a name without a dot). Returns the name the
// window's displays are to show, if any.
std::optional<std::string> namesBeforeCalculation(core::state::AppState &state, MainNames &names);

// "計算開始" of the X/Y window once the rows passed their test: the name the report header shows.
void settleReportNames(core::state::AppState &state, MainNames &names, bool displayEmpty);

// "計算開始" of the X/Y/Z window once the rows passed their test. Returns true when the displays
// are to show TEMP01.TXT.
bool settleXyzReportNames(core::state::AppState &state, MainNames &names, bool displayEmpty);

// Whether "戻 る" warns that the data changed: a row was deleted during this visit while the table
// still carries the name it had (or a TEMP01 name), or the table's name changed during this visit
// to a TEMP01 name.
bool returnWarningDue(bool rowDeleted, const std::string &nameWhenShown,
                      const std::string &nameNow);

}  // namespace gui::data
