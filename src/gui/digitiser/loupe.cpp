#include "gui/digitiser/loupe.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace gui::digitiser {

Loupe::Loupe(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Loupe"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kSide, kSide);
    hide();
}

void Loupe::showAround(const QImage *picture, QPointF pointer, double zoom)
{
    m_picture = picture;
    m_pointer = pointer;
    m_scale = std::min(kMaxScale, std::max(kGain, kGain * zoom));
    update();
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::darkGray);
    const QPointF centre(width() / 2.0, height() / 2.0);
    if (m_picture && !m_picture->isNull()) {
        // The picture pixels that fall inside the square, each drawn as a square of m_scale
        // screen pixels, placed so that the pointer's exact position is the centre.
        // Picture pixel i covers [i - 0.5, i + 0.5) around its centre i.
        const QPointF corner = m_pointer + QPointF(0.5, 0.5);
        const QRect source = QRectF(corner - centre / m_scale, QSizeF(size()) / m_scale)
                                 .toAlignedRect()
                                 .intersected(m_picture->rect());
        const QPointF topLeft = centre + (QPointF(source.topLeft()) - corner) * m_scale;
        painter.drawImage(QRectF(topLeft, QSizeF(source.size()) * m_scale), *m_picture, source);
    }
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), centre.y() - 3));
    painter.drawLine(QPointF(centre.x(), centre.y() + 3), QPointF(centre.x(), height()));
    painter.drawLine(QPointF(0, centre.y()), QPointF(centre.x() - 3, centre.y()));
    painter.drawLine(QPointF(centre.x() + 3, centre.y()), QPointF(width(), centre.y()));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gui::digitiser
