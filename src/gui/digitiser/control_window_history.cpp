// The control window's undo and redo: a picture of the work after every step of the user, and
// the work put back whole from one.

#include "gui/digitiser/control_window.h"

#include "core/digitiser/intermediate_steps.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/colours.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QUndoStack>

namespace gui::digitiser {

// Keeps an undo history made of whole-work snapshots. snapshot gathers the digitiser state, the
// boxes' texts and ticks, the point list with its positions, and a few enabled and shown flags.
// recordStep compares a new snapshot with m_lastWork and, when they differ, pushes a WorkCommand
// holding both, with restore as its callback. restore writes a snapshot back with the widgets'
// signals blocked and m_restoring set, so nothing it changes records a step, then retakes
// m_lastWork. buildEditActions must run first: until m_undo exists, recordStep and forgetHistory
// do nothing.
void ControlWindow::buildEditActions()
{
    // The stack is owned by the window; the undo and redo actions it creates enable themselves and
    // take their text from it.
    m_undo = new QUndoStack(this);
    m_undoAction = m_undo->createUndoAction(this, QStringLiteral("元に戻す"));
    m_undoAction->setObjectName(QStringLiteral("mnuUndo"));
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_undo->createRedoAction(this, QStringLiteral("やり直し"));
    m_redoAction->setObjectName(QStringLiteral("mnuRedo"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_deleteAction = new QAction(QStringLiteral("選択点の削除 (Delete)"), this);
    m_deleteAction->setObjectName(QStringLiteral("mnuDeletePoint"));
    connect(m_deleteAction, &QAction::triggered, this, &ControlWindow::deleteSelected);
    // The keys work in both windows: the actions belong to the control window and to the
    // frame's menu "編集". A text box with the focus keeps Ctrl+Z for its own text.
    addAction(m_undoAction);
    addAction(m_redoAction);
}

WorkSnapshot ControlWindow::snapshot() const
{
    WorkSnapshot work;
    work.state = m_state.digitiser;
    for (std::size_t i = 0; i < work.referenceTicks.size(); ++i) {
        work.referenceTicks[i] = m_referenceBoxes[i]->isChecked();
        work.referenceValues[i] = m_valueBoxes[i]->text();
    }
    for (std::size_t i = 0; i < 2; ++i) {
        work.midTicks[i] = m_midBoxes[i]->isChecked();
        work.midValues[i] = m_midValues[i]->text();
        // The scale is coded as 1 for linear, 2 for log, and 0 when neither option is ticked.
        work.scales[i] = m_linear[i]->isChecked() ? 1 : m_log[i]->isChecked() ? 2 : 0;
    }
    work.sampling = {m_samplingX->text(), m_samplingY->text()};
    work.list = pointListText();
    work.points = m_points;
    work.tiltXmax = m_tiltXmax;
    work.tiltYmax = m_tiltYmax;
    work.startEnabled = m_start->isEnabled();
    work.confirmEnabled = m_confirm->isEnabled();
    // isHidden reads the box's own hidden flag, so the value is right even while the window itself
    // is not shown.
    work.samplingShown = !m_samplingX->isHidden();
    work.intermediateEnabled = m_midBoxes[0]->isEnabled();
    // Only the first value box's text colour is kept; restore paints it on all four value boxes
    // and on both read-outs.
    work.valueColour = m_valueBoxes[0]->palette().color(QPalette::Text);
    return work;
}

void ControlWindow::restore(const WorkSnapshot &work)
{
    m_restoring = true;
    core::state::DigitiserState &d = m_state.digitiser;
    // The current state is kept whole so that the fields below can be copied back after the
    // snapshot overwrites them.
    const core::state::DigitiserState kept = d;
    d = work.state;
    // What is not the work stays as it is now: the picture, the pointer, the frame.
    d.digitiserLoaded = kept.digitiserLoaded;
    d.shownOnce = kept.shownOnce;
    d.imageLoaded = kept.imageLoaded;
    d.imageFileName = kept.imageFileName;
    d.digitiserPath = kept.digitiserPath;
    d.digitiserFolder = kept.digitiserFolder;
    d.digitiserFileName = kept.digitiserFileName;
    d.cursorX = kept.cursorX;
    d.cursorY = kept.cursorY;
    d.pointerX = kept.pointerX;
    d.pointerY = kept.pointerY;
    d.frameRight = kept.frameRight;
    d.frameTop = kept.frameTop;
    d.hintCount = kept.hintCount;
    d.readoutTick = kept.readoutTick;

    for (std::size_t i = 0; i < work.referenceTicks.size(); ++i) {
        // Blocking signals keeps the reference handlers from running on the restored ticks and
        // texts.
        const QSignalBlocker tick(m_referenceBoxes[i]);
        const QSignalBlocker value(m_valueBoxes[i]);
        m_referenceBoxes[i]->setChecked(work.referenceTicks[i]);
        m_valueBoxes[i]->setText(work.referenceValues[i]);
        ui::setTextColour(m_valueBoxes[i], work.valueColour);
    }
    ui::setTextColour(m_readoutX, work.valueColour);
    ui::setTextColour(m_readoutY, work.valueColour);
    for (std::size_t i = 0; i < 2; ++i) {
        const QSignalBlocker tick(m_midBoxes[i]);
        const QSignalBlocker value(m_midValues[i]);
        m_midBoxes[i]->setChecked(work.midTicks[i]);
        m_midValues[i]->setText(work.midValues[i]);
        const auto axis = i == 0 ? core::digitiser::Axis::X : core::digitiser::Axis::Y;
        // A scale of 0 leaves the options as they stand.
        if (work.scales[i] != 0)
            setScale(axis, work.scales[i] == 1 ? core::digitiser::Scale::Linear
                                               : core::digitiser::Scale::Log);
    }
    {
        const QSignalBlocker x(m_samplingX);
        const QSignalBlocker y(m_samplingY);
        m_samplingX->setText(work.sampling[0]);
        m_samplingY->setText(work.sampling[1]);
    }
    {
        // The list box is rewritten without firing listChanged.
        const QSignalBlocker list(m_list);
        setListText(work.list.toStdString());
    }
    // The count box is refilled from the restored capturedCount.
    m_count->setText(QString::number(d.capturedCount));
    m_points = work.points;
    m_tiltXmax = work.tiltXmax;
    m_tiltYmax = work.tiltYmax;
    // The selection is dropped, because the restored list may not have that line.
    m_selectedLine = -1;
    showCapturing(d.capturing == 1);
    m_start->setEnabled(work.startEnabled);
    m_confirm->setEnabled(work.confirmEnabled);
    setSamplingVisible(work.samplingShown);
    setIntermediateEnabled(work.intermediateEnabled);

    if (DigitiserFrame *f = frame()) {
        // restoreBackup runs before the reference and intermediate marks are drawn again from the
        // restored state and ticks.
        f->restoreBackup();
        drawMarks(core::digitiser::referenceMarks(d, work.referenceTicks));
        for (const core::digitiser::MidMarker &marker :
             core::digitiser::intermediateMarks(d, work.midTicks))
            drawMidMarker(marker);
        // referencePointMode counts from 1, so mode m shows the tag of Reference m − 1; mode 0
        // clears and hides the tag.
        if (d.referencePointMode != 0) {
            showPicking(core::digitiser::referenceTag(
                static_cast<core::digitiser::Reference>(d.referencePointMode - 1)));
        } else {
            f->setTagText({});
            f->setTagVisible(false);
        }
    }
    refreshGrid();
    showPointMarks();
    // m_lastWork is retaken from the widgets as they now stand, so the next recordStep compares
    // against what restore actually produced.
    m_lastWork = snapshot();
    m_restoring = false;
}

void ControlWindow::recordStep(const QString &what)
{
    // No step is recorded during a restore, while tearing down, or before buildEditActions has
    // run.
    if (m_restoring || m_tearingDown || !m_undo)
        return;
    WorkSnapshot now = snapshot();
    // An unchanged snapshot pushes nothing, but m_lastWork moves on either way; the command's
    // callback points back at this window.
    if (!sameWork(now, m_lastWork))
        m_undo->push(new WorkCommand([this](const WorkSnapshot &work) { restore(work); },
                                     m_lastWork, now, what));
    m_lastWork = std::move(now);
}

void ControlWindow::forgetHistory()
{
    if (!m_undo)
        return;
    // Clearing drops every command, and the current work becomes the base for the next step.
    m_undo->clear();
    m_lastWork = snapshot();
}

}  // namespace gui::digitiser
