/*
 * Runs the digitiser's save window, which writes the control window's point list to a data file.
 * The user picks a file in the FileChooser or types a path. The save button's handler settles the
 * typed name, checks it, and swaps itself for the "了解"/"ＮＧ" pair through offerConfirmation. "了解"
 * writes the file through writeFileAtomically, copies the path into both the data names and the
 * digitiser names, then closes the form and returns to the control window. Every handler reads and
 * writes the shared AppState through m_state. setPathBox raises programmaticUpdate around its own
 * writes to the path box.
 */
#include "gui/digitiser/digitiser_save_window.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "core/data/load_rules.h"
#include "core/data/save_rules.h"
#include "core/data/text_file.h"
#include "core/digitiser/point_list.h"
#include "gui/digitiser/control_window.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/file_chooser.h"
#include "gui/ui/file_window_choices.h"
#include "gui/ui/fonts.h"
#include "gui/ui/input_method.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace gui::digitiser {

namespace {

const QString kDefaultPattern = QStringLiteral("*.DA*;*.TX*;*.DO*;*.WR*");
// Shown by fileClicked and fileDoubleClicked when firstLineIsData reports either an unreadable
// file or a first line that is not data.
const QString kNotDataFile = QStringLiteral("不適切なファイル名");
// The window's index into m_state.filePatterns; showEvent and keepChoices both use this same slot.
constexpr std::size_t kPatternSlot = 4;

}  // namespace

DigitiserSaveWindow::DigitiserSaveWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("ﾃﾞｰﾀ書込み"));
    // The title bar has no close button, and closeEvent ignores any close request as well.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
}

void DigitiserSaveWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 4575, 6015);
    ui::setBackColour(this, ui::bgrColour(0x00C0C0C0));
    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("データの保存"), 120, 60, 2400, 360);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 12, true));
    ui::setTextColour(title, ui::paletteColour(1));
    ui::makeLabel(this, "Label2", QStringLiteral("数値データの保存"), 2640, 120, 1815, 270);
    m_path = ui::makeTextBox(this, "Text1", 120, 480, 4335, 360);

    m_chooser = new ui::FileChooser(this, m_windows.folders().home, {});
    ui::placeTwips(m_chooser->driveList(), 120, 900, 2040, 330);
    m_pattern = ui::makeTextBox(this, "Text3", 2280, 900, 2175, 330);
    ui::setBackColour(m_pattern, ui::bgrColour(0x00C0FFC0));
    ui::placeTwips(m_chooser->folderList(), 120, 1320, 2040, 3240);
    ui::placeTwips(m_chooser->fileList(), 2280, 1290, 2175, 3270);

    // A label serves as the status line; showLine fills it, colours it and shows it, and the other
    // handlers hide or clear it.
    m_line = ui::makeLabel(this, "Text2", QString(), 120, 4680, 4335, 330);
    m_line->setFrameShape(QFrame::Box);
    ui::setBackColour(m_line, Qt::white);
    m_line->hide();

    // m_save and m_confirm sit at the same place; offerConfirmation shows either m_save or the
    // m_confirm/m_decline pair, never both.
    m_save =
        ui::makeButton(this, "Command4", QStringLiteral("入力ﾃﾞｰﾀの保存"), 120, 5400, 1920, 450);
    m_confirm = ui::makeButton(this, "Command5", QStringLiteral("了解"), 120, 5400, 930, 450);
    m_decline = ui::makeButton(this, "Command6", QStringLiteral("ＮＧ"), 1110, 5400, 930, 450);
    m_cancel = ui::makeButton(this, "Command1", QStringLiteral("ｷｬﾝｾﾙ"), 2160, 5400, 1080, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻る"), 3360, 5400, 1095, 450);
    m_confirm->hide();
    m_decline->hide();
}

void DigitiserSaveWindow::connectSignals()
{
    connect(m_chooser, &ui::FileChooser::folderChanged, this, &DigitiserSaveWindow::folderChanged);
    connect(m_chooser, &ui::FileChooser::fileClicked, this, &DigitiserSaveWindow::fileClicked);
    connect(m_chooser, &ui::FileChooser::fileDoubleClicked, this,
            &DigitiserSaveWindow::fileDoubleClicked);
    ui::keepChoices(m_chooser, m_pattern, m_state.filePatterns[kPatternSlot], m_state.lastDrive);
    connect(m_path, &QLineEdit::textEdited, this, &DigitiserSaveWindow::pathEdited);
    // Lets eventFilter see mouse presses on the path box, which relabel the save button.
    m_path->installEventFilter(this);

    // The save button only asks; the file is written only when m_confirm is pressed.
    connect(m_save, &QPushButton::clicked, this, &DigitiserSaveWindow::checkAndAsk);
    connect(m_confirm, &QPushButton::clicked, this, &DigitiserSaveWindow::write);
    connect(m_decline, &QPushButton::clicked, this, &DigitiserSaveWindow::decline);
    connect(m_cancel, &QPushButton::clicked, this, &DigitiserSaveWindow::cancel);
    connect(m_back, &QPushButton::clicked, this, &DigitiserSaveWindow::goBack);
}

