/*
 * Runs the digitiser's picture-opening window: FileChooser lists, an editable pattern combo, a
 * path box and three buttons. Every change of names goes through the functions of
 * image_open_rules. While the window shows, the control and frame windows are disabled. leave()
 * re-enables them and hands back to the control window. The window can be made shorter;
 * placeForHeight then shrinks the lists and moves the buttons with the height.
 */
#include "gui/digitiser/image_open_window.h"

#include "core/data/file_path.h"
#include "gui/digitiser/control_window.h"
#include "gui/digitiser/image_open_rules.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/file_chooser.h"
#include "gui/ui/fonts.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

namespace gui::digitiser {

namespace {

constexpr int kWidth = 5310;
constexpr int kHeight = 6000;
// The window may be made shorter by this much at most.
constexpr int kLeastHeightChange = -2810;
constexpr int kListsTop = 1320;
// The window's index into m_state.filePatterns.
constexpr std::size_t kPatternSlot = 3;

const QString kDefaultPattern = QStringLiteral("*.jpg;*.bmp");
// Every kind of picture the digitiser reads, offered in the pattern box's list.
const QString kAllPictures = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.wmf;*.emf");

}  // namespace

ImageOpenWindow::ImageOpenWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("データ呼込み"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
}

void ImageOpenWindow::buildUi()
{
    ui::setBackColour(this, ui::bgrColour(0x00FBFFD9));
    setFixedWidth(ui::toPixels(kWidth));
    // Least height: 6000 − 2810 = 3190 twips.
    setMinimumHeight(ui::toPixels(kHeight + kLeastHeightChange));
    resize(ui::toPixels(kWidth), ui::toPixels(kHeight));

    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("データ読込み"), 120, 60, 2400, 360);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 12, true));
    ui::setTextColour(title, ui::paletteColour(1));
    QLabel *kind =
        ui::makeLabel(this, "Label2", QStringLiteral("画像ファイルの読み"), 2640, 120, 2550, 300);
    ui::setTextColour(kind, ui::paletteColour(4));
    m_path = ui::makeTextBox(this, "Text1", 120, 480, 5070, 360);

    m_chooser = new ui::FileChooser(this, m_windows.folders().home, {});
    ui::placeTwips(m_chooser->driveList(), 120, 900, 2400, 330);
    // The pattern box: typed like the load window's, with the picture patterns in its list.
    m_pattern = new QComboBox(this);
    m_pattern->setObjectName(QStringLiteral("Text4"));
    m_pattern->setEditable(true);
    m_pattern->setInsertPolicy(QComboBox::NoInsert);
    m_pattern->addItems({kDefaultPattern, kAllPictures, QStringLiteral("*.*")});
    ui::placeTwips(m_pattern, 2640, 900, 2550, 330);
    // The open list is as wide as its longest pattern, which the box itself is not.
    m_pattern->view()->setTextElideMode(Qt::ElideNone);
    m_pattern->view()->setMinimumWidth(m_pattern->view()->sizeHintForColumn(0) +
                                       2 * m_pattern->view()->frameWidth());
    ui::setBackColour(m_pattern->lineEdit(), ui::bgrColour(0x00C0FFC0));

    // The buttons' top is 0 here; placeForHeight gives them their real place.
    m_decide = ui::makeButton(this, "Command1", QStringLiteral("決定"), 120, 0, 1200, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻 る"), 1380, 0, 1200, 450);
    m_cancel = ui::makeButton(this, "Command3", QStringLiteral("ｷｬﾝｾﾙ"), 3990, 0, 1200, 450);

    m_message = new ui::NoticeBox("Text3", ui::Tone::Error, this);
    ui::placeTwips(m_message, 2640, 2400, 2550, 600);

    // With change 0 the lists are 3810 and 3840 twips tall and the buttons sit at 5445.
    placeForHeight(kHeight);
}

void ImageOpenWindow::placeForHeight(int clientHeight)
{
    const int change = clientHeight - kHeight;
    // Below the least change nothing moves; at the least, −2810 + 3810 leaves the folder list 1000
    // twips tall.
    if (change < kLeastHeightChange)
        return;
    ui::placeTwips(m_chooser->folderList(), 120, kListsTop, 2400, change + 3810);
    ui::placeTwips(m_chooser->fileList(), 2640, kListsTop - 30, 2550, change + 3840);
    for (QPushButton *button : {m_decide, m_back, m_cancel})
        ui::moveTwips(button, ui::toTwips(button->x()), change + 5445);
}

void ImageOpenWindow::connectSignals()
{
    connect(m_chooser, &ui::FileChooser::folderChanged, this,
            [this](const QString &folder) { m_path->setText(folder); });
    connect(m_chooser, &ui::FileChooser::fileClicked, this, &ImageOpenWindow::fileClicked);
    connect(m_chooser, &ui::FileChooser::fileDoubleClicked, this,
            &ImageOpenWindow::fileDoubleClicked);
    connect(m_chooser, &ui::FileChooser::driveNotReady, this,
            [this] { m_message->showText(QStringLiteral("ドライブの準備が出来ていません")); });
    connect(m_pattern, &QComboBox::editTextChanged, this, [this](const QString &text) {
        // Every edit is stored at once, but the chooser's filter changes only through
        // applyPattern.
        m_state.filePatterns[kPatternSlot] = ui::toState(text);
    });
    // The pattern applies on Enter or on choosing an item from the list.
    connect(m_pattern->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { applyPattern(m_pattern->currentText()); });
    connect(m_pattern, &QComboBox::textActivated, this, &ImageOpenWindow::applyPattern);
    connect(m_path, &QLineEdit::textEdited, this, &ImageOpenWindow::pathEdited);
    m_path->installEventFilter(this);

    connect(m_decide, &QPushButton::clicked, this, &ImageOpenWindow::decide);
    connect(m_back, &QPushButton::clicked, this, &ImageOpenWindow::goBack);
    connect(m_cancel, &QPushButton::clicked, this, &ImageOpenWindow::cancel);
}

