/*
 * Builds and drives the data load window. A FileChooser supplies the drive, folder and file lists,
 * and the path box holds the chosen path. The core::data load rules (clickFile, typePath,
 * leavePath, decideLoad, returnWithoutLoading) decide what each action does to the application
 * state and to the per-window m_window. The window then mirrors the outcome: messages in
 * m_message, names in the main window's boxes, and the path in the entry windows. Loading or going
 * back stores and closes this form, then shows the entry window of the mode. Deletion is two-step:
 * askDelete checks the file and arms m_window.deleteArmed, and deleteFile acts only while it is
 * armed.
 */
#include "gui/data/load_window.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "gui/data/entry_windows.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/file_chooser.h"
#include "gui/ui/file_window_choices.h"
#include "gui/ui/fonts.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

namespace gui::data {

namespace {

// Window size in twips.
constexpr int kWidth = 5310;
constexpr int kHeight = 6000;
// The window may be made shorter by this much at most.
constexpr int kLeastHeightChange = -2810;
// Top of the folder and file lists, in twips.
constexpr int kListsTop = 1320;

const QString kDefaultPattern = QStringLiteral("*.DA*;*.TX*;*.DO*;*.WR*");

}  // namespace

LoadWindow::LoadWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    // The object name comes from this form's row in the form table.
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("データ呼込み"));
    // A title bar with no system buttons, so the window is left through its own buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Widgets are built before the signals are connected, since the connections need them.
    buildUi();
    connectSignals();
}

void LoadWindow::buildUi()
{
    ui::setBackColour(this, ui::bgrColour(0x00FBFFD9));
    // The width is fixed; the height may shrink to 6000 - 2810 = 3190 twips.
    setFixedWidth(ui::toPixels(kWidth));
    setMinimumHeight(ui::toPixels(kHeight + kLeastHeightChange));
    resize(ui::toPixels(kWidth), ui::toPixels(kHeight));

    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("データ読込み"), 120, 60, 5070, 360);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 12, true));
    ui::setTextColour(title, ui::paletteColour(1));
    m_path = ui::makeTextBox(this, "Text1", 120, 480, 5070, 360);

    m_chooser = new ui::FileChooser(this, m_windows.folders().home, {});
    ui::placeTwips(m_chooser->driveList(), 120, 900, 2400, 330);
    m_pattern = ui::makeTextBox(this, "Text4", 2640, 900, 2550, 330);
    ui::setBackColour(m_pattern, ui::bgrColour(0x00C0FFC0));

    // Buttons are created at top 0; placeForHeight sets their vertical position.
    m_decide = ui::makeButton(this, "Command1", QStringLiteral("決定"), 120, 0, 1200, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻る"), 1380, 0, 1200, 450);
    m_delete = ui::makeButton(this, "Command4", QStringLiteral("削除実行"), 2640, 0, 1200, 420);
    // The ask, cancel and refusal buttons share x 3990 and take turns in one spot.
    m_askDelete = ui::makeButton(this, "Command3", QStringLiteral("ﾌｧｲﾙ削除"), 3990, 0, 1200, 420);
    m_cancelDelete =
        ui::makeButton(this, "Command5", QStringLiteral("キャンセル"), 3990, 0, 1200, 420);
    m_refusalOk = ui::makeButton(this, "Command6", QStringLiteral("削除ｷｬﾝｾﾙ"), 3990, 0, 1200, 420);
    m_delete->hide();
    m_cancelDelete->hide();
    m_refusalOk->hide();

    // The confirmation and the message box overlap at 2640,2400.
    m_confirm = ui::makeLabel(this, "Text2", QString(), 2640, 2400, 2550, 1380);
    m_confirm->setWordWrap(true);
    m_confirm->setFrameShape(QFrame::Box);
    ui::setBackColour(m_confirm, Qt::white);
    ui::setTextColour(m_confirm, ui::toneColour(ui::Tone::Error));
    m_confirm->hide();
    m_message = new ui::NoticeBox("Text3", ui::Tone::Error, this);
    ui::placeTwips(m_message, 2640, 2400, 2550, 600);

    // Lays out the lists for the full height before any resize event arrives.
    placeForHeight(kHeight);
}

void LoadWindow::placeForHeight(int clientHeight)
{
    // For a client height of 5000 twips, change is -1000: the folder list is 2810 high, the file
    // list 2840, and the buttons sit at 4445 and 4460. Anything below -2810 leaves the layout
    // untouched.
    int change = clientHeight - kHeight;
    if (change < kLeastHeightChange)
        return;
    ui::placeTwips(m_chooser->folderList(), 120, kListsTop, 2400, change + 3810);
    ui::placeTwips(m_chooser->fileList(), 2640, kListsTop - 30, 2550, change + 3840);
    for (QPushButton *button : {m_decide, m_back})
        ui::moveTwips(button, ui::toTwips(button->x()), change + 5445);
    for (QPushButton *button : {m_askDelete, m_delete, m_cancelDelete, m_refusalOk})
        ui::moveTwips(button, ui::toTwips(button->x()), change + 5460);
}

