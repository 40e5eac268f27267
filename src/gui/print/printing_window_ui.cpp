// The printing window's controls, laid out in twips, and their wiring.

#include "gui/print/printing_window.h"

#include "gui/print/printing_rules.h"
#include "gui/print/printing_window_parts.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/fonts.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace gui::print {

namespace {

// Creates a list box as a child of parent, gives it the object name that findChild and the element
// names use, and places it in twips like every other control of this window.
QListWidget *makeList(QWidget *parent, const QString &name, int left, int top, int width,
                      int height)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    ui::placeTwips(list, left, top, width, height);
    return list;
}

// Every combo is editable so a paper size or orientation can be typed. NoInsert keeps typed text
// out of the item list, so the items stay the fixed choices. Both combos get the same 1080 by 315
// twips.
QComboBox *makeCombo(QWidget *parent, const QString &name, const QStringList &items, int left,
                     int top)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    ui::placeTwips(combo, left, top, 1080, 315);
    return combo;
}

// A plain, unshadowed frame that serves as a rule line; shape chooses between a horizontal and a
// vertical line.
QFrame *makeRule(QWidget *parent, const QString &name, QFrame::Shape shape, int left, int top,
                 int width, int height)
{
    auto *rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Plain);
    ui::placeTwips(rule, left, top, width, height);
    return rule;
}

}  // namespace

// Builds the whole window in one fixed order: the fixed client size, the font and size pickers,
// the settings list, paper and orientation, the margins, the line widths, the message box, the two
// main buttons, the long-printout controls and, last, the error mark. Among siblings a widget
// created later is stacked above those created before it, so creating the mark last is what puts
// it on top.
void PrintingWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 7560, 6060);
    QLabel *title = ui::makeLabel(this, "Label2", QStringLiteral("印刷指定"), 120, 90, 1800, 390);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 14, true));
    m_mode = ui::makeLabel(this, "Label4", {}, 2160, 150, 3000, 300);
    m_mode->setFont(ui::programFont(ui::Face::ProportionalGothic, 11, true));
    ui::setTextColour(m_mode, ui::paletteColour(1));

    m_fontBox = ui::makeTextBox(this, "Text1", 120, 540, 2880, 315);
    // The user cannot type into the font and size boxes; a choice is made in the list below each
    // of them.
    m_fontBox->setReadOnly(true);
    m_fontList = makeList(this, "List1", 120, 870, 2880, 1560);
    m_sizeBox = ui::makeTextBox(this, "Text2", 3120, 540, 1320, 315);
    m_sizeBox->setReadOnly(true);
    m_sizeList = makeList(this, "List2", 3120, 870, 1320, 1560);
    m_settings = makeList(this, "List3", 4560, 540, 2880, 1320);
    // Disabled, so the settings list takes no selection or keyboard input.
    m_settings->setEnabled(false);

    ui::makeLabel(this, "Label5", QStringLiteral("用紙ｻｲｽﾞ"), 4560, 1995, 1080, 270);
    // The offered paper sizes. Because the combo is editable, other text can still be typed, and
    // that text goes to paperTyped and checkPaper.
    m_paper = makeCombo(this, "Combo1", {"A3", "A4", "A5", "B4", "B5"}, 5700, 1950);
    ui::makeLabel(this, "Label6", QStringLiteral("用紙方向"), 4560, 2400, 1080, 270);
    // These two texts are the ones orientationCode recognises; any other typed text gives code 0
    // there.
    m_orientation =
        makeCombo(this, "Combo2", {QStringLiteral("縦"), QStringLiteral("横")}, 5700, 2355);

    // Both must run before connectSignals, which reads m_margins and m_widths and looks up
    // Command5, Command6 and Command7 by name.
    buildMargins();
    buildLineWidths();

    m_warning = new ui::NoticeBox("Text4", ui::Tone::Error, this);
    m_warning->setWordWrap(true);
    ui::placeTwips(m_warning, 120, 4440, 2580, 840);

    m_print =
        ui::makeButton(this, "Command1", QStringLiteral("プリント実行"), 2760, 5400, 1560, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻る"), 6000, 5400, 1320, 450);

    buildLongPrintoutControls();

    // The mark stands above every other control where it is shown.
    m_errorMark = new ui::NoticeBox("Text9", ui::Tone::Error, this);
    m_errorMark->setText(QStringLiteral("ﾃﾞｰﾀ不適"));
    ui::placeTwips(m_errorMark, 4470, 5295, 840, 270);
    // Events sent to the mark pass through this window's eventFilter first.
    m_errorMark->installEventFilter(this);
}

