#pragma once

// The magnifier of the digitiser's frame: a small square near the pointer that shows the
// picture's pixels around it enlarged, with a cross-hair on the pointer's exact position, so the
// user sees which pixel a reference point or a captured point lands on without zooming the whole
// picture. It stands in the picture's viewport, away from the pointer, and lets the mouse through.

#include <QImage>
#include <QPointF>
#include <QWidget>

namespace gui::digitiser {

class Loupe final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSide = 121;     // screen pixels
    static constexpr double kGain = 4.0;  // times the frame's zoom
    static constexpr double kMaxScale = 32.0;

    explicit Loupe(QWidget *parent = nullptr);

    // What to show: the picture, the pointer in picture pixels, the frame's zoom.
    void showAround(const QImage *picture, QPointF pointer, double zoom);
    // Screen pixels per picture pixel inside the loupe.
    double scale() const { return m_scale; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage *m_picture = nullptr;
    QPointF m_pointer;
    double m_scale = kGain;
};

}  // namespace gui::digitiser
