/*
 * Lets the user pick or type a result file path, then writes the listing to it in steps. confirm()
 * checks the name and shows what the file holds now, swapping the save button for "了解" and "NG";
 * write() saves the shown view; cancel() puts the buttons back. Clicks in the file list, edits and
 * focus changes in the path box all write into the shared m_state fields resultFilePath and
 * rejectedFileFlag, and confirm and write read them. m_nameEdited and m_nameCheckArmed decide what
 * leavePathBox checks. goBack hides the window and returns control to the results window.
 */
#include "gui/results/result_save_window.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "core/data/save_rules.h"
#include "core/data/text_file.h"
#include "core/engine/listing_choice.h"
#include "gui/results/result_save_rules.h"
#include "gui/results/results_window.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/file_chooser.h"
#include "gui/ui/file_window_choices.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace gui::results {

namespace {

// Red marks refusals and the write in progress, green marks the question and the preview note, and
// grey marks a listed file with an unusable extension.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGrey(128, 128, 128);

// Shown when slot 5 holds no stored pattern yet.
const QString kDefaultPattern = QStringLiteral("*.DA*;*.TX*;*.DO*;*.WR*");
const QString kSaveCaption = QStringLiteral("計算結果の保存");
const QString kOverwriteCaption = QStringLiteral("上書き保存");
const QString kNewFileCaption = QStringLiteral("新規作成");
const QString kAskOk = QStringLiteral("保存ﾌｧｲﾙ名はこれでＯＫ？");
const QString kPreviewNote = QStringLiteral("Ｖeiw画面内ｸﾘｯｸで表示取消し");

// The result files' pattern is the fifth of the windows' file patterns.
constexpr std::size_t kPatternSlot = 5;

}  // namespace

ResultSaveWindow::ResultSaveWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("結果書込み"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
    if (!m_state.resultFilePath.empty())
        m_path->setText(ui::fromState(m_state.resultFilePath));
}

void ResultSaveWindow::buildUi()
{
    // Every control below is placed in twips inside this fixed client area.
    ui::fixClientSizeTwips(this, 7320, 5400);
    QLabel *title = ui::makeLabel(this, "Label1", kSaveCaption, 120, 60, 3000, 360);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 12, true));
    m_view = ui::makeLabel(this, "Text5", QString(), 3540, 90, 2400, 300);
    m_path = ui::makeTextBox(this, "Text1", 120, 480, 7080, 360);

    m_chooser = new ui::FileChooser(this, m_windows.folders().home, {});
    ui::placeTwips(m_chooser->driveList(), 120, 930, 3300, 330);
    m_pattern = ui::makeTextBox(this, "Text6", 3540, 930, 3660, 330);
    ui::setBackColour(m_pattern, ui::bgrColour(0x00C0FFC0));
    ui::placeTwips(m_chooser->folderList(), 120, 1350, 3300, 2850);
    ui::placeTwips(m_chooser->fileList(), 3540, 1350, 3660, 2850);

    // The preview and the confirmation stand over the lists; a click on them hides them.
    m_contents = new ui::NoticeBox("Text3", ui::Tone::Info, this);
    // The box covers the folder list and the file list together: same top and height, from the
    // folder list's left edge to the file list's right edge.
    ui::placeTwips(m_contents, 120, 1350, 7080, 2850);
    m_contents->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_contents->setFrameShape(QFrame::StyledPanel);
    m_contents->setAutoFillBackground(true);
    ui::setBackColour(m_contents, Qt::white);
    m_contents->hide();

    m_message = ui::makeLabel(this, "Text2", QString(), 120, 4290, 7080, 330);

    m_confirm = ui::makeButton(this, "Command1", kSaveCaption, 120, 4830, 1800, 450);
    m_write = ui::makeButton(this, "Command3", QStringLiteral("了解"), 2040, 4830, 1080, 450);
    m_cancel = ui::makeButton(this, "Command5", QStringLiteral("NG"), 3240, 4830, 1080, 450);
    m_preview = ui::makeButton(this, "Command4", QStringLiteral("View"), 4440, 4830, 1080, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻 る"), 5760, 4830, 1440, 450);
    // "了解" and "NG" appear only while a confirmation is offered; offerConfirmation and confirm
    // show them.
    m_write->hide();
    m_cancel->hide();

    m_hint = new ui::NoticeBox("Text4", ui::Tone::Hint, this);
    ui::placeTwips(m_hint, 180, 3960, 2400, 450);
    m_hintTimer = new ui::WindowTimer(m_windows.clock(), 500, this);
    m_hintTimer->setObjectName("Timer1");
}

