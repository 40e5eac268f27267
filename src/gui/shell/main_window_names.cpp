// The main window's name boxes and data mode: focus and leaving of the drive and file-name
// boxes, their texts and colours, and the X-Y / X-Y-Z options.

#include "gui/shell/main_window.h"

#include "core/data/data_file_path.h"
#include "gui/data/xy_entry_window.h"
#include "gui/results/group_selection_window.h"
#include "gui/results/group_ticks.h"
#include "gui/ui/colours.h"
#include "gui/ui/input_method.h"
#include "gui/ui/state_text.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui::shell {

namespace {

// The caption "連続計算実行" shows once the names were edited or the mode changed; the end of a run puts
// kReadAndCalculateCaption back.
const QString kProcessCaption = QStringLiteral("計算処理実行");

}  // namespace

// Events are only watched here: the base class's eventFilter always has the last word, so no event
// is consumed.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The name boxes take the input method off on focus; the title turns it to hiragana only on a
    // mouse press.
    if (type == QEvent::FocusIn && (watched == m_folderBox || watched == m_fileNameBox)) {
        ui::setImeMode(static_cast<QWidget *>(watched), ui::ImeMode::Off);
    } else if (type == QEvent::MouseButtonPress && watched == m_title) {
        ui::setImeMode(m_title, ui::ImeMode::Hiragana);
    } else if (type == QEvent::FocusOut) {
        if (watched == m_fileNameBox) {
            leaveFileNameBox();
        } else if (watched == m_folderBox) {
            leaveFolderBox();
        } else if (watched == m_title) {
            ui::setImeMode(m_folderBox, ui::ImeMode::Off);
            ui::setImeMode(m_fileNameBox, ui::ImeMode::Off);
            // Leaving the title also turns the input method off in the X/Y entry window's cells,
            // if that window is loaded.
            if (auto *entry = m_windows.loaded<data::XyEntryWindow>())
                entry->setCellsImeOff();
        } else if (watched == m_xyOption || watched == m_xyzOption) {
            // Leaving either option resets both name colours, and leaving the X-Y-Z option also
            // sets dataCount to zero.
            setNameColours({});
            if (watched == m_xyzOption)
                m_state.data.dataCount = 0;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showDataNames()
{
    m_fileNameBox->setText(ui::fromState(m_state.dataFileName));
    m_folderBox->setText(ui::fromState(m_state.dataFolder));
}

std::string MainWindow::folderBoxText() const
{
    return ui::toState(m_folderBox->text());
}

std::string MainWindow::fileNameBoxText() const
{
    return ui::toState(m_fileNameBox->text());
}

void MainWindow::setFolderBoxText(const std::string &text)
{
    m_folderBox->setText(ui::fromState(text));
}

void MainWindow::setFileNameBoxText(const std::string &text)
{
    m_fileNameBox->setText(ui::fromState(text));
}

// paletteNumber maps each NameColour to its palette entry; a default NameBoxColours{} is what the
// reset paths use.
void MainWindow::setNameColours(ui::NameBoxColours colours)
{
    ui::setTextColour(m_folderBox, ui::paletteColour(ui::paletteNumber(colours.folder)));
    ui::setTextColour(m_fileNameBox, ui::paletteColour(ui::paletteNumber(colours.file)));
}

void MainWindow::setFileNameColour(ui::NameColour colour)
{
    ui::setTextColour(m_fileNameBox, ui::paletteColour(ui::paletteNumber(colour)));
}

void MainWindow::chooseXyMode()
{
    m_digitiser->setEnabled(true);
    // Only a switch from X-Y-Z brings back the data names, with lastGoodFolder standing in for an
    // empty dataFolder.
    if (m_state.data.xyzMode == 1) {
        namesNeedProcessing();
        setNameColours({});
        m_folderBox->setText(ui::fromState(m_state.dataFolder.empty() ? m_state.lastGoodFolder
                                                                      : m_state.dataFolder));
        m_fileNameBox->setText(ui::fromState(m_state.dataFileName));
    }
    // Every choice, even of the mode already set, clears dataLoaded and ticks each default X-Y
    // group box.
    m_state.dataLoaded = 0;
    m_state.data.xyzMode = 0;
    for (const int box : results::kDefaultXyBoxes)
        tickGroupBox(box);
}

void MainWindow::chooseXyzMode()
{
    // Only a switch from X-Y fills empty boxes, the folder from settingsDrive and the file with
    // the temporary name, and copies both into the data and table names.
    if (m_state.data.xyzMode == 0) {
        namesNeedProcessing();
        setNameColours({});
        if (m_folderBox->text().isEmpty())
            m_folderBox->setText(ui::fromState(m_state.settingsDrive));
        m_state.dataFolder = ui::toState(m_folderBox->text());
        m_state.tableFolder = m_state.dataFolder;
        if (m_fileNameBox->text().isEmpty())
            m_fileNameBox->setText(QString::fromLatin1(core::state::kTempFileName));
        m_state.dataFileName = ui::toState(m_fileNameBox->text());
        m_state.tableFileName = m_state.dataFileName;
        core::data::rebuildDataFilePath(m_state);
        tickGroupBox(results::kXyzBox);
    }
    // The digitiser button stays disabled while X-Y-Z data is chosen and comes back with X-Y.
    m_digitiser->setEnabled(false);
    m_state.dataLoaded = 0;
    m_state.data.xyzMode = 1;
}

void MainWindow::tickGroupBox(int box)
{
    // The group selection window is loaded (hidden) when it is not, and the tick runs its own
    // click rules: box 3 excludes the others.
    if (auto *groups = m_windows.form<results::GroupSelectionWindow>())
        groups->tickBox(box);
}

void MainWindow::nameBoxChanged(QLineEdit *box)
{
    // Any edit shows the box in the plain colour until the names are processed again.
    ui::setTextColour(box, ui::paletteColour(ui::paletteNumber(ui::NameColour::Plain)));
    namesNeedProcessing();
}

void MainWindow::leaveFileNameBox()
{
    // The leave rules decide in core code; boxText is set only when they rewrite the box's text.
    const LeaveOutcome outcome =
        shell::leaveFileNameBox(m_state, ui::toState(m_fileNameBox->text()));
    if (outcome.namesChanged)
        namesNeedProcessing();
    if (outcome.boxText)
        m_fileNameBox->setText(ui::fromState(*outcome.boxText));
}

void MainWindow::leaveFolderBox()
{
    const LeaveOutcome outcome = shell::leaveFolderBox(m_state, ui::toState(m_folderBox->text()));
    if (outcome.namesChanged)
        namesNeedProcessing();
    if (outcome.boxText)
        m_folderBox->setText(ui::fromState(*outcome.boxText));
}

void MainWindow::namesNeedProcessing()
{
    // Only the caption changes; the names themselves are untouched.
    m_readAndCalculate->setText(kProcessCaption);
}

}  // namespace gui::shell
