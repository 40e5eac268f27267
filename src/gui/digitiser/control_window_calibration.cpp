// The control window's calibration: the reference boxes and their points on the picture, the
// value boxes, the scales, the intermediate correction, confirming by hand and by the read-out
// timer, and the read-out itself.

#include "gui/digitiser/control_window.h"

#include "core/data/number_text.h"
#include "core/digitiser/digitised_text.h"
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

namespace {

const QColor kReferenceColour = ui::paletteColour(4);
const QColor kMidColour = ui::paletteColour(2);
const QColor kConfirmedColour = ui::paletteColour(9);
constexpr float kMarkerUnit = 240.0f;  // twips; no printer font is asked for its letter height

std::size_t at(core::digitiser::Axis axis)
{
    return axis == core::digitiser::Axis::X ? 0 : 1;
}

}  // namespace

core::digitiser::ReferenceTicks ControlWindow::referenceTicks() const
{
    core::digitiser::ReferenceTicks ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = m_referenceBoxes[i]->isChecked();
    return ticks;
}

int ControlWindow::tickedCount() const
{
    int count = 0;
    for (const bool ticked : referenceTicks())
        count += ticked ? 1 : 0;
    return count;
}

std::array<std::string, 4> ControlWindow::valueTexts() const
{
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_valueBoxes[i]->text().toStdString();
    return texts;
}

std::optional<core::digitiser::Scale> ControlWindow::scaleOf(core::digitiser::Axis axis) const
{
    if (m_linear[at(axis)]->isChecked())
        return core::digitiser::Scale::Linear;
    if (m_log[at(axis)]->isChecked())
        return core::digitiser::Scale::Log;
    return std::nullopt;
}

void ControlWindow::setScale(core::digitiser::Axis axis, core::digitiser::Scale scale)
{
    QRadioButton *option =
        scale == core::digitiser::Scale::Linear ? m_linear[at(axis)] : m_log[at(axis)];
    const QSignalBlocker blocker(option);
    option->setChecked(true);
}

void ControlWindow::setBox(core::digitiser::Reference box, bool ticked)
{
    m_referenceBoxes[index(box)]->setChecked(ticked);
}

void ControlWindow::setIntermediateEnabled(bool enabled)
{
    for (QCheckBox *box : m_midBoxes)
        box->setEnabled(enabled);
    for (QLineEdit *box : m_midValues)
        box->setEnabled(enabled);
}

void ControlWindow::colourValueBoxes(const QColor &colour)
{
    for (QLineEdit *box : m_valueBoxes)
        ui::setTextColour(box, colour);
    ui::setTextColour(m_readoutX, colour);
    ui::setTextColour(m_readoutY, colour);
}

void ControlWindow::setSamplingVisible(bool visible)
{
    m_samplingX->setVisible(visible);
    m_samplingY->setVisible(visible);
}

// --- core::digitiser::Reference boxes
// -------------------------------------------------------------------------

void ControlWindow::referenceClicked(core::digitiser::Reference box, bool ticked)
{
    core::state::DigitiserState &d = m_state.digitiser;
    DigitiserFrame *f = frame();
    if (ticked) {
        for (const core::digitiser::Reference other : tickReference(d, box, referenceTicks()))
            setBox(other, false);
        if (f) {
            f->setTagText(QString::fromLatin1(referenceTag(box)));
            f->setTagVisible(true);
            f->setPictureCursor(Qt::CrossCursor);
        }
        setCursor(Qt::ArrowCursor);
    } else {
        if (const auto partner = untickReference(d, box))
            setBox(*partner, false);
        for (QCheckBox *mid : m_midBoxes) {
            mid->setChecked(false);
            mid->setEnabled(false);
        }
        if (f)
            f->setTagVisible(false);
        redrawReferences();
    }
    if (box != core::digitiser::Reference::Xmin) {
        const bool allTicked = tickedCount() == core::digitiser::kReferenceCount;
        const bool valid = core::digitiser::calibrationReady(d, tickedCount(), valueTexts());
        if (box == core::digitiser::Reference::Ymin)
            m_confirm->setEnabled(m_confirm->isEnabled() || (allTicked && !valid));
        else
            m_confirm->setEnabled(m_confirm->isEnabled() || !(allTicked && valid));
    }
}

