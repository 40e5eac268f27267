/*
 * Compares digitiser work snapshots and wraps a before/after pair as a Qt undo command. sameWork
 * compares the two states with their non-work fields cleared, then the boxes, scales, list, points
 * and tilt clicks. WorkCommand hands the earlier or later snapshot to the restore function it was
 * given.
 */
#include "gui/digitiser/work_history.h"

namespace gui::digitiser {

namespace {

// The state with every field the user's steps do not set cleared.
core::state::DigitiserState workOnly(core::state::DigitiserState d)
{
    // Cleared on a copy, since d is taken by value, so sameWork ignores these fields and the
    // caller's snapshot is untouched.
    d.digitiserLoaded = d.shownOnce = d.imageLoaded = 0;
    d.imageFileName.clear();
    d.digitiserPath.clear();
    d.digitiserFolder.clear();
    d.digitiserFileName.clear();
    d.cursorX = d.cursorY = d.frameRight = d.frameTop = 0;
    d.pointerX = d.pointerY = 0.0;
    d.pointX = d.pointY = 0.0f;
    d.pointReady = 0;
    d.xMinTicked = d.xMaxTicked = d.yMinTicked = d.yMaxTicked = d.xMidTicked = d.yMidTicked = 0;
    d.tickedCount = 0;
    d.xMidActive = d.yMidActive = 0;
    d.skipNextCapture = 0;
    d.calibrationConfirmed = d.liveValues = 0;
    d.hintCount = 0;
    d.normalizedList.clear();
    d.capturedCount = 0;
    d.markerUnit = d.markerArm = 0.0f;
    d.referencePicking = d.readoutTick = 0;
    return d;
}

}  // namespace

bool sameWork(const WorkSnapshot &a, const WorkSnapshot &b)
{
    return workOnly(a.state) == workOnly(b.state) && a.referenceTicks == b.referenceTicks &&
           a.referenceValues == b.referenceValues && a.midTicks == b.midTicks &&
           a.midValues == b.midValues && a.scales == b.scales && a.list == b.list &&
           a.points == b.points && a.tiltXmax == b.tiltXmax && a.tiltYmax == b.tiltYmax;
}

WorkCommand::WorkCommand(Restore restore, WorkSnapshot before, WorkSnapshot after,
                         const QString &text)
    : QUndoCommand(text), m_restore(std::move(restore)), m_before(std::move(before)),
      m_after(std::move(after))
{}

void WorkCommand::undo()
{
    m_restore(m_before);
}

void WorkCommand::redo()
{
    // QUndoStack::push calls redo at once, but the step is already applied; that first call only
    // clears the flag, and later redos restore m_after.
    if (m_done) {
        m_done = false;
        return;
    }
    m_restore(m_after);
}

}  // namespace gui::digitiser
