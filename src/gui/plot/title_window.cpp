/*
 * Edits the graph's title, its two axis captions, the title's left margin and the formula switch,
 * writing each change into the shared AppState as it is typed. The constructor builds the
 * controls, connects them, fills them from the state and only then takes the copies that cancel
 * puts back. Accept re-reads every box and cancel restores the copies. Both close the window and
 * hand control back to the plot window, which is redrawn only after accept. Enter moves focus
 * through the three text boxes, and an unreadable margin shows a timed notice while the state
 * keeps the last good value.
 */
#include "gui/plot/title_window.h"

#include "gui/plot/plot_rules.h"
#include "gui/plot/plot_window.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace gui::plot {

namespace {

// Rounds the stored margin to the nearest whole number for display, with halves away from zero, so
// 12.5 shows as 13.
QString marginText(float margin)
{
    return QString::number(static_cast<int>(std::lround(margin)));
}

}  // namespace

TitleWindow::TitleWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("Form14"));
    // No control box: the window is left through "決　定" or "キャンセル".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // buildUi must run before connectSignals, which connects to the controls that buildUi creates.
    buildUi();
    connectSignals();

    // As it opens: the state's texts, switch and margin, and copies of them for "キャンセル".
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        // The signals are already connected, so each setText here also writes the box's text back
        // into graphTexts through its textChanged handler.
        m_texts[i]->setText(ui::fromState(m_state.graphTexts[i]));
        ui::setImeMode(m_texts[i], ui::ImeMode::Hiragana);
    }
    ui::setImeMode(m_margin, ui::ImeMode::Uncontrolled);
    m_formula->setChecked(m_state.showFormula == 1);
    // This fires marginEdited, which stores the value if wholeNumber accepts the text. The copy
    // for cancel is taken after this line.
    m_margin->setText(marginText(m_state.titleLeftMargin));
    m_savedTexts = m_state.graphTexts;
    m_savedFormula = m_state.showFormula;
    m_savedMargin = m_state.titleLeftMargin;
}

void TitleWindow::buildUi()
{
    // Fixes the client area at 5640 by 3780 twips; every position below is in twips too.
    ui::fixClientSizeTwips(this, 5640, 3780);
    QLabel *heading = ui::makeLabel(
        this, "Label1", QStringLiteral("グラフのタイトルと軸のラベル設定"), 240, 150, 5160, 330);
    heading->setFont(ui::programFont(ui::Face::ProportionalGothic, 11, true));

    ui::makeLabel(this, "Label2", QStringLiteral("タイトル"), 240, 690, 1320, 270);
    m_texts[0] = ui::makeTextBox(this, "Text1", 1620, 630, 3780, 330);
    m_yCaptionLabel =
        ui::makeLabel(this, "Label3", QStringLiteral("Y軸ラベル"), 240, 1110, 1320, 270);
    // The array holds the title, X caption and Y caption at indexes 0, 1 and 2, but the Y caption
    // box (index 2) sits above the X caption box (index 1) on screen.
    m_texts[2] = ui::makeTextBox(this, "Text3", 1620, 1050, 1800, 330);
    ui::makeLabel(this, "Label4", QStringLiteral("X軸ラベル"), 240, 1530, 1320, 270);
    m_texts[1] = ui::makeTextBox(this, "Text2", 1620, 1470, 1800, 330);
    ui::makeLabel(this, "Label5", QStringLiteral("タイトル左余白(0～200台）"), 240, 1950, 2700,
                  270);
    m_margin = ui::makeTextBox(this, "Text5", 3000, 1890, 900, 330);
    m_formula = new QCheckBox(QStringLiteral("数式"), this);
    m_formula->setObjectName("Check1");
    ui::placeTwips(m_formula, 240, 2340, 1320, 300);

    // The invalid-number notice sits on the margin box's row, to its right, and the hint box
    // shares the checkbox's row.
    m_invalid = new ui::NoticeBox("Text6", ui::Tone::Error, this);
    m_invalid->setText(QStringLiteral("数値が無効"));
    ui::placeTwips(m_invalid, 4020, 1890, 1380, 330);
    m_hint = new ui::NoticeBox("Text4", ui::Tone::Hint, this);
    ui::placeTwips(m_hint, 1620, 2340, 3780, 390);

    m_accept = ui::makeButton(this, "Command1", QStringLiteral("決　定"), 1200, 3030, 1440, 450);
    m_cancel =
        ui::makeButton(this, "Command2", QStringLiteral("キャンセル"), 3000, 3030, 1440, 450);
    // The invalid-number notice is hidden again when this timer fires; the timer is built with
    // 4000 on the windows' clock.
    m_invalidTimer = new ui::WindowTimer(m_windows.clock(), 4000, this);
    m_invalidTimer->setObjectName("Timer1");

    // Only the three caption boxes are filtered, so Enter in the margin box keeps its default
    // behaviour.
    for (QLineEdit *box : m_texts)
        box->installEventFilter(this);
}