void ControlWindow::referenceLostFocus(core::digitiser::Reference box)
{
    const core::state::DigitiserState &d = m_state.digitiser;
    const bool placed = box == core::digitiser::Reference::Xmin   ? d.xMinPlaced == 1
                        : box == core::digitiser::Reference::Xmax ? d.xMaxPlaced == 1
                        : box == core::digitiser::Reference::Ymin ? d.yMinPlaced == 1
                                                                  : d.yMaxPlaced == 1;
    if (m_referenceBoxes[index(box)]->isChecked() && !placed) {
        setBox(box, false);
        referenceClicked(box, false);
    }
}

void ControlWindow::clearReferences()
{
    core::state::DigitiserState &d = m_state.digitiser;
    for (QCheckBox *box : m_referenceBoxes)
        box->setChecked(false);
    d.screenXmin = d.screenXmax = d.screenYmin = d.screenYmax = 0.0f;
    d.xMinPlaced = d.xMaxPlaced = d.yMinPlaced = d.yMaxPlaced = 0;
    d.referencePointMode = 0;
    if (DigitiserFrame *f = frame()) {
        f->restoreBackup();
        f->setTagText({});
    }
}

void ControlWindow::redrawReferences()
{
    core::state::DigitiserState &d = m_state.digitiser;
    DigitiserFrame *f = frame();
    const core::digitiser::ReferenceTicks ticks = referenceTicks();
    d.xMinTicked = ticks[0] ? 1 : 0;
    d.xMaxTicked = ticks[1] ? 1 : 0;
    d.yMinTicked = ticks[2] ? 1 : 0;
    d.yMaxTicked = ticks[3] ? 1 : 0;
    d.markerUnit = kMarkerUnit;
    d.markerArm = 0.3f * kMarkerUnit;
    if (!f)
        return;
    f->relayout();
    f->restoreBackup();
    f->setTagText({});
    drawMarks(core::digitiser::referenceMarks(d, ticks));
    f->setPictureCursor(Qt::PointingHandCursor);
    m_valueBoxes[index(core::digitiser::Reference::Xmax)]->setFocus();
}

void ControlWindow::redrawIntermediate()
{
    const core::state::DigitiserState &d = m_state.digitiser;
    redrawReferences();
    if (m_midBoxes[0]->isChecked() && d.screenXmid != 0.0f)
        drawMidMarker(d.screenXmid, d.screenYmin);
    if (m_midBoxes[1]->isChecked() && d.screenYmid != 0.0f)
        drawMidMarker(d.screenXmin, d.screenYmid);
}

void ControlWindow::drawMarks(const std::vector<core::digitiser::Mark> &marks)
{
    const core::state::DigitiserState &d = m_state.digitiser;
    DigitiserFrame *f = frame();
    if (!f)
        return;
    for (const core::digitiser::Mark &mark : marks) {
        switch (mark.kind) {
        case core::digitiser::Mark::Kind::Marker:
            f->drawMarker(mark.x, mark.y, kReferenceColour);
            break;
        case core::digitiser::Mark::Kind::XAxis:
            f->drawLine(d.screenXmin, d.screenYmin, d.screenXmax, d.screenYmin, kReferenceColour);
            break;
        case core::digitiser::Mark::Kind::YAxis:
            f->drawLine(d.screenXmin, d.screenYmin, d.screenXmin, d.screenYmax, kReferenceColour);
            break;
        }
    }
}

void ControlWindow::drawMidMarker(float x, float y)
{
    if (DigitiserFrame *f = frame())
        f->drawMarker(x, y, kMidColour);
}

// --- Value boxes and scales --------------------------------------------------------------------

