// The control window's wiring: buttons, boxes, menus, timers, hints, and the frame's pointer
// signals.

#include "gui/digitiser/control_window.h"

#include "gui/digitiser/digitiser_frame.h"
#include "gui/digitiser/extraction_panel.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui::digitiser {

namespace {

// Connects the control window to its own widgets, to the digitiser frame and to its hints.
// connectSignals wires the window's controls, timers and event filters. connectFrame attaches to
// the current frame and remembers it in m_connectedFrame, so calling it again for the same frame
// adds no second set of connections. connectHints builds the hint board. eventFilter handles
// presses and focus changes on the widgets that installed it: the reference boxes, the Xmin value
// box, the list and its viewport, and the large hint. kReferences lists the four references in the
// order the loops walk them.
constexpr core::digitiser::Reference kReferences[core::digitiser::kReferenceCount] = {
    core::digitiser::Reference::Xmin, core::digitiser::Reference::Xmax,
    core::digitiser::Reference::Ymin, core::digitiser::Reference::Ymax};

}  // namespace

void ControlWindow::connectSignals()
{
    connect(m_openButton, &QPushButton::clicked, this, &ControlWindow::openImageWindow);
    connect(m_menuOpen, &QAction::triggered, this, &ControlWindow::openImageWindow);
    connect(m_pasteButton, &QPushButton::clicked, this, &ControlWindow::pastePicture);
    connect(m_menuPaste, &QAction::triggered, this, &ControlWindow::pastePicture);
    connect(m_backButton, &QPushButton::clicked, this, &ControlWindow::goBack);
    connect(m_menuEnd, &QAction::triggered, &m_windows, &ui::WindowManager::endProgram);
    connect(m_menuHelp, &QAction::triggered, this, &ControlWindow::toggleHelp);

    for (const core::digitiser::Reference box : kReferences) {
        QCheckBox *check = m_referenceBoxes[index(box)];
        QLineEdit *value = m_valueBoxes[index(box)];
        connect(check, &QCheckBox::clicked, this,
                [this, box](bool ticked) { referenceClicked(box, ticked); });
        // The tick box is filtered so that eventFilter can see focus leaving it.
        check->installEventFilter(this);
        // Typing updates the value at once; leaving the box finishes it.
        connect(value, &QLineEdit::textChanged, this, [this, box] { valueChanged(box); });
        connect(value, &QLineEdit::editingFinished, this, [this, box] { leaveValue(box); });
        // Enter walks Xmin → Xmax → Ymin → Ymax → Xmin.
        const auto next = static_cast<core::digitiser::Reference>((index(box) + 1) %
                                                                  core::digitiser::kReferenceCount);
        // The next box is the reference at (index + 1) mod kReferenceCount: with four references,
        // Ymax's index 3 gives (3 + 1) mod 4 = 0, so Enter there returns to Xmin.
        connect(value, &QLineEdit::returnPressed, this,
                [this, next] { m_valueBoxes[index(next)]->setFocus(); });
    }
    // Xmin's value box is also filtered, so that a press in it stores its current text.
    m_valueBoxes[index(core::digitiser::Reference::Xmin)]->installEventFilter(this);

    for (const core::digitiser::Axis axis : {core::digitiser::Axis::X, core::digitiser::Axis::Y}) {
        const std::size_t at = axis == core::digitiser::Axis::X ? 0 : 1;
        // toggled fires for the option being turned off as well as for the one being turned on;
        // acting only when on is true calls scaleChosen once per change.
        connect(m_linear[at], &QRadioButton::toggled, this, [this, axis](bool on) {
            if (on)
                scaleChosen(axis, core::digitiser::Scale::Linear);
        });
        connect(m_log[at], &QRadioButton::toggled, this, [this, axis](bool on) {
            if (on)
                scaleChosen(axis, core::digitiser::Scale::Log);
        });
        connect(m_midBoxes[at], &QCheckBox::toggled, this,
                [this, axis](bool ticked) { midToggled(axis, ticked); });
        QLineEdit *midValue = m_midValues[at];
        // Each keystroke passes the mid value and its tick to the state; leaving the box finishes
        // the value and records a step.
        connect(midValue, &QLineEdit::textChanged, this, [this, axis, at, midValue] {
            core::digitiser::typeIntermediateValue(m_state.digitiser, axis,
                                                   midValue->text().toStdString(),
                                                   m_midBoxes[at]->isChecked());
        });
        connect(midValue, &QLineEdit::editingFinished, this, [this, axis, midValue] {
            core::digitiser::leaveIntermediateValue(m_state.digitiser, axis,
                                                    midValue->text().toStdString());
            recordStep(QStringLiteral("中間座標値の入力"));
        });
        // Enter in one mid value moves the focus to the other axis's value: 1 - at swaps 0 and 1.
        connect(midValue, &QLineEdit::returnPressed, this,
                [this, at] { m_midValues[1 - at]->setFocus(); });
    }
    connect(m_exponent, &QCheckBox::toggled, this, &ControlWindow::exponentToggled);

    // Confirm acts when the button goes down, not when it is released.
    connect(m_confirm, &QPushButton::pressed, this, &ControlWindow::confirmByHand);
    connect(m_reset, &QPushButton::clicked, this, &ControlWindow::resetAll);
    connect(m_start, &QPushButton::clicked, this, &ControlWindow::startCapture);
    connect(m_cancel, &QPushButton::clicked, this, &ControlWindow::cancelCapture);
    // Clearing the list is recorded as one undo step.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        clearList();
        recordStep(QStringLiteral("ﾃﾞｰﾀﾘｾｯﾄ"));
    });
    connect(m_handOver, &QPushButton::clicked, this, &ControlWindow::handOver);
    connect(m_save, &QPushButton::clicked, this, &ControlWindow::openSaveWindow);
    connect(m_list, &QPlainTextEdit::textChanged, this, &ControlWindow::listChanged);
    connect(m_list, &QPlainTextEdit::cursorPositionChanged, this, &ControlWindow::listCursorMoved);
    // Both the list and its viewport are filtered: a plain text edit takes the focus itself but
    // receives its mouse events through the viewport.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    m_largeHint->installEventFilter(this);

    // Each timer drives one periodic job: the read-out, hiding notices, and following the frame's
    // position.
    connect(m_readoutTimer, &ui::WindowTimer::timeout, this, &ControlWindow::readoutTick);
    connect(m_messageTimer, &ui::WindowTimer::timeout, this, &ControlWindow::hideNotices);
    connect(m_frameTimer, &ui::WindowTimer::timeout, this, &ControlWindow::refreshFramePosition);
}