// Each showing starts from the plain save button with the status line hidden, restores the stored
// pattern, and points the chooser at the folder of the last digitiser path.
void DigitiserSaveWindow::showEvent(QShowEvent *event)
{
    core::state::DigitiserState &d = m_state.digitiser;
    ui::setImeMode(m_path, ui::ImeMode::Off);
    offerConfirmation(false);
    m_line->hide();
    ui::showStoredPattern(m_chooser, m_pattern, m_state.filePatterns[kPatternSlot],
                          kDefaultPattern);
    // For a stored path ending in run1.dat that has a separator, the chooser moves to its folder
    // and an empty digitiserFileName becomes run1.dat. A last part with no dot leaves the file
    // name empty.
    if (!d.digitiserPath.empty()) {
        const core::data::SplitPath split = core::data::splitPath(d.digitiserPath);
        if (split.hasSeparator)
            m_chooser->setFolder(ui::fromState(split.folder));
        if (d.digitiserFileName.empty() && split.name.find('.') != std::string::npos)
            d.digitiserFileName = split.name;
        if (d.digitiserFolder.empty())
            d.digitiserFolder = ui::toState(m_chooser->folder());
    }
    setPathBox(ui::fromState(d.digitiserPath));
    // Kept so that cancel can put the path back as it was when the window opened.
    m_state.pathAtWindowOpen = d.digitiserPath;
    m_save->setText(QStringLiteral("入力ﾃﾞｰﾀの保存"));
    QWidget::showEvent(event);
}

void DigitiserSaveWindow::closeEvent(QCloseEvent *event)
{
    // No control box: the window is left through "ｷｬﾝｾﾙ" or "戻る".
    event->ignore();
}

