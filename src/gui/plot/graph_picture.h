#pragma once

// The plot window's picture box: it keeps the image of the last drawing and shows it, and tells
// the window where the mouse presses, moves and releases, both in pixels and in the graph's own
// units (the user scale of the drawing).

#include <QImage>
#include <QWidget>

#include <functional>

namespace gui::plot {

class GraphPicture final : public QWidget
{
    Q_OBJECT
public:
    explicit GraphPicture(QWidget *parent);

    // The image of a finished drawing and how its pixels map to the graph's units.
    void setImage(QImage image, std::function<QPointF(QPointF)> toUser);
    const QImage &image() const { return m_image; }
    QPointF toUser(QPointF pixel) const;

signals:
    void pressed(QPointF user, QPoint pixel, Qt::MouseButton button);
    void released(QPointF user, QPoint pixel);
    void pointerMoved(QPointF user);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    std::function<QPointF(QPointF)> m_toUser;
};

}  // namespace gui::plot