void ControlWindow::connectFrame()
{
    DigitiserFrame *f = frame();
    // With no frame, or with the frame already connected, the connections stay as they are.
    if (f == nullptr || f == m_connectedFrame)
        return;
    m_connectedFrame = f;
    connect(f, &DigitiserFrame::pointerMoved, this, [this](bool crosshairJustShown) {
        // Any pointer move hides the hint; the read-out timer starts only when the crosshair has
        // just been shown.
        m_hint->hide();
        if (crosshairJustShown)
            m_readoutTimer->start();
    });
    connect(f, &DigitiserFrame::picturePressed, this, &ControlWindow::picturePressed);
    connect(f, &DigitiserFrame::pictureDoubleClicked, this, &ControlWindow::doubleClickedPicture);
    connect(f, &DigitiserFrame::capturedPointPressed, this, &ControlWindow::capturedPointPressed);
    connect(f, &DigitiserFrame::capturedPointDragged, this, &ControlWindow::capturedPointDragged);
    connect(f, &DigitiserFrame::capturedPointReleased, this, &ControlWindow::capturedPointReleased);
    connect(f, &DigitiserFrame::deletePressed, this, &ControlWindow::deleteSelected);
    connect(f, &DigitiserFrame::gridSwitched, this, &ControlWindow::refreshGrid);
    // The grid is rebuilt both when its switch changes and when the tilt action is toggled.
    connect(f->tiltAction(), &QAction::toggled, this, &ControlWindow::refreshGrid);
    connect(f, &DigitiserFrame::pictureColourPicked, this, &ControlWindow::pickColour);
    connect(f, &DigitiserFrame::verticesWanted, this, &ControlWindow::takeVertices);
    connect(f, &DigitiserFrame::proposedPointPressed, this, &ControlWindow::dropProposed);
    ExtractionPanel *panel = f->extractionPanel();
    connect(panel, &ExtractionPanel::runRequested, this, &ControlWindow::runExtraction);
    connect(panel, &ExtractionPanel::acceptRequested, this, &ControlWindow::acceptProposed);
    connect(panel, &ExtractionPanel::clearRequested, this, &ControlWindow::clearProposed);
    // The frame's edit menu gets the same action objects as the window, so the keys, the enabled
    // state and the undo text agree in both windows.
    f->editMenu()->addAction(m_undoAction);
    f->editMenu()->addAction(m_redoAction);
    f->editMenu()->addSeparator();
    f->editMenu()->addAction(m_deleteAction);
    // The newly connected frame is given the current marks at once.
    showPointMarks();
}

void ControlWindow::connectHints()
{
    // The board takes the hintsOff setting and shares the message timer.
    m_hints = new ui::HintBoard(this, m_state.hintsOff, m_messageTimer);
    // The exponent box's hint has fixed text, while the confirm button's text is asked of
    // confirmHintText.
    m_hints->add({
        {m_exponent,
         m_hint,
         {1215, 2280, 390},
         QStringLiteral("数値表示の変更(通常 or 指数)"),
         {},
         [this] { ui::placeTwips(m_hint, 1215, 2280, 1260, 390); }},
        {m_confirm,
         m_hint,
         {690, 840, 390},
         {},
         [this] { return confirmHintText(); },
         [this] { ui::placeTwips(m_hint, 690, 840, 1455, 390); }},
    });
}

bool ControlWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A press in Xmin's value box stores the text the box holds before the press goes on.
    if (watched == m_valueBoxes[index(core::digitiser::Reference::Xmin)] &&
        type == QEvent::MouseButtonPress) {
        core::digitiser::storeReferenceValue(m_state.digitiser, core::digitiser::Reference::Xmin,
                                             valueText(core::digitiser::Reference::Xmin));
    } else if (watched == m_list || watched == m_list->viewport()) {
        // A double click in the list switches its place; leaving the list normalises its text and
        // records the edit as one step.
        if (type == QEvent::MouseButtonDblClick)
            switchListPlace();
        else if (type == QEvent::FocusOut) {
            normaliseListBox();
            recordStep(QStringLiteral("ﾃﾞｰﾀの修正"));
        }
    } else if (watched == m_largeHint && type == QEvent::MouseButtonPress) {
        // A press on the large hint closes it and marks the help as not shown.
        m_helpShown = false;
        m_largeHint->hide();
    } else if (type == QEvent::FocusOut) {
        // A reference box left before its point was placed unticks itself; moving to the picture
        // (another window) is not leaving it.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        for (const core::digitiser::Reference box : kReferences) {
            if (watched == m_referenceBoxes[index(box)] && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason)
                referenceLostFocus(box);
        }
    }
    // No event is stopped here; each one goes on to the base filter.
    return QWidget::eventFilter(watched, event);
}

}  // namespace gui::digitiser