void PrintingWindow::buildMargins()
{
    // One margin box: where its caption label goes and where its text box goes, all in twips.
    struct MarginBox
    {
        const char *caption;
        int labelLeft, labelTop, left, top;
    };
    // Top, left, bottom, right, placed around the page they stand for.
    const MarginBox boxes[4] = {
        {"上余白", 1080, 2580, 1080, 2820},
        {"左余白", 210, 3000, 210, 3240},
        {"下余白", 1080, 3990, 1080, 3660},
        {"右余白", 1935, 3000, 1935, 3240},
    };
    // Index i names the controls Label1(i) and Text3(i) and fills m_margins[i]. connectSignals
    // reports box i as flag kMarginFlag + i, so the order top, left, bottom, right gives flags 5,
    // 6, 7 and 8.
    for (int i = 0; i < 4; ++i) {
        const MarginBox &box = boxes[i];
        ui::makeLabel(this, ui::elementName("Label1", i), QString::fromUtf8(box.caption),
                      box.labelLeft, box.labelTop, 780, 240);
        QLineEdit *edit =
            ui::makeTextBox(this, ui::elementName("Text3", i), box.left, box.top, 720, 315);
        // Events of each margin box pass through this window's eventFilter.
        edit->installEventFilter(this);
        m_margins[static_cast<std::size_t>(i)] = edit;
    }
    ui::makeLabel(this, "Label3", QStringLiteral("単位 [mm]"), 120, 2640, 900, 240);
}

void PrintingWindow::buildLineWidths()
{
    // Every widget made here goes into m_graphOnly: two rules, seven labels, four width boxes and
    // three buttons, 16 widgets in all.
    m_graphOnly.push_back(makeRule(this, "Line3", QFrame::HLine, 2760, 3330, 4680, 15));
    m_graphOnly.push_back(makeRule(this, "Line4", QFrame::VLine, 2760, 3330, 15, 1950));
    const char *captions[7] = {"Printer Line", "Width",         "(Min: 1 Max: 20)", "Line1<外枠>",
                               "Line2<内線>",  "Line3<引出線>", "Line4<描画線>"};
    // Row i holds the left, top and width in twips of caption i; every caption has a height of
    // 255.
    const int places[7][3] = {{2880, 3390, 1320}, {2880, 3630, 720},  {3600, 3630, 1560},
                              {2820, 4035, 1260}, {2820, 4395, 1260}, {2820, 4710, 1260},
                              {2820, 4965, 1260}};
    for (int i = 0; i < 7; ++i) {
        m_graphOnly.push_back(ui::makeLabel(this, ui::elementName("Label7", i),
                                            QString::fromUtf8(captions[i]), places[i][0],
                                            places[i][1], places[i][2], 255));
    }
    // The tops of the four width boxes, one per caption Line1 to Line4, in that order.
    const int tops[4] = {4005, 4365, 4680, 4935};
    for (int k = 0; k < 4; ++k) {
        QLineEdit *box =
            ui::makeTextBox(this, QStringLiteral("Text%1").arg(5 + k), 4095, tops[k], 345, 270);
        m_widths[static_cast<std::size_t>(k)] = box;
        m_graphOnly.push_back(box);
    }
    m_graphOnly.push_back(
        ui::makeButton(this, "Command5", QStringLiteral("標準にReset"), 5340, 3960, 1500, 360));
    m_graphOnly.push_back(
        ui::makeButton(this, "Command7", QStringLiteral("A4 標準"), 5340, 4380, 1500, 360));
    m_graphOnly.push_back(
        ui::makeButton(this, "Command6", QStringLiteral("ハガキサイズ"), 5340, 4800, 1500, 360));
}

