#include "print/printing_window.h"

#include "data/number_text.h"
#include "print/graph_page.h"
#include "print/paper.h"
#include "print/printing_rules.h"
#include "print/text_pages.h"
#include "results/results_window.h"
#include "shell/main_window.h"
#include "ui/colours.h"
#include "ui/control_factory.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/notice_box.h"
#include "ui/state_text.h"
#include "ui/twips.h"
#include "ui/window_timer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace print {

namespace {

constexpr int kGraphSource = 2;
constexpr int kMarginFlag = 5;  // flags 5..8 belong to the margin boxes

int orientationCode(const QString &text)
{
    if (text == QStringLiteral("縦"))
        return kPortrait;
    if (text == QStringLiteral("横"))
        return kLandscape;
    return 0;
}

QString orientationName(int code)
{
    return code == kLandscape ? QStringLiteral("横") : QStringLiteral("縦");
}

QListWidget *makeList(QWidget *parent, const QString &name, int left, int top, int width,
                      int height)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    ui::placeTwips(list, left, top, width, height);
    return list;
}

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

PrintingWindow::PrintingWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("印刷"));
    // Fixed border, no control box: the window is left only through "戻る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_printPause = new ui::WindowTimer(windows.clock(), 10000, this);
    m_printPause->setObjectName("Timer1");
    m_messageTimer = new ui::WindowTimer(windows.clock(), 6000, this);
    m_messageTimer->setObjectName("Timer2");
    buildUi();
    connectSignals();
    loadSettings();
}

void PrintingWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 7560, 6060);
    QLabel *title = ui::makeLabel(this, "Label2", QStringLiteral("印刷指定"), 120, 90, 1800, 390);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 14, true));
    m_mode = ui::makeLabel(this, "Label4", {}, 2160, 150, 3000, 300);
    m_mode->setFont(ui::programFont(ui::Face::ProportionalGothic, 11, true));
    ui::setTextColour(m_mode, ui::paletteColour(1));

    m_fontBox = ui::makeTextBox(this, "Text1", 120, 540, 2880, 315);
    m_fontBox->setReadOnly(true);
    m_fontList = makeList(this, "List1", 120, 870, 2880, 1560);
    m_sizeBox = ui::makeTextBox(this, "Text2", 3120, 540, 1320, 315);
    m_sizeBox->setReadOnly(true);
    m_sizeList = makeList(this, "List2", 3120, 870, 1320, 1560);
    m_settings = makeList(this, "List3", 4560, 540, 2880, 1320);
    m_settings->setEnabled(false);

    ui::makeLabel(this, "Label5", QStringLiteral("用紙ｻｲｽﾞ"), 4560, 1995, 1080, 270);
    m_paper = makeCombo(this, "Combo1", {"A3", "A4", "A5", "B4", "B5"}, 5700, 1950);
    ui::makeLabel(this, "Label6", QStringLiteral("用紙方向"), 4560, 2400, 1080, 270);
    m_orientation =
        makeCombo(this, "Combo2", {QStringLiteral("縦"), QStringLiteral("横")}, 5700, 2355);

    buildMargins();
    buildLineWidths();

    m_warning = new ui::NoticeBox("Text4", ui::Tone::Error, this);
    m_warning->setWordWrap(true);
    ui::placeTwips(m_warning, 120, 4440, 2580, 840);

    m_print =
        ui::makeButton(this, "Command1", QStringLiteral("プリント実行"), 2760, 5400, 1560, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻る"), 6000, 5400, 1320, 450);

    // The mark stands above every other control where it is shown.
    m_errorMark = new ui::NoticeBox("Text9", ui::Tone::Error, this);
    m_errorMark->setText(QStringLiteral("ﾃﾞｰﾀ不適"));
    ui::placeTwips(m_errorMark, 4470, 5295, 840, 270);
    m_errorMark->installEventFilter(this);
}

