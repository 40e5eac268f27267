#include "gui/digitiser/picture_surface.h"

#include "gui/ui/colours.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleHints>
#include <QWheelEvent>

#include <cmath>

namespace gui::digitiser {

namespace {

// How near, in screen pixels, a press must come to a captured point to take hold of it, and how
// far the pointer must then go before the point moves: far enough that a click's jitter does
// not move it, near enough for a move of two pixels.
constexpr double kGrabReach = 5.0;
constexpr int kDragStart = 2;
// Half the side of a captured point's square, and of the selected one's, screen pixels.
constexpr double kCapturedHalf = 4.0;
constexpr double kSelectedHalf = 6.0;

QColor capturedColour()
{
    return QColor(0, 0, 255);  // light blue: apart from the reference marks' dark red
}

QColor selectedColour()
{
    return QColor(255, 0, 255);  // light magenta
}

QColor proposedColour()
{
    return QColor(255, 128, 0);
}

QColor gridColour()
{
    return QColor(255, 0, 255);  // magenta stands out on scanned graphs of any ink
}

}  // namespace

PictureSurface::PictureSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

QColor PictureSurface::backgroundColour()
{
    return ui::bgrColour(0x00FBFFD9);
}

void PictureSurface::setPicture(const QImage &picture)
{
    m_hasPicture = !picture.isNull();
    m_shapes.clear();
    if (m_hasPicture) {
        m_picture = picture.convertToFormat(QImage::Format_RGB32);
        m_canvas = m_picture;
        applySize();
    } else {
        m_picture = QImage();
        m_canvas = QImage(size(), QImage::Format_RGB32);
        m_canvas.fill(backgroundColour());
    }
    update();
}

void PictureSurface::applySize()
{
    if (!m_hasPicture)
        return;
    setFixedSize(int(std::ceil(m_picture.width() * m_zoom - 1e-9)),
                 int(std::ceil(m_picture.height() * m_zoom - 1e-9)));
}

void PictureSurface::setZoom(double zoom)
{
    m_zoom = zoom;
    applySize();
    update();
}

void PictureSurface::fitEmptyGround(QSize size)
{
    if (m_hasPicture)
        return;
    setFixedSize(size);
    resizeCanvas(size);
}

void PictureSurface::resizeCanvas(QSize size)
{
    if (m_canvas.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(backgroundColour());
    if (!m_canvas.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_canvas);
    }
    m_canvas = grown;
    update();
}

void PictureSurface::drawMarker(QPointF centre, double radius, double arm, const QColor &colour,
                                double width)
{
    if (m_canvas.isNull())
        return;
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
    m_shapes.push_back({true, centre, centre, radius, arm, colour, width});
    update();
}

void PictureSurface::drawSegment(QPointF from, QPointF to, const QColor &colour, double width)
{
    if (m_canvas.isNull())
        return;
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    m_shapes.push_back({false, from, to, 0.0, 0.0, colour, width});
    update();
}

void PictureSurface::setOverlay(Overlay overlay)
{
    m_overlay = std::move(overlay);
    update();
}

void PictureSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, backgroundColour());
    if (m_zoom == 1.0 || !m_hasPicture) {
        painter.drawImage(area, m_canvas, area);
    } else {
        // Only the picture's pixels under the area to paint are scaled, so a redraw costs the
        // same at any zoom. Enlarged, each picture pixel is a square (no smoothing: the user
        // looks for the exact pixel); reduced, it is smoothed so lines stay visible.
        const QRect source = QRectF(area.x() / m_zoom, area.y() / m_zoom, area.width() / m_zoom,
                                    area.height() / m_zoom)
                                 .toAlignedRect()
                                 .intersected(m_picture.rect());
        const QRectF target(source.x() * m_zoom, source.y() * m_zoom, source.width() * m_zoom,
                            source.height() * m_zoom);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
        painter.drawImage(target, m_picture, source);
        paintShapes(painter);
    }
    paintOverlay(painter);
}

