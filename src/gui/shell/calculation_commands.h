#pragma once

// The commands that start a calculation from the main window ("計算開始", "連続計算実行") and,
// with the entry windows, from those windows: their checks, the names that the report header
// shows, and the hand-over to the results window. The window whose button starts a command keeps
// its own controls (message line, timers, pointer); the command works on the shared state.

#include "core/engine/calculation.h"
#include "core/state/app_state.h"

#include <optional>
#include <string>

namespace gui {
class Windows;
}

namespace gui::shell {

// The message that refuses the main window's "計算開始", if any. Every check is made and the
// last failing one is the message seen: a renamed file, no data read, no file name.
std::optional<std::string> calculateRefusal(const core::state::AppState &state,
                                            const std::string &fileBoxText);

// The message that refuses "連続計算実行" before any file is opened: no file name.
std::optional<std::string> readAndCalculateRefusal(const std::string &fileBoxText);

// Why "連続計算実行" calculated nothing, and the message for the main window's message line.
struct ReadRefusal
{
    enum class Reason
    {
        NoRows,       // the file is empty or gave no rows: the hints come back
        FileRefused,  // the file failed its checks: its names no longer name the table's data
    };
    Reason reason = Reason::FileRefused;
    std::string message;
};

inline constexpr const char *kNoRowsMessage = "データが読み込まれていません。";

class CalculationCommands
{
public:
    explicit CalculationCommands(gui::Windows &windows);

    // "計算開始" of the main window once its checks passed: the names of the boxes become those
    // of the data in the table and of the report, and "戻る" of the results leads back to the
    // main window.
    void calculateFromMain(const std::string &folderBoxText, const std::string &fileBoxText);

    // "連続計算実行" once the file name is there: reads the named file through the load
    // window's line tests, calculates and opens the results on the summary. Returns why
    // nothing was calculated (the file was refused or held no rows), with the message for the
    // main window's message line.
    std::optional<ReadRefusal> readAndCalculate(const std::string &folderBoxText,
                                                const std::string &fileBoxText);

    // "計算開始" of an entry window once its rows passed and the window has closed: the rows in
    // the table are calculated and the results shown.
    void calculateFromEntry(core::engine::CalculationOrigin origin);

    // Whether a calculation is running; a command started meanwhile (from a window repainted
    // during the long search) is ignored rather than run inside the first one.
    static bool running();

private:
    bool runCore(core::engine::CalculationOrigin origin);
    void hideMainWindow();

    gui::Windows &m_windows;
    core::state::AppState &m_state;
};

}  // namespace gui::shell
