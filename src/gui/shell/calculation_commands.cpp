#include "shell/calculation_commands.h"

#include "data/number_text.h"
#include "shell/name_boxes.h"
#include "windows.h"

namespace shell {

std::optional<std::string> calculateRefusal(const state::AppState &state,
                                            const std::string &fileBoxText)
{
    std::optional<std::string> refusal;
    const int rows = state.data.dataCount;
    if (!state.tableFileName.empty() && fileBoxText != state.tableFileName && rows != 0)
        refusal = "ﾌｧｲﾙ名が変更されています";
    if ((state.tableFileName.empty() && !fileBoxText.empty()) || rows == 0)
        refusal = "データが読込まれていません！";
    if (data::trimBlanks(fileBoxText).empty())
        refusal = "ﾌｧｲﾙ名が定義されていません";
    return refusal;
}

std::optional<std::string> readAndCalculateRefusal(const std::string &fileBoxText)
{
    if (data::trimBlanks(fileBoxText).empty())
        return "ﾌｧｲﾙ名が定義されていません";
    return std::nullopt;
}

CalculationCommands::CalculationCommands(gui::Windows &windows)
    : m_windows(windows), m_state(windows.state())
{}

void CalculationCommands::calculateFromMain(const std::string &folderBoxText,
                                            const std::string &fileBoxText)
{
    m_state.dataFolder = folderBoxText;
    m_state.dataFileName = fileBoxText;
    rebuildDataFilePath(m_state);
    m_state.tableFolder = m_state.dataFolder;
    m_state.tableFileName = m_state.dataFileName;
    m_state.returnWindow = 1;
    m_state.previousReturnWindow = 1;
    // TODO(#10): prepare the results window, run the calculation and show its results.
}

}  // namespace shell
