// The control window's calibration: the reference boxes and their points on the picture, the
// value boxes, the scales, the intermediate correction, confirming by hand and by the read-out
// timer, and the read-out itself. Each handler reads the controls into a step of core/digitiser
// and shows what the step returns.

#include "gui/digitiser/control_window.h"

#include "core/digitiser/confirmation_steps.h"
#include "core/digitiser/readout_steps.h"
#include "core/digitiser/reference_box_steps.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/colours.h"
#include "gui/ui/desktop.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/window_timer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui::digitiser {

using core::digitiser::Axis;
using core::digitiser::CalibrationControls;
using core::digitiser::Mark;
using core::digitiser::MidMarker;
using core::digitiser::Reference;
using core::digitiser::Scale;
using core::digitiser::ValueColour;

namespace {

// Palette colours: reference markers and axis lines use kReferenceColour, intermediate markers
// kMidColour, and the value boxes and read-outs take kConfirmedColour once the calibration is
// confirmed.
const QColor kReferenceColour = ui::paletteColour(4);
const QColor kMidColour = ui::paletteColour(2);
const QColor kConfirmedColour = ui::paletteColour(9);

// Index into the two-element per-axis control arrays: X gives 0 and Y gives 1.
std::size_t at(Axis axis)
{
    return axis == Axis::X ? 0 : 1;
}

}  // namespace

core::digitiser::ReferenceTicks ControlWindow::referenceTicks() const
{
    core::digitiser::ReferenceTicks ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = m_referenceBoxes[i]->isChecked();
    return ticks;
}

std::string ControlWindow::valueText(Reference box) const
{
    return m_valueBoxes[index(box)]->text().toStdString();
}

// The four value boxes' texts, in the same box order as referenceTicks, so a core step can index
// both by one reference.
std::array<std::string, 4> ControlWindow::valueTexts() const
{
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_valueBoxes[i]->text().toStdString();
    return texts;
}

std::array<std::string, 2> ControlWindow::samplingTexts() const
{
    return {m_samplingX->text().toStdString(), m_samplingY->text().toStdString()};
}

// The linear option is checked first. The result is nullopt when neither option of the axis is
// ticked, so the core steps can tell that no scale has been chosen yet.
std::optional<Scale> ControlWindow::scaleOf(Axis axis) const
{
    if (m_linear[at(axis)]->isChecked())
        return Scale::Linear;
    if (m_log[at(axis)]->isChecked())
        return Scale::Log;
    return std::nullopt;
}

std::array<std::optional<Scale>, 2> ControlWindow::scales() const
{
    return {scaleOf(Axis::X), scaleOf(Axis::Y)};
}

// Only the option being ticked has its signals blocked, so setting it does not run scaleChosen
// again and does not record a second step.
void ControlWindow::setScale(Axis axis, Scale scale)
{
    QRadioButton *option = scale == Scale::Linear ? m_linear[at(axis)] : m_log[at(axis)];
    const QSignalBlocker blocker(option);
    option->setChecked(true);
}

// Unlike setScale, this does not block the box's signals.
void ControlWindow::setBox(Reference box, bool ticked)
{
    m_referenceBoxes[index(box)]->setChecked(ticked);
}

// Only the fields the step filled in are applied; an empty optional leaves its control as it is.
// For example, a result holding only confirmEnabled = false disables the confirm button and
// touches nothing else.
void ControlWindow::showControls(const CalibrationControls &controls)
{
    if (controls.valueColour)
        colourValueBoxes(*controls.valueColour);
    if (controls.confirmEnabled)
        m_confirm->setEnabled(*controls.confirmEnabled);
    if (controls.startEnabled)
        m_start->setEnabled(*controls.startEnabled);
    if (controls.samplingShown)
        setSamplingVisible(*controls.samplingShown);
    if (controls.intermediateEnabled)
        setIntermediateEnabled(*controls.intermediateEnabled);
}

void ControlWindow::setIntermediateEnabled(bool enabled)
{
    for (QCheckBox *box : m_midBoxes)
        box->setEnabled(enabled);
    for (QLineEdit *box : m_midValues)
        box->setEnabled(enabled);
}

