#pragma once

// Undo and redo for the digitiser's work. After each step of the user (a reference point placed
// or its box ticked, a value typed, a scale chosen, the calibration confirmed, a point captured,
// moved or deleted, points taken from an extraction, the list edited or cleared) the control
// window takes a picture of its work: the digitiser's state, what its boxes hold and where each
// captured point lies. A step that changed the work goes on Qt's undo stack as one command that
// holds the work before and after it; undoing puts the whole work back, so the list, the marks on
// the picture and the state never drift apart, however the steps interleave.

#include "core/state/digitiser_state.h"
#include "gui/digitiser/captured_points.h"

#include <QColor>
#include <QString>
#include <QUndoCommand>

#include <array>
#include <functional>
#include <optional>

namespace gui::digitiser {

struct WorkSnapshot
{
    core::state::DigitiserState state;
    std::array<bool, 4> referenceTicks{};
    std::array<QString, 4> referenceValues;
    std::array<bool, 2> midTicks{};
    std::array<QString, 2> midValues;
    std::array<int, 2> scales{};  // per axis: 0 none chosen, 1 linear, 2 log
    std::array<QString, 2> sampling;
    QString list;
    CapturedPoints points;
    std::optional<QPointF> tiltXmax;  // the Xmax and Ymax clicks as they were (twips)
    std::optional<QPointF> tiltYmax;
    // How the controls stood; not part of the work, but put back with it.
    bool startEnabled = false;
    bool confirmEnabled = false;
    bool samplingShown = false;
    bool intermediateEnabled = false;
    QColor valueColour;
};

// Whether two snapshots hold the same work. The pointer, the read-out's tick, the frame's place
// and what the read-out timer works out by itself again are left out: they change without any
// step of the user.
bool sameWork(const WorkSnapshot &a, const WorkSnapshot &b);

// One step of the user's work.
class WorkCommand final : public QUndoCommand
{
public:
    using Restore = std::function<void(const WorkSnapshot &)>;

    WorkCommand(Restore restore, WorkSnapshot before, WorkSnapshot after, const QString &text);

    void undo() override;
    // The first redo is the step itself, already done when the command is pushed.
    void redo() override;

private:
    Restore m_restore;
    WorkSnapshot m_before;
    WorkSnapshot m_after;
    bool m_done = true;
};

}  // namespace gui::digitiser