void ControlWindow::storeValue(core::digitiser::Reference box)
{
    core::state::DigitiserState &d = m_state.digitiser;
    const auto value =
        static_cast<float>(core::data::textValue(m_valueBoxes[index(box)]->text().toStdString()));
    switch (box) {
    case core::digitiser::Reference::Xmin:
        d.valueXmin = value;
        break;
    case core::digitiser::Reference::Xmax:
        d.valueXmax = value;
        break;
    case core::digitiser::Reference::Ymin:
        d.valueYmin = value;
        break;
    case core::digitiser::Reference::Ymax:
        d.valueYmax = value;
        break;
    }
}

void ControlWindow::valueChanged(core::digitiser::Reference box)
{
    if (box != core::digitiser::Reference::Xmin ||
        m_referenceBoxes[index(core::digitiser::Reference::Xmin)]->isChecked())
        storeValue(box);
    m_hint->hide();
    m_message->hide();
}

void ControlWindow::leaveValue(core::digitiser::Reference box)
{
    storeValue(box);
    const core::state::DigitiserState &d = m_state.digitiser;
    const bool xBox =
        box == core::digitiser::Reference::Xmin || box == core::digitiser::Reference::Xmax;
    const core::digitiser::Axis axis = xBox ? core::digitiser::Axis::X : core::digitiser::Axis::Y;
    const float value = box == core::digitiser::Reference::Xmin   ? d.valueXmin
                        : box == core::digitiser::Reference::Xmax ? d.valueXmax
                        : box == core::digitiser::Reference::Ymin ? d.valueYmin
                                                                  : d.valueYmax;
    if (value <= 0.0f && scaleOf(axis) == core::digitiser::Scale::Log) {
        showMessage(xBox ? QStringLiteral("X座標の対数表現不可")
                         : QStringLiteral("Y座標の対数表現不可"),
                    0);
        setScale(axis, core::digitiser::Scale::Linear);
    }
}

void ControlWindow::scaleChosen(core::digitiser::Axis axis, core::digitiser::Scale scale)
{
    if (scale == core::digitiser::Scale::Linear || tickedCount() == 0)
        return;
    const core::state::DigitiserState &d = m_state.digitiser;
    const std::string blanks = "                       ";
    if (axis == core::digitiser::Axis::X && (d.valueXmin <= 0.0f || d.valueXmax <= 0.0f)) {
        setScale(core::digitiser::Axis::X, core::digitiser::Scale::Linear);
        showMessage(QString::fromStdString("<Select Error>" + blanks + "Ｘmax<= 0 Or Ｘmin<= 0"),
                    0);
    } else if (axis == core::digitiser::Axis::Y && (d.valueYmin <= 0.0f || d.valueYmax <= 0.0f)) {
        setScale(core::digitiser::Axis::Y, core::digitiser::Scale::Linear);
        showMessage(QString::fromStdString("<Select Error>" + blanks + "Ｙmax<= 0 Or Ｙmin<= 0"),
                    0);
    }
}

void ControlWindow::exponentToggled(bool ticked)
{
    m_state.digitiser.exponentFormat = ticked ? 1 : 0;
    reformatSamplingBoxes();
}

void ControlWindow::reformatSamplingBoxes()
{
    const bool exponent = m_state.digitiser.exponentFormat == 1;
    for (QLineEdit *box : {m_samplingX, m_samplingY}) {
        const std::string text = box->text().toStdString();
        if (text.empty() || !core::data::convertsToSingle(text))
            continue;
        box->setText(QString::fromStdString(
            core::digitiser::formatDigitised(core::data::textValue(text), exponent)));
    }
}

// --- Intermediate correction -------------------------------------------------------------------

void ControlWindow::midToggled(core::digitiser::Axis axis, bool ticked)
{
    core::state::DigitiserState &d = m_state.digitiser;
    DigitiserFrame *f = frame();
    const bool xAxis = axis == core::digitiser::Axis::X;
    std::int16_t &lastTicked = xAxis ? d.xMidTicked : d.yMidTicked;
    const bool changed = lastTicked != (ticked ? 1 : 0);
    lastTicked = ticked ? 1 : 0;
    if (ticked) {
        (xAxis ? d.xMidMode : d.yMidMode) = 1;
        d.midPointMode = xAxis ? 1 : 2;
        d.skipNextCapture = 1;
        if (f) {
            f->setTagText(xAxis ? QStringLiteral("Xmid") : QStringLiteral("Ymid"));
            f->setTagVisible(true);
            f->setPictureCursor(Qt::CrossCursor);
        }
        return;
    }
    if (f)
        f->setTagVisible(false);
    (xAxis ? d.xMidMode : d.yMidMode) = 0;
    d.midPointMode = 0;
    (xAxis ? d.screenXmid : d.screenYmid) = 0.0f;
    if (changed)
        redrawIntermediate();
}