void PrintingWindow::buildMargins()
{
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
    for (int i = 0; i < 4; ++i) {
        const MarginBox &box = boxes[i];
        ui::makeLabel(this, ui::elementName("Label1", i), QString::fromUtf8(box.caption),
                      box.labelLeft, box.labelTop, 780, 240);
        QLineEdit *edit =
            ui::makeTextBox(this, ui::elementName("Text3", i), box.left, box.top, 720, 315);
        edit->installEventFilter(this);
        m_margins[static_cast<std::size_t>(i)] = edit;
    }
    ui::makeLabel(this, "Label3", QStringLiteral("単位 [mm]"), 120, 2640, 900, 240);
}

void PrintingWindow::buildLineWidths()
{
    m_graphOnly.push_back(makeRule(this, "Line3", QFrame::HLine, 2760, 3330, 4680, 15));
    m_graphOnly.push_back(makeRule(this, "Line4", QFrame::VLine, 2760, 3330, 15, 1950));
    const char *captions[7] = {"Printer Line", "Width",         "(Min: 1 Max: 20)", "Line1<外枠>",
                               "Line2<内線>",  "Line3<引出線>", "Line4<描画線>"};
    const int places[7][3] = {{2880, 3390, 1320}, {2880, 3630, 720},  {3600, 3630, 1560},
                              {2820, 4035, 1260}, {2820, 4395, 1260}, {2820, 4710, 1260},
                              {2820, 4965, 1260}};
    for (int i = 0; i < 7; ++i) {
        m_graphOnly.push_back(ui::makeLabel(this, ui::elementName("Label7", i),
                                            QString::fromUtf8(captions[i]), places[i][0],
                                            places[i][1], places[i][2], 255));
    }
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
    connect(m_sizeList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseSize(m_sizeList->row(item), true); });

    connect(m_paper, &QComboBox::editTextChanged, this, &PrintingWindow::paperTyped);
    connect(m_paper, &QComboBox::activated, this, [this] { checkPaper(); });
    connect(m_orientation, &QComboBox::editTextChanged, this, &PrintingWindow::orientationTyped);
    connect(m_orientation, &QComboBox::activated, this, [this] { checkOrientation(); });
    for (QComboBox *combo : {m_paper, m_orientation})
        combo->lineEdit()->installEventFilter(this);

    for (int k = 0; k < 4; ++k) {
        QLineEdit *box = m_widths[static_cast<std::size_t>(k)];
        connect(box, &QLineEdit::textChanged, this, [this, k, box] { boxChanged(1 + k, box); });
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit *box = m_margins[static_cast<std::size_t>(i)];
        connect(box, &QLineEdit::textChanged, this,
                [this, i, box] { boxChanged(kMarginFlag + i, box); });
    }

    connect(findChild<QPushButton *>("Command5"), &QPushButton::clicked, this,
            [this] { applyPreset(standardWidthsPreset()); });
    connect(findChild<QPushButton *>("Command7"), &QPushButton::clicked, this,
            [this] { applyPreset(a4Preset()); });
    connect(findChild<QPushButton *>("Command6"), &QPushButton::clicked, this,
            [this] { applyPreset(postcardPreset()); });
    connect(m_print, &QPushButton::clicked, this, &PrintingWindow::printNow);
    connect(m_back, &QPushButton::clicked, this, &PrintingWindow::goBack);

    connect(m_printPause, &ui::WindowTimer::timeout, this, [this] {
        m_print->setEnabled(true);
        m_printPause->stop();
    });
    connect(m_messageTimer, &ui::WindowTimer::timeout, this, &PrintingWindow::hideMessages);
}

