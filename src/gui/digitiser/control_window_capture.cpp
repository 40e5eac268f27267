// The control window's capture: a click on the picture places a reference or intermediate point
// or, with capture on, adds the converted point to the list; the list's editing, starting,
// cancelling and clearing. Each handler reads the controls into a step of core/digitiser and
// shows what the step returns.

#include "gui/digitiser/control_window.h"

#include "core/digitiser/capture_steps.h"
#include "core/digitiser/picture_click.h"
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
    // "図形に吸着": a click near a metafile drawing's vertex or marker takes it exactly.
    if (const auto snapped = snappedPress(x, y)) {
        x = snapped->x();
        y = snapped->y();
    }
    m_lastPress = {x, y};
    const int placingMode = m_state.digitiser.referencePointMode;
    const bool placing = placingMode != 0;
    const int linesBefore = m_points.size();
    m_hint->hide();
    const core::digitiser::PictureClick click = core::digitiser::clickPicture(
        m_state.digitiser, static_cast<float>(x), static_cast<float>(y), referenceTicks());
    if (click.samplingFromReadout) {
        m_samplingX->setText(m_readoutX->text());
        m_samplingY->setText(m_readoutY->text());
    }
    if (click.midMarker)
        drawMidMarker(*click.midMarker);
    if (click.placement) {
        if (!click.placement->refusal.empty()) {
            showMessage(QString::fromStdString(click.placement->refusal), 0);
            recordStep(QStringLiteral("基準点の配置"));
            return;
        }
        for (std::size_t box = 0; box < click.placement->tick.size(); ++box) {
            if (click.placement->tick[box])
                m_referenceBoxes[box]->setChecked(true);
        }
    }
    if (click.readout) {
        m_readoutX->setText(QString::fromStdString((*click.readout)[0]));
        m_readoutY->setText(QString::fromStdString((*click.readout)[1]));
    }
    if (click.placement) {
        noteTiltClick(placingMode, m_lastPress);
        drawMarks(click.placement->marks);
        m_valueBoxes[index(click.placement->focus)]->setFocus();
    }
    if (DigitiserFrame *f = frame()) {
        if (click.tagCleared)
            f->setTagText({});
        if (click.tagHidden)
            f->setTagVisible(false);
    }
    if (click.captureWithBeep)
        captureStep(*click.captureWithBeep);
    recordStep(placing                         ? QStringLiteral("基準点の配置")
               : click.midMarker               ? QStringLiteral("中間点の配置")
               : m_points.size() > linesBefore ? QStringLiteral("点の採取")
                                               : QStringLiteral("画像のクリック"));
}

void ControlWindow::captureStep(bool beep)
{
    core::digitiser::CaptureStep step = core::digitiser::captureStep(
        m_state.digitiser, beep,
        {samplingTexts(), scales(), referenceTicks(), pointListText().toStdString()});
    if (step.refusal) {
        // No scale for the point: nothing that is not a number goes into the list.
        showMessage(QString::fromStdString(*step.refusal), 0);
        return;
    }
    if (step.sampling[0])
        m_samplingX->setText(QString::fromStdString(*step.sampling[0]));
    if (step.sampling[1])
        m_samplingY->setText(QString::fromStdString(*step.sampling[1]));
    if (!step.list)
        return;
    if (step.beep)
        ui::beep();
    m_count->setText(QString::number(step.count));
    if (const auto tilted = tiltedTexts(m_lastPress.x(), m_lastPress.y())) {
        // Read with the axis directions of the reference points: the new last line, and the
        // sampling boxes, say so.
        std::string &list = *step.list;
        const std::size_t before = list.rfind("\r\n", list.size() - 3);
        list.replace(before == std::string::npos ? 0 : before + 2, std::string::npos,
                     (*tilted)[0] + "," + (*tilted)[1] + "\r\n");
        m_samplingX->setText(QString::fromStdString((*tilted)[0]));
        m_samplingY->setText(QString::fromStdString((*tilted)[1]));
    }
    setListText(*step.list);
    // The new line is the list's last: its mark stands where the picture was pressed.
    m_points.placeLast(m_lastPress);
    showPointMarks();
}

void ControlWindow::startCapture()
{
    m_count->setText(QString::number(m_state.digitiser.capturedCount));
    const std::optional<std::string> list = core::digitiser::startCapture(m_state.digitiser);
    if (!list) {
        // Pressed before the axes hold: capture would take nothing, so say why.
        showMessage(QStringLiteral("先に基本座標を確定してください"), 4320);
        return;
    }
    showCapturing(true);
    m_start->setEnabled(false);
    setListText(*list);
    showKeyHint();
    recordStep(QStringLiteral("読取開始"));
}

void ControlWindow::cancelCapture()
{
    core::digitiser::cancelCapture(m_state.digitiser);
    m_start->setEnabled(true);
    showCapturing(false);
    showEmptyList();
    recordStep(QStringLiteral("読取ｷｬﾝｾﾙ"));
}

void ControlWindow::clearList()
{
    core::digitiser::clearList(m_state.digitiser);
    showEmptyList();
}

void ControlWindow::showEmptyList()
{
    setListText({});
    m_count->setText(QStringLiteral("0"));
}

void ControlWindow::showCapturing(bool capturing)
{
    const QColor background =
        capturing ? ui::bgrColour(0x00D9FFFB) : QColor(Qt::white);  // RGB 251, 255, 217
    ui::setBackColour(m_list, background);
    ui::setBackColour(m_count, background);
}

void ControlWindow::listChanged()
{
    const std::optional<int> count =
        core::digitiser::editList(m_state.digitiser, pointListText().toStdString());
    if (!count)
        return;
    m_count->setText(QString::number(*count));
    // While the user types, the box keeps the line being written; it takes the normalised text
    // when the user leaves it.
    if (!m_list->hasFocus())
        normaliseListBox();
    syncPoints();
}

void ControlWindow::normaliseListBox()
{
    if (const auto text =
            core::digitiser::listToShow(m_state.digitiser, pointListText().toStdString()))
        setListText(*text);
    syncPoints();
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
