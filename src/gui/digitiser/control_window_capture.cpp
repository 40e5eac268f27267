// The control window's capture: a click on the picture places a reference or intermediate point
// or, with capture on, adds the converted point to the list; the list's editing, starting,
// cancelling and clearing.

#include "gui/digitiser/control_window.h"

#include "core/data/number_text.h"
#include "core/digitiser/digitised_text.h"
#include "core/digitiser/point_list.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/colours.h"
#include "gui/ui/desktop.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gui::digitiser {

void ControlWindow::picturePressed(double x, double y)
{
    core::state::DigitiserState &d = m_state.digitiser;
    const auto px = static_cast<float>(x);
    const auto py = static_cast<float>(y);
    m_hint->hide();
    if (d.liveValues == 1) {
        m_samplingX->setText(m_readoutX->text());
        m_samplingY->setText(m_readoutY->text());
    }
    if (d.xMidMode == 1 || d.yMidMode == 1) {
        placeMidPoint(px, py);
        captureStep(false);
        return;
    }

    if (d.calibrationConfirmed == 1) {
        d.pointX = px;
        d.pointY = py;
        d.pointReady = 1;
    }
    if (d.referencePointMode != 0) {
        d.markerUnit = 240.0f;
        d.markerArm = 0.3f * d.markerUnit;
        const core::digitiser::Placement placement =
            core::digitiser::placeReference(d, px, py, referenceTicks());
        if (!placement.refusal.empty()) {
            showMessage(QString::fromStdString(placement.refusal), 0);
            return;
        }
        for (std::size_t box = 0; box < placement.tick.size(); ++box) {
            if (placement.tick[box])
                m_referenceBoxes[box]->setChecked(true);
        }
        if (placement.readout) {
            m_readoutX->setText(QString::number(static_cast<long>((*placement.readout)[0])));
            m_readoutY->setText(QString::number(static_cast<long>((*placement.readout)[1])));
        }
        drawMarks(placement.marks);
        m_valueBoxes[index(placement.focus)]->setFocus();
        if (DigitiserFrame *f = frame()) {
            f->setTagText({});
            f->setTagVisible(false);
        }
    }
    captureStep(true);
}

std::optional<std::string> ControlWindow::updateSamplingBoxes()
{
    core::state::DigitiserState &d = m_state.digitiser;
    if (tickedCount() != core::digitiser::kReferenceCount || d.calibrationConfirmed != 1 ||
        d.pointReady != 1)
        return std::nullopt;
    // Both axes are converted before either box changes, so a refused point leaves the pair as
    // it was.
    const bool exponent = d.exponentFormat == 1;
    std::optional<std::string> xText;
    std::optional<std::string> yText;
    if (const auto scale = scaleOf(core::digitiser::Axis::X)) {
        const core::digitiser::Converted x = convertPointX(d, *scale);
        if (!x.ok())
            return core::digitiser::conversionMessage(core::digitiser::Axis::X, x.failure());
        xText = core::digitiser::formatDigitised(x.value(), exponent);
    }
    if (const auto scale = scaleOf(core::digitiser::Axis::Y)) {
        const core::digitiser::Converted y = convertPointY(d, *scale);
        if (!y.ok())
            return core::digitiser::conversionMessage(core::digitiser::Axis::Y, y.failure());
        yText = core::digitiser::formatDigitised(y.value(), exponent);
    }
    if (xText)
        m_samplingX->setText(QString::fromStdString(*xText));
    if (yText)
        m_samplingY->setText(QString::fromStdString(*yText));
    return std::nullopt;
}

void ControlWindow::captureStep(bool beep)
{
    core::state::DigitiserState &d = m_state.digitiser;
    if (d.capturing != 1 || d.skipNextCapture != 0) {
        d.skipNextCapture = 0;
        return;
    }
    if (const auto failure = updateSamplingBoxes()) {
        // No scale for the point: nothing that is not a number goes into the list.
        showMessage(QString::fromStdString(*failure), 0);
        return;
    }
    const std::string xText = m_samplingX->text().toStdString();
    const std::string yText = m_samplingY->text().toStdString();
    if (!core::data::convertsToSingle(xText) || !core::data::convertsToSingle(yText))
        return;
    if (beep)
        ui::beep();
    d.capturedCount = static_cast<std::int16_t>(d.capturedCount + 1);
    m_count->setText(QString::number(d.capturedCount));
    std::string list = pointListText().toStdString();
    list += core::digitiser::listLine(xText, yText);
    setListText(list);
}

void ControlWindow::startCapture()
{
    core::state::DigitiserState &d = m_state.digitiser;
    m_count->setText(QString::number(d.capturedCount));
    if (d.calibrationConfirmed != 1)
        return;
    d.capturing = 1;
    const QColor background = ui::bgrColour(0x00D9FFFB);  // RGB 251, 255, 217
    ui::setBackColour(m_list, background);
    ui::setBackColour(m_count, background);
    m_start->setEnabled(false);
    // Capture goes on from the list of the last hand-over.
    setListText(core::digitiser::normaliseList(d.handOverText).text);
}

void ControlWindow::cancelCapture()
{
    core::state::DigitiserState &d = m_state.digitiser;
    m_start->setEnabled(true);
    d.capturing = 0;
    ui::setBackColour(m_list, Qt::white);
    ui::setBackColour(m_count, Qt::white);
    clearList();
}

void ControlWindow::clearList()
{
    m_state.digitiser.capturedCount = 0;
    setListText({});
    m_count->setText(QStringLiteral("0"));
}

void ControlWindow::listChanged()
{
    core::state::DigitiserState &d = m_state.digitiser;
    const std::string text = pointListText().toStdString();
    if (text == d.normalizedList)
        return;
    const core::digitiser::NormalisedList list = core::digitiser::normaliseList(text);
    d.capturedCount = static_cast<std::int16_t>(list.lines);
    m_count->setText(QString::number(list.lines));
    d.normalizedList = list.text;
    // While the user types, the box keeps the line being written; it takes the normalised text
    // when the user leaves it.
    if (!m_list->hasFocus())
        normaliseListBox();
}

void ControlWindow::normaliseListBox()
{
    const std::string &normalised = m_state.digitiser.normalizedList;
    if (pointListText().toStdString() != normalised)
        setListText(normalised);
}

void ControlWindow::switchListPlace()
{
    m_listEnlarged = !m_listEnlarged;
    if (m_listEnlarged)
        ui::placeTwips(m_list, 60, 570, 2355, 1980);
    else
        ui::placeTwips(m_list, 60, 930, 2355, 1240);
    m_list->raise();
}

}  // namespace gui::digitiser
