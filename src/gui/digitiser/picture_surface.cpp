#include "gui/digitiser/picture_surface.h"

#include "gui/ui/colours.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleHints>

namespace gui::digitiser {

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
    if (m_hasPicture) {
        m_canvas = picture.convertToFormat(QImage::Format_RGB32);
        setFixedSize(m_canvas.size());
    } else {
        m_canvas = QImage(size(), QImage::Format_RGB32);
        m_canvas.fill(backgroundColour());
    }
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

void PictureSurface::drawCircle(QPointF centre, double radius, const QColor &colour, double width)
{
    if (m_canvas.isNull())
        return;
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    const double reach = radius + width;
    update(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach).toAlignedRect());
}

void PictureSurface::drawSegment(QPointF from, QPointF to, const QColor &colour, double width)
{
    if (m_canvas.isNull())
        return;
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    update(QRectF(from, to).normalized().adjusted(-width, -width, width, width).toAlignedRect());
}

void PictureSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, backgroundColour());
    painter.drawImage(area, m_canvas, area);
}

void PictureSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position());
}

void PictureSurface::mousePressEvent(QMouseEvent *event)
{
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
    emit pressed(event->position());
}

void PictureSurface::mouseDoubleClickEvent(QMouseEvent *)
{
    emit doubleClicked();
}

void PictureSurface::leaveEvent(QEvent *)
{
    emit pointerLeft();
}

}  // namespace gui::digitiser
