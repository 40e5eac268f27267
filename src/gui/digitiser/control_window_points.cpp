// The control window's captured points on the picture: each line of the list that was captured
// has its mark; a mark (or a line of the list) can be selected, deleted, or dragged to a new
// place, and its line follows.

#include "gui/digitiser/control_window.h"

#include "core/digitiser/digitised_text.h"
#include "core/digitiser/point_list.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>

namespace gui::digitiser {

// Keeps the captured points and their marks in step with the list box. m_points pairs each list
// line with the picture place it was captured at, where it has one. syncPoints makes m_points
// follow the normalised list text, and showPointMarks gives the frame one overlay of captured,
// selected and proposed marks plus the grid. A mark press, a list cursor move or selectLine sets
// m_selectedLine. Deleting a point, or releasing a dragged mark, rewrites m_points and then the
// list box from its lines, and records one undo step. pointLine turns a twips place into the line
// text "x,y".
void ControlWindow::syncPoints()
{
    const core::digitiser::NormalisedList list =
        core::digitiser::normaliseList(pointListText().toStdString());
    m_points.follow(listLines(QString::fromStdString(list.text)));
    // The selection is kept only while its line exists and still has a position.
    if (m_selectedLine >= m_points.size() || !m_points.position(m_selectedLine))
        m_selectedLine = -1;
    showPointMarks();
}

void ControlWindow::showPointMarks()
{
    DigitiserFrame *f = frame();
    if (!f)
        return;
    DigitiserFrame::Overlay overlay;
    overlay.captured = m_points.marks();
    overlay.selected = m_points.markOfLine(m_selectedLine);
    overlay.proposed = m_proposed;
    overlay.grid = m_gridLines;
    f->setOverlay(overlay);
}

void ControlWindow::selectLine(int line)
{
    // Only a line with a position can be selected; any other line gives -1 and no highlight in the
    // list.
    m_selectedLine = m_points.position(line) ? line : -1;
    showPointMarks();
    if (m_selectedLine < 0)
        return;
    // The line shows selected in the list too.
    const QTextBlock block = m_list->document()->findBlockByNumber(m_selectedLine);
    if (!block.isValid())
        return;
    // The cursor moves without signals, so listCursorMoved does not run for it.
    const QSignalBlocker blocker(m_list);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_list->setTextCursor(cursor);
    m_list->ensureCursorVisible();
}

void ControlWindow::listCursorMoved()
{
    // Only a cursor that the user moves in the focused list changes the selection; cursor moves
    // caused by rewriting the text are ignored.
    if (!m_list->hasFocus())
        return;
    const int line = m_list->textCursor().blockNumber();
    m_selectedLine = m_points.position(line) ? line : -1;
    showPointMarks();
}

void ControlWindow::deleteSelected()
{
    // Nothing happens unless the selection lies inside the list.
    if (m_selectedLine < 0 || m_selectedLine >= m_points.size())
        return;
    m_points.remove(m_selectedLine);
    m_selectedLine = -1;
    // The list box is rebuilt from m_points' lines and normalised before the step is recorded.
    setListText(listText(m_points.lines()).toStdString());
    normaliseListBox();
    showPointMarks();
    recordStep(QStringLiteral("点の削除"));
}

void ControlWindow::capturedPointPressed(int mark)
{
    selectLine(m_points.lineOfMark(mark));
}

void ControlWindow::capturedPointDragged(int, double x, double y)
{
    // The read-out follows the point being dragged.
    if (const auto line = pointLine(x, y)) {
        // The line is split at its first comma: "1.5,20" puts 1.5 in the X box and 20 in the Y
        // box.
        const qsizetype comma = line->indexOf(QLatin1Char(','));
        m_samplingX->setText(line->left(comma));
        m_samplingY->setText(line->mid(comma + 1));
    }
}

void ControlWindow::capturedPointReleased(int mark, double x, double y, bool moved)
{
    const int line = m_points.lineOfMark(mark);
    // A release without movement was a plain press, already handled by capturedPointPressed; a
    // mark with no line is ignored.
    if (!moved || line < 0)
        return;
    const std::optional<QString> text = pointLine(x, y);
    if (!text) {
        showPointMarks();  // the mark goes back where its line says
        return;
    }
    // The line text and the position change together, so the mark stays paired with its line.
    m_points.setLine(line, *text);
    m_points.setPosition(line, {x, y});
    setListText(listText(m_points.lines()).toStdString());
    normaliseListBox();
    selectLine(line);
    recordStep(QStringLiteral("点の移動"));
}

std::optional<QString> ControlWindow::pointLine(double x, double y)
{
    core::state::DigitiserState d = m_state.digitiser;  // a copy: the read-out's point stays
    if (d.calibrationConfirmed != 1) {
        showMessage(QStringLiteral("先に基本座標を確定してください"), 4320);
        return std::nullopt;
    }
    // When tiltedTexts gives texts for the place, they are used as they are and the per-axis
    // conversion is skipped.
    if (const auto tilted = tiltedTexts(x, y))
        return QString::fromStdString((*tilted)[0] + "," + (*tilted)[1]);
    // Only the copy receives the place and the pointReady flag before it is handed to the
    // converters.
    d.pointX = static_cast<float>(x);
    d.pointY = static_cast<float>(y);
    d.pointReady = 1;
    std::array<std::string, 2> texts;
    for (const core::digitiser::Axis axis : {core::digitiser::Axis::X, core::digitiser::Axis::Y}) {
        const auto scale = scaleOf(axis);
        // An axis with no scale chosen gives no line, and no message is shown.
        if (!scale)
            return std::nullopt;
        const core::digitiser::Converted value = axis == core::digitiser::Axis::X
                                                     ? core::digitiser::convertPointX(d, *scale)
                                                     : core::digitiser::convertPointY(d, *scale);
        // A failed conversion shows the converter's message for that axis and gives no line.
        if (!value.ok()) {
            showMessage(
                QString::fromStdString(core::digitiser::conversionMessage(axis, value.failure())),
                0);
            return std::nullopt;
        }
        // Each value is formatted in exponent form when exponentFormat is 1.
        texts[axis == core::digitiser::Axis::X ? 0 : 1] =
            core::digitiser::formatDigitised(value.value(), d.exponentFormat == 1);
    }
    return QString::fromStdString(texts[0] + "," + texts[1]);
}

// True while a reference point is being picked, while capturing, or while a mid point is awaited:
// the X mid mode is on with midPointMode 1 and no screen X yet, or the same for Y with
// midPointMode 2.
bool ControlWindow::placingNow() const
{
    const core::state::DigitiserState &d = m_state.digitiser;
    return d.referencePointMode != 0 || d.capturing == 1 ||
           (d.xMidMode == 1 && d.midPointMode == 1 && d.screenXmid == 0.0f) ||
           (d.yMidMode == 1 && d.midPointMode == 2 && d.screenYmid == 0.0f);
}

void ControlWindow::showKeyHint()
{
    // Users of other digitisers do not look for keys: say once or twice that they are there.
    if (m_state.hintsOff == 1 || m_keyHints >= 2)
        return;
    // m_keyHints counts the showings, so the hint appears at most twice.
    ++m_keyHints;
    showHint(QStringLiteral("矢印ｷｰで微調整(Shift:10倍)、Enter/Spaceで決定"), 285, 4155, 2025, 600);
}

}  // namespace gui::digitiser