void ControlWindow::placeMidPoint(float x, float y)
{
    core::state::DigitiserState &d = m_state.digitiser;
    if (d.midPointMode == 1 && d.screenXmid == 0.0f) {
        d.screenXmid = x;
        drawMidMarker(x, d.screenYmin);
    } else if (d.midPointMode == 2 && d.screenYmid == 0.0f) {
        d.screenYmid = y;
        drawMidMarker(d.screenXmin, y);
    }
    if (DigitiserFrame *f = frame())
        f->setTagVisible(false);
    if (d.calibrationConfirmed == 1) {
        d.pointX = x;
        d.pointY = y;
        d.pointReady = 1;
        if (d.liveValues != 1) {
            m_readoutX->setText(QString::number(static_cast<long>(x)));
            m_readoutY->setText(QString::number(static_cast<long>(y)));
        }
    }
}

// --- Confirming ---------------------------------------------------------------------------------

void ControlWindow::confirmByHand()
{
    core::state::DigitiserState &d = m_state.digitiser;
    d.calibrationConfirmed = 1;
    m_start->setEnabled(true);
    m_hint->hide();
    clearList();
    d.tickedCount = static_cast<std::int16_t>(tickedCount());
    if (const auto refusal = core::digitiser::confirmationRefusal(d.tickedCount, valueTexts())) {
        showMessage(QString::fromStdString(*refusal), 0);
        d.calibrationConfirmed = 0;
        colourValueBoxes(Qt::black);
        setSamplingVisible(false);
        d.liveValues = 0;
        setIntermediateEnabled(false);
        m_start->setEnabled(true);
        m_confirm->setEnabled(true);
        return;
    }
    for (const core::digitiser::Reference box :
         {core::digitiser::Reference::Xmin, core::digitiser::Reference::Xmax,
          core::digitiser::Reference::Ymin, core::digitiser::Reference::Ymax})
        storeValue(box);
    colourValueBoxes(kConfirmedColour);
    setSamplingVisible(true);
    d.liveValues = 1;
    setIntermediateEnabled(true);
    m_start->setEnabled(true);
    m_confirm->setEnabled(false);
    m_message->hide();
    d.manuallyConfirmed = 1;
    ui::beep();
}

QString ControlWindow::confirmHintText()
{
    core::state::DigitiserState &d = m_state.digitiser;
    bool filled = true;
    for (const std::string &text : valueTexts())
        filled = filled && !text.empty();
    if (!filled || !(d.valueXmax > d.valueXmin && d.valueYmax > d.valueYmin) ||
        d.manuallyConfirmed == 1 || d.hintCount > 5)
        return {};
    d.hintCount = static_cast<std::int16_t>(d.hintCount + 1);
    if (d.hintCount >= 100)
        d.hintCount = 6;
    return QStringLiteral("基本ﾃﾞｰﾀ入力完了(自由修正可)");
}

void ControlWindow::clearCalibration()
{
    m_state.digitiser.calibrationConfirmed = 0;
    colourValueBoxes(Qt::black);
}

// --- The read-out timer -------------------------------------------------------------------------

