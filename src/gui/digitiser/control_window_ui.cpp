// The control window's controls, menus, timers and hints, laid out in twips on a client area
// of 2595 × 8130 below the menu bar.

#include "gui/digitiser/control_window.h"

#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::digitiser {

namespace {

// Builds the control window's widgets. buildUi puts a non-native menu bar above a fixed-size
// client widget, then calls the builders in order: the menus with the picture frame, the reference
// frame, the settings frame, the read-out boxes and start button, the capture frame, the notice
// boxes, and last three timers on the window manager's clock. Every control is created on the
// client or on one of its frames, given an object name and placed in twips through ui::placeTwips,
// so m_client must exist before any builder runs. The start and confirm buttons begin disabled.
constexpr int kClientWidth = 2595;
constexpr int kClientHeight = 8130;

// Creates a captioned group box on parent, names it and places it in twips; makeCheck and
// makeOption do the same for their widgets.
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    ui::placeTwips(frame, left, top, width, height);
    return frame;
}

QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    ui::placeTwips(box, left, top, width, height);
    return box;
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption, int left,
                         int top, int width)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    // Every option is 255 twips high; only its width varies.
    ui::placeTwips(option, left, top, width, 255);
    return option;
}

}  // namespace

void ControlWindow::buildUi()
{
    // The menu bar stands above the client area, as a window's menu does; the controls keep the
    // coordinates they were laid out with.
    auto *layout = new QVBoxLayout(this);
    // With no margins and no spacing, the client's twip coordinates start right under the menu
    // bar.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    // A non-native bar stays inside this window rather than moving to a platform menu bar, so it
    // keeps its place above the client.
    m_menuBar->setNativeMenuBar(false);
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    m_client->setObjectName("client");
    // The client's size is converted from twips to pixels here; with SetFixedSize the window keeps
    // exactly that client plus the menu bar, and the user cannot resize it.
    m_client->setFixedSize(ui::toPixels(kClientWidth), ui::toPixels(kClientHeight));
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::setBackColour(this, ui::bgrColour(0x00F6FFD9));

    buildMenus();
    buildReferenceFrame();
    buildSettingsFrame();

    m_readoutX = ui::makeTextBox(m_client, "Text1", 60, 4845, 1200, 285);
    m_readoutY = ui::makeTextBox(m_client, "Text2", 1335, 4845, 1200, 285);
    m_start =
        ui::makeButton(m_client, "Command5", QStringLiteral("2.ﾃﾞｰﾀ読取開始"), 60, 5160, 2475, 300);
    // Start begins disabled; its enabled state is part of every undo snapshot.
    m_start->setEnabled(false);

    buildCaptureFrame();
    buildNoticeBoxes();

    // The three timers run on the window manager's clock, each with its own interval.
    m_readoutTimer = new ui::WindowTimer(m_windows.clock(), 30, this);
    m_readoutTimer->setObjectName("Timer1");
    m_messageTimer = new ui::WindowTimer(m_windows.clock(), 3000, this);
    m_messageTimer->setObjectName("Timer2");
    m_frameTimer = new ui::WindowTimer(m_windows.clock(), 500, this);
    m_frameTimer->setObjectName("Timer3");
}