void ResultSaveWindow::connectSignals()
{
    connect(m_chooser, &ui::FileChooser::folderChanged, this, &ResultSaveWindow::folderChanged);
    connect(m_chooser, &ui::FileChooser::fileClicked, this, &ResultSaveWindow::fileClicked);
    connect(m_chooser, &ui::FileChooser::fileDoubleClicked, this,
            &ResultSaveWindow::fileDoubleClicked);
    // Keeps the pattern box and the drive choice bound to the stored pattern in slot 5 and to the
    // last drive.
    ui::keepChoices(m_chooser, m_pattern, m_state.filePatterns[kPatternSlot], m_state.lastDrive);
    connect(m_path, &QLineEdit::textEdited, this, &ResultSaveWindow::pathEdited);
    // The filter drives the save button's caption from the path box, checks the name when focus
    // leaves the box, and closes the preview on a click.
    m_path->installEventFilter(this);
    m_contents->installEventFilter(this);

    connect(m_confirm, &QPushButton::clicked, this, &ResultSaveWindow::confirm);
    connect(m_write, &QPushButton::clicked, this, &ResultSaveWindow::write);
    connect(m_cancel, &QPushButton::clicked, this, &ResultSaveWindow::cancel);
    connect(m_preview, &QPushButton::clicked, this, &ResultSaveWindow::preview);
    connect(m_back, &QPushButton::clicked, this, &ResultSaveWindow::goBack);
    // The timer is stopped at its first timeout, so each start hides the hint once.
    connect(m_hintTimer, &ui::WindowTimer::timeout, this, [this] {
        m_hint->hide();
        m_hintTimer->stop();
    });

    // The hint board shows the View button's hint unless hintsOff is set, and a click on the
    // background hides it.
    m_hints = new ui::HintBoard(this, m_state.hintsOff, m_hintTimer);
    m_hints->add(
        {{m_preview, m_hint, {180, 3960}, QStringLiteral("10 ﾚｺｰﾄﾞ分の内容が\n確認できます。")}});
    m_hints->onBackground([this] { m_hint->hide(); });
}

void ResultSaveWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Cleared on each showing, so leavePathBox checks nothing until the user types in the path box
    // again.
    m_nameEdited = 0;
    ui::setImeMode(m_path, ui::ImeMode::Off);
    m_path->clear();
    m_message->clear();
    m_contents->clear();
    m_contents->hide();
    // Only a change of folder puts the folder into the path box; reopened on the same folder,
    // the box stays empty for the name.
    const QString folderBefore = m_chooser->folder();
    ui::openLastFolder(m_chooser, m_state.lastDrive, m_state.lastDirectory);
    if (m_chooser->folder() == folderBefore)
        m_path->clear();
    // The caption names the view that write() will save, chosen by listing.summaryOnly.
    m_view->setText(m_state.listing.summaryOnly == 1 ? QStringLiteral("サマリー結果")
                                                     : QStringLiteral("全計算結果"));
    ui::showStoredPattern(m_chooser, m_pattern, m_state.filePatterns[kPatternSlot],
                          kDefaultPattern);
}

// Every event is still passed on to the base filter, so the path box keeps its keys and clicks.
bool ResultSaveWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_path) {
        if (event->type() == QEvent::KeyPress) {
            // A key that changes the text gives way to the caption of the change.
            m_confirm->setText(kNewFileCaption);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // A click on a box that still names the stored result file offers an overwrite; any
            // other text offers a new file.
            const bool same = ui::toState(m_path->text()) == m_state.resultFilePath;
            m_confirm->setText(same ? kOverwriteCaption : kNewFileCaption);
        } else if (event->type() == QEvent::FocusOut) {
            leavePathBox();
        }
    } else if (watched == m_contents && event->type() == QEvent::MouseButtonPress) {
        closePreview();
    }
    return QWidget::eventFilter(watched, event);
}

// Choosing another drive or folder starts the choice of a name anew.
void ResultSaveWindow::resetChoice()
{
    m_preview->show();
    m_confirm->setText(kSaveCaption);
    m_message->clear();
    m_contents->hide();
}

void ResultSaveWindow::folderChanged(const QString &folder)
{
    resetChoice();
    // Stored so that the next showing opens this folder again through openLastFolder.
    m_state.lastDirectory = ui::toState(folder);
    m_path->setText(folder);
}

