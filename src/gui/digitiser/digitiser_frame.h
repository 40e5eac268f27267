#pragma once

// The digitiser's frame (MDIForm20): a main window whose client area is the scrollable picture
// surface `Picture1`. The surface shows the picture at 15 twips per pixel at 1:1 and keeps every
// mark drawn on it (reference markers, axis lines) in its own image, so marks survive repaints.
// A clean backup copy of the picture, without marks, outlives the frame: a clean redraw copies
// it back, and a frame built anew starts from it. Over the picture run the crosshair (`Line1`
// vertical, `Line2` horizontal) and the cursor tag `Label1`.
//
// The view can be zoomed (Ctrl+wheel about the pointer, Ctrl++ / Ctrl+-, the menu "表示") from
// the whole picture to 16:1, and scrolled (scroll bars, the wheel). Positions stay in the
// picture's own twips whatever the zoom, as real numbers: a point placed at 8:1 is placed eight
// times as finely. The arrow keys move the pointer by half a screen pixel (Shift: ten times) and
// Enter or Space press at it, as a click would. A magnifier follows the pointer while a point is
// being placed.
//
// The frame knows nothing of calibration. It reports the pointer and the clicks through its
// signals, in twips from the picture's top left corner, and the control window (Form20) reacts.

#include "core/digitiser/drawing_geometry.h"
#include "gui/windows.h"

#include <QColor>
#include <QLineF>
#include <QMainWindow>
#include <QPointF>
#include <QString>

#include <string>
#include <vector>

class QAction;
class QCursor;
class QImage;
class QLabel;
class QMenu;
class QScrollArea;

namespace gui::digitiser {

class ExtractionPanel;
class Loupe;
class PictureSurface;

class DigitiserFrame final : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::DigitiserFrame;

    explicit DigitiserFrame(gui::Windows &windows, QWidget *parent = nullptr);

    // "Morvalent " or "Morvalent <" + digitiser.imageFileName + ">".
    void showCaption();

    // Loads a picture file into the surface and the backup. On failure the previous picture
    // stays and `error` says why, in words for the user.
    bool loadPictureFile(const std::string &path, std::string &error);
    // The clipboard's picture into the surface and the backup; without one the surface is
    // left empty, silently.
    void pastePicture();
    bool hasPicture() const;
    // The picture as loaded, without marks.
    const QImage &picture() const;

    // Copies the backup into the surface, erasing every mark.
    void restoreBackup();
    // The surface lays itself out again, sized to its picture.
    void relayout();

    // Marks on the surface, in twips from the picture's top left, line width 2: a circle of
    // radius 0.12 × markerUnit and a cross with arms markerArm to each side (digitiser state).
    void drawMarker(double x, double y, QColor colour);
    void drawLine(double x1, double y1, double x2, double y2, QColor colour);

    // What is shown over the picture besides its marks, in twips: the captured points (one of
    // them selected), the points proposed by an extraction, and the calibration's grid lines
    // (each as x1, y1, x2, y2).
    struct Overlay
    {
        std::vector<QPointF> captured;
        int selected = -1;
        std::vector<QPointF> proposed;
        std::vector<QLineF> grid;
    };
    void setOverlay(const Overlay &overlay);

    // The cursor tag Label1.
    void setTagText(const QString &text);
    void setTagVisible(bool visible);

    // Moves Line1, Line2 and the tag to the pointer (digitiser.cursorX/cursorY, or the real
    // position beside them): the lines reach the frame's width to each side of the pointer, the
    // tag stands up and to the right of it.
    void moveCrosshair();
    // Hides Line1 and Line2 (the tag is hidden by setTagVisible); the next pointer move over
    // the picture brings the lines and the tag up again.
    void hideCrosshair();
    bool crosshairShown() const;

    void setPictureCursor(const QCursor &cursor);