void TitleWindow::connectSignals()
{
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        // Each caption edit goes straight into the state, so the plot holds it even before accept.
        // The index i is captured by value, so each handler writes its own slot.
        connect(m_texts[i], &QLineEdit::textChanged, this,
                [this, i](const QString &text) { m_state.graphTexts[i] = text.toStdString(); });
    }
    connect(m_margin, &QLineEdit::textChanged, this, &TitleWindow::marginEdited);
    // clicked, unlike toggled, is not emitted by setChecked, so the constructor's setChecked does
    // not write showFormula here.
    connect(m_formula, &QCheckBox::clicked, this,
            [this](bool ticked) { m_state.showFormula = ticked ? 1 : 0; });
    connect(m_accept, &QPushButton::clicked, this, &TitleWindow::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TitleWindow::cancel);
    connect(m_invalidTimer, &ui::WindowTimer::timeout, this, [this] {
        m_invalid->hide();
        m_invalidTimer->stop();
    });

    // Unlike the plot window's board, this one gets no timer, and each entry gives fixed numbers
    // for its hint rather than a position function.
    m_hints = new ui::HintBoard(this, m_state.hintsOff);
    m_hints->add({
        {m_formula,
         m_hint,
         {1620, 2340, 390},
         QStringLiteral("チェックオンで数式表示｡オフで数式非表示｡")},
        {m_yCaptionLabel, m_hint, {1620, 1110, 195}, QStringLiteral("必ず２倍角文字で指定。")},
    });
    m_hints->onBackground([this] { m_hint->hide(); });
}

void TitleWindow::marginEdited()
{
    // An unreadable margin leaves titleLeftMargin as it was and shows the notice. The timer is
    // restarted, so the notice stays up for the full time after each bad keystroke.
    const std::optional<int> margin = wholeNumber(m_margin->text().toStdString());
    if (!margin) {
        m_invalid->showText(QStringLiteral("数値が無効"));
        m_invalidTimer->restart();
        return;
    }
    m_state.titleLeftMargin = static_cast<float>(*margin);
}

bool TitleWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter walks title -> X caption -> Y caption -> "決　定".
            if (watched == m_texts[0]) {
                m_texts[1]->setFocus();
                // Returning true consumes the key, so the box does not also act on it.
                return true;
            }
            if (watched == m_texts[1]) {
                m_texts[2]->setFocus();
                return true;
            }
            if (watched == m_texts[2]) {
                m_accept->setFocus();
                return true;
            }
        }
    }
    // Keys other than Enter, and Enter in any other watched object, go on to the normal handling.
    return QWidget::eventFilter(watched, event);
}

void TitleWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();  // without a control box only the buttons close it
}

void TitleWindow::accept()
{
    // The margin is stored only when it reads as a whole number; otherwise the last good value
    // from marginEdited stays. Then all three boxes and the checkbox are copied into the state
    // again, so the state ends equal to what is on screen.
    m_invalid->hide();
    if (const std::optional<int> margin = wholeNumber(m_margin->text().toStdString()))
        m_state.titleLeftMargin = static_cast<float>(*margin);
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        // The input mode of each box is switched off before the window is left.
        ui::setImeMode(m_texts[i], ui::ImeMode::Off);
        m_state.graphTexts[i] = m_texts[i]->text().toStdString();
    }
    m_state.showFormula = m_formula->isChecked() ? 1 : 0;
    backToPlot(true);
}

void TitleWindow::cancel()
{
    m_state.titleLeftMargin = m_savedMargin;
    m_state.showFormula = m_savedFormula;
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        ui::setImeMode(m_texts[i], ui::ImeMode::Uncontrolled);
        // Each setText fires the textChanged handler, which writes the converted box text into the
        // state. The whole-array assignment after the loop then puts the exact saved strings back.
        m_texts[i]->setText(ui::fromState(m_savedTexts[i]));
    }
    m_state.graphTexts = m_savedTexts;
    backToPlot(false);
}

void TitleWindow::backToPlot(bool redraw)
{
    // The plot window is looked up before this window is closed; if it is not loaded, closing is
    // all that happens.
    auto *plotWindow = m_windows.loaded<PlotWindow>();
    m_windows.close(kForm);
    if (!plotWindow)
        return;
    plotWindow->returnFromDialog();
    // Only accept asks for a redraw; cancel just hands control back.
    if (redraw)
        plotWindow->redraw();
}

}  // namespace gui::plot