void ResultSaveWindow::fileClicked(const QString &name)
{
    // Armed here, so the next unusable name typed in the path box is reported at once.
    m_nameCheckArmed = 1;
    m_preview->show();
    m_confirm->setText(QStringLiteral("計算結果の上書"));
    m_message->hide();
    m_contents->hide();
    const std::string path =
        core::data::joinPath(ui::toState(m_chooser->folder()), ui::toState(name));
    m_path->setText(ui::fromState(path));
    // A refused file leaves resultFilePath as it was; only the flag and the grey message record
    // the click.
    if (!isOverwritableResultFile(path)) {
        m_state.rejectedFileFlag = 1;
        showMessage(QStringLiteral("不適切なファイル拡張子"), kGrey);
        m_confirm->show();
        m_confirm->setText(kSaveCaption);
        return;
    }
    m_state.rejectedFileFlag = 0;
    m_state.resultFilePath = path;
    m_confirm->setText(kOverwriteCaption);
}

void ResultSaveWindow::fileDoubleClicked(const QString &name)
{
    const std::string folder = ui::toState(m_chooser->folder());
    const std::string path = core::data::joinPath(folder, ui::toState(name));
    // An unreadable file is ignored. An empty file yields an empty first line, which passes the
    // test.
    const auto lines = core::data::firstLines(path, 1);
    if (!lines)
        return;
    if (!isDataLikeFirstLine(lines->empty() ? std::string_view() : lines->front())) {
        m_state.rejectedFileFlag = 1;
        showMessage(QStringLiteral("不適切なファイル"), kRed);
        return;
    }
    // An accepted file becomes the data file: path, folder and name are all stored.
    m_path->setText(ui::fromState(path));
    m_state.dataFilePath = path;
    m_state.dataFolder = folder;
    m_state.dataFileName = ui::toState(name);
}

// textEdited fires only on the user's typing, not on setText, so m_nameEdited marks a typed name.
void ResultSaveWindow::pathEdited(const QString &text)
{
    resetChoice();
    m_message->hide();
    m_nameEdited = 1;
    // Example: "a.b" updates the stored path, while "a." (no third character) and "abc" (no dot)
    // leave it unchanged.
    if (text.contains('.') && text.size() > 2)
        m_state.resultFilePath = ui::toState(text);
}

void ResultSaveWindow::leavePathBox()
{
    // Focus also leaves while the window hides, so the check runs only while the window is
    // visible.
    if (m_nameEdited != 1 || !isVisible())
        return;
    m_state.rejectedFileFlag = 0;
    settleTypedPath();
    const std::string text = ui::toState(m_path->text());
    if (core::data::namesAFile(text)) {
        m_state.resultFilePath = text;
        // A name without a folder separator is still stored, but flagged.
        if (!core::data::splitPath(text).hasSeparator)
            m_state.rejectedFileFlag = 1;
        return;
    }
    // The first unusable name is let pass (the user may still be on the way to a folder); the
    // next one, or one after a click in the file list, is reported.
    if (m_nameCheckArmed == 1) {
        showMessage(QStringLiteral("ファイル名が不正"), kRed);
        m_state.rejectedFileFlag = 1;
    } else {
        m_nameCheckArmed = 1;
    }
}

void ResultSaveWindow::settleTypedPath()
{
    // The box and resultFilePath change only when the helper turns the text into another path.
    const QString path = ui::typedPathInShownFolder(m_chooser, m_path);
    if (path == m_path->text())
        return;
    m_path->setText(path);
    m_state.resultFilePath = ui::toState(path);
}

void ResultSaveWindow::showMessage(const QString &text, const QColor &colour)
{
    m_message->setText(text);
    ui::setTextColour(m_message, colour);
    m_message->show();
}

void ResultSaveWindow::showContents(const std::string &text)
{
    m_contents->setText(ui::fromState(text));
    m_contents->show();
    m_contents->raise();
}

void ResultSaveWindow::offerConfirmation()
{
    m_write->show();
    m_cancel->show();
    m_confirm->hide();
    m_preview->hide();
}

