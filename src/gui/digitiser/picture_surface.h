#pragma once

// The digitiser's picture surface (Picture1). It shows a picture at one pixel per picture pixel
// and keeps its own image of the picture with every mark drawn on it, so marks persist through
// repaints until the picture is set again. Without a picture it is an empty ground of its
// background colour, as large as it is shown. Pointer moves and presses are reported in the
// surface's pixels; the frame turns them into twips.

#include <QColor>
#include <QImage>
#include <QWidget>

namespace gui::digitiser {

class PictureSurface final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureSurface(QWidget *parent = nullptr);

    // A new picture (a null image: none); every mark is erased. The surface takes the
    // picture's size; without a picture it keeps its own.
    void setPicture(const QImage &picture);
    bool hasPicture() const { return m_hasPicture; }
    // The picture with the marks drawn on it, as shown.
    const QImage &shownImage() const { return m_canvas; }

    // Without a picture the surface takes the size it is given and grows its empty ground,
    // keeping the marks on it.
    void fitEmptyGround(QSize size);

    // Marks, in pixels (fractions allowed), line width in pixels.
    void drawCircle(QPointF centre, double radius, const QColor &colour, double width);
    void drawSegment(QPointF from, QPointF to, const QColor &colour, double width);

    static QColor backgroundColour();

signals:
    void pointerMoved(QPointF position);
    void pointerLeft();
    void pressed(QPointF position);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void resizeCanvas(QSize size);

    struct Press
    {
        Qt::MouseButton button = Qt::NoButton;
        quint64 time = 0;
        QPointF position;
    };

    QImage m_canvas;  // the picture and the marks drawn on it
    Press m_lastPress;
    bool m_hasPicture = false;
};

}  // namespace gui::digitiser
