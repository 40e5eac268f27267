/*
 * Runs the save dialog for the data table over the shared AppState: the path box, the folder lists
 * and the file list write names into m_state. checkAndAsk shows what the chosen file holds and
 * swaps the save and View buttons for the confirm pair. write stores the table and makes the other
 * windows' names follow the saved file. setPathBox raises programmaticUpdate around its text
 * changes, and showEvent skips becomeActive while that flag is 1. A view box and a message line
 * appear over the lists; one timer closes the view and another hides the hint.
 */
#include "gui/data/data_save_window.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "core/data/load_rules.h"
#include "core/data/save_rules.h"
#include "gui/data/entry_windows.h"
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

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gui::data {

namespace {

// Fallback file pattern handed to showStoredPattern when becomeActive opens the window.
const QString kDefaultPattern = QStringLiteral("*.DA*;*.TX*;*.DO*;*.WR*");
// kOverwrite and kNewFile are the two captions a click in the path box chooses between, by whether
// the box's text equals dataFilePath.
const QString kOverwrite = QStringLiteral("上書き保存");
const QString kNewFile = QStringLiteral("新規作成");
const QString kAskOk = QStringLiteral("保存ﾌｧｲﾙ名はこれでＯＫ？");
const QString kNotDataFile = QStringLiteral("不適切なファイル名");

}  // namespace

DataSaveWindow::DataSaveWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("ﾃﾞｰﾀ書込み"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
}

void DataSaveWindow::buildUi()
{
    // Every size and position below is given in twips through the ui helpers.
    ui::fixClientSizeTwips(this, 5370, 6075);
    ui::setBackColour(this, ui::bgrColour(0x00FBFFD9));
    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("データの保存"), 120, 60, 5130, 360);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 12, true));
    ui::setTextColour(title, ui::paletteColour(1));
    m_path = ui::makeTextBox(this, "Text1", 120, 480, 5130, 360);

    // The chooser starts at the home folder. Its drive, folder and file lists are placed one by
    // one around the pattern box.
    m_chooser = new ui::FileChooser(this, m_windows.folders().home, {});
    ui::placeTwips(m_chooser->driveList(), 120, 900, 2400, 330);
    m_pattern = ui::makeTextBox(this, "Text5", 2640, 900, 2610, 330);
    ui::setBackColour(m_pattern, ui::bgrColour(0x00C0FFC0));
    ui::placeTwips(m_chooser->folderList(), 120, 1320, 2400, 3240);
    ui::placeTwips(m_chooser->fileList(), 2640, 1290, 2610, 3270);

    // The view box takes exactly the file list's place and starts hidden, so showing it covers the
    // list.
    m_viewBox = new QPlainTextEdit(this);
    m_viewBox->setObjectName("Text3");
    m_viewBox->setReadOnly(true);
    m_viewBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui::placeTwips(m_viewBox, 2640, 1290, 2610, 3270);
    m_viewBox->hide();

    m_line = ui::makeLabel(this, "Text2", QString(), 120, 4680, 5130, 330);
    m_line->setFrameShape(QFrame::Box);
    ui::setBackColour(m_line, Qt::white);
    m_line->hide();

    // The save button and the confirm pair share one spot; offerConfirmation shows one or the
    // other.
    m_save =
        ui::makeButton(this, "Command4", QStringLiteral("入力ﾃﾞｰﾀの保存"), 120, 5460, 2040, 450);
    m_confirm = ui::makeButton(this, "Command5", QStringLiteral("了解"), 120, 5460, 960, 450);
    m_decline = ui::makeButton(this, "Command6", QStringLiteral("ＮＧ"), 1200, 5460, 960, 450);
    m_view = ui::makeButton(this, "Command7", QStringLiteral("View"), 2280, 5460, 1200, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻 る"), 3600, 5460, 1650, 450);
    m_confirm->hide();
    m_decline->hide();

    m_hint = new ui::NoticeBox("Text4", ui::Tone::Hint, this);
    ui::placeTwips(m_hint, 180, 5115, 2400, 600);
    // Its timeout closes the view. view() restarts it, so a view left alone closes by itself.
    m_viewTimer = new ui::WindowTimer(m_windows.clock(), 20000, this);
    m_viewTimer->setObjectName("Timer1");
    m_hintTimer = new ui::WindowTimer(m_windows.clock(), 500, this);
    m_hintTimer->setObjectName("Timer2");
}