void LoadWindow::connectSignals()
{
    connect(m_chooser, &ui::FileChooser::folderChanged, this, &LoadWindow::folderChanged);
    connect(m_chooser, &ui::FileChooser::fileClicked, this, &LoadWindow::fileClicked);
    connect(m_chooser, &ui::FileChooser::fileDoubleClicked, this, &LoadWindow::fileDoubleClicked);
    connect(m_chooser, &ui::FileChooser::driveNotReady, this,
            [this] { showMessage(core::data::LoadMessage::DriveNotReady); });
    ui::keepChoices(m_chooser, m_pattern, m_state.filePatterns[1], m_state.lastDrive);
    connect(m_path, &QLineEdit::textEdited, this, &LoadWindow::pathEdited);
    // The filter catches focus leaving the path box; see eventFilter.
    m_path->installEventFilter(this);

    connect(m_decide, &QPushButton::clicked, this, &LoadWindow::decide);
    connect(m_back, &QPushButton::clicked, this, &LoadWindow::goBack);
    connect(m_askDelete, &QPushButton::clicked, this, &LoadWindow::askDelete);
    connect(m_delete, &QPushButton::clicked, this, &LoadWindow::deleteFile);
    connect(m_cancelDelete, &QPushButton::clicked, this, &LoadWindow::cancelDelete);
    connect(m_refusalOk, &QPushButton::clicked, this, &LoadWindow::closeRefusal);
}

void LoadWindow::showEvent(QShowEvent *event)
{
    ui::setImeMode(m_path, ui::ImeMode::Off);
    // Every opening disarms deletion and snapshots the current names, which a rejected
    // double-click restores.
    m_window.deleteArmed = 0;
    m_window.restore = core::data::currentNames(m_state);
    if (!m_state.dataFilePath.empty())
        m_path->setText(ui::fromState(m_state.dataFilePath));
    m_state.pathAtWindowOpen = m_state.dataFilePath;

    ui::openLastFolder(m_chooser, m_state.lastDrive, m_state.lastDirectory);
    ui::showStoredPattern(m_chooser, m_pattern, m_state.filePatterns[1], kDefaultPattern);
    // Opening shows the file's name again, which the folder lists have just replaced.
    if (!m_state.dataFilePath.empty())
        m_path->setText(ui::fromState(m_state.dataFilePath));
    QWidget::showEvent(event);
}

void LoadWindow::resizeEvent(QResizeEvent *event)
{
    // The pixel height is converted to twips before laying out.
    placeForHeight(ui::toTwips(event->size().height()));
    QWidget::resizeEvent(event);
}

bool LoadWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed; leaving the box only triggers leavePathBox.
    if (watched == m_path && event->type() == QEvent::FocusOut)
        leavePathBox();
    return QWidget::eventFilter(watched, event);
}

void LoadWindow::folderChanged(const QString &folder)
{
    m_state.lastDirectory = ui::toState(folder);
    // The path box follows the shown folder, which is why showEvent sets the file path again after
    // opening the folder.
    m_path->setText(folder);
}

void LoadWindow::fileClicked(const QString &name)
{
    m_message->hide();
    // clickFile updates the state and returns the path to show.
    const std::string path = core::data::clickFile(
        m_state, m_window, ui::toState(m_chooser->folder()), ui::toState(name));
    m_path->setText(ui::fromState(path));
}

void LoadWindow::fileDoubleClicked(const QString &name)
{
    const std::string path =
        core::data::joinPath(ui::toState(m_chooser->folder()), ui::toState(name));
    m_path->setText(ui::fromState(path));
    const std::optional<bool> head = core::data::firstLineIsData(path);
    // A first line that is unreadable or not data restores the opening names and shows the quick
    // message without loading.
    if (!head || !*head) {
        core::data::restoreNames(m_state, m_window.restore);
        showPathInEntryWindows(m_windows, m_state.dataFilePath);
        showMessage(core::data::LoadMessage::NotDataFileQuick);
        return;
    }
    // Otherwise the click is recorded, the main window shows the names without table colours, and
    // decide performs the load.
    core::data::clickFile(m_state, m_window, ui::toState(m_chooser->folder()), ui::toState(name));
    showNamesInMainWindow(false);
    showPathInEntryWindows(m_windows, m_state.dataFilePath);
    decide();
}

void LoadWindow::pathEdited(const QString &text)
{
    // Text that does not name a file leaves the state and the message as they were.
    if (!core::data::namesAFile(ui::toState(text)))
        return;
    core::data::typePath(m_state, ui::toState(text));
    m_message->hide();
}

void LoadWindow::leavePathBox()
{
    if (!isVisible())
        return;
    // Settled first, so leavePath sees a bare name already placed in the shown folder.
    settleTypedPath();
    const core::data::LoadMessage message =
        leavePath(m_state, m_window, ui::toState(m_path->text()));
    if (message != core::data::LoadMessage::None)
        showMessage(message);
}

void LoadWindow::loadPath(const QString &path)
{
    // Runs the same sequence a user would: type, leave the box, then decide.
    m_path->setText(path);
    pathEdited(path);
    leavePathBox();
    decide();
}