// The first load: the stored settings, or the defaults, into the controls and the printer.
void PrintingWindow::loadSettings()
{
    auto &widths = m_state.printLineWidths;
    if (!(widths[1] >= 1 && widths[4] >= 1))
        widths = {0, 8, 4, 2, 4};
    for (int k = 0; k < 4; ++k)
        m_widths[static_cast<std::size_t>(k)]->setText(
            QString::number(widths[static_cast<std::size_t>(k) + 1]));

    m_fonts = m_printer.fonts();
    for (const std::string &name : m_fonts)
        m_fontList->addItem(ui::fromState(name));
    if (m_state.printFontChoice == 0) {
        const auto gothic = std::find(m_fonts.begin(), m_fonts.end(), "ＭＳ ゴシック");
        m_state.printFontChoice = static_cast<int>(gothic - m_fonts.begin()) + 1;
    }
    m_fontList->setCurrentRow(m_state.printFontChoice - 1);

    for (int i = 0; i < kSizeCount; ++i)
        m_sizeList->addItem(sizeItemText(kSmallestSize + i));
    if (m_state.printFontSizeIndex == 0)
        m_state.printFontSizeIndex = 6;  // 9 points
    m_sizeList->setCurrentRow(m_state.printFontSizeIndex - 1);
    m_printer.setFontSize(chosenSize());

    const bool graph = m_state.printSource == kGraphSource;
    const char *defaults[4] = {"20", "15", "15", "15"};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string &margin = m_state.printMargins[i + 1];
        if (data::textValue(margin) == 0)
            margin = graph ? "5" : defaults[i];
        m_margins[i]->setText(ui::fromState(margin));
    }

    if (m_state.printPaperSize == 0 || !m_printer.setPaperSize(m_state.printPaperSize))
        m_printer.setPaperSize(kPaperA4);
    m_state.printPaperSize = m_printer.paperSize();
    m_state.paperSizeText = paperName(m_state.printPaperSize);

    if (m_state.printOrientation == 0)
        m_state.printOrientation = kPortrait;
    m_printer.setOrientation(m_state.printOrientation);
    m_state.printOrientation = m_printer.orientation();
    if (m_state.printOrientation != kPortrait && m_state.printOrientation != kLandscape)
        m_state.printOrientation = kPortrait;
    m_state.orientationText = orientationName(m_state.printOrientation).toStdString();

    {
        const QSignalBlocker quietPaper(m_paper);
        const QSignalBlocker quietOrientation(m_orientation);
        m_paper->setEditText(ui::fromState(m_state.paperSizeText));
        m_orientation->setEditText(ui::fromState(m_state.orientationText));
    }
    showSettings();
}

void PrintingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_inputErrors.fill(false);
    const bool graph = m_state.printSource == kGraphSource;
    for (QWidget *control : m_graphOnly)
        control->setVisible(graph);
    m_mode->setText(modeText(m_state.printSource, m_state.listing.summaryOnly));
}

void PrintingWindow::closeEvent(QCloseEvent *event)
{
    // No control box: the window is left through "戻る".
    event->ignore();
}

bool PrintingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_errorMark &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        m_errorMark->hide();
        return false;
    }
    const bool comboEdit = watched == m_paper->lineEdit() || watched == m_orientation->lineEdit();
    if (event->type() == QEvent::FocusOut && comboEdit) {
        if (watched == m_paper->lineEdit())
            checkPaper();
        else
            checkOrientation();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && comboEdit) {
        if (watched == m_paper->lineEdit())
            checkPaper();
        else
            checkOrientation();
        return true;
    }
    // Enter in a margin box moves on to the next one, from the last back to the first.
    if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
        for (std::size_t i = 0; i < m_margins.size(); ++i) {
            if (watched == m_margins[i]) {
                m_margins[(i + 1) % m_margins.size()]->setFocus();
                return true;
            }
        }
    }
    return false;
}