void PrintingWindow::connectSignals()
{
    connect(m_fontList, &QListWidget::currentRowChanged, this, &PrintingWindow::chooseFont);
    // A click sets the printer's size too; the arrow keys only move the choice.
    connect(m_sizeList, &QListWidget::currentRowChanged, this,
            [this](int row) { chooseSize(row, false); });
    // A click on a different row also changes the current row. One click can therefore call
    // chooseSize twice: once with false, from currentRowChanged, and once with true, from
    // itemClicked.
    connect(m_sizeList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSize(m_sizeList->row(item), true); });

    // editTextChanged fires on every typed character. activated fires only when an item is chosen
    // or Enter is pressed, and that is when the full check runs.
    connect(m_paper, &QComboBox::editTextChanged, this, &PrintingWindow::paperTyped);
    connect(m_paper, &QComboBox::activated, this, [this] { checkPaper(); });
    connect(m_orientation, &QComboBox::editTextChanged, this, &PrintingWindow::orientationTyped);
    connect(m_orientation, &QComboBox::activated, this, [this] { checkOrientation(); });
    for (QComboBox *combo : {m_paper, m_orientation})
        combo->installEventFilter(this);

    // k and box are captured by value, so each lambda keeps its own box. Text6 (k = 1), for
    // example, reports flag 2.
    for (int k = 0; k < 4; ++k) {
        QLineEdit *box = m_widths[static_cast<std::size_t>(k)];
        connect(box, &QLineEdit::textChanged, this, [this, k, box] { boxChanged(1 + k, box); });
    }
    // The top margin box reports flag 5 and the right margin box flag 8.
    for (int i = 0; i < 4; ++i) {
        QLineEdit *box = m_margins[static_cast<std::size_t>(i)];
        connect(box, &QLineEdit::textChanged, this,
                [this, i, box] { boxChanged(detail::kMarginFlag + i, box); });
    }

    // The buttons are found by object name, so these names must match the ones given in
    // buildLineWidths.
    connect(findChild<QPushButton *>("Command5"), &QPushButton::clicked, this,
            [this] { applyPreset(standardWidthsPreset()); });
    connect(findChild<QPushButton *>("Command7"), &QPushButton::clicked, this,
            [this] { applyPreset(a4Preset()); });
    connect(findChild<QPushButton *>("Command6"), &QPushButton::clicked, this,
            [this] { applyPreset(postcardPreset()); });
    connect(m_print, &QPushButton::clicked, this, &PrintingWindow::printNow);
    connect(m_back, &QPushButton::clicked, this, &PrintingWindow::goBack);

    // Stopping the timer in its own timeout makes the pause fire once. The print button then comes
    // back unless a long printout is still pending.
    connect(m_printPause, &ui::WindowTimer::timeout, this, [this] {
        m_printPause->stop();
        enablePrintAfterPause();
    });
    connect(m_messageTimer, &ui::WindowTimer::timeout, this, &PrintingWindow::hideMessages);

    connect(m_printAnyway, &QPushButton::clicked, this, &PrintingWindow::printAfterAll);
    connect(m_doNotPrint, &QPushButton::clicked, this, &PrintingWindow::doNotPrint);
    connect(m_stop, &QPushButton::clicked, this, &PrintingWindow::stopPrinting);
    // Each beat of m_jobStep prints the next few pages through printNextStep.
    connect(m_jobStep, &ui::WindowTimer::timeout, this, &PrintingWindow::printNextStep);
}

}  // namespace gui::print
