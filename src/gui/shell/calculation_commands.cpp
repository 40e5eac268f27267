/*
 * Checks the file box before a calculation and runs calculations started from the main window,
 * from a named file and from the entry windows, setting the results window's buttons around each
 * run. A file-static flag marks a run in progress: each entry point returns at once while it is
 * set, and runCore sets it, runs the engine and clears it. Each entry point follows the same
 * order: button set and prepared list, pending events handled so the window paints, the run, then
 * the results window shown with its closing buttons and, for most, the drawing prompt.
 */
#include "gui/shell/calculation_commands.h"

#include "core/data/clock_text.h"
#include "core/data/data_file_path.h"
#include "core/data/file_path.h"
#include "core/data/number_text.h"
#include "gui/data/file_input.h"
#include "gui/data/xy_entry_window.h"
#include "gui/data/xyz_entry_window.h"
#include "gui/results/results_rules.h"
#include "gui/results/results_window.h"
#include "gui/shell/calculation_view.h"
#include "gui/shell/name_boxes.h"
#include "gui/ui/twips.h"
#include "gui/windows.h"

#include <QCoreApplication>

#include <filesystem>

namespace gui::shell {

using results::ButtonSet;

std::optional<std::string> calculateRefusal(const core::state::AppState &state,
                                            const std::string &fileBoxText)
{
    // Later tests overwrite earlier ones, so the last that fails wins: a blank box beats missing
    // data, which beats a changed name. A blank box with no rows gives "ﾌｧｲﾙ名が定義されていません".
    std::optional<std::string> refusal;
    const int rows = state.data.dataCount;
    // A changed name counts only when a table was read, it still has rows and the box now holds
    // another name.
    if (!state.tableFileName.empty() && fileBoxText != state.tableFileName && rows != 0)
        refusal = "ﾌｧｲﾙ名が変更されています";
    if ((state.tableFileName.empty() && !fileBoxText.empty()) || rows == 0)
        refusal = "データが読込まれていません！";
    if (core::data::trimBlanks(fileBoxText).empty())
        refusal = "ﾌｧｲﾙ名が定義されていません";
    return refusal;
}

std::optional<std::string> readAndCalculateRefusal(const std::string &fileBoxText)
{
    if (core::data::trimBlanks(fileBoxText).empty())
        return "ﾌｧｲﾙ名が定義されていません";
    return std::nullopt;
}

CalculationCommands::CalculationCommands(gui::Windows &windows)
    : m_windows(windows), m_state(windows.state())
{}

namespace {

// One flag for the whole program, shared by every CalculationCommands object; running() reports
// it.
bool calculationRunning = false;

const char *const kDrawPromptAfterMain = "描画する場合、計算結果の式をマウスで選択して下さい｡";
const char *const kDrawPrompt = "描画する場合、計算式をマウスで選択して下さい｡";

// Whether the file is there but holds nothing: "連続計算実行" then says that no data was read
// instead of that the file is missing.
bool isEmptyFile(const std::string &path)
{
    std::error_code error;
    // The error_code overloads report a missing or unreadable file through error instead of
    // throwing, and a failed size check cannot give true.
    return std::filesystem::is_regular_file(path, error) &&
           std::filesystem::file_size(path, error) == 0 && !error;
}

}  // namespace

bool CalculationCommands::running()
{
    return calculationRunning;
}

bool CalculationCommands::runCore(core::engine::CalculationOrigin origin)
{
    // While a run is in progress this returns false without touching the state.
    if (calculationRunning)
        return false;
    calculationRunning = true;
    CalculationView view(m_windows);
    // The numbers are read here, once, and kept for the statistics of what was fitted.
    core::data::TableValues values = core::data::tableValues(
        m_state.data, m_state.groupSwitch[3] == 1 || m_state.data.xyzMode == 1);
    core::engine::runCalculation(m_state, values, origin, view, core::data::reportDateTimeText());
    // The values are moved into Windows after the run, so values must not be read past this line.
    m_windows.keepFittedValues(std::move(values));
    calculationRunning = false;
    return true;
}

void CalculationCommands::hideMainWindow()
{
    // The main window's position is stored and the form marked shown before it is hidden.
    m_windows.storePosition(gui::Form::Main);
    m_windows.markShown(gui::Form::Main);
    if (QWidget *main = m_windows.loaded(gui::Form::Main))
        main->hide();
}

void CalculationCommands::calculateFromMain(const std::string &folderBoxText,
                                            const std::string &fileBoxText)
{
    if (calculationRunning)
        return;
    // The box texts become both the data file and the table file, so calculateRefusal later
    // compares the file box against this name.
    m_state.dataFolder = folderBoxText;
    m_state.dataFileName = fileBoxText;
    core::data::rebuildDataFilePath(m_state);
    m_state.tableFolder = m_state.dataFolder;
    m_state.tableFileName = m_state.dataFileName;
    m_windows.startReturnsAt(gui::Form::Main);

    m_windows.storePosition(gui::Form::Main);
    auto *resultsWindow = m_windows.form<results::ResultsWindow>();
    resultsWindow->showButtonSet(ButtonSet::CalculatingFromMain);
    resultsWindow->prepareForCalculation(true);
    // Lets the cleared list and the banner paint before the run holds the event loop.
    QCoreApplication::processEvents();

    runCore(core::engine::CalculationOrigin::Main);

    hideMainWindow();
    resultsWindow = m_windows.form<results::ResultsWindow>();
    resultsWindow->showButtonSet(ButtonSet::Calculated);
    m_windows.show(gui::Form::Results);
    resultsWindow->showDrawPrompt(QString::fromUtf8(kDrawPromptAfterMain),
                                  results::promptLeft(ui::toTwips(resultsWindow->width())));
    resultsWindow->endCalculation();
}

std::optional<ReadRefusal> CalculationCommands::readAndCalculate(const std::string &folderBoxText,
                                                                 const std::string &fileBoxText)
{
    if (calculationRunning)
        return std::nullopt;
    // The file goes through the load window's line tests: a line that is not data refuses the
    // whole file, so it can never be fitted as a row of zeros.
    if (const auto refusal = data::readNamedFile(m_state, folderBoxText, fileBoxText)) {
        // A readable but empty file is reported as no rows read, with the same message as a file
        // that yields no rows.
        if (isEmptyFile(core::data::joinPath(folderBoxText, fileBoxText)))
            return ReadRefusal{ReadRefusal::Reason::NoRows, kNoRowsMessage};
        return ReadRefusal{ReadRefusal::Reason::FileRefused, *refusal};
    }
    // Any loaded entry window shows the new data path; the casts pick the X/Y or X/Y/Z window
    // type.
    for (const gui::Form entry : {gui::Form::XyEntry, gui::Form::XyzEntry}) {
        if (auto *window = m_windows.loaded(entry)) {
            if (auto *xy = qobject_cast<data::XyEntryWindow *>(window))
                xy->showDataPath(m_state.dataFilePath);
            else if (auto *xyz = qobject_cast<data::XyzEntryWindow *>(window))
                xyz->showDataPath(m_state.dataFilePath);
        }
    }
    // The file passed the line tests but gave no rows, so nothing is calculated.
    if (m_state.data.dataCount == 0)
        return ReadRefusal{ReadRefusal::Reason::NoRows, kNoRowsMessage};

    m_windows.startReturnsAt(gui::Form::Main);
    m_windows.storePosition(gui::Form::Main);
    auto *resultsWindow = m_windows.form<results::ResultsWindow>();
    resultsWindow->showButtonSet(ButtonSet::CalculatingFromFile);
    resultsWindow->prepareForCalculation(true);
    QCoreApplication::processEvents();

    runCore(core::engine::CalculationOrigin::Main);

    resultsWindow = m_windows.form<results::ResultsWindow>();
    resultsWindow->showButtonSet(ButtonSet::BackOnly);
    // The choice of equation is cleared in the state and in the window before the summary opens.
    m_state.selectedEquationNo = 0;
    resultsWindow->clearChoice();
    hideMainWindow();
    m_windows.show(gui::Form::Results);
    resultsWindow->endCalculation();
    // The summary is opened while the BackOnly set is shown, then the Reading set follows.
    resultsWindow->openOnSummary();
    resultsWindow->showButtonSet(ButtonSet::Reading);
    resultsWindow->showDrawPrompt(QString::fromUtf8(kDrawPrompt),
                                  results::promptLeft(ui::toTwips(resultsWindow->width())));
    return std::nullopt;
}

void CalculationCommands::calculateFromEntry(core::engine::CalculationOrigin origin)
{
    if (calculationRunning)
        return;
    const bool xy = origin == core::engine::CalculationOrigin::XyEntry;
    auto *resultsWindow = m_windows.form<results::ResultsWindow>();
    if (xy) {
        resultsWindow->showButtonSet(ButtonSet::CalculatingFromXyEntry);
    } else {
        resultsWindow->showButtonSet(ButtonSet::CalculatingFromXyzEntry);
    }
    // The banner shows, and pending events are handled, only for an X/Y entry run.
    resultsWindow->prepareForCalculation(xy);
    m_windows.show(gui::Form::Results);
    if (xy)
        QCoreApplication::processEvents();

    runCore(origin);

    resultsWindow = m_windows.form<results::ResultsWindow>();
    // The results window is shown again if it was hidden while the run went on.
    if (!m_windows.loaded(gui::Form::Results)->isVisible())
        m_windows.show(gui::Form::Results);
    resultsWindow->endCalculation();
    // An X/Y/Z entry run stops here, keeping its button set and showing no summary or prompt.
    if (!xy)
        return;
    resultsWindow->openOnSummary();
    resultsWindow->showButtonSet(ButtonSet::Calculated);
    // The summary flag of the listing is reset to 0 once the summary is on screen.
    m_state.listing.summaryOnly = 0;
    resultsWindow->showDrawPrompt(QString::fromUtf8(kDrawPrompt),
                                  results::promptLeft(ui::toTwips(resultsWindow->width())));
}

}  // namespace gui::shell
