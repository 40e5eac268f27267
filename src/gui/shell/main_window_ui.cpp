// The main window's controls and timers, laid out in twips on a client area of 9600 × 5850.

#include "gui/shell/main_window.h"

#include "gui/shell/main_window_internal.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/fonts.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QLabel>
#include <QRadioButton>

namespace gui::shell {

// All controls are built before the two timers. connectSignals and connectHints need both, so this
// runs first.
void MainWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 9600, 5850);
    buildHeader();
    buildInputSection();
    buildNameBoxes();
    buildButtons();
    buildNoticeBoxes();
    // 10000 ms drives the hint timeout. Both timers take their clock from the windows object.
    m_hintTimer = new ui::WindowTimer(m_windows.clock(), 10000, this);
    m_hintTimer->setObjectName("Timer1");
    // 5000 ms is how long a timed message and the progress box stay up.
    m_messageTimer = new ui::WindowTimer(m_windows.clock(), 5000, this);
    m_messageTimer->setObjectName("Timer2");
}

void MainWindow::buildHeader()
{
    // A banner from left 600 across 5850 twips, in 20-point bold Mincho and palette colour 1,
    // which is dark blue (0, 0, 128).
    QLabel *title = ui::makeLabel(this, "Label3", QStringLiteral("回帰線近似描画プログラム"), 600,
                                  120, 5850, 600);
    title->setFont(ui::programFont(ui::Face::Mincho, 20, true));
    ui::setTextColour(title, ui::paletteColour(1));
    QLabel *product =
        ui::makeLabel(this, "Label10", QStringLiteral("<ZALEN>"), 6720, 240, 1380, 420);
    product->setFont(ui::programFont(ui::Face::Gothic, 14, true));
    // Palette colour 4 is dark red (128, 0, 0).
    ui::setTextColour(product, ui::paletteColour(4));
    ui::makeLabel(this, "Label9", QStringLiteral("R3.10"), 8280, 330, 900, 300);

    ui::makeLabel(this, "Label7", QStringLiteral("Title:"), 300, 870, 660, 300);
    // connectSignals copies every edit of this box into the listing title and graph text 0.
    m_title = ui::makeTextBox(this, "Text1", 990, 810, 8310, 390);
}

void MainWindow::buildInputSection()
{
    QLabel *heading =
        ui::makeLabel(this, "Label4", QStringLiteral("データ入力方法の選択"), 990, 1350, 3300, 300);
    heading->setFont(ui::programFont(ui::Face::ProportionalGothic, 10, true));
    const QString numbers[] = {QStringLiteral("(1)"), QStringLiteral("(2)"), QStringLiteral("(3)")};
    // The labels are named Label5(0) to Label5(2), with tops 1800, 2340 and 2880. Each sits 90
    // twips below the top of the button it numbers (1710, 2250, 2790).
    for (int i = 0; i < 3; ++i)
        ui::makeLabel(this, ui::elementName("Label5", i), numbers[i], 1050, 1800 + i * 540, 450,
                      300);
    m_directInput =
        ui::makeButton(this, "Command1", QStringLiteral("直接入力"), 1560, 1710, 2520, 450);
    m_fileInput =
        ui::makeButton(this, "Command3", QStringLiteral("ファイル入力"), 1560, 2250, 2520, 450);
    m_digitiser =
        ui::makeButton(this, "Command12", QStringLiteral("画像取込み"), 1560, 2790, 2520, 450);

    m_xyOption = new QRadioButton(QStringLiteral("X-Yﾃﾞｰﾀ"), this);
    m_xyOption->setObjectName("Option1");
    ui::placeTwips(m_xyOption, 4440, 2250, 1380, 330);
    // X-Y is checked before connectSignals runs, so no mode function is called at build. The two
    // options share a parent and are auto-exclusive, so checking X-Y-Z clears this one.
    m_xyOption->setChecked(true);
    m_xyzOption = new QRadioButton(QStringLiteral("X-Y-Zﾃﾞｰﾀ"), this);
    m_xyzOption->setObjectName("Option2");
    // The X-Y-Z hint's place reuses this top of 2655.
    ui::placeTwips(m_xyzOption, 4440, 2655, 1380, 330);
}

void MainWindow::buildNameBoxes()
{
    ui::makeLabel(this, "Label1", QStringLiteral("ﾄﾞﾗｲﾌﾞ名"), 300, 3390, 840, 300);
    m_folderBox = ui::makeTextBox(this, "Text3", 1140, 3330, 3600, 390);
    ui::makeLabel(this, "Label2", QStringLiteral("ﾌｧｲﾙ名"), 4860, 3390, 720, 300);
    m_fileNameBox = ui::makeTextBox(this, "Text4", 5580, 3330, 1800, 390);
    m_registerDefaults = ui::makeButton(this, "Command8", QStringLiteral("Default ﾌｧｲﾙ名 変更"),
                                        7500, 3300, 1800, 450);
}

void MainWindow::buildButtons()
{
    m_groupSelection =
        ui::makeButton(this, "Command6", QStringLiteral("回帰式の選択"), 300, 4560, 2100, 450);
    m_calculate =
        ui::makeButton(this, "Command2", QStringLiteral("計算開始"), 2595, 4560, 2100, 450);
    m_readAndCalculate =
        ui::makeButton(this, "Command10", kReadAndCalculateCaption, 4890, 4560, 2100, 450);
    m_showResults =
        ui::makeButton(this, "Command5", QStringLiteral("結果の表示"), 7185, 4560, 2100, 450);
    m_print =
        ui::makeButton(this, "Command7", QStringLiteral("プリンタ出力"), 300, 5130, 2100, 450);
    m_hintsSwitch =
        ui::makeButton(this, "Command11", QStringLiteral("Cmnt ON"), 4890, 5130, 2100, 450);
    m_exit = ui::makeButton(this, "Command4", QStringLiteral("終　了"), 7185, 5130, 2100, 450);
}

void MainWindow::buildNoticeBoxes()
{
    // Empty and hidden until showTimedMessage. Word wrap lets a long message use the 450-twip
    // height.
    m_message = ui::makeLabel(this, "Label6", QString(), 5895, 1710, 3405, 450);
    m_message->setWordWrap(true);
    m_message->hide();
    m_hintRight = new ui::NoticeBox("Text5", ui::Tone::Hint, this);
    ui::placeTwips(m_hintRight, 5895, 1035, 3405, 600);
    m_hintWide = new ui::NoticeBox("Text6", ui::Tone::Hint, this);
    ui::placeTwips(m_hintWide, 2115, 3915, 5400, 540);
    m_hintWide->setText(QStringLiteral("入力データを用いて計算開始\n（X/Y入力画面でも実行可)"));
    // Sits just below the message line (1710 + 450 = 2160), in the same column. The message timer
    // hides it, and so does the hideProgress callback.
    m_progress = new ui::NoticeBox("Text7", ui::Tone::Error, this);
    ui::placeTwips(m_progress, 5895, 2190, 1635, 390);
}

}  // namespace gui::shell
