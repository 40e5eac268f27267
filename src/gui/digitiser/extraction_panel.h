#pragma once

// The frame's panel "色で抽出": curves and markers found by their colour. The user picks the
// colour on the picture (Ctrl+click, or "色を指定" and a click), sets the tolerance and the way
// (one point per X step along the curve, or one point per marker), and "抽出" proposes points
// on the picture; a click on a proposed point drops it, "採用" takes the rest into the point
// list as one step that can be undone. For metafiles, "図形に吸着" makes a click snap to the
// drawing's nearest vertex or marker, and "線の頂点を全て" proposes every vertex of the line
// clicked next. The panel only holds the choices; the control window does the work.

#include <QColor>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace gui::digitiser {

class ExtractionPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit ExtractionPanel(QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);
    int tolerance() const;
    bool alongX() const;
    QString stepText() const;
    bool snapToDrawing() const;
    void setProposedCount(int count);

    // What the next plain click on the picture does instead of placing a point.
    enum class Armed
    {
        Nothing,
        PickColour,
        TakeVertices,
    };
    Armed armed() const { return m_armed; }
    void disarm();

signals:
    void runRequested();
    void acceptRequested();
    void clearRequested();

private:
    void arm(Armed what);

    QColor m_colour = Qt::black;
    Armed m_armed = Armed::Nothing;
    QPushButton *m_colourButton = nullptr;
    QSpinBox *m_tolerance = nullptr;
    QRadioButton *m_alongX = nullptr;
    QRadioButton *m_blobs = nullptr;
    QLineEdit *m_step = nullptr;
    QLabel *m_count = nullptr;
    QCheckBox *m_snap = nullptr;
    QPushButton *m_vertices = nullptr;
};

}  // namespace gui::digitiser