void ImageOpenWindow::showEvent(QShowEvent *event)
{
    // Keeps the digitiser's other windows from being used while a picture is chosen.
    setDigitiserEnabled(false);
    ui::setImeMode(m_path, ui::ImeMode::Off);
    const std::string path = m_state.digitiser.digitiserPath;
    const core::data::SplitPath parts = core::data::splitPath(path);
    if (parts.hasSeparator)
        m_chooser->setFolder(ui::fromState(parts.folder));
    // An empty stored pattern falls back to kDefaultPattern before the box and the chooser take
    // it.
    if (m_state.filePatterns[kPatternSlot].empty())
        m_state.filePatterns[kPatternSlot] = ui::toState(kDefaultPattern);
    m_pattern->setEditText(ui::fromState(m_state.filePatterns[kPatternSlot]));
    m_chooser->setPattern(m_pattern->currentText());
    // Runs after the chooser has moved to the path's folder, so an empty digitiserFolder takes
    // that folder.
    openPictureWindow(m_state, ui::toState(m_chooser->folder()));
    // The folder list has just put its folder into the path box; the picture's path wins.
    m_path->setText(ui::fromState(path));
    // Highlights the stored picture's file in the list when a name is known.
    if (!m_state.digitiser.digitiserFileName.empty())
        m_chooser->selectFile(ui::fromState(m_state.digitiser.digitiserFileName));
    QWidget::showEvent(event);
}

void ImageOpenWindow::resizeEvent(QResizeEvent *event)
{
    // The new pixel height is turned into twips before the layout is recomputed.
    placeForHeight(ui::toTwips(event->size().height()));
    QWidget::resizeEvent(event);
}

bool ImageOpenWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the path box checks the typed name.
    if (watched == m_path && event->type() == QEvent::FocusOut)
        leavePathBox();
    return QWidget::eventFilter(watched, event);
}

void ImageOpenWindow::setDigitiserEnabled(bool enabled)
{
    for (gui::Form form : {gui::Form::DigitiserControl, gui::Form::DigitiserFrame}) {
        // Only windows that are loaded are touched.
        if (QWidget *window = m_windows.loaded(form))
            window->setEnabled(enabled);
    }
}

void ImageOpenWindow::applyPattern(const QString &pattern)
{
    m_state.filePatterns[kPatternSlot] = ui::toState(pattern);
    m_chooser->setPattern(pattern);
}

void ImageOpenWindow::fileClicked(const QString &name)
{
    m_message->hide();
    m_path->setText(
        ui::fromState(clickPicture(m_state, ui::toState(m_chooser->folder()), ui::toState(name))));
}

void ImageOpenWindow::fileDoubleClicked(const QString &name)
{
    // A double click is a click followed by "決定".
    fileClicked(name);
    decide();
}

void ImageOpenWindow::pathEdited(const QString &text)
{
    typePicturePath(m_state, ui::toState(text));
    m_message->hide();
}

void ImageOpenWindow::leavePathBox()
{
    // While hidden, for example once leave() has closed the window, a focus loss checks nothing.
    if (!isVisible())
        return;
    if (!leavePicturePath(m_state, ui::toState(m_path->text())))
        m_message->showText(QStringLiteral("ファイル名が不正"));
}

void ImageOpenWindow::decide()
{
    const QString text = m_path->text();
    const core::data::SplitPath parts = core::data::splitPath(ui::toState(text));
    // Only a folder with a drive moves the chooser; a relative one is resolved by
    // settlePicturePath inside the chooser's current folder.
    if (parts.hasSeparator && core::data::hasDrive(parts.folder))
        m_chooser->setFolder(ui::fromState(parts.folder));
    // Saved before settlePicturePath overwrites imageFileName.
    const std::string previousName = m_state.digitiser.imageFileName;
    const std::string path =
        settlePicturePath(m_state, ui::toState(text), ui::toState(m_chooser->folder()));
    m_path->setText(ui::fromState(path));

    auto *control = m_windows.form<ControlWindow>();
    if (control) {
        // Loading is left to the control window; imageLoaded 0 afterwards means it failed.
        control->openPictureFile(path);
        // A picture that could not be loaded leaves the previous one, and its name with it.
        if (m_state.digitiser.imageLoaded == 0)
            m_state.digitiser.imageFileName = previousName;
    }
    // The window closes whether or not the picture loaded.
    leave();
}

void ImageOpenWindow::goBack()
{
    leave();
}

void ImageOpenWindow::cancel()
{
    // The path goes back to pathAtWindowOpen before the window closes.
    cancelPicturePath(m_state);
    leave();
}

void ImageOpenWindow::leave()
{
    // Hides the message, stores and closes the form, re-enables the digitiser's windows, then
    // returns to the control window.
    m_message->hide();
    m_windows.storeAndClose(kForm);
    setDigitiserEnabled(true);
    if (auto *control = m_windows.loaded<ControlWindow>())
        control->returnFromDialog();
}

}  // namespace gui::digitiser