void ControlWindow::colourValueBoxes(ValueColour colour)
{
    // The value boxes and both read-outs share one colour: the confirmed colour or black.
    const QColor shown = colour == ValueColour::Confirmed ? kConfirmedColour : QColor(Qt::black);
    for (QLineEdit *box : m_valueBoxes)
        ui::setTextColour(box, shown);
    ui::setTextColour(m_readoutX, shown);
    ui::setTextColour(m_readoutY, shown);
}

void ControlWindow::setSamplingVisible(bool visible)
{
    m_samplingX->setVisible(visible);
    m_samplingY->setVisible(visible);
}

// --- Reference boxes ----------------------------------------------------------------------------

void ControlWindow::referenceClicked(Reference box, bool ticked)
{
    // The core step gets the new tick and all current ticks. Boxes it names are unticked before
    // confirmAfterClick runs, and referenceTicks is read again there so that the confirm button is
    // judged on the ticks after unticking.
    core::state::DigitiserState &d = m_state.digitiser;
    const core::digitiser::ReferenceClick click =
        core::digitiser::clickReference(d, box, ticked, referenceTicks());
    for (const Reference other : click.untick)
        setBox(other, false);
    if (click.pickTag) {
        showPicking(*click.pickTag);
        setCursor(Qt::ArrowCursor);
    }
    // A cleared calibration also unticks and disables both intermediate boxes, hides the tag and
    // redraws the picture with the remaining marks.
    if (click.cleared) {
        for (QCheckBox *mid : m_midBoxes) {
            mid->setChecked(false);
            mid->setEnabled(false);
        }
        if (DigitiserFrame *f = frame())
            f->setTagVisible(false);
        redrawReferences();
    }
    if (const auto enabled = core::digitiser::confirmAfterClick(d, box, m_confirm->isEnabled(),
                                                                referenceTicks(), valueTexts()))
        m_confirm->setEnabled(*enabled);
    if (click.pickTag)
        showKeyHint();
    // The step's label follows the tick: placing a reference point or removing one.
    recordStep(ticked ? QStringLiteral("基準点の指定") : QStringLiteral("基準点の解除"));
}

void ControlWindow::referenceLostFocus(Reference box)
{
    // When the core step says that leaving the box unticks it, the box is unticked and the click
    // handler runs as if the user had unticked it. The same clearing and step recording then
    // follow.
    if (core::digitiser::untickOnLeaving(m_state.digitiser, box,
                                         m_referenceBoxes[index(box)]->isChecked())) {
        setBox(box, false);
        referenceClicked(box, false);
    }
}

void ControlWindow::showPicking(const std::string &tag)
{
    // The frame's tag names the point to click next, and the picture takes a cross cursor for
    // picking.
    if (DigitiserFrame *f = frame()) {
        f->setTagText(QString::fromStdString(tag));
        f->setTagVisible(true);
        f->setPictureCursor(Qt::CrossCursor);
    }
}

void ControlWindow::clearReferences()
{
    // Every box is unticked and the core's reference data cleared. Restoring the frame's backup
    // then wipes every mark drawn on the picture.
    for (QCheckBox *box : m_referenceBoxes)
        box->setChecked(false);
    core::digitiser::clearReferences(m_state.digitiser);
    if (DigitiserFrame *f = frame()) {
        f->restoreBackup();
        f->setTagText({});
    }
}

void ControlWindow::redrawReferences()
{
    // The marks are computed from the core even when there is no frame. With a frame, the backup
    // is restored first so that old marks vanish before the current ones are drawn, and focus goes
    // to the Xmax value box.
    const std::vector<Mark> marks =
        core::digitiser::redrawReferences(m_state.digitiser, referenceTicks());
    DigitiserFrame *f = frame();
    if (!f)
        return;
    f->relayout();
    f->restoreBackup();
    f->setTagText({});
    drawMarks(marks);
    f->setPictureCursor(Qt::PointingHandCursor);
    m_valueBoxes[index(Reference::Xmax)]->setFocus();
}

void ControlWindow::redrawIntermediate()
{
    // The redraw comes first because it restores the backup, which would erase the intermediate
    // markers. The markers for the ticked intermediate boxes are drawn afterwards.
    redrawReferences();
    for (const MidMarker &marker : core::digitiser::intermediateMarks(
             m_state.digitiser, {m_midBoxes[0]->isChecked(), m_midBoxes[1]->isChecked()}))
        drawMidMarker(marker);
}