void ControlWindow::readoutTick()
{
    core::state::DigitiserState &d = m_state.digitiser;
    d.xMidActive = d.xMidMode == 1 && !m_midValues[0]->text().isEmpty() ? 1 : 0;
    d.yMidActive = d.yMidMode == 1 && !m_midValues[1]->text().isEmpty() ? 1 : 0;
    if (d.xMidActive == 1 || d.yMidActive == 1) {
        d.calibrationConfirmed = 1;
        d.pointReady = 1;
    }

    d.readoutTick = d.readoutTick == 1 ? 0 : 1;
    if (d.readoutTick == 1) {
        m_readoutX->show();
        m_readoutY->show();
        if (d.liveValues == 1) {
            d.pointX = d.cursorX;
            d.pointY = d.cursorY;
            const bool exponent = d.exponentFormat == 1;
            if (const auto scale = scaleOf(core::digitiser::Axis::X)) {
                if (const core::digitiser::Converted x = convertPointX(d, *scale); x.ok())
                    m_readoutX->setText(QString::fromStdString(
                        core::digitiser::formatDigitised(x.value(), exponent)));
            }
            if (const auto scale = scaleOf(core::digitiser::Axis::Y)) {
                if (const core::digitiser::Converted y = convertPointY(d, *scale); y.ok())
                    m_readoutY->setText(QString::fromStdString(
                        core::digitiser::formatDigitised(y.value(), exponent)));
            }
        } else {
            m_readoutX->setText(QString::number(d.cursorX));
            m_readoutY->setText(QString::number(d.cursorY));
        }
        if (DigitiserFrame *f = frame())
            f->moveCrosshair();
    }

    d.tickedCount = static_cast<std::int16_t>(tickedCount());
    if (core::digitiser::calibrationReady(d, d.tickedCount, valueTexts())) {
        d.pointReady = 1;
        if (d.liveValues != 1)
            enterCalibrated();
        d.calibrationConfirmed = 1;
        d.liveValues = 1;
    } else if (d.manuallyConfirmed != 1) {
        leaveCalibrated();
    }
}

void ControlWindow::enterCalibrated()
{
    core::state::DigitiserState &d = m_state.digitiser;
    if (d.manuallyConfirmed != 1 && d.hintCount < 3 && m_state.hintsOff != 1) {
        showHint(QStringLiteral("ｻﾝﾌﾟﾘﾝｸﾞﾃｽﾄ中(開始はﾃﾞｰﾀ読取開始ﾎﾞﾀﾝで指定)"), 285, 4155, 2025,
                 390);
        d.hintCount = static_cast<std::int16_t>(d.hintCount + 3);
        if (d.hintCount > 99)
            d.hintCount = 6;
    }
    m_confirm->setEnabled(false);
    m_start->setEnabled(true);
    setSamplingVisible(true);
    setIntermediateEnabled(true);
}

void ControlWindow::leaveCalibrated()
{
    core::state::DigitiserState &d = m_state.digitiser;
    m_confirm->setEnabled(true);
    m_start->setEnabled(false);
    if (d.liveValues == 1) {
        setSamplingVisible(false);
        setIntermediateEnabled(false);
    }
    d.calibrationConfirmed = 0;
    d.liveValues = 0;
}

// --- Reset and the double click ------------------------------------------------------------------

void ControlWindow::resetAll()
{
    core::state::DigitiserState &d = m_state.digitiser;
    d.calibrationConfirmed = 0;
    d.capturing = 0;
    clearList();
    ui::setBackColour(m_list, Qt::white);
    ui::setBackColour(m_count, Qt::white);
    if (DigitiserFrame *f = frame()) {
        if (!f->hasPicture())
            f->restoreBackup();
        f->relayout();
        f->setPictureCursor(Qt::CrossCursor);
    }
    clearReferences();
    d.liveValues = 0;
    d.manuallyConfirmed = 0;
    setSamplingVisible(false);
    setIntermediateEnabled(false);
    colourValueBoxes(Qt::black);
    m_start->setEnabled(false);
    m_confirm->setEnabled(true);
}

void ControlWindow::doubleClickedPicture()
{
    core::state::DigitiserState &d = m_state.digitiser;
    if (d.calibrationConfirmed == 1 || tickedCount() >= core::digitiser::kReferenceCount)
        return;
    DigitiserFrame *f = frame();
    if (!f)
        return;
    if (!f->hasPicture())
        f->restoreBackup();
    else
        f->relayout();
    f->setPictureCursor(Qt::CrossCursor);
    clearReferences();
    f->relayout();
}

}  // namespace gui::digitiser