bool DigitiserSaveWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking into the path box labels the button 上書き保存 when the box still holds the stored path,
    // and 新規作成 with a cleared status line otherwise.
    if (watched == m_path && event->type() == QEvent::MouseButtonPress) {
        const bool same = ui::toState(m_path->text()) == m_state.digitiser.digitiserPath;
        m_save->setText(same ? QStringLiteral("上書き保存") : QStringLiteral("新規作成"));
        if (!same)
            m_line->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void DigitiserSaveWindow::setPathBox(const QString &text)
{
    // setText does not emit textEdited, so pathEdited does not run here; the flag marks the change
    // as the program's for whatever reads the state.
    m_state.programmaticUpdate = 1;
    m_path->setText(text);
    m_state.programmaticUpdate = 0;
}

// Runs only for user typing. digitiserPath follows the text only while namesAFile accepts it, so a
// half-typed name leaves the last usable path stored.
void DigitiserSaveWindow::pathEdited(const QString &text)
{
    const std::string typed = ui::toState(text);
    m_save->setText(typed != m_state.digitiser.digitiserPath ? QStringLiteral("入力データの保存")
                                                             : QStringLiteral("上書き保存"));
    m_line->hide();
    if (core::data::namesAFile(typed))
        m_state.digitiser.digitiserPath = typed;
    m_state.programmaticUpdate = 0;
}

// Puts a bare typed name inside the folder the chooser shows. When the text is already complete,
// it returns without touching digitiserPath.
void DigitiserSaveWindow::settleTypedPath()
{
    const QString path = ui::typedPathInShownFolder(m_chooser, m_path);
    if (path == m_path->text())
        return;
    setPathBox(path);
    m_state.digitiser.digitiserPath = ui::toState(path);
}

// The path box shows the folder itself until a file is clicked or typed.
void DigitiserSaveWindow::folderChanged(const QString &folder)
{
    m_state.lastDirectory = ui::toState(folder);
    m_save->setText(QStringLiteral("新規作成"));
    setPathBox(folder);
}

// The path box always shows the clicked file. The data names and digitiserPath change only when
// the file's first line is data. An unreadable file (no value) and a non-data file both get
// kNotDataFile and leave the button label as it was.
void DigitiserSaveWindow::fileClicked(const QString &name)
{
    const std::string folder = ui::toState(m_chooser->folder());
    const std::string path = core::data::joinPath(folder, ui::toState(name));
    setPathBox(ui::fromState(path));
    const std::optional<bool> head = core::data::firstLineIsData(path);
    if (!head || !*head) {
        showLine(kNotDataFile, true);
        return;
    }
    m_line->hide();
    m_state.dataFolder = folder;
    m_state.dataFileName = ui::toState(name);
    m_state.digitiser.digitiserPath = path;
    m_save->setText(QStringLiteral("変更保存"));
}

// Unlike a single click, an unreadable file changes nothing, not even the path box. A non-data
// file clears the data, digitiser and last-good names. Either way the confirmation pair is offered
// directly, skipping checkAndAsk.
void DigitiserSaveWindow::fileDoubleClicked(const QString &name)
{
    const std::string folder = ui::toState(m_chooser->folder());
    const std::string path = core::data::joinPath(folder, ui::toState(name));
    const std::optional<bool> head = core::data::firstLineIsData(path);
    if (!head)
        return;  // a file that cannot be read changes nothing
    setPathBox(ui::fromState(path));
    if (!*head) {
        m_state.digitiser.digitiserPath.clear();
        m_state.dataFolder.clear();
        m_state.dataFileName.clear();
        m_state.lastGoodFolder.clear();
        m_state.lastGoodFileName.clear();
        showLine(kNotDataFile, true);
        offerConfirmation(true);
        return;
    }
    m_state.dataFolder = folder;
    m_state.dataFileName = ui::toState(name);
    m_state.digitiser.digitiserPath = path;
    offerConfirmation(true);
}

void DigitiserSaveWindow::checkAndAsk()
{
    m_line->hide();
    // The save button is hidden while the name is checked. Only the BadName answer brings it back;
    // any other answer goes on to the confirmation.
    m_save->hide();
    settleTypedPath();
    // The check runs on the box's text after settleTypedPath, so a bare name is checked as a full
    // path.
    const core::data::SaveCheck check = core::data::checkSavePath(ui::toState(m_path->text()));
    if (check.question == core::data::SaveQuestion::BadName) {
        showLine(QStringLiteral("ﾌｧｲﾙ名が不適当"), true);
        m_save->show();
        return;
    }
    showLine(QStringLiteral("保存ﾌｧｲﾙ名はこれでＯＫ？"), false);
    offerConfirmation(true);
}

void DigitiserSaveWindow::write()
{
    const std::string path = ui::toState(m_path->text());
    showLine(QStringLiteral("保存中"), true);
    // Draws 保存中 at once, because no event loop turn happens before the write below returns.
    m_line->repaint();
    std::string list;
    // With no control window loaded, an empty list is written.
    if (auto *control = m_windows.loaded<ControlWindow>())
        list = ui::toState(control->pointListText());
    // The write goes through a temporary file: a failed write leaves the old file whole.
    const bool written =
        core::data::writeFileAtomically(path, core::digitiser::listFileText(list)).empty();
    // savedThisVisit is set and namesFollow runs before the result is checked, so both happen
    // whether or not the write succeeded.
    m_state.savedThisVisit = 1;
    namesFollow(path);
    if (!written) {
        showLine(QStringLiteral("書込めません。"), true);
        offerConfirmation(false);
        return;
    }
    m_line->hide();
    offerConfirmation(false);
    // On success the form is stored and closed, and the control window takes over again.
    m_cancel->hide();
    m_windows.storeAndClose(kForm);
    if (auto *control = m_windows.loaded<ControlWindow>())
        control->returnFromDialog();
}

// Does nothing for a path that namesAFile rejects. Otherwise the data names and the digitiser's
// names all take the same folder and file name, and pastedDataUnsaved is cleared.
void DigitiserSaveWindow::namesFollow(const std::string &path)
{
    if (!core::data::namesAFile(path))
        return;
    const core::data::SplitPath split = core::data::splitPath(path);
    core::state::DigitiserState &d = m_state.digitiser;
    d.digitiserPath = path;
    m_state.dataFolder = split.folder;
    m_state.dataFileName = split.name;
    d.digitiserFolder = split.folder;
    d.digitiserFileName = split.name;
    m_state.pastedDataUnsaved = 0;
}

// Goes back to the save button and leaves the path box as it is, so the name can be edited and
// checked again.
void DigitiserSaveWindow::decline()
{
    m_line->clear();
    m_line->hide();
    offerConfirmation(false);
}

// Unlike "戻る", the path is restored from pathAtWindowOpen and the digitiser's folder and file name
// are emptied.
void DigitiserSaveWindow::cancel()
{
    m_state.digitiser.digitiserPath = m_state.pathAtWindowOpen;
    m_state.digitiser.digitiserFolder.clear();
    m_state.digitiser.digitiserFileName.clear();
    goBack();
}

void DigitiserSaveWindow::goBack()
{
    m_windows.storeAndClose(kForm);
    if (auto *control = m_windows.loaded<ControlWindow>())
        control->returnFromDialog();
}

// One flag keeps the pair and the save button opposite, so exactly one way forward is visible.
void DigitiserSaveWindow::offerConfirmation(bool offered)
{
    m_confirm->setVisible(offered);
    m_decline->setVisible(offered);
    m_save->setVisible(!offered);
}

void DigitiserSaveWindow::showLine(const QString &text, bool error)
{
    m_line->setText(text);
    // error selects the first colour, otherwise the second is used.
    ui::setTextColour(m_line, error ? ui::paletteColour(12) : ui::bgrColour(0x008000));
    m_line->show();
    // raise keeps the status line above any sibling that overlaps it.
    m_line->raise();
}

}  // namespace gui::digitiser
