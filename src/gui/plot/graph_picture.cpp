/*
 * Shows the image of the last drawing in an opaque widget and turns mouse presses, moves and
 * releases into signals. Each signal carries the point in the graph's units, converted by the
 * function that setImage stored with the image. A press or release also carries the pixel. Until a
 * mapping is given, the graph-unit point equals the pixel.
 */
#include "gui/plot/graph_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace gui::plot {

GraphPicture::GraphPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName("Picture1");
    setMouseTracking(true);
    // paintEvent fills the whole rectangle before drawing the image, so Qt need not erase the
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphPicture::setImage(QImage image, std::function<QPointF(QPointF)> toUser)
{
    m_image = std::move(image);
    m_toUser = std::move(toUser);
    update();
}

QPointF GraphPicture::toUser(QPointF pixel) const
{
    return m_toUser ? m_toUser(pixel) : pixel;
}

void GraphPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(QPoint(0, 0), m_image);
}

void GraphPicture::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = event->position().toPoint();
    emit pressed(toUser(event->position()), pixel, event->button());
}

void GraphPicture::mouseReleaseEvent(QMouseEvent *event)
{
    emit released(toUser(event->position()), event->position().toPoint());
}

void GraphPicture::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    emit pointerMoved(toUser(event->position()));
}

}  // namespace gui::plot