void PrintingWindow::chooseFont(int row)
{
    if (row < 0 || row >= static_cast<int>(m_fonts.size()))
        return;
    const QString name = ui::fromState(m_fonts[static_cast<std::size_t>(row)]);
    m_fontBox->setText(name);
    m_state.printFontChoice = row + 1;
    // A proportional face puts the columns of the listing out of line.
    if (name.contains(QStringLiteral("Ｐ"))) {
        if (m_state.printSource != kGraphSource)
            m_warning->setText(QStringLiteral("プロポーショナル印字は文字がずれます。"));
        m_warning->setTone(ui::Tone::Error);
        m_warning->show();
        m_messageTimer->restart();
    } else {
        m_warning->hide();
        m_messageTimer->stop();
    }
}

int PrintingWindow::chosenSize() const
{
    return m_state.printFontSizeIndex + kSmallestSize - 1;
}

void PrintingWindow::chooseSize(int row, bool sendToPrinter)
{
    if (row < 0)
        return;
    m_state.printFontSizeIndex = row + 1;
    m_sizeBox->setText(sizeBoxText(chosenSize()));
    if (!sendToPrinter)
        return;
    m_printer.setFontSize(chosenSize());
    showSettings();
}

void PrintingWindow::paperTyped(const QString &text)
{
    if (!paperTextPasses(text)) {
        m_paperInvalid = true;
        return;
    }
    m_paperInvalid = false;
    if (const std::optional<int> code = paperCode(text.toStdString())) {
        m_state.printPaperSize = *code;
        m_state.paperSizeText = text.toStdString();
    }
    m_printer.setPaperSize(m_state.printPaperSize);
    showSettings();
}

void PrintingWindow::checkPaper()
{
    const std::optional<int> code = paperCode(m_paper->currentText().toStdString());
    if (code) {
        m_paperInvalid = false;
        if (m_printer.setPaperSize(*code)) {
            m_state.printPaperSize = *code;
        } else {
            // The printer refuses the size: A4 is used and shown.
            m_printer.setPaperSize(kPaperA4);
            m_state.printPaperSize = kPaperA4;
            const QSignalBlocker quiet(m_paper);
            m_paper->setEditText(QStringLiteral("A4"));
        }
    } else {
        m_paperInvalid = true;
        showWarning(QStringLiteral("用紙サイズ設定が不適です"));
        m_printer.setPaperSize(kPaperA4);
        m_state.printPaperSize = kPaperA4;
    }
    m_state.paperSizeText = paperName(m_state.printPaperSize);
    if (orientationCode(ui::fromState(m_state.orientationText)) == 0) {
        m_state.orientationText = "縦";
        m_state.printOrientation = kPortrait;
        m_printer.setOrientation(kPortrait);
    }
    showSettings();
}

void PrintingWindow::orientationTyped(const QString &text)
{
    const int code = orientationCode(text);
    if (code == 0) {
        m_orientationInvalid = true;
        return;
    }
    m_orientationInvalid = false;
    m_state.printOrientation = code;
    m_state.orientationText = text.toStdString();
    m_printer.setOrientation(code);
    showSettings();
}

void PrintingWindow::checkOrientation()
{
    const QString text = m_orientation->currentText();
    int code = orientationCode(text);
    if (code == 0) {
        m_orientationInvalid = true;
        code = kPortrait;
        showWarning(QStringLiteral("用紙方向設定が不適です"));
    } else {
        m_orientationInvalid = false;
    }
    m_state.printOrientation = code;
    m_state.orientationText = orientationName(code).toStdString();
    m_printer.setOrientation(code);
    checkPaper();
}

void PrintingWindow::boxChanged(int flag, QLineEdit *box)
{
    ui::setTextColour(box, Qt::black);
    m_inputErrors[static_cast<std::size_t>(flag)] = false;
    const std::string text = box->text().toStdString();
    const std::optional<int> value = integer16(text);
    if (!value) {
        m_inputErrors[static_cast<std::size_t>(flag)] = true;
        ui::setTextColour(box, Qt::red);
        showErrorMark(flag);
        return;
    }
    // No range is enforced: a width of 0 or 25 is the user's choice.
    if (flag < kMarginFlag)
        m_state.printLineWidths[static_cast<std::size_t>(flag)] = *value;
    else
        m_state.printMargins[static_cast<std::size_t>(flag - kMarginFlag + 1)] = text;
}

