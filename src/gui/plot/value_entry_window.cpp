/*
 * Shows a single text box for one end of the X or Y range and applies what is typed through the
 * rules in value_entry_rules. openFor sets the heading, the visible confirm button and the first
 * text. Enter or a confirm button checks and applies the value, showing a timed message on
 * refusal. Accepted input and the back button hand control to the plot window and redraw it. The
 * end that is changed comes from the state's xEntryTarget or yEntryTarget; openFor's target
 * argument only chooses the heading and the first text.
 */
#include "gui/plot/value_entry_window.h"

#include "core/data/number_text.h"
#include "gui/plot/plot_window.h"
#include "gui/plot/value_entry_rules.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gui::plot {

namespace {

QString headingOf(bool xAxis, int target)
{
    // Target 1 is the minimum; any other target is labelled as the maximum.
    if (xAxis)
        return target == 1 ? QStringLiteral("Ｘ値の入力（Ｍin値）")
                           : QStringLiteral("Ｘ値の入力（Ｍax値）");
    return target == 1 ? QStringLiteral("Ｙ値の入力（Ｍin値）")
                       : QStringLiteral("Ｙ値の入力（Ｍax値）");
}

}  // namespace

ValueEntryWindow::ValueEntryWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("X値の直接入力"));
    // No control box: the window is left through its buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::fixClientSizeTwips(this, 4320, 1740);

    m_heading = ui::makeLabel(this, "Label1", QStringLiteral("Ｘ値の入力"), 240, 120, 3840, 300);
    m_value = ui::makeTextBox(this, "Text1", 240, 480, 2280, 345);
    m_value->installEventFilter(this);
    // The X and Y confirm buttons share one place, and openFor shows only the one for the current
    // mode.
    m_confirmX = ui::makeButton(this, "Command1", QStringLiteral("入力終了"), 2760, 450, 1320, 405);
    m_confirmY = ui::makeButton(this, "Command3", QStringLiteral("入力終了"), 2760, 450, 1320, 405);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻る"), 2760, 960, 1320, 405);
    m_note = ui::makeLabel(this, "Label2", QString(), 240, 900, 2280, 270);
    m_message = ui::makeLabel(this, "Label3", QString(), 240, 1320, 3840, 300);
    ui::setTextColour(m_message, ui::toneColour(ui::Tone::Error));
    m_message->hide();
    // The refusal message is hidden again when this timer fires; the timer is built with 5000 on
    // the windows' clock.
    m_messageTimer = new ui::WindowTimer(m_windows.clock(), 5000, this);
    m_messageTimer->setObjectName("Timer1");

    connect(m_confirmX, &QPushButton::clicked, this, &ValueEntryWindow::confirmX);
    connect(m_confirmY, &QPushButton::clicked, this, &ValueEntryWindow::confirmY);
    connect(m_back, &QPushButton::clicked, this, &ValueEntryWindow::back);
    // textEdited is emitted only for the user's own edits, not for setText in openFor, so the note
    // and message clear as soon as the user changes the value.
    connect(m_value, &QLineEdit::textEdited, this, [this] {
        m_note->clear();
        m_message->clear();
        m_message->hide();
    });
    connect(m_messageTimer, &ui::WindowTimer::timeout, this, [this] {
        m_message->hide();
        m_messageTimer->stop();
    });
}

void ValueEntryWindow::openFor(bool xAxis, int target)
{
    m_xMode = xAxis;
    m_heading->setText(headingOf(xAxis, target));
    m_confirmX->setVisible(xAxis);
    m_confirmY->setVisible(!xAxis);
    float first = 0.0f;
    // The box starts with the end as last drawn, for example plotXMin for the X minimum, in its
    // shortest text with no leading blank.
    if (xAxis)
        first = target == 1 ? m_state.plotXMin : m_state.plotXMax;
    else
        first = target == 1 ? m_state.plotYMin : m_state.plotYMax;
    m_value->setText(QString::fromStdString(endText(first)));
    m_note->clear();
    m_message->hide();
    ui::setImeMode(m_value, ui::ImeMode::Off);
    m_windows.show(kForm);
    activateWindow();
    m_value->setFocus();
    // Selecting all lets the first keystroke replace the shown value.
    m_value->selectAll();
}

bool ValueEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_value && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed();
            // Enter is consumed, so the box does not also handle it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ValueEntryWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();  // without a control box only the buttons close it
}

void ValueEntryWindow::enterPressed()
{
    const std::string text = m_value->text().toStdString();
    // Text with other characters makes Enter do nothing, with no message. The same holds in X mode
    // for text that does not convert to a single.
    if (!passesValueCharacters(text))
        return;
    // In Y mode Enter goes straight to confirmY without converting, since enterYEnd reads the text
    // itself.
    if (!m_xMode) {
        m_confirmY->setFocus();
        confirmY();
        return;
    }
    const std::optional<float> value = core::data::convertsToSingle(text);
    if (!value)
        return;
    // Through Enter, an out-of-order X end gets "データ不適". Through the button, the same case reaches
    // enterXEnd and gets its "値が小さ過ぎる" or "値が大き過ぎる" message instead.
    if (!xEndInOrder(m_state, m_state.xEntryTarget, *value)) {
        refuse(QStringLiteral("データ不適"));
        return;
    }
    m_confirmX->setFocus();
    confirmX();
}

void ValueEntryWindow::confirmX()
{
    const std::string text = m_value->text().toStdString();
    if (!passesValueCharacters(text))
        return;
    const std::optional<float> value = core::data::convertsToSingle(text);
    if (!value)
        return;
    const XEntryOutcome outcome = enterXEnd(m_state, m_state.xEntryTarget, *value);
    if (!outcome.accepted) {
        refuse(QString::fromStdString(outcome.message));
        return;
    }
    // On success the window is hidden, whereas back closes it through m_windows.
    hide();
    backToPlot(true);
}

void ValueEntryWindow::confirmY()
{
    const std::optional<std::string> refused =
        enterYEnd(m_state, m_state.yEntryTarget, m_value->text().toStdString());
    if (refused) {
        refuse(QString::fromStdString(*refused));
        return;
    }
    hide();
    backToPlot(true);
}

void ValueEntryWindow::back()
{
    // Leaving through back still redraws the plot.
    m_windows.close(kForm);
    backToPlot(true);
}

void ValueEntryWindow::refuse(const QString &text)
{
    m_message->setText(text);
    m_message->show();
    // Restarting the timer gives each refusal the full display time.
    m_messageTimer->restart();
}

void ValueEntryWindow::backToPlot(bool redraw)
{
    // If the plot window is not loaded, nothing more happens.
    auto *plotWindow = m_windows.loaded<PlotWindow>();
    if (!plotWindow)
        return;
    plotWindow->returnFromDialog();
    if (redraw)
        plotWindow->redraw();
}

}  // namespace gui::plot