void ControlWindow::drawMarks(const std::vector<Mark> &marks)
{
    const core::state::DigitiserState &d = m_state.digitiser;
    DigitiserFrame *f = frame();
    if (!f)
        return;
    for (const Mark &mark : marks) {
        switch (mark.kind) {
        case Mark::Kind::Marker:
            f->drawMarker(mark.x, mark.y, kReferenceColour);
            break;
        case Mark::Kind::XAxis:
            // The X axis runs horizontally at screenYmin, from screenXmin to screenXmax. The Y
            // axis below runs vertically at screenXmin, from screenYmin to screenYmax.
            f->drawLine(d.screenXmin, d.screenYmin, d.screenXmax, d.screenYmin, kReferenceColour);
            break;
        case Mark::Kind::YAxis:
            f->drawLine(d.screenXmin, d.screenYmin, d.screenXmin, d.screenYmax, kReferenceColour);
            break;
        }
    }
}

void ControlWindow::drawMidMarker(const MidMarker &marker)
{
    if (DigitiserFrame *f = frame())
        f->drawMarker(marker.x, marker.y, kMidColour);
}

// --- Value boxes and scales --------------------------------------------------------------------

void ControlWindow::valueChanged(Reference box)
{
    // Each edit passes the typed text and whether Xmin is ticked. No step is recorded here;
    // leaveValue records one when the box is left.
    core::digitiser::typeReferenceValue(m_state.digitiser, box, valueText(box),
                                        m_referenceBoxes[index(Reference::Xmin)]->isChecked());
    m_hint->hide();
    m_message->hide();
}

void ControlWindow::leaveValue(Reference box)
{
    // The step may return a scale fallback. If it does, showScaleFallback shows its message and
    // returns that axis to linear.
    showScaleFallback(
        core::digitiser::leaveReferenceValue(m_state.digitiser, box, valueText(box), scales()));
    recordStep(QStringLiteral("座標値の入力"));
}

void ControlWindow::scaleChosen(Axis axis, Scale scale)
{
    showScaleFallback(
        core::digitiser::chooseScale(m_state.digitiser, axis, scale, referenceTicks()));
    recordStep(QStringLiteral("座標系の選択"));
}

void ControlWindow::showScaleFallback(const std::optional<core::digitiser::ScaleFallback> &fallback)
{
    if (!fallback)
        return;
    // The message is placed at top 0, and the axis is switched to linear without running
    // scaleChosen.
    showMessage(QString::fromStdString(fallback->message), 0);
    setScale(fallback->axis, Scale::Linear);
}

void ControlWindow::exponentToggled(bool ticked)
{
    // The step returns a new text for each sampling box; a box is only rewritten where a text is
    // present.
    const auto texts = core::digitiser::toggleExponent(m_state.digitiser, ticked, samplingTexts());
    if (texts[0])
        m_samplingX->setText(QString::fromStdString(*texts[0]));
    if (texts[1])
        m_samplingY->setText(QString::fromStdString(*texts[1]));
    recordStep(QStringLiteral("指数表示"));
}

// --- Intermediate correction -------------------------------------------------------------------

void ControlWindow::midToggled(Axis axis, bool ticked)
{
    const core::digitiser::IntermediateToggle toggle =
        core::digitiser::toggleIntermediate(m_state.digitiser, axis, ticked);
    // With no tag to pick, the frame's tag is hidden.
    if (toggle.pickTag)
        showPicking(*toggle.pickTag);
    else if (DigitiserFrame *f = frame())
        f->setTagVisible(false);
    if (toggle.redraw)
        redrawIntermediate();
    recordStep(QStringLiteral("中間座標補正"));
}

// --- Confirming ---------------------------------------------------------------------------------