void PrintingWindow::applyPreset(const Preset &preset)
{
    for (std::size_t k = 0; k < 4; ++k) {
        if (preset.lineWidths[k] != 0)
            m_widths[k]->setText(QString::number(preset.lineWidths[k]));
        if (preset.margins[k])
            m_margins[k]->setText(QString::fromLatin1(preset.margins[k]));
    }
    if (preset.paperCode != 0) {
        const QSignalBlocker quiet(m_paper);
        m_paper->setEditText(ui::fromState(paperName(preset.paperCode)));
        m_paperInvalid = false;
        m_printer.setPaperSize(preset.paperCode);
        m_state.printPaperSize = m_printer.paperSize();
        m_state.paperSizeText = paperName(m_state.printPaperSize);
    }
    if (preset.orientation != 0) {
        const QSignalBlocker quiet(m_orientation);
        m_orientation->setEditText(orientationName(preset.orientation));
        m_orientationInvalid = false;
        m_state.orientationText = orientationName(preset.orientation).toStdString();
    }
    if (preset.paperCode != 0 || preset.orientation != 0) {
        // A valid orientation goes to the printer with the paper.
        m_state.printOrientation = orientationCode(ui::fromState(m_state.orientationText));
        if (m_state.printOrientation == 0)
            m_state.printOrientation = kPortrait;
        m_printer.setOrientation(m_state.printOrientation);
    }
    if (preset.sizePosition != 0) {
        m_sizeList->clearSelection();
        m_sizeList->setCurrentRow(preset.sizePosition - 1);
        m_printer.setFontSize(chosenSize());
        showSettings();
    }
}

void PrintingWindow::showSettings()
{
    m_settings->clear();
    m_settings->addItems(settingsLines(ui::fromState(m_state.paperSizeText),
                                       ui::fromState(m_state.orientationText),
                                       m_printer.fontSize()));
}

void PrintingWindow::showWarning(const QString &text)
{
    m_warning->setTone(ui::Tone::Error);
    m_warning->showText(text);
    m_messageTimer->restart();
}

void PrintingWindow::showErrorMark(int flag)
{
    const MarkPlace place = errorMarkPlace(flag);
    ui::moveTwips(m_errorMark, place.left, place.top);
    m_errorMark->show();
    m_errorMark->raise();
    m_messageTimer->restart();
}

void PrintingWindow::hideMessages()
{
    m_warning->hide();
    m_errorMark->hide();
    m_messageTimer->stop();
}

bool PrintingWindow::anyInputError() const
{
    return std::any_of(m_inputErrors.begin(), m_inputErrors.end(), [](bool set) { return set; });
}

void PrintingWindow::showPrintButton()
{
    m_print->show();
}

void PrintingWindow::printNow()
{
    if (anyInputError()) {
        showErrorMark(0);
        return;
    }
    // A paper or orientation marked invalid refuses the printout without a word.
    if (m_paperInvalid || m_orientationInvalid)
        return;

    m_warning->hide();
    m_state.printFontSizeIndex = std::max(0, m_sizeList->currentRow()) + 1;
    const int source = m_state.printSource;
    m_printer.prepareJob(ui::fromState(m_state.dataFilePath),
                         printKindName(source, m_state.listing.summaryOnly),
                         m_windows.folders().home);
    m_printer.newPage();
    m_print->setEnabled(false);
    m_printPause->restart();

    const int fontPosition = m_state.printFontChoice;
    if (fontPosition >= 1 && fontPosition <= static_cast<int>(m_fonts.size()))
        m_printer.setFontName(m_fonts[static_cast<std::size_t>(fontPosition) - 1]);
    m_state.printFontSize = chosenSize();
    m_state.printFontIndex = m_state.printFontChoice;
    m_printer.setFontSize(chosenSize());
    if (m_state.printOrientation != 0)
        m_printer.setOrientation(m_state.printOrientation);
    if (m_state.printPaperSize > 2)
        m_printer.setPaperSize(m_state.printPaperSize);

    if (source == kGraphSource) {
        printGraphPage(m_state, m_printer);
    } else {
        printTextPages(m_state, m_printer);
        m_state.selectedEquationNo = 0;
    }
    reportOutcome();
}