void PictureSurface::paintShapes(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Shape &shape : m_shapes) {
        painter.setPen(QPen(shape.colour, shape.width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        const QPointF from = toSurface(shape.from);
        if (shape.marker) {
            painter.drawEllipse(from, shape.radius, shape.radius);
            painter.drawLine(from - QPointF(shape.arm, 0), from + QPointF(shape.arm, 0));
            painter.drawLine(from - QPointF(0, shape.arm), from + QPointF(0, shape.arm));
        } else {
            painter.drawLine(from, toSurface(shape.to));
        }
    }
    painter.restore();
}

void PictureSurface::paintOverlay(QPainter &painter) const
{
    painter.save();
    if (!m_overlay.grid.empty()) {
        // One sharp pixel wide, in one colour, so it reads against the graph's own lines.
        painter.setPen(QPen(gridColour(), 1.0));
        for (const QLineF &line : m_overlay.grid)
            painter.drawLine(toSurface(line.p1()), toSurface(line.p2()));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const QPointF &point : m_overlay.proposed) {
        painter.setPen(QPen(proposedColour(), 1.5));
        painter.drawEllipse(toSurface(point), kCapturedHalf + 1, kCapturedHalf + 1);
    }
    // Squares in plain pixels, so their edges are one sharp colour around the point.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t at = 0; at < m_overlay.captured.size(); ++at) {
        const bool selected = int(at) == m_overlay.selected;
        const double half = selected ? kSelectedHalf : kCapturedHalf;
        const QPointF centre = toSurface(m_overlay.captured[at]);
        painter.setPen(QPen(selected ? selectedColour() : capturedColour(), selected ? 2.0 : 1.0));
        painter.drawRect(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half));
    }
    painter.restore();
}

int PictureSurface::nearestAt(const std::vector<QPointF> &points, QPointF surfacePoint) const
{
    int nearest = -1;
    double best = kGrabReach;
    for (std::size_t at = 0; at < points.size(); ++at) {
        const QPointF offset = toSurface(points[at]) - surfacePoint;
        const double distance = std::hypot(offset.x(), offset.y());
        if (distance <= best) {
            best = distance;
            nearest = int(at);
        }
    }
    return nearest;
}

void PictureSurface::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = toPicture(event->position());
    if (m_dragging >= 0 && (event->buttons() & Qt::LeftButton)) {
        if (!m_dragMoved && (event->position() - m_dragFrom).manhattanLength() >= kDragStart)
            m_dragMoved = true;
        if (m_dragMoved) {
            if (std::size_t(m_dragging) < m_overlay.captured.size())
                m_overlay.captured[std::size_t(m_dragging)] = at;
            update();
            emit markDragged(m_dragging, at);
        }
    }
    emit pointerMoved(at);
}

void PictureSurface::mousePressEvent(QMouseEvent *event)
{
    // Only the left button places or takes points: a right or middle click is not a click on
    // the graph.
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double click counts as the double click alone, not as one more
    // press: a double click must not capture a second point. Qt delivers that press before the
    // double click, so it is told apart here by the same time and distance rule.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const bool secondOfDouble =
        m_lastPress.button == event->button() &&
        event->timestamp() - m_lastPress.time < quint64(hints->mouseDoubleClickInterval()) &&
        (event->position() - m_lastPress.position).manhattanLength() <=
            hints->mouseDoubleClickDistance();
    if (secondOfDouble) {
        m_lastPress = {};
        return;
    }
    m_lastPress = {event->button(), event->timestamp(), event->position()};
    const int held = nearestAt(m_overlay.captured, event->position());
    if (held >= 0) {
        m_dragging = held;
        m_dragFrom = event->position();
        m_dragMoved = false;
        emit markPressed(held);
        return;
    }
    if (const int proposed = nearestAt(m_overlay.proposed, event->position()); proposed >= 0) {
        emit proposedPressed(proposed);
        return;
    }
    emit pressed(toPicture(event->position()), event->modifiers());
}

void PictureSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_dragging < 0)
        return;
    const int index = m_dragging;
    m_dragging = -1;
    emit markReleased(index, toPicture(event->position()), m_dragMoved);
}

void PictureSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void PictureSurface::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();  // the scroll area scrolls
        return;
    }
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0.0)
        emit zoomWheel(steps, event->position());
    event->accept();
}

void PictureSurface::leaveEvent(QEvent *)
{
    emit pointerLeft();
}

}  // namespace gui::digitiser