void ResultSaveWindow::confirm()
{
    m_message->hide();
    m_contents->hide();
    m_confirm->hide();
    settleTypedPath();
    const std::string name = ui::toState(m_path->text());
    if (const auto refusal = resultNameRefusal(name)) {
        showMessage(ui::fromState(*refusal), kRed);
        m_confirm->show();
        return;
    }
    // "了解" writes the file the question was about, whatever name was chosen before.
    m_state.resultFilePath = name;
    const auto first = core::data::firstLines(name, 1);
    // No readable file counts as a new file.
    if (!first) {
        offerConfirmation();
        showContents(confirmationText(ExistingFile::None, {}));
        return;
    }
    const std::string line = first->empty() ? std::string() : first->front();
    if (!core::data::hasDataFileExtension(name)) {
        offerConfirmation();
        showContents(confirmationText(ExistingFile::Other, line));
        showMessage(kAskOk, kGreen);
        return;
    }
    m_write->show();
    m_cancel->show();
    showContents(confirmationText(ExistingFile::DataLike, line));
    // A flag left by an earlier refusal is used up here. In that case View stays and no question
    // is shown, and the save button remains hidden from the top of this method.
    if (m_state.rejectedFileFlag == 1) {
        m_state.rejectedFileFlag = 0;
        return;
    }
    m_preview->hide();
    showMessage(kAskOk, kGreen);
}

void ResultSaveWindow::write()
{
    m_confirm->show();
    m_write->hide();
    m_cancel->hide();
    m_message->clear();
    m_contents->hide();
    // The view shown in the results window decides what is saved, and the count of report lines
    // restarts at its first line: summaryStartLine or 1.
    const bool summary = m_state.listing.summaryViewShown == 1;
    m_state.listing.reportLineCount = summary ? m_state.listing.summaryStartLine : 1;
    showMessage(QStringLiteral("保存中"), kRed);
    // Lets "保存中" paint before the write blocks the window.
    QCoreApplication::processEvents();
    const std::vector<std::string> lines = core::engine::listingView(m_state.listing, summary);
    // A non-empty result from the write means it failed.
    if (!core::data::writeLinesAtomically(m_state.resultFilePath, lines).empty()) {
        // The old file is whole: the lines went to a temporary file first.
        showMessage(QStringLiteral("書込みません。"), kRed);
        return;
    }
    // The new file appears in the list; the path box keeps naming it, so that "View" shows what
    // was written.
    m_chooser->refresh();
    m_path->setText(ui::fromState(m_state.resultFilePath));
    m_chooser->selectFile(
        ui::fromState(std::string(core::data::fileNamePart(m_state.resultFilePath))));
    m_message->hide();
}

// Restores the buttons as they were before confirm; resultFilePath keeps the name that was asked
// about.
void ResultSaveWindow::cancel()
{
    m_contents->hide();
    m_message->clear();
    m_confirm->show();
    m_preview->show();
    m_write->hide();
    m_cancel->hide();
}

void ResultSaveWindow::preview()
{
    settleTypedPath();
    const std::string path = ui::toState(m_path->text());
    // Unreadable, or shorter than ten lines, gives the "<表示内容なし>" text.
    const auto lines = core::data::firstLines(path, kPreviewLines);
    showContents(previewText(lines));
    showMessage(kPreviewNote, kGreen);
    if (lines && lines->size() >= kPreviewLines)
        return;
    // A short or unreadable file sets the flag only when its extension is neither data nor text.
    // In every such case the buttons go back to the plain save state with View hidden.
    if (!core::data::hasDataOrTextExtension(path))
        m_state.rejectedFileFlag = 1;
    m_write->hide();
    m_cancel->hide();
    m_confirm->setText(kSaveCaption);
    m_confirm->show();
    m_preview->hide();
}

void ResultSaveWindow::closePreview()
{
    m_contents->clear();
    m_contents->hide();
    m_message->clear();
    m_message->hide();
    // View is offered again, since preview may have hidden it.
    m_preview->show();
}

void ResultSaveWindow::goBack()
{
    m_contents->hide();
    // The return target saved before this window opened is restored before control goes back.
    m_state.returnWindow = m_state.previousReturnWindow;
    m_windows.storePosition(kForm);
    m_windows.markShown(kForm);
    hide();
    // Control returns to the results window only when it is loaded.
    if (auto *results = m_windows.loaded<ResultsWindow>())
        results->returnFromSaving();
}

// Every close request is refused, so only goBack's hide() takes the window away.
void ResultSaveWindow::closeEvent(QCloseEvent *event)
{
    // No control box: "戻 る" leaves the window.
    event->ignore();
}

}  // namespace gui::results