void DataSaveWindow::connectSignals()
{
    connect(m_chooser, &ui::FileChooser::folderChanged, this, &DataSaveWindow::folderChanged);
    connect(m_chooser, &ui::FileChooser::fileClicked, this, &DataSaveWindow::fileClicked);
    connect(m_chooser, &ui::FileChooser::fileDoubleClicked, this,
            &DataSaveWindow::fileDoubleClicked);
    ui::keepChoices(m_chooser, m_pattern, m_state.filePatterns[2], m_state.lastDrive);
    connect(m_path, &QLineEdit::textEdited, this, &DataSaveWindow::pathEdited);
    // The path box is filtered for mouse presses and focus loss. Both the view box and its
    // viewport are filtered because a plain text edit's clicks arrive at the viewport.
    m_path->installEventFilter(this);
    m_viewBox->installEventFilter(this);
    m_viewBox->viewport()->installEventFilter(this);

    connect(m_save, &QPushButton::clicked, this, &DataSaveWindow::checkAndAsk);
    connect(m_confirm, &QPushButton::clicked, this, &DataSaveWindow::write);
    connect(m_decline, &QPushButton::clicked, this, &DataSaveWindow::decline);
    connect(m_view, &QPushButton::clicked, this, &DataSaveWindow::view);
    connect(m_back, &QPushButton::clicked, this, &DataSaveWindow::goBack);
    connect(m_viewTimer, &ui::WindowTimer::timeout, this, &DataSaveWindow::closeView);
    // The hint timer hides the hint and then stops itself, so each start gives one hide.
    connect(m_hintTimer, &ui::WindowTimer::timeout, this, [this] {
        m_hint->hide();
        m_hintTimer->stop();
    });

    m_hints = new ui::HintBoard(this, m_state.hintsOff, m_hintTimer);
    m_hints->add(
        {{m_view, m_hint, {180, 5115}, QStringLiteral("10 ﾚｺｰﾄﾞ分の内容が\n確認できます。")}});
    m_hints->onBackground([this] { m_hint->hide(); });
}

void DataSaveWindow::showEvent(QShowEvent *event)
{
    // savedThisVisit starts at 0 on every opening; write sets it.
    m_state.savedThisVisit = 0;
    m_save->show();
    offerConfirmation(false);
    // A stored data file path wins. Otherwise an empty path box takes the main window's folder box
    // text.
    if (!m_state.dataFilePath.empty()) {
        setPathBox(ui::fromState(m_state.dataFilePath));
    } else if (m_path->text().isEmpty()) {
        if (auto *main = m_windows.nameBoxes())
            setPathBox(ui::fromState(main->folderBoxText()));
    }
    // While programmaticUpdate is 1 the opening leaves the lists, the pattern and the boxes as
    // they are.
    if (m_state.programmaticUpdate != 1)
        becomeActive();
    // The lists' folder change on opening is not the user's: the button keeps its first caption.
    m_save->setText(QStringLiteral("入力ﾃﾞｰﾀの保存"));
    QWidget::showEvent(event);
}

void DataSaveWindow::becomeActive()
{
    ui::setImeMode(m_path, ui::ImeMode::Off);
    // m_nameEdited is cleared so that focus loss does nothing until the user types again.
    m_nameEdited = 0;
    // Opening the last folder makes the lists emit folderChanged, which writes the folder into the
    // path box and sets the new-file caption. The next lines and showEvent undo both.
    ui::openLastFolder(m_chooser, m_state.lastDrive, m_state.lastDirectory);
    ui::showStoredPattern(m_chooser, m_pattern, m_state.filePatterns[2], kDefaultPattern);
    // The folder lists have shown their folder in the path box; the window opens on the file.
    setPathBox(QString());
    m_line->hide();
    m_viewBox->clear();
    m_viewBox->hide();
    if (!m_state.dataFilePath.empty())
        setPathBox(ui::fromState(m_state.dataFilePath));
    // Records dataFilePath as it stands once the window has opened.
    m_state.pathAtWindowOpen = m_state.dataFilePath;
}

bool DataSaveWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_path) {
        if (event->type() == QEvent::MouseButtonPress) {
            // A click compares the box with dataFilePath. When they match, the caption offers an
            // overwrite; otherwise it offers a new file and the message line is emptied.
            const bool same = ui::toState(m_path->text()) == m_state.dataFilePath;
            m_save->setText(same ? kOverwrite : kNewFile);
            if (!same)
                m_line->clear();
        } else if (event->type() == QEvent::FocusOut) {
            leavePathBox();
        }
    } else if ((watched == m_viewBox || watched == m_viewBox->viewport()) &&
               event->type() == QEvent::MouseButtonPress) {
        closeView();
    }
    // The event is always passed on, so the box still gets its click and its focus change.
    return QWidget::eventFilter(watched, event);
}

void DataSaveWindow::setPathBox(const QString &text)
{
    // Handlers that run during setText see programmaticUpdate at 1; it is back at 0 afterwards.
    m_state.programmaticUpdate = 1;
    m_path->setText(text);
    m_state.programmaticUpdate = 0;
}

