// The main window's commands: calculating, reading the named file, and opening the entry,
// digitiser, group selection, results and printing windows.

#include "gui/shell/main_window.h"

#include "core/data/data_file_path.h"
#include "gui/data/entry_windows.h"
#include "gui/data/file_input.h"
#include "gui/digitiser/opening.h"
#include "gui/results/results_rules.h"
#include "gui/results/results_window.h"
#include "gui/shell/main_window_internal.h"
#include "gui/ui/colours.h"
#include "gui/ui/desktop.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gui::shell {

namespace {

const QString kNotCalculated = QStringLiteral("未計算！");

}  // namespace

// m_busy holds for the whole command, and the pointer and flag are reset on both the refused and
// the finished path.
void MainWindow::calculate()
{
    m_busy = true;
    ui::setPointer(this, ui::Pointer::Hourglass);
    m_hintTimer->stop();
    m_hintWide->hide();
    // The checks read the file-name box as typed; a refusal shows a timed message and leaves the
    // boxes, colours and table untouched.
    if (const auto refusal = calculateRefusal(m_state, ui::toState(m_fileNameBox->text()))) {
        showTimedMessage(ui::fromState(*refusal));
        ui::setPointer(this, ui::Pointer::Arrow);
        m_busy = false;
        return;
    }
    m_message->hide();
    // Both boxes take the table-data colour before the run, since calculateFromMain makes their
    // names those of the table's data.
    setNameColours({ui::NameColour::TableData, ui::NameColour::TableData});
    m_commands.calculateFromMain(ui::toState(m_folderBox->text()),
                                 ui::toState(m_fileNameBox->text()));
    ui::setPointer(this, ui::Pointer::Arrow);
    m_busy = false;
}

void MainWindow::readAndCalculate()
{
    m_messageTimer->stop();
    // The button is disabled and m_busy set first, so a click delivered by processEvents during
    // the run cannot start it again.
    m_readAndCalculate->setEnabled(false);
    m_busy = true;
    m_hintTimer->stop();
    m_hintWide->hide();
    m_message->clear();
    ui::setPointer(this, ui::Pointer::Hourglass);
    // Lets the hourglass, the disabled button and the cleared message line paint before the long
    // read and calculation.
    QCoreApplication::processEvents();
    m_readAndCalculate->setText(QStringLiteral("連続計算実行中"));
    // This refusal only checks the file name; it shows as an error without starting the message
    // timer, so it stays until cleared.
    if (const auto refusal = readAndCalculateRefusal(ui::toState(m_fileNameBox->text()))) {
        ui::showMessage(m_message, ui::fromState(*refusal), ui::Tone::Error);
        m_progress->hide();
    } else {
        // The progress box is sized in twips for its text: 1160 for "計算実行中" here, 1635 for the
        // longer completion text below.
        m_progress->resize(ui::toPixels(1160), m_progress->height());
        m_progress->showText(QStringLiteral("計算実行中"));
        ui::setTextColour(m_progress, ui::paletteColour(12));
        m_message->hide();
        const auto failure = m_commands.readAndCalculate(ui::toState(m_folderBox->text()),
                                                         ui::toState(m_fileNameBox->text()));
        // A refused file or an empty one is sorted out by showReadAndCalculateFailure; on success
        // both boxes now name the table's data.
        if (failure) {
            showReadAndCalculateFailure(*failure);
        } else {
            setNameColours({ui::NameColour::TableData, ui::NameColour::TableData});
            m_messageTimer->start();
            m_message->clear();
            m_progress->resize(ui::toPixels(1635), m_progress->height());
            m_progress->showText(QStringLiteral("計算処理実行完了"));
            ui::setTextColour(m_progress, ui::paletteColour(1));
        }
    }
    // Runs on every path, so the caption, which namesNeedProcessing may have changed, always goes
    // back to "連続計算実行".
    m_busy = false;
    m_readAndCalculate->setEnabled(true);
    m_readAndCalculate->setText(kReadAndCalculateCaption);
    ui::setPointer(this, ui::Pointer::Arrow);
}

void MainWindow::showReadAndCalculateFailure(const ReadRefusal &refusal)
{
    m_progress->hide();
    ui::showMessage(m_message, ui::fromState(refusal.message), ui::Tone::Error);
    // No rows: the hint timer restarts so the hints come back, and the box colours stay as they
    // were.
    if (refusal.reason == ReadRefusal::Reason::NoRows) {
        m_hintTimer->start();
        return;
    }
    // The file was refused: the boxes no longer name data in the table.
    m_messageTimer->stop();
    setNameColours({ui::NameColour::Plain, ui::NameColour::Plain});
}

