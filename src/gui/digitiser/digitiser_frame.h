#pragma once

// The digitiser's frame (MDIForm20): a main window whose whole client area is the scrollable
// picture surface `Picture1`. The surface shows the picture at 15 twips per pixel and keeps every
// mark drawn on it (reference markers, axis lines) in its own image, so marks survive repaints.
// A clean backup copy of the picture, without marks, outlives the frame: a clean redraw copies
// it back, and a frame built anew starts from it. Over the picture run the crosshair (`Line1`
// vertical, `Line2` horizontal) and the cursor tag `Label1`.
//
// The frame knows nothing of calibration. It reports the pointer and the clicks through its
// signals, in twips from the picture's top left corner, and the control window (Form20) reacts.

#include "gui/windows.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <string>

class QCursor;
class QImage;
class QLabel;
class QScrollArea;

namespace gui::digitiser {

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

    // Copies the backup into the surface, erasing every mark.
    void restoreBackup();
    // The surface lays itself out again, sized to its picture.
    void relayout();

    // Marks on the surface, in twips from the picture's top left, line width 2: a circle of
    // radius 0.12 × markerUnit and a cross with arms markerArm to each side (digitiser state).
    void drawMarker(double x, double y, QColor colour);
    void drawLine(double x1, double y1, double x2, double y2, QColor colour);

    // The cursor tag Label1.
    void setTagText(const QString &text);
    void setTagVisible(bool visible);

    // Moves Line1, Line2 and the tag to digitiser.cursorX/cursorY: the lines reach the frame's
    // width to each side of the pointer, the tag stands up and to the right of it.
    void moveCrosshair();
    // Hides Line1 and Line2 (the tag is hidden by setTagVisible); the next pointer move over
    // the picture brings the lines and the tag up again.
    void hideCrosshair();
    bool crosshairShown() const;

    void setPictureCursor(const QCursor &cursor);

    // Puts the control window beside the frame, at its right edge; when the screen has no room
    // there, the frame moves left or becomes narrower, so that the control window never covers
    // the picture. The frame does this itself whenever it moves or is resized.
    void placeControlWindow();

signals:
    // digitiser.cursorX/cursorY hold the pointer's new position (whole twips); the flag is set
    // when this move brought the crosshair up.
    void pointerMoved(bool crosshairJustShown);
    // The pointer went off the picture (the crosshair is hidden).
    void pointerLeftPicture();
    // A mouse press on the picture, in whole twips from its top left.
    void picturePressed(double x, double y);
    void pictureDoubleClicked();

protected:
    // The digitiser is left through the control window's "戻る", not the frame's border.
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pointerMovedOnSurface(QPointF pixels);
    void pointerLeftSurface();
    void pressedOnSurface(QPointF pixels);
    void setPicture(const QImage &picture);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    QScrollArea *m_scroll = nullptr;
    bool m_placing = false;               // the frame is being moved by placeControlWindow itself
    PictureSurface *m_surface = nullptr;  // Picture1
    QWidget *m_line1 = nullptr;           // vertical crosshair line
    QWidget *m_line2 = nullptr;           // horizontal crosshair line
    QLabel *m_tag = nullptr;              // Label1
    QImage &m_backup;                     // the clean picture, without marks (Form23)
    bool m_crosshairShown = false;
};

}  // namespace gui::digitiser