    // Zoom: screen pixels per picture pixel.
    double zoom() const;
    // Zooms so that the picture point under `viewportPoint` stays under it.
    void zoomAbout(double zoom, QPointF viewportPoint);
    void zoomInStep();
    void zoomOutStep();
    void showWhole();   // "全体表示"
    void showActual();  // "等倍"

    // Whether the control window has a point being placed: the magnifier shows only then.
    void setPlacing(bool placing);
    bool loupeShown() const;

    // The menu "編集", for the control window's undo, redo and delete.
    QMenu *editMenu() const { return m_editMenu; }
    QAction *gridAction() const { return m_gridAction; }
    QAction *tiltAction() const { return m_tiltAction; }
    ExtractionPanel *extractionPanel() const { return m_extraction; }
    // The drawing's own vertices and marker centres, in picture pixels, when the picture is a
    // metafile that carries them; empty otherwise.
    const core::digitiser::DrawingGeometry &drawingGeometry() const { return m_geometry; }
    void setDrawingGeometry(core::digitiser::DrawingGeometry geometry);

    // Puts the control window beside the frame, at its right edge; when the screen has no room
    // there, the frame moves left or becomes narrower, so that the control window never covers
    // the picture. The frame does this itself whenever it moves or is resized.
    void placeControlWindow();

signals:
    // digitiser.cursorX/cursorY hold the pointer's new position (whole twips, and the real
    // position in pointerX/pointerY); the flag is set when this move brought the crosshair up.
    void pointerMoved(bool crosshairJustShown);
    // The pointer went off the picture (the crosshair is hidden).
    void pointerLeftPicture();
    // A press of the left button on the picture, or Enter or Space at the pointer, in twips
    // from its top left (real numbers).
    void picturePressed(double x, double y);
    // The same with Ctrl held, or after "色を指定": a colour picked.
    void pictureColourPicked(double x, double y);
    // After "線の頂点を全て": the line to take is under (x, y).
    void verticesWanted(double x, double y);
    // A press on a proposed point.
    void proposedPointPressed(int index);
    void pictureDoubleClicked();
    // A captured point taken by the pointer, dragged, and let go (twips).
    void capturedPointPressed(int index);
    void capturedPointDragged(int index, double x, double y);
    void capturedPointReleased(int index, double x, double y, bool moved);
    // The Delete key on the frame.
    void deletePressed();
    // "校正グリッド表示" switched.
    void gridSwitched(bool shown);

protected:
    // The digitiser is left through the control window's "戻る", not the frame's border.
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    void pointerMovedOnSurface(QPointF pixels);
    void pointerLeftSurface();
    void pressedOnSurface(QPointF pixels, Qt::KeyboardModifiers modifiers);
    void setPointer(QPointF pixels);
    void nudgePointer(QPointF screenPixels);
    QPointF pointerPixels() const;
    void setPicture(const QImage &picture);
    void showZoom();
    void placeLoupe();
    double smallest() const;

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    QScrollArea *m_scroll = nullptr;
    bool m_placing = false;               // the frame is being moved by placeControlWindow itself
    PictureSurface *m_surface = nullptr;  // Picture1
    QWidget *m_line1 = nullptr;           // vertical crosshair line
    QWidget *m_line2 = nullptr;           // horizontal crosshair line
    QLabel *m_tag = nullptr;              // Label1
    Loupe *m_loupe = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QMenu *m_editMenu = nullptr;
    QAction *m_loupeAction = nullptr;
    QAction *m_gridAction = nullptr;
    QAction *m_tiltAction = nullptr;
    ExtractionPanel *m_extraction = nullptr;
    core::digitiser::DrawingGeometry m_geometry;
    QImage &m_backup;  // the clean picture, without marks (Form23)
    bool m_crosshairShown = false;
    bool m_pointPlacing = false;
    double m_wheelSteps = 0.0;  // notches of a fine wheel not yet turned into a step
};

}  // namespace gui::digitiser