void ControlWindow::buildMenus()
{
    QMenu *file = m_menuBar->addMenu(QStringLiteral("File"));
    m_menuOpen = file->addAction(QStringLiteral("画像ファイルの読み"));
    m_menuPaste = file->addAction(QStringLiteral("画像のPaste"));
    m_menuEnd = file->addAction(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ終了"));
    QMenu *settings = m_menuBar->addMenu(QStringLiteral("設定・開始"));
    settings->addAction(QStringLiteral("基本座標の設定"));
    settings->addAction(QStringLiteral("データ保存開始"));
    // HELP is an action placed directly on the bar, with no menu under it.
    m_menuHelp = m_menuBar->addAction(QStringLiteral("HELP"));
    m_menuOpen->setObjectName("mnuOpen");
    m_menuPaste->setObjectName("mnuPaste");
    m_menuEnd->setObjectName("mnuEnd");
    m_menuHelp->setObjectName("mnuHelp");

    // The picture frame is built together with the menus and sits at the top of the client.
    QGroupBox *picture =
        makeFrame(m_client, "Frame4", QStringLiteral("画像の呼込み"), 60, 0, 2475, 555);
    m_openButton =
        ui::makeButton(picture, "Command1", QStringLiteral("画像ﾌｧｲﾙの読み"), 60, 225, 1065, 285);
    m_pasteButton =
        ui::makeButton(picture, "Command2", QStringLiteral("画像のPaste"), 1140, 225, 855, 285);
    m_backButton = ui::makeButton(picture, "Command3", QStringLiteral("戻る"), 2010, 225, 405, 285);
    // The three captions fill the narrow window: a size smaller than the other controls.
    for (QPushButton *button : {m_openButton, m_pasteButton, m_backButton})
        button->setFont(ui::programFont(ui::Face::ProportionalGothic, 7.5));
}

void ControlWindow::buildReferenceFrame()
{
    QGroupBox *frame =
        makeFrame(m_client, "Frame1", QStringLiteral("基本座標"), 60, 585, 2475, 1860);
    const QString captions[core::digitiser::kReferenceCount] = {
        QStringLiteral("Ｘｍｉｎ"), QStringLiteral("Ｘｍａｘ"), QStringLiteral("Ｙｍｉｎ"),
        QStringLiteral("Ｙｍａｘ")};
    for (int i = 0; i < core::digitiser::kReferenceCount; ++i) {
        // Rows are 300 twips apart starting at 255: Xmin at 255, Xmax at 555, Ymin at 855 and Ymax
        // at 1155.
        const int top = 255 + 300 * i;
        const auto at = static_cast<std::size_t>(i);
        // Tick boxes are named Check1 to Check4 and value boxes Text3 to Text6, in reference
        // order.
        m_referenceBoxes[at] = makeCheck(frame, QStringLiteral("Check%1").arg(i + 1), captions[i],
                                         105, top, 1050, 270);
        m_valueBoxes[at] =
            ui::makeTextBox(frame, QStringLiteral("Text%1").arg(i + 3), 1200, top, 1170, 270);
    }
    m_confirm =
        ui::makeButton(frame, "Command4", QStringLiteral("1.基本座標の確定"), 60, 1470, 1590, 315);
    // Confirm begins disabled; snapshot and restore carry its enabled state.
    m_confirm->setEnabled(false);
    m_reset = ui::makeButton(frame, "Command6", QStringLiteral("Reset"), 1695, 1470, 720, 315);
}

void ControlWindow::buildSettingsFrame()
{
    QGroupBox *frame =
        makeFrame(m_client, "Frame2", QStringLiteral("設定確認"), 60, 2475, 2475, 2325);
    const QString axisNames[2] = {QStringLiteral("X 座標"), QStringLiteral("Y 座標")};
    const QString linearNames[2] = {QStringLiteral("X"), QStringLiteral("Y")};
    const QString logNames[2] = {QStringLiteral("Log(X)"), QStringLiteral("Log(Y)")};
    for (int axis = 0; axis < 2; ++axis) {
        // X's row is at 255 and Y's at 555; elementName gives each axis's widgets their own names.
        const int top = 255 + 300 * axis;
        const auto at = static_cast<std::size_t>(axis);
        ui::makeLabel(frame, ui::elementName("Label1", axis), axisNames[axis], 105, top, 660, 255);
        m_linear[at] =
            makeOption(frame, ui::elementName("Option2", axis), linearNames[axis], 810, top, 600);
        m_log[at] =
            makeOption(frame, ui::elementName("Option3", axis), logNames[axis], 1440, top, 960);
        // Each axis is one pair of options.
        auto *pair = new QButtonGroup(this);
        pair->addButton(m_linear[at]);
        pair->addButton(m_log[at]);
    }
    m_exponent = makeCheck(frame, "Check5", QStringLiteral("指数表示"), 105, 855, 1110, 270);

    m_samplingLabel =
        ui::makeLabel(frame, "Label3", QStringLiteral("X/Yサンプリング値"), 105, 1155, 2250, 255);
    m_samplingX = ui::makeTextBox(frame, "Text8", 105, 1425, 1110, 285);
    m_samplingY = ui::makeTextBox(frame, "Text9", 1260, 1425, 1110, 285);
    // Both sampling boxes begin hidden; setSamplingVisible and the snapshot's samplingShown handle
    // them later.
    m_samplingX->hide();
    m_samplingY->hide();

    ui::makeLabel(frame, "Label4", QStringLiteral("中間座標補正処理"), 105, 1755, 2250, 255);
    const QString midNames[2] = {QStringLiteral("Ｘｍid"), QStringLiteral("Ｙｍid")};
    for (int axis = 0; axis < 2; ++axis) {
        // X's pair starts at 60 and Y's at 1230; each value box sits 780 to the right, 375 wide
        // for X and 405 wide for Y.
        const int left = 60 + 1170 * axis;
        const auto at = static_cast<std::size_t>(axis);
        m_midBoxes[at] = makeCheck(frame, QStringLiteral("Check%1").arg(6 + axis), midNames[axis],
                                   left, 2010, 780, 270);
        m_midBoxes[at]->setFont(ui::programFont(ui::Face::ProportionalGothic, 8));
        m_midValues[at] = ui::makeTextBox(frame, QStringLiteral("Text%1").arg(10 + axis),
                                          left + 780, 2010, 375 + 30 * axis, 270);
    }
}

void ControlWindow::buildCaptureFrame()
{
    QGroupBox *frame =
        makeFrame(m_client, "Frame3", QStringLiteral("データ読取り"), 60, 5490, 2475, 2580);
    m_handOver = ui::makeButton(frame, "Command12", QStringLiteral("ﾃﾞｰﾀ展開"), 60, 225, 1155, 300);
    m_save = ui::makeButton(frame, "Command10", QStringLiteral("ﾌｧｲﾙ保存"), 1260, 225, 1155, 300);
    ui::makeLabel(frame, "Label5", QStringLiteral("ﾃﾞｰﾀ数"), 105, 600, 600, 255);
    m_count = ui::makeTextBox(frame, "Text13", 720, 570, 540, 285);
    // The count is only shown here, never typed.
    m_count->setReadOnly(true);
    m_clear = ui::makeButton(frame, "Command9", QStringLiteral("ﾃﾞｰﾀﾘｾｯﾄ"), 1305, 555, 1110, 315);
    m_list = new QPlainTextEdit(frame);
    m_list->setObjectName("Text14");
    // Without wrapping, each list line is one text block, so a line's number equals the block
    // number used by selectLine and listCursorMoved.
    m_list->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::placeTwips(m_list, 60, 930, 2355, 1240);
    // Cancel spans the full width of the frame, below the list.
    m_cancel = ui::makeButton(frame, "Command8", QStringLiteral("読取ｷｬﾝｾﾙ"), 60, 2220, 2355, 300);

    // The input method is switched off for the reference values, the mid values and the list.
    for (QLineEdit *box : m_valueBoxes)
        ui::setImeMode(box, ui::ImeMode::Off);
    for (QLineEdit *box : m_midValues)
        ui::setImeMode(box, ui::ImeMode::Off);
    ui::setImeMode(m_list, ui::ImeMode::Off);
}

void ControlWindow::buildNoticeBoxes()
{
    // m_message and m_hint are given their places here, while m_largeHint is given no place in
    // this builder.
    m_message = new ui::NoticeBox("Text7", ui::Tone::Error, m_client);
    m_message->setWordWrap(true);
    ui::placeTwips(m_message, 60, 4320, 2475, 540);
    m_hint = new ui::NoticeBox("Text12", ui::Tone::Hint, m_client);
    m_hint->setWordWrap(true);
    ui::placeTwips(m_hint, 285, 4155, 2025, 390);
    m_largeHint = new ui::NoticeBox("Label6", ui::Tone::Hint, m_client);
    m_largeHint->setWordWrap(true);
    // The large hint is set to give way to work and aligned to its top left.
    m_largeHint->setGivesWayToWork(true);
    m_largeHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace gui::digitiser