void MainWindow::showCalculationMessage(const std::string &text)
{
    showTimedMessage(ui::fromState(text));
}

void MainWindow::openDigitiser()
{
    // Zero marks the main window, not an entry window, as the digitiser's opener; position and
    // shown mark are stored before hiding so it can be brought back.
    m_state.digitiser.openedFromEntryWindow = 0;
    m_windows.storePosition(kForm);
    m_windows.markShown(kForm);
    hide();
    digitiser::openDigitiser(m_windows);
    // Without a digitiser to show, the main window stays in front.
    if (!m_windows.loaded(gui::Form::DigitiserControl))
        show();
}

void MainWindow::openDirectInput()
{
    // An empty file name falls back to the temporary name with no path, then data, table and
    // last-good names all take the boxes' texts, so they agree when the entry window opens.
    namesNeedProcessing();
    if (m_fileNameBox->text().isEmpty()) {
        m_fileNameBox->setText(QString::fromLatin1(core::state::kTempFileName));
        m_state.tableFileName = core::state::kTempFileName;
        m_state.dataFilePath.clear();
    }
    m_state.dataFolder = ui::toState(m_folderBox->text());
    m_state.dataFileName = ui::toState(m_fileNameBox->text());
    m_state.tableFolder = m_state.dataFolder;
    m_state.tableFileName = m_state.dataFileName;
    m_state.lastGoodFolder = m_state.dataFolder;
    m_state.lastGoodFileName = m_state.dataFileName;
    core::data::rebuildDataFilePath(m_state);
    m_windows.startReturnsAt(kForm);
    // xyzMode picks the entry window: 1 the X-Y-Z one, otherwise the X-Y one.
    m_windows.handOver(kForm, m_state.data.xyzMode == 1 ? gui::Form::XyzEntry : gui::Form::XyEntry);
}

void MainWindow::openGroupSelection()
{
    m_state.dataFolder = ui::toState(m_folderBox->text());
    m_state.dataFileName = ui::toState(m_fileNameBox->text());
    core::data::rebuildDataFilePath(m_state);
    m_windows.startReturnsAt(kForm);
    m_windows.handOver(kForm, gui::Form::GroupSelection);
}

void MainWindow::showResults()
{
    // A report with no lines means nothing was calculated yet.
    if (m_state.listing.reportLineCount == 0) {
        showTimedMessage(kNotCalculated);
        return;
    }
    m_message->clear();
    // The chosen equation and the window's choice are reset so no earlier selection carries over
    // to the listing.
    m_state.selectedEquationNo = 0;
    auto *results = m_windows.form<results::ResultsWindow>();
    results->clearChoice();
    m_windows.startReturnsAt(kForm);
    results->showListing();
    results->showButtonSet(results::ButtonSet::Reading);
    // The draw prompt is placed after handOver, and its left edge is worked out from the results
    // window's width in twips.
    m_windows.handOver(kForm, gui::Form::Results);
    results->showDrawPrompt(QStringLiteral("描画する場合、計算式をマウスで選択して下さい｡"),
                            results::promptLeft(ui::toTwips(results->width())));
}

void MainWindow::openPrinting()
{
    // A nonzero noPrinter makes the button silent, without even a message.
    if (m_state.noPrinter != 0)
        return;  // no printer: the button does nothing at all
    if (m_state.listing.reportLineCount == 0) {
        showTimedMessage(kNotCalculated);
        return;
    }
    m_message->clear();
    // Printing from here prints the listing's summary only.
    m_state.listing.summaryOnly = 1;
    m_state.printSource = core::state::kPrintListing;
    m_windows.startReturnsAt(kForm);
    m_windows.storePosition(kForm);
    // The main window stays in front when there is no printing window to show.
    if (m_windows.show(gui::Form::Printing))
        hide();
}

void MainWindow::readNamedFile()
{
    // The read runs on the boxes' raw texts; a refusal resets both colours to the default and
    // shows a timed message, and the main window stays.
    const std::optional<std::string> refusal = data::readNamedFile(
        m_state, ui::toState(m_folderBox->text()), ui::toState(m_fileNameBox->text()));
    if (refusal) {
        setNameColours({});
        showTimedMessage(ui::fromState(*refusal));
        return;
    }
    setNameColours({ui::NameColour::TableData, ui::NameColour::TableData});
    // On success the new path goes to the entry windows before the main window hides and the entry
    // window of the mode is shown.
    data::showPathInEntryWindows(m_windows, m_state.dataFilePath);
    m_windows.storePosition(kForm);
    m_windows.markShown(kForm);
    hide();
    data::showEntryWindowOfMode(m_windows);
}

}  // namespace gui::shell