void DataSaveWindow::pathEdited(const QString &text)
{
    const std::string typed = ui::toState(text);
    m_save->setText(typed != m_state.dataFilePath ? QStringLiteral("入力データの保存")
                                                  : kOverwrite);
    m_line->hide();
    m_viewBox->hide();
    m_nameEdited = 1;
    // Only text that namesAFile accepts becomes dataFilePath. Other text keeps the old path, which
    // the next caption comparison still uses.
    if (core::data::namesAFile(typed))
        m_state.dataFilePath = typed;
    m_state.programmaticUpdate = 0;
}

void DataSaveWindow::leavePathBox()
{
    // This runs only after typing during this visit and while the window is shown.
    if (m_nameEdited != 1 || !isVisible())
        return;
    m_state.rejectedFileFlag = 0;
    // A bare name is first placed in the shown folder and the box rewritten, so the split below
    // normally finds a separator.
    settleTypedPath();
    const std::string text = ui::toState(m_path->text());
    if (!core::data::namesAFile(text))
        return;
    const core::data::SplitPath split = core::data::splitPath(text);
    // A path with no separator sets rejectedFileFlag and leaves the names alone; checkAndAsk and
    // view read that flag.
    if (!split.hasSeparator) {
        m_state.rejectedFileFlag = 1;
        return;
    }
    m_state.dataFilePath = text;
    m_state.dataFolder = split.folder;
    m_state.dataFileName = split.name;
}

void DataSaveWindow::settleTypedPath()
{
    // When the helper returns the box's own text nothing changes. Otherwise the box and
    // dataFilePath both take the full path.
    const QString path = ui::typedPathInShownFolder(m_chooser, m_path);
    if (path == m_path->text())
        return;
    setPathBox(path);
    m_state.dataFilePath = ui::toState(path);
}

void DataSaveWindow::folderChanged(const QString &folder)
{
    m_state.lastDirectory = ui::toState(folder);
    m_save->setText(kNewFile);
    setPathBox(folder);
}

void DataSaveWindow::fileClicked(const QString &name)
{
    const std::string folder = ui::toState(m_chooser->folder());
    const std::string path = core::data::joinPath(folder, ui::toState(name));
    setPathBox(ui::fromState(path));
    // An unreadable file (nullopt) and a file whose first line is not data both get the message
    // and leave the names as they were.
    const std::optional<bool> head = core::data::firstLineIsData(path);
    if (!head || !*head) {
        showLine(kNotDataFile, true);
        return;
    }
    m_line->hide();
    // When saving from results (saveFromResults 1), the clicked file becomes only resultFilePath;
    // the data names are untouched.
    if (m_state.saveFromResults == 1) {
        m_state.resultFilePath = path;
        return;
    }
    m_state.dataFolder = folder;
    m_state.dataFileName = ui::toState(name);
    m_state.dataFilePath = path;
    m_save->setText(QStringLiteral("変更保存"));
}

void DataSaveWindow::fileDoubleClicked(const QString &name)
{
    const std::string folder = ui::toState(m_chooser->folder());
    const std::string path = core::data::joinPath(folder, ui::toState(name));
    // Only the first line is read. An unreadable file returns with nothing shown, and an empty
    // file shows an empty line.
    const std::optional<std::vector<std::string>> lines = core::data::firstLines(path, 1);
    if (!lines)
        return;
    const std::string line = lines->empty() ? std::string() : lines->front();
    showView(ui::fromState(core::data::firstLineViewText(line)));
    // A file that is not data clears every data and last-good name, and the entry windows' path,
    // yet the confirm pair is still offered.
    if (!*core::data::firstLineIsData(path)) {
        m_state.dataFilePath.clear();
        m_state.dataFolder.clear();
        m_state.dataFileName.clear();
        m_state.lastGoodFolder.clear();
        m_state.lastGoodFileName.clear();
        showPathInEntryWindows(m_windows, {});
        showLine(kNotDataFile, true);
        offerConfirmation(true);
        return;
    }
    m_state.dataFolder = folder;
    m_state.dataFileName = ui::toState(name);
    m_state.dataFilePath = path;
    showNamesInMainWindow();
    showPathInEntryWindows(m_windows, path);
    offerConfirmation(true);
}

void DataSaveWindow::checkAndAsk()
{
    // Any open view closes, and the save button stays hidden while the question is pending.
    m_viewTimer->stop();
    m_viewBox->hide();
    m_line->hide();
    m_save->hide();
    settleTypedPath();
    const core::data::SaveCheck check = core::data::checkSavePath(ui::toState(m_path->text()));
    // A bad name shows its message and brings the save button back without offering confirmation.
    if (check.question == core::data::SaveQuestion::BadName) {
        showLine(QStringLiteral("ﾌｧｲﾙ名が不適当"), true);
        m_save->show();
        return;
    }
    showView(ui::fromState(core::data::questionViewText(check)));
    // An existing data file with rejectedFileFlag set uses up the flag and gets no ask line, and a
    // new file gets none either. Every other answer asks whether the name is right.
    if (check.question == core::data::SaveQuestion::ExistingData && m_state.rejectedFileFlag == 1)
        m_state.rejectedFileFlag = 0;
    else if (check.question != core::data::SaveQuestion::NewFile)
        showLine(kAskOk, false);
    offerConfirmation(true);
}