void LoadWindow::settleTypedPath()
{
    const QString path = ui::typedPathInShownFolder(m_chooser, m_path);
    // An unchanged path does not call typePath again.
    if (path == m_path->text())
        return;
    m_path->setText(path);
    core::data::typePath(m_state, ui::toState(path));
}

void LoadWindow::decide()
{
    settleTypedPath();
    const core::data::LoadOutcome outcome =
        decideLoad(m_state, m_window, ui::toState(m_path->text()));
    switch (outcome.step) {
    case core::data::LoadStep::Refused:
        // A refused load leaves the entry windows showing whatever dataFilePath decideLoad left.
        showPathInEntryWindows(m_windows, m_state.dataFilePath);
        showMessage(outcome.message, outcome.movedMessage);
        return;
    case core::data::LoadStep::Stopped:
        // The message is hidden only when badNameFlag is 0, so a bad-name message stays up.
        if (m_window.badNameFlag == 0)
            m_message->hide();
        return;
    case core::data::LoadStep::Loaded:
        handOver();
        return;
    }
}

void LoadWindow::handOver()
{
    m_message->hide();
    // Shows dataFilePath as the load left it.
    m_path->setText(ui::fromState(m_state.dataFilePath));
    showNamesInMainWindow(true);
    showPathInEntryWindows(m_windows, m_state.dataFilePath);
    // This form is stored and closed before the entry window is shown.
    m_windows.storeAndClose(kForm);
    showEntryWindowOfMode(m_windows);
}

void LoadWindow::goBack()
{
    m_message->hide();
    core::data::returnWithoutLoading(m_state);
    showPathInEntryWindows(m_windows, m_state.dataFilePath);
    m_windows.storeAndClose(kForm);
    showEntryWindowOfMode(m_windows);
}

void LoadWindow::showMainButtons(bool shown)
{
    m_decide->setVisible(shown);
    m_back->setVisible(shown);
    m_askDelete->setVisible(shown);
    // The file list is disabled during a confirmation, so a click cannot change the path being
    // confirmed.
    m_chooser->fileList()->setEnabled(shown);
}

void LoadWindow::askDelete()
{
    showMainButtons(false);
    m_message->hide();
    // Unreadable: only cancel is offered. Not data: a refusal with an OK button. Data: the user is
    // asked and deletion is armed.
    const std::optional<bool> head = core::data::firstLineIsData(ui::toState(m_path->text()));
    if (!head) {
        m_confirm->setText(QStringLiteral("消すことが出来ません"));
        m_cancelDelete->show();
    } else if (!*head) {
        m_confirm->setText(QStringLiteral("ZALEN用のﾃﾞｰﾀﾌｧｲﾙではありません。\n削除できません。"));
        m_refusalOk->setText(QStringLiteral("了解"));
        m_refusalOk->show();
    } else {
        m_confirm->setText(
            QStringLiteral("削除してもよろしいですか?\n復旧できません.\n< FILE 名：") +
            ui::fromState(m_state.dataFileName) + QStringLiteral(" >"));
        m_window.deleteArmed = 1;
        m_delete->show();
        m_cancelDelete->show();
    }
    m_confirm->show();
}

void LoadWindow::deleteFile()
{
    // Only an armed delete proceeds, and it is disarmed before removal so a second click cannot
    // repeat it.
    if (m_window.deleteArmed != 1)
        return;
    m_window.deleteArmed = 0;
    // On failure a line is appended and the delete button hidden, leaving cancel as the way back.
    if (!QFile::remove(m_path->text())) {
        m_confirm->setText(m_confirm->text() + QStringLiteral("\n消すことができません"));
        m_delete->hide();
        return;
    }
    m_confirm->hide();
    m_delete->hide();
    m_cancelDelete->hide();
    showMainButtons(true);
    m_back->setFocus();
    // The file list is refreshed so the removed file drops out.
    m_chooser->refresh();
}

void LoadWindow::cancelDelete()
{
    m_window.deleteArmed = 0;
    m_confirm->hide();
    m_message->hide();
    m_delete->hide();
    m_cancelDelete->hide();
    showMainButtons(true);
    m_back->setFocus();
}

void LoadWindow::closeRefusal()
{
    m_confirm->hide();
    m_refusalOk->hide();
    showMainButtons(true);
}

void LoadWindow::showMessage(core::data::LoadMessage message, bool moved)
{
    // None shows nothing and leaves the box where it is.
    if (message == core::data::LoadMessage::None)
        return;
    // A moved message is placed at 3375,1260 twips.
    if (moved)
        ui::moveTwips(m_message, 3375, 1260);
    m_message->showText(ui::fromState(core::data::loadMessageText(message)));
}

void LoadWindow::showNamesInMainWindow(bool tableColours)
{
    auto *main = m_windows.nameBoxes();
    if (!main)
        return;
    main->showDataNames();
    // handOver passes true; the double-click path passes false, leaving the colours unchanged.
    if (tableColours)
        main->setNameColours({ui::NameColour::TableData, ui::NameColour::TableData});
}

}  // namespace gui::data
