// The control window's share of finding points by colour and of metafile drawings: the colour
// picked on the picture, the extraction run over the calibrated area and shown as proposed
// points, proposed points dropped one by one, the rest taken into the list as one step; clicks
// snapped to a drawing's vertices, and every vertex of a line proposed at once.

#include "gui/digitiser/control_window.h"

#include "core/data/number_text.h"
#include "core/digitiser/colour_extraction.h"
#include "core/digitiser/drawing_geometry.h"
#include "core/digitiser/point_list.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/digitiser/extraction_panel.h"
#include "gui/ui/twips.h"

#include <QPlainTextEdit>

#include <cmath>

namespace gui::digitiser {

namespace {

// Handles colour extraction and drawing snaps for the control window, converting between the
// window's twip coordinates and picture pixels through kTwips. A colour picked on the picture goes
// to the extraction panel. runExtraction reads the panel's colour, tolerance, mode and step, runs
// extractByColour over the picture, and hands the found pixels to propose, which keeps them in
// m_proposed in twips and redraws the overlay. dropProposed and clearProposed shrink that list,
// and acceptProposed converts each point with pointLine, appends the lines and records one undo
// step. Snap and vertex reaches are screen pixels divided by the frame's zoom.
constexpr double kTwips = ui::kTwipsPerPixel;
// How near, in screen pixels, a click must come to a drawing's vertex to snap to it.
constexpr double kSnapReach = 8.0;

// Maps an extraction problem to the message shown; None and any value not listed fall to the last,
// generic message.
QString extractionMessage(core::digitiser::ExtractionProblem problem)
{
    switch (problem) {
    case core::digitiser::ExtractionProblem::BadStep:
        return QStringLiteral("抽出の間隔が不正です");
    case core::digitiser::ExtractionProblem::TooManyPoints:
        return QStringLiteral("抽出点が多すぎます(間隔を広く)");
    case core::digitiser::ExtractionProblem::BadTolerance:
        return QStringLiteral("許容差が不正です");
    default:
        return QStringLiteral("この画像からは抽出できません");
    }
}

}  // namespace

void ControlWindow::pickColour(double x, double y)
{
    DigitiserFrame *f = frame();
    if (!f || !f->hasPicture())
        return;
    // Clicks arrive in twips; dividing by kTwips and rounding gives the nearest picture pixel, and
    // a click beyond the picture's edge is ignored, so pixelColor is never asked for an outside
    // pixel.
    const QPoint at(int(std::lround(x / kTwips)), int(std::lround(y / kTwips)));
    if (!f->picture().rect().contains(at))
        return;
    f->extractionPanel()->setColour(f->picture().pixelColor(at));
}

void ControlWindow::runExtraction()
{
    DigitiserFrame *f = frame();
    if (!f)
        return;
    const auto calibration = pictureCalibration();
    // Extraction needs both a calibration and a picture; if either is missing it stops here with
    // the same request to confirm the reference coordinates.
    if (!calibration || !f->hasPicture()) {
        showMessage(QStringLiteral("先に基本座標を確定してください"), 4320);
        return;
    }
    ExtractionPanel *panel = f->extractionPanel();
    core::digitiser::ExtractionOptions options;
    const QColor colour = panel->colour();
    options.colour = {std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                      std::uint8_t(colour.blue())};
    options.tolerance = panel->tolerance();
    options.mode = panel->alongX() ? core::digitiser::ExtractionMode::AlongX
                                   : core::digitiser::ExtractionMode::Blobs;
    // The step is read only in AlongX mode; text that does not parse, a zero step or a negative
    // step shows the BadStep message and nothing runs.
    if (panel->alongX()) {
        const auto step = core::data::convertsToSingle(panel->stepText().toStdString());
        if (!step || *step <= 0.0f) {
            showMessage(extractionMessage(core::digitiser::ExtractionProblem::BadStep), 4320);
            return;
        }
        options.step = *step;
    }
    const QImage &image = f->picture();
    // The picture is handed over as the QImage's own bits, width, height and row stride, described
    // as ARGB32; image is a reference into the frame, so the bits stay valid through
    // extractByColour.
    const core::digitiser::PixelPicture picture{image.constBits(), image.width(), image.height(),
                                                image.bytesPerLine(),
                                                core::digitiser::PixelFormat::Argb32};
    const core::digitiser::Extraction found =
        core::digitiser::extractByColour(picture, *calibration, options);
    // When a problem is reported, the current proposal is left as it is.
    if (found.problem != core::digitiser::ExtractionProblem::None) {
        showMessage(extractionMessage(found.problem), 4320);
        return;
    }
    std::vector<core::digitiser::PicturePoint> points;
    // Only each found point's position is kept; propose does the conversion to twips.
    for (const core::digitiser::ExtractedPoint &point : found.points)
        points.push_back(point.at);
    propose(points);
}

// Replaces the whole proposal: each picture-pixel point is scaled by kTwips, the panel's count is
// set to the new size, and the marks are redrawn. An empty vector clears the proposal.
void ControlWindow::propose(const std::vector<core::digitiser::PicturePoint> &points)
{
    m_proposed.clear();
    for (const core::digitiser::PicturePoint &point : points)
        m_proposed.emplace_back(point.x * kTwips, point.y * kTwips);
    if (DigitiserFrame *f = frame())
        f->extractionPanel()->setProposedCount(int(m_proposed.size()));
    showPointMarks();
}

void ControlWindow::dropProposed(int index)
{
    // Indexes outside the proposal are ignored; erasing shifts the later points down by one, so
    // the frame's next index refers to the new order.
    if (index < 0 || std::size_t(index) >= m_proposed.size())
        return;
    m_proposed.erase(m_proposed.begin() + index);
    if (DigitiserFrame *f = frame())
        f->extractionPanel()->setProposedCount(int(m_proposed.size()));
    showPointMarks();
}

void ControlWindow::acceptProposed()
{
    if (m_proposed.empty())
        return;
    const auto calibration = pictureCalibration();
    if (!calibration) {
        showMessage(QStringLiteral("先に基本座標を確定してください"), 4320);
        return;
    }
    QStringList lines = m_points.lines();
    // The limit is checked against every proposed point before any is converted, so a proposal
    // that would overflow adds nothing; for example, 3 lines with 5 proposed are checked as 8.
    if (lines.size() + qsizetype(m_proposed.size()) > core::digitiser::kMaxListLines) {
        showMessage(QStringLiteral("ﾃﾞｰﾀは%1点までです").arg(core::digitiser::kMaxListLines), 4320);
        return;
    }
    // Each point read as a click there would be, so the list reads the same either way.
    const int first = int(lines.size());
    std::vector<QPointF> placed;
    for (const QPointF &at : m_proposed) {
        // A point that pointLine cannot convert is skipped, so placed may be shorter than
        // m_proposed but keeps its order.
        if (const std::optional<QString> line = pointLine(at.x(), at.y())) {
            lines.append(*line);
            placed.push_back(at);
        }
    }
    setListText(listText(lines).toStdString());
    normaliseListBox();
    // The appended lines start at index first, so placed[i] belongs to line first + i once the box
    // holds the new text.
    for (std::size_t i = 0; i < placed.size(); ++i)
        m_points.setPosition(first + int(i), placed[i]);
    m_proposed.clear();
    if (DigitiserFrame *f = frame())
        f->extractionPanel()->setProposedCount(0);
    showPointMarks();
    // The whole acceptance is a single undo step.
    recordStep(QStringLiteral("抽出点の採用"));
}

void ControlWindow::clearProposed()
{
    // Clearing means proposing nothing, so the count and the marks update the same way.
    propose({});
}

std::optional<QPointF> ControlWindow::snappedPress(double x, double y) const
{
    DigitiserFrame *f = frame();
    // There is no snap when there is no frame, when snapping is off in the panel, or when the
    // picture has no drawing geometry.
    if (!f || !f->extractionPanel()->snapToDrawing() || f->drawingGeometry().empty())
        return std::nullopt;
    // The reach is in picture pixels: at zoom 2 the 8 screen pixels become 4, so the snap feels
    // the same at every zoom. Both the click and the result cross between twips and pixels through
    // kTwips.
    const auto snapped = core::digitiser::snapToDrawing(
        f->drawingGeometry(), {x / kTwips, y / kTwips}, kSnapReach / f->zoom());
    if (!snapped)
        return std::nullopt;
    return QPointF(snapped->x * kTwips, snapped->y * kTwips);
}

void ControlWindow::takeVertices(double x, double y)
{
    DigitiserFrame *f = frame();
    if (!f)
        return;
    if (f->drawingGeometry().empty()) {
        showMessage(QStringLiteral("この画像には図形の情報がありません"), 4320);
        return;
    }
    // The vertices found replace the current proposal; if none lie within reach, the proposal is
    // emptied.
    propose(core::digitiser::polylineVerticesUnder(f->drawingGeometry(), {x / kTwips, y / kTwips},
                                                   kSnapReach / f->zoom()));
}

}  // namespace gui::digitiser
