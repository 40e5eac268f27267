// The main window's construction, its load (the program's start-up with the defaults file),
// closing it, and registering the name boxes as the new defaults.

#include "gui/shell/main_window.h"

#include "core/data/defaults_file.h"
#include "core/data/number_text.h"
#include "core/data/unsaved_rows.h"
#include "gui/data/xy_entry_window.h"
#include "gui/shell/exit_window.h"
#include "gui/shell/main_window_internal.h"
#include "gui/shell/startup.h"
#include "gui/ui/desktop.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/paths.h"
#include "gui/ui/state_text.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace gui::shell {

namespace {

std::string trimmed(const QString &text)
{
    return std::string(core::data::trimBlanks(ui::toState(text)));
}

}  // namespace

MainWindow::MainWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state()), m_commands(windows)
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("回帰線近似初期画面"));
    buildUi();
    connectSignals();
    connectHints();
    load();
}

void MainWindow::load()
{
    if (m_state.programmaticUpdate == 1)
        return;
    // The plot window's fit mark is cleared by the plot window itself once it exists.
    m_hintRight->hide();

    if (!m_state.dataFolder.empty()) {
        m_folderBox->setText(ui::fromState(m_state.dataFolder));
    } else {
        m_state.dataFolder = ui::toState(m_folderBox->text());
        m_state.tableFolder = m_state.lastGoodFolder;
    }
    if (m_state.dataFileName.empty()) {
        m_state.dataFileName = core::state::kTempFileName;
        m_state.tableFileName = m_state.dataFileName;
    }
    m_fileNameBox->setText(ui::fromState(m_state.dataFileName));

    if (m_state.firstLoadDone == 0)
        applyFirstLoadValues(m_state, m_windows.folders(), ui::printerAvailable());
    settleSettingsFolder(m_state, m_windows.folders());

    if (const auto names = readDefaults(m_state)) {
        m_folderBox->setText(ui::fromState(names->folder));
        m_fileNameBox->setText(ui::fromState(names->fileName));
        // A folder with a drive (an absolute path here) also names the X/Y entry window's file.
        if (QDir::isAbsolutePath(ui::fromState(names->folder))) {
            if (auto *entry = m_windows.loaded<data::XyEntryWindow>())
                entry->showDataPath(ui::joinFolderAndName(trimmed(m_folderBox->text()),
                                                          trimmed(m_fileNameBox->text())));
        }
    }
    repairSwitches(m_state);
    setNameColours(coloursOnLoad(m_state, ui::toState(m_fileNameBox->text())));

    if (!m_state.listing.titleText.empty())
        m_title->setText(ui::fromState(m_state.listing.titleText));
    if (m_state.data.xyzMode == 1)
        m_xyzOption->setChecked(true);
    else
        m_xyOption->setChecked(true);
    m_message->hide();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the start window through its frame is "終　了": with unsaved rows it asks first.
    if (core::data::hasUnsavedRows(m_state)) {
        event->ignore();
        askToEnd();
        return;
    }
    event->accept();
    m_windows.endProgram();
}

void MainWindow::askToEnd()
{
    if (!core::data::hasUnsavedRows(m_state)) {
        m_windows.endProgram();
        return;
    }
    m_message->clear();
    if (auto *exit = m_windows.form<ExitWindow>())
        exit->setOpener(kForm);
    m_windows.handOver(kForm, gui::Form::Exit);
}

void MainWindow::registerDefaults()
{
    const std::string folder = trimmed(m_folderBox->text());
    const std::string fileName = trimmed(m_fileNameBox->text());
    if (folder.empty())
        return;
    // A file that cannot be written is passed over without a message; the confirmation is
    // shown only for a file that was written.
    if (!core::data::writeDefaultsFile(defaultsFilePath(m_state), {folder, fileName}))
        return;
    m_state.defaultsRead = 1;
    m_state.defaultsMessageShown = 1;
    m_hints->showInBox(m_hintRight,
                       ui::fromState(ui::joinFolderAndName(folder, fileName)) +
                           QStringLiteral("を登録しました"),
                       kDefaultsPlace);
}

}  // namespace gui::shell