// Says where the printout went: the PDF file's path, or why it could not be printed.
void PrintingWindow::reportOutcome()
{
    const ui::QtPrinter::Outcome &outcome = m_printer.lastOutcome();
    switch (outcome.kind) {
    case ui::QtPrinter::Outcome::Kind::WrittenToPdf:
        m_warning->setTone(ui::Tone::Info);
        m_warning->showText(QStringLiteral("PDFファイルに出力しました：\n") + outcome.path);
        m_messageTimer->restart();
        break;
    case ui::QtPrinter::Outcome::Kind::Failed:
        showWarning(QStringLiteral("印刷できませんでした：\n") + outcome.error);
        break;
    default:
        break;
    }
}

void PrintingWindow::goBack()
{
    if (anyInputError()) {
        showErrorMark(0);
        return;
    }
    const int orientation = orientationCode(ui::fromState(m_state.orientationText));
    if (orientation != 0)
        m_state.printOrientation = orientation;
    m_printer.setOrientation(m_state.printOrientation);
    if (integer16(m_widths[0]->text().toStdString()).value_or(0) != 0) {
        for (std::size_t k = 0; k < 4; ++k)
            m_state.printLineWidths[k + 1] =
                integer16(m_widths[k]->text().toStdString()).value_or(0);
    }
    const std::optional<int> paper = paperCode(m_state.paperSizeText);
    m_state.printPaperSize = paper.value_or(kPaperA4);
    if (!m_printer.setPaperSize(m_state.printPaperSize)) {
        m_state.printPaperSize = kPaperA4;
        m_printer.setPaperSize(kPaperA4);
    }

    if (m_state.printSource == kGraphSource)
        m_state.printSource = 0;
    if (QWidget *results = m_windows.loaded(gui::Form::Results))
        ui::setPointer(results, ui::Pointer::Arrow);
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();

    // The names the opener may have changed go back to those of the data in the table. An empty
    // name is kept from before: nothing was opened that could have changed it.
    if (!m_state.pathAtWindowOpen.empty())
        m_state.dataFilePath = m_state.pathAtWindowOpen;
    if (!m_state.tableFolder.empty())
        m_state.dataFolder = m_state.tableFolder;
    if (!m_state.tableFileName.empty())
        m_state.dataFileName = m_state.tableFileName;
    m_state.listing.summaryOnly = 0;
    returnToOpener();
}

void PrintingWindow::returnToOpener()
{
    auto focus = [](QWidget *window) {
        if (!window)
            return;
        window->setEnabled(true);
        window->activateWindow();
        window->setFocus();
    };
    // Without the window to return to, the main window is never left hidden.
    auto focusOrMain = [&](QWidget *window) {
        focus(window ? window : m_windows.show(gui::Form::Main));
    };
    switch (m_state.returnWindow) {
    case 2:
        if (QWidget *main = m_windows.loaded(gui::Form::Main))
            main->setEnabled(true);
        focusOrMain(m_windows.show(gui::Form::XyEntry));
        break;
    case 4:
        m_state.returnWindow = m_state.previousReturnWindow;
        m_windows.form<results::ResultsWindow>()->returnFromPrinting();
        break;
    case 8:
        break;
    case 9:
        m_state.plotOpening = 1;
        focusOrMain(m_windows.show(gui::Form::Plot));
        break;
    default:
        focus(m_windows.show(gui::Form::Main));
        break;
    }
}

}  // namespace print