void ControlWindow::confirmByHand()
{
    // The hint is hidden and the list cleared before confirming, so every confirmation attempt
    // leaves an empty list with the count "0". The step is recorded even when confirmation is
    // refused.
    m_hint->hide();
    clearList();
    const core::digitiser::Confirmation confirmation =
        core::digitiser::confirmByHand(m_state.digitiser, referenceTicks(), valueTexts());
    if (confirmation.refusal)
        showMessage(QString::fromStdString(*confirmation.refusal), 0);
    // The controls are applied whether or not confirmation was refused. Only a successful
    // confirmation hides the message and beeps.
    showControls(confirmation.controls);
    if (!confirmation.refusal) {
        m_message->hide();
        ui::beep();
    }
    recordStep(QStringLiteral("基本座標の確定"));
}

QString ControlWindow::confirmHintText()
{
    const auto hint = core::digitiser::confirmHint(m_state.digitiser, valueTexts());
    // An empty QString means there is no hint to show.
    return hint ? QString::fromStdString(*hint) : QString();
}

void ControlWindow::clearCalibration()
{
    showControls(core::digitiser::clearCalibration(m_state.digitiser));
}

// --- The read-out timer -------------------------------------------------------------------------

void ControlWindow::readoutTick()
{
    core::digitiser::ReadoutInput input;
    // An intermediate value counts as typed whenever its box is not empty. Hints are off only when
    // hintsOff equals 1.
    input.midValueTyped = {!m_midValues[0]->text().isEmpty(), !m_midValues[1]->text().isEmpty()};
    input.scales = scales();
    input.ticks = referenceTicks();
    input.valueTexts = valueTexts();
    input.hintsOff = m_state.hintsOff == 1;
    const core::digitiser::ReadoutTick tick =
        core::digitiser::readoutTick(m_state.digitiser, input);
    if (tick.shown) {
        m_readoutX->show();
        m_readoutY->show();
    }
    if (tick.readout[0])
        m_readoutX->setText(QString::fromStdString(*tick.readout[0]));
    if (tick.readout[1])
        m_readoutY->setText(QString::fromStdString(*tick.readout[1]));
    if (tick.shown) {
        if (DigitiserFrame *f = frame())
            f->moveCrosshair();
    }
    if (tick.hint)
        showHint(QString::fromStdString(*tick.hint), 285, 4155, 2025, 390);
    showControls(tick.controls);
    // When liveValues is 1 and the tilt correction gives texts for the current point, they
    // overwrite the read-out the core step wrote above.
    if (tick.shown && m_state.digitiser.liveValues == 1) {
        const auto &d = m_state.digitiser;
        if (const auto tilted = tiltedTexts(d.pointX, d.pointY)) {
            m_readoutX->setText(QString::fromStdString((*tilted)[0]));
            m_readoutY->setText(QString::fromStdString((*tilted)[1]));
        }
    }
    // The placing state and the grid are refreshed on every tick, whatever the step returned.
    if (DigitiserFrame *f = frame())
        f->setPlacing(placingNow());
    refreshGrid();
}

// --- Reset and the double click ------------------------------------------------------------------

void ControlWindow::resetAll()
{
    // The core reset runs first; its controls are applied last, after the list, the capture
    // colours, the frame and the reference boxes have been cleared.
    const CalibrationControls controls = core::digitiser::resetCalibration(m_state.digitiser);
    clearList();
    showCapturing(false);
    if (DigitiserFrame *f = frame()) {
        // Without a picture, the backup is restored into the frame before the relayout.
        if (!f->hasPicture())
            f->restoreBackup();
        f->relayout();
        f->setPictureCursor(Qt::CrossCursor);
    }
    clearReferences();
    showControls(controls);
    recordStep(QStringLiteral("Reset"));
}

void ControlWindow::doubleClickedPicture()
{
    // Returns at once unless the core step says that this double click clears the references.
    if (!core::digitiser::doubleClickClearsReferences(m_state.digitiser, referenceTicks()))
        return;
    DigitiserFrame *f = frame();
    if (!f)
        return;
    if (!f->hasPicture())
        f->restoreBackup();
    else
        f->relayout();
    f->setPictureCursor(Qt::CrossCursor);
    // clearReferences restores the backup again and empties the tag, so the frame is laid out once
    // more afterwards.
    clearReferences();
    f->relayout();
    recordStep(QStringLiteral("基準点の消去"));
}

}  // namespace gui::digitiser
