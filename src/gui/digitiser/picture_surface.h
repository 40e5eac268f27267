#pragma once

// The digitiser's picture surface (Picture1). It shows a picture at a zoom, from the whole
// picture fitting the frame to 16 screen pixels per picture pixel, and keeps its own image of the
// picture with every mark drawn on it, so marks persist through repaints until the picture is set
// again. Without a picture it is an empty ground of its background colour, as large as it is
// shown. Pointer moves and presses are reported in the picture's own pixels, real numbers, so a
// zoomed view places points between the picture's pixels; the frame turns them into twips.
//
// At 1:1 the surface shows its image as it is. Zoomed, it shows the clean picture enlarged pixel
// by pixel and draws the marks over it at their screen size, so a marker never hides the pixels
// around the point it marks. Captured points are drawn over everything as small squares; one of
// them may be selected, and pressing on one drags it instead of placing a new point.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QWidget>

#include <vector>

namespace gui::digitiser {

class PictureSurface final : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kMaxZoom = 16.0;

    explicit PictureSurface(QWidget *parent = nullptr);

    // A new picture (a null image: none); every mark is erased. The surface takes the
    // picture's size at its zoom; without a picture it keeps its own.
    void setPicture(const QImage &picture);
    bool hasPicture() const { return m_hasPicture; }
    // The picture with the marks drawn on it, at 1:1.
    const QImage &shownImage() const { return m_canvas; }
    // The picture without marks.
    const QImage &cleanImage() const { return m_picture; }

    // Without a picture the surface takes the size it is given and grows its empty ground,
    // keeping the marks on it.
    void fitEmptyGround(QSize size);

    // Screen pixels per picture pixel.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Between the surface's pixels and the picture's, both counted so that a pixel's number is
    // its centre: picture pixel i is shown as the block of surface pixels [i·zoom, (i+1)·zoom),
    // whose middle is picture position i. At 1:1 both are the same.
    QPointF toPicture(QPointF surfacePoint) const
    {
        return (surfacePoint + QPointF(0.5, 0.5)) / m_zoom - QPointF(0.5, 0.5);
    }
    QPointF toSurface(QPointF picturePoint) const
    {
        return (picturePoint + QPointF(0.5, 0.5)) * m_zoom - QPointF(0.5, 0.5);
    }

    // Marks, in picture pixels (fractions allowed); sizes and line width in screen pixels.
    void drawMarker(QPointF centre, double radius, double arm, const QColor &colour, double width);
    void drawSegment(QPointF from, QPointF to, const QColor &colour, double width);

    // Things shown over the picture that are not part of its image, in picture pixels.
    struct Overlay
    {
        std::vector<QPointF> captured;  // the points of the list
        int selected = -1;              // index into captured, or none
        std::vector<QPointF> proposed;  // points found by colour, not yet taken
        std::vector<QLineF> grid;       // the calibration's grid lines
    };
    void setOverlay(Overlay overlay);
    const Overlay &overlay() const { return m_overlay; }

    static QColor backgroundColour();

signals:
    void pointerMoved(QPointF position);
    void pointerLeft();
    // A press of the left button, away from any captured point.
    void pressed(QPointF position, Qt::KeyboardModifiers modifiers);
    // A press of the left button on captured point `index`, then its drag and its release.
    void markPressed(int index);
    void markDragged(int index, QPointF position);
    void markReleased(int index, QPointF position, bool moved);
    // A press of the left button on proposed point `index` (away from any captured point).
    void proposedPressed(int index);
    void doubleClicked();
    // The wheel turned with Ctrl held, `steps` notches (positive: away from the user), at a
    // point of the surface.
    void zoomWheel(double steps, QPointF surfacePoint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Shape
    {
        bool marker = false;  // a circle with a cross at `from`; else a segment from..to
        QPointF from;
        QPointF to;
        double radius = 0.0;
        double arm = 0.0;
        QColor colour;
        double width = 0.0;
    };

    void resizeCanvas(QSize size);
    void applySize();
    void paintShapes(QPainter &painter) const;
    void paintOverlay(QPainter &painter) const;
    int nearestAt(const std::vector<QPointF> &points, QPointF surfacePoint) const;

    struct Press
    {
        Qt::MouseButton button = Qt::NoButton;
        quint64 time = 0;
        QPointF position;
    };

    QImage m_picture;  // the picture as loaded, without marks
    QImage m_canvas;   // the picture and the marks drawn on it
    std::vector<Shape> m_shapes;
    Overlay m_overlay;
    double m_zoom = 1.0;
    Press m_lastPress;
    int m_dragging = -1;  // the captured point held by the pointer
    QPointF m_dragFrom;
    bool m_dragMoved = false;
    bool m_hasPicture = false;
};

}  // namespace gui::digitiser
