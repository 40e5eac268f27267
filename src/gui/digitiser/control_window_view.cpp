// The control window's calibration check and tilt correction: the calibration as the engine
// reads it in the picture's own pixels, the grid it implies drawn over the picture, and, when the
// tilt correction is chosen, values read with the axis directions taken from the reference points
// themselves (the X axis through the Xmin and Xmax clicks, the Y axis through the Ymin and Ymax
// clicks), for a picture scanned a little askew.

#include "gui/digitiser/control_window.h"

#include "core/digitiser/calibration_grid.h"
#include "core/digitiser/digitised_text.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/twips.h"

#include <QAction>
#include <QLineEdit>

namespace gui::digitiser {

namespace {

constexpr double kTwips = ui::kTwipsPerPixel;

core::digitiser::PicturePoint pixels(double x, double y)
{
    return {x / kTwips, y / kTwips};
}

}  // namespace

bool ControlWindow::tiltCorrected() const
{
    DigitiserFrame *f = frame();
    return f && f->tiltAction()->isChecked();
}

std::optional<core::digitiser::PictureCalibration> ControlWindow::pictureCalibration() const
{
    const core::state::DigitiserState &d = m_state.digitiser;
    if (d.calibrationConfirmed != 1)
        return std::nullopt;
    const auto xScale = scaleOf(core::digitiser::Axis::X);
    const auto yScale = scaleOf(core::digitiser::Axis::Y);
    if (!xScale || !yScale)
        return std::nullopt;
    core::digitiser::PictureCalibration c;
    c.x1 = {pixels(d.screenXmin, d.screenYmin), d.valueXmin};
    c.x2 = {pixels(d.screenXmax, d.screenYmin), d.valueXmax};
    c.y1 = {pixels(d.screenXmin, d.screenYmin), d.valueYmin};
    c.y2 = {pixels(d.screenXmin, d.screenYmax), d.valueYmax};
    c.xScale = *xScale;
    c.yScale = *yScale;
    if (d.xMidActive == 1 && d.screenXmid != 0.0f)
        c.xMid = core::digitiser::AxisReference{pixels(d.screenXmid, d.screenYmin), d.valueXmid};
    if (d.yMidActive == 1 && d.screenYmid != 0.0f)
        c.yMid = core::digitiser::AxisReference{pixels(d.screenXmin, d.screenYmid), d.valueYmid};
    if (tiltCorrected() && m_tiltXmax && m_tiltYmax) {
        // The clicks as they were, before the placement put Xmax on the origin's row and Ymax
        // on its column.
        c.x2.at = pixels(m_tiltXmax->x(), m_tiltXmax->y());
        c.y2.at = pixels(m_tiltYmax->x(), m_tiltYmax->y());
        c.directions = core::digitiser::AxisDirections::FromPoints;
    }
    if (core::digitiser::calibrationProblem(c) != core::digitiser::CalibrationProblem::None)
        return std::nullopt;
    return c;
}

std::optional<std::array<std::string, 2>> ControlWindow::tiltedTexts(double x, double y) const
{
    if (!tiltCorrected())
        return std::nullopt;
    const auto calibration = pictureCalibration();
    if (!calibration || calibration->directions != core::digitiser::AxisDirections::FromPoints)
        return std::nullopt;
    const auto values = core::digitiser::axisValuesAt(*calibration, pixels(x, y));
    if (!values)
        return std::nullopt;
    const bool exponent = m_state.digitiser.exponentFormat == 1;
    return std::array<std::string, 2>{core::digitiser::formatDigitised(values->x, exponent),
                                      core::digitiser::formatDigitised(values->y, exponent)};
}

void ControlWindow::refreshGrid()
{
    std::vector<QLineF> lines;
    DigitiserFrame *f = frame();
    if (f && f->gridAction()->isChecked() && f->hasPicture()) {
        if (const auto calibration = pictureCalibration()) {
            const QSize size = f->picture().size();
            for (const core::digitiser::GridLine &line :
                 core::digitiser::calibrationGrid(*calibration, size.width(), size.height()))
                lines.emplace_back(line.from.x * kTwips, line.from.y * kTwips, line.to.x * kTwips,
                                   line.to.y * kTwips);
        }
    }
    if (lines == m_gridLines)
        return;
    m_gridLines = std::move(lines);
    showPointMarks();
}

void ControlWindow::noteTiltClick(int mode, QPointF at)
{
    if (mode == 2)
        m_tiltXmax = at;
    else if (mode == 4)
        m_tiltYmax = at;
}

}  // namespace gui::digitiser