void DataSaveWindow::write()
{
    // The file written is the one named in the box, not dataFilePath.
    const std::string path = ui::toState(m_path->text());
    // The message stands while the file is written, however short that is.
    showLine(QStringLiteral("保存中"), true);
    // repaint draws the label at once, before writeTable keeps the event loop from painting.
    m_line->repaint();
    const bool written = core::data::writeTable(m_state, path);
    // savedThisVisit is set whether the write succeeded or not.
    m_state.savedThisVisit = 1;
    if (!written) {
        // The old file is whole (the write goes through a temporary file) and the names stay
        // those of the data in the table.
        showLine(QStringLiteral("書込めません。"), true);
        offerConfirmation(false);
        return;
    }
    m_line->hide();
    showPathInEntryWindows(m_windows, path);
    // The names follow the saved file only when the path namesAFile accepts. The list is then
    // refreshed so the new file appears, and it is selected.
    if (core::data::namesAFile(path)) {
        core::data::namesFollowSavedFile(m_state, path);
        m_viewBox->hide();
        m_chooser->refresh();
        setPathBox(ui::fromState(path));
        m_chooser->selectFile(ui::fromState(m_state.dataFileName));
        showNamesInMainWindow();
        if (auto *main = m_windows.nameBoxes())
            main->setNameColours({ui::NameColour::TableData, ui::NameColour::TableData});
        // The entry windows are updated again, this time with dataFilePath as namesFollowSavedFile
        // left it.
        showPathInEntryWindows(m_windows, m_state.dataFilePath);
    }
    offerConfirmation(false);
}

void DataSaveWindow::decline()
{
    m_viewBox->hide();
    m_line->clear();
    m_line->hide();
    offerConfirmation(false);
}

void DataSaveWindow::view()
{
    // Settling first makes a bare name read from the shown folder.
    settleTypedPath();
    const std::string path = ui::toState(m_path->text());
    const std::optional<std::vector<std::string>> lines = core::data::firstLines(path, 10);
    // viewText takes the optional itself, so an unreadable file still gets a text to show.
    showView(ui::fromState(core::data::viewText(lines)));
    m_viewTimer->restart();
    if (lines) {
        showLine(QStringLiteral("Ｖeiw画面内ｸﾘｯｸでView表示取消し"), false);
        return;
    }
    // An unreadable file without a data or text extension sets rejectedFileFlag. The confirm pair
    // and View are then hidden, and the save button returns with the results caption.
    if (!core::data::hasDataOrTextExtension(path))
        m_state.rejectedFileFlag = 1;
    showLine(QStringLiteral("Ｖeiw画面内ｸﾘｯｸで表示取消し"), false);
    m_confirm->hide();
    m_decline->hide();
    m_view->hide();
    m_save->setText(QStringLiteral("計算結果の保存"));
    m_save->show();
}

void DataSaveWindow::closeView()
{
    m_viewTimer->stop();
    m_viewBox->clear();
    m_viewBox->hide();
    m_line->clear();
    m_line->hide();
    m_view->show();
    // The save button comes back only when no confirmation is pending, so closing a view during a
    // question keeps the confirm pair.
    if (!m_confirm->isVisible())
        m_save->show();
}

void DataSaveWindow::goBack()
{
    // The window is stored and closed first, the names go back to the table's, and then the entry
    // window of the current mode is shown.
    m_windows.storeAndClose(kForm);
    core::data::namesBackToTable(m_state);
    showEntryWindowOfMode(m_windows);
}

void DataSaveWindow::offerConfirmation(bool offered)
{
    m_confirm->setVisible(offered);
    m_decline->setVisible(offered);
    m_save->setVisible(!offered);
    m_view->setVisible(!offered);
}

void DataSaveWindow::showLine(const QString &text, bool error)
{
    m_line->setText(text);
    // Errors use palette colour 12; other messages use a fixed colour.
    ui::setTextColour(m_line, error ? ui::paletteColour(12) : ui::bgrColour(0x008000));
    m_line->show();
    m_line->raise();
}

void DataSaveWindow::showView(const QString &text)
{
    m_viewBox->setPlainText(text);
    m_viewBox->show();
    // Raised so that it covers the file list, which holds the same place.
    m_viewBox->raise();
}

void DataSaveWindow::showNamesInMainWindow()
{
    if (auto *main = m_windows.nameBoxes())
        main->showDataNames();
}

}  // namespace gui::data
