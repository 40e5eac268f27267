/*
 * Runs the digitiser's frame: a main window whose scroll area holds the picture surface, with two
 * thin child widgets and a label that serve as crosshair and tag, a loupe over the viewport, and a
 * zoom readout in the status bar. The surface works in picture pixels, while the shared digitiser
 * state and every outgoing signal use twips, converted by multiplying or dividing by kTwips. Mouse
 * moves, arrow keys and presses all pass through setPointer or the press signals. Zooming reads
 * the picture point under an anchor before setZoom and scrolls it back under the anchor
 * afterwards. Every move or resize of the frame places the control window beside it again and
 * records the frame's right and top edges in the state.
 */
#include "gui/digitiser/digitiser_frame.h"

#include "gui/digitiser/backup_picture.h"
#include "gui/digitiser/extraction_panel.h"
#include "gui/digitiser/loupe.h"
#include "gui/digitiser/picture_surface.h"
#include "gui/digitiser/zoom_steps.h"
#include "gui/ui/colours.h"
#include "gui/ui/picture_files.h"
#include "gui/ui/side_window_place.h"
#include "gui/ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace gui::digitiser {

namespace {

constexpr double kTwips = ui::kTwipsPerPixel;

QColor crosshairColour()
{
    return ui::bgrColour(0x00FFC0C0);
}

QColor tagColour()
{
    return ui::bgrColour(0x00C00000);
}

QPointF toPixels(double x, double y)
{
    return {x / kTwips, y / kTwips};
}

// Marks are drawn two pixels wide.
constexpr double kMarkWidth = 2.0;

// The pointer's real position in twips where it agrees with the whole twips beside it; where
// cursorX/cursorY were written alone, they count.
double realTwips(double real, std::int32_t whole)
{
    // Keeps the real position only while it still rounds to the stored whole twips, so the
    // fraction set by setPointer survives. For example, real 1234.6 with whole 1235 gives 1234.6,
    // but whole 1300 written on its own gives 1300.0.
    return std::lround(real) == whole ? real : double(whole);
}

}  // namespace

DigitiserFrame::DigitiserFrame(gui::Windows &windows, QWidget *parent)
    : QMainWindow(parent), m_windows(windows), m_state(windows.state()),
      m_backup(BackupPicture::of(windows).image)
{
    // m_backup is bound by reference to the window-wide backup image, so setPicture writes through
    // to it. A frame built anew therefore shows, through restoreBackup at the end of this
    // constructor, whatever picture was stored there.
    setObjectName(gui::formRow(kForm).name);
    // No close button: the digitiser is left through the control window's "戻る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    // The starting size is given in twips and converted to pixels.
    resize(ui::toPixels(7410), ui::toPixels(8385));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PictureScroll"));
    // The scroll area never stretches the surface; the surface keeps its own size, and the scroll
    // bars move over it.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Dark);  // the application workspace
    // The arrow keys move the pointer, not the view: the frame keeps the keyboard.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Strong focus lets keyPressEvent receive the arrows, Enter, Space and Delete.
    setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(m_scroll);

    m_surface = new PictureSurface;
    // The workspace's dark role must not pass down to the crosshair and the tag, which draw
    // with their own colours.
    m_surface->setBackgroundRole(QPalette::Window);
    m_surface->setForegroundRole(QPalette::WindowText);
    m_scroll->setWidget(m_surface);

    m_line1 = new QWidget(m_surface);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line2 = new QWidget(m_surface);
    m_line2->setObjectName(QStringLiteral("Line2"));
    for (QWidget *line : {m_line1, m_line2}) {
        // The lines and the tag are children of the surface and let presses through to it. They
        // stay hidden until setPointer first shows them.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAutoFillBackground(true);
        ui::setBackColour(line, crosshairColour());
        line->hide();
    }
    m_tag = new QLabel(m_surface);
    m_tag->setObjectName(QStringLiteral("Label1"));
    m_tag->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::setTextColour(m_tag, tagColour());
    m_tag->hide();

    // The loupe is a child of the viewport rather than the surface, so placeLoupe positions it in
    // viewport coordinates and scrolling does not carry it off.
    m_loupe = new Loupe(m_scroll->viewport());
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    statusBar()->addPermanentWidget(m_zoomLabel);
    statusBar()->showMessage(
        QStringLiteral("Ctrl+ﾎｲｰﾙ:拡大縮小  矢印ｷｰ:微調整(Shift:10倍)  Enter/Space:決定"));
    buildMenus();

    connect(m_surface, &PictureSurface::pointerMoved, this, &DigitiserFrame::pointerMovedOnSurface);
    connect(m_surface, &PictureSurface::pointerLeft, this, &DigitiserFrame::pointerLeftSurface);
    connect(m_surface, &PictureSurface::pressed, this, &DigitiserFrame::pressedOnSurface);
    connect(m_surface, &PictureSurface::doubleClicked, this, &DigitiserFrame::pictureDoubleClicked);
    connect(m_surface, &PictureSurface::markPressed, this, [this](int index) {
        // Taking focus here means the arrow keys and Delete reach the frame right after a mark is
        // grabbed.
        setFocus();
        emit capturedPointPressed(index);
    });
    connect(m_surface, &PictureSurface::markDragged, this, [this](int index, QPointF at) {
        // The surface reports marks in picture pixels; the signals carry twips.
        emit capturedPointDragged(index, at.x() * kTwips, at.y() * kTwips);
    });
    connect(m_surface, &PictureSurface::markReleased, this,
            [this](int index, QPointF at, bool moved) {
                emit capturedPointReleased(index, at.x() * kTwips, at.y() * kTwips, moved);
            });
    connect(m_surface, &PictureSurface::proposedPressed, this,
            &DigitiserFrame::proposedPointPressed);
    connect(m_surface, &PictureSurface::zoomWheel, this, [this](double steps, QPointF at) {
        // A wheel of fine steps zooms once a whole notch has gathered.
        m_wheelSteps += steps;
        double target = zoom();
        // Fractions are carried over between events. Four events of 0.25 make one zoomIn. A single
        // -2.5 makes two zoomOuts and leaves -0.5 waiting for the next turn.
        while (m_wheelSteps >= 1.0) {
            m_wheelSteps -= 1.0;
            target = zoomIn(target);
        }
        while (m_wheelSteps <= -1.0) {
            m_wheelSteps += 1.0;
            target = zoomOut(target, smallest());
        }
        // At the zoom limits the target is unchanged, and no zoomAbout runs, so the view does not
        // scroll.
        if (target != zoom())
            zoomAbout(target, m_surface->mapTo(m_scroll->viewport(), at));
    });

    restoreBackup();
    showCaption();
    showZoom();
}

void DigitiserFrame::buildMenus()
{
    // The menu bar stays inside the window on every platform.
    menuBar()->setNativeMenuBar(false);
    QMenu *view = menuBar()->addMenu(QStringLiteral("表示"));
    QAction *in = view->addAction(QStringLiteral("拡大"), this, &DigitiserFrame::zoomInStep);
    in->setObjectName(QStringLiteral("mnuZoomIn"));
    in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
                      QKeySequence::ZoomIn});
    QAction *out = view->addAction(QStringLiteral("縮小"), this, &DigitiserFrame::zoomOutStep);
    out->setObjectName(QStringLiteral("mnuZoomOut"));
    out->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence::ZoomOut});
    view->addAction(QStringLiteral("全体表示"), this, &DigitiserFrame::showWhole)
        ->setObjectName(QStringLiteral("mnuWhole"));
    view->addAction(QStringLiteral("等倍"), this, &DigitiserFrame::showActual)
        ->setObjectName(QStringLiteral("mnuActual"));
    view->addSeparator();
    m_loupeAction = view->addAction(QStringLiteral("ルーペ表示"));
    m_loupeAction->setObjectName(QStringLiteral("mnuLoupe"));
    m_loupeAction->setCheckable(true);
    m_loupeAction->setChecked(true);
    // Toggling the loupe re-evaluates placeLoupe, which hides or shows it according to all of its
    // conditions.
    connect(m_loupeAction, &QAction::toggled, this, [this] { placeLoupe(); });
    m_gridAction = view->addAction(QStringLiteral("校正グリッド表示"));
    m_gridAction->setObjectName(QStringLiteral("mnuGrid"));
    m_gridAction->setCheckable(true);
    // The toggle is forwarded as the frame's own gridSwitched signal. The tilt action below is
    // connected to nothing here; its checked state is read through tiltAction().
    connect(m_gridAction, &QAction::toggled, this, &DigitiserFrame::gridSwitched);
    m_editMenu = menuBar()->addMenu(QStringLiteral("編集"));
    QMenu *correction = menuBar()->addMenu(QStringLiteral("補正"));
    m_tiltAction = correction->addAction(QStringLiteral("傾き補正(軸の向きを基準点から求める)"));
    m_tiltAction->setObjectName(QStringLiteral("mnuTilt"));
    m_tiltAction->setCheckable(true);

    auto *dock = new QDockWidget(QStringLiteral("色で抽出"), this);
    dock->setObjectName(QStringLiteral("ExtractionDock"));
    m_extraction = new ExtractionPanel(dock);
    dock->setWidget(m_extraction);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    // The dock's own toggle action keeps the menu's check mark in step with the dock's visibility.
    QAction *extraction = dock->toggleViewAction();
    extraction->setText(QStringLiteral("色で抽出"));
    extraction->setObjectName(QStringLiteral("mnuExtraction"));
    menuBar()->addMenu(QStringLiteral("抽出"))->addAction(extraction);
}

void DigitiserFrame::showCaption()
{
    const std::string &name = m_state.digitiser.imageFileName;
    setWindowTitle(name.empty()
                       ? QStringLiteral("Morvalent ")
                       : QStringLiteral("Morvalent <%1>").arg(QString::fromStdString(name)));
}

bool DigitiserFrame::loadPictureFile(const std::string &path, std::string &error)
{
    const ui::PictureResult result = ui::loadPicture(QString::fromStdString(path));
    // On failure, neither the picture nor m_geometry is touched.
    if (!result.ok()) {
        error = result.error.toStdString();
        return false;
    }
    error.clear();
    // The geometry is stored before setPicture, so it belongs to the new picture by the time the
    // surface shows it.
    m_geometry = result.geometry;
    setPicture(result.image);
    return true;
}

void DigitiserFrame::pastePicture()
{
    // A clipboard picture carries no drawing geometry, so any earlier geometry is cleared.
    m_geometry = {};
    setPicture(ui::clipboardPicture());
}

bool DigitiserFrame::hasPicture() const
{
    return m_surface->hasPicture();
}

void DigitiserFrame::setDrawingGeometry(core::digitiser::DrawingGeometry geometry)
{
    m_geometry = std::move(geometry);
}

const QImage &DigitiserFrame::picture() const
{
    return m_surface->cleanImage();
}

void DigitiserFrame::setPicture(const QImage &picture)
{
    m_backup = picture;
    // The new image goes into the surface before the zoom test, so smallest() is computed from the
    // new picture's size.
    restoreBackup();
    // A new picture starts at 1:1, unless it is larger than the frame shows at 1:1 and was
    // shown smaller before.
    if (zoom() < smallest() || zoom() != 1.0)
        showActual();
}

void DigitiserFrame::restoreBackup()
{
    m_surface->setPicture(m_backup);
    relayout();
}

void DigitiserFrame::relayout()
{
    // With no picture, the surface is fitted to the viewport so its empty ground fills it.
    if (!m_surface->hasPicture())
        m_surface->fitEmptyGround(m_scroll->viewport()->size());
    m_surface->updateGeometry();
    m_surface->update();
}

void DigitiserFrame::drawMarker(double x, double y, QColor colour)
{
    const auto &digitiser = m_state.digitiser;
    // Sizes come from the state in twips and reach the surface in picture pixels. At 15 twips a
    // pixel, markerUnit 300 gives a radius of 0.12 × 300 / 15 = 2.4 pixels.
    m_surface->drawMarker(toPixels(x, y), 0.12 * digitiser.markerUnit / kTwips,
                          digitiser.markerArm / kTwips, colour, kMarkWidth);
}

void DigitiserFrame::setOverlay(const Overlay &overlay)
{
    PictureSurface::Overlay shown;
    // Every point and both ends of every grid line go from twips to picture pixels; the selected
    // index passes through as it is.
    for (const QPointF &at : overlay.captured)
        shown.captured.push_back(at / kTwips);
    shown.selected = overlay.selected;
    for (const QPointF &at : overlay.proposed)
        shown.proposed.push_back(at / kTwips);
    for (const QLineF &line : overlay.grid)
        shown.grid.emplace_back(line.p1() / kTwips, line.p2() / kTwips);
    m_surface->setOverlay(std::move(shown));
}

void DigitiserFrame::drawLine(double x1, double y1, double x2, double y2, QColor colour)
{
    m_surface->drawSegment(toPixels(x1, y1), toPixels(x2, y2), colour, kMarkWidth);
}

void DigitiserFrame::setTagText(const QString &text)
{
    m_tag->setText(text);
    m_tag->adjustSize();
}

void DigitiserFrame::setTagVisible(bool visible)
{
    m_tag->setVisible(visible);
}

QPointF DigitiserFrame::pointerPixels() const
{
    const auto &d = m_state.digitiser;
    // Each axis is reconciled separately with realTwips, then divided down to picture pixels.
    return QPointF(realTwips(d.pointerX, d.cursorX), realTwips(d.pointerY, d.cursorY)) / kTwips;
}

void DigitiserFrame::moveCrosshair()
{
    // On the surface, in screen pixels: the pointer's picture position at the zoom.
    const QPointF at = m_surface->toSurface(pointerPixels());
    // The surface position is taken back to twips only to be rounded to whole pixels again. The
    // lines therefore sit on the pixel nearest the pointer as shown at the current zoom.
    const double x = at.x() * kTwips;
    const double y = at.y() * kTwips;
    const double reach = frameGeometry().width() * kTwips;  // the frame's width, twips
    const int left = int(std::lround(x / kTwips));
    const int top = int(std::lround(y / kTwips));
    // Each line runs the frame's width to either side of the pointer. For a frame 800 pixels wide
    // and the pointer at surface (100, 50), the vertical line sits at x 100, from y -750, and is
    // 1601 pixels tall.
    const int span = int(std::lround(2 * reach / kTwips)) + 1;
    m_line1->setGeometry(left, int(std::lround((y - reach) / kTwips)), 1, span);
    m_line2->setGeometry(int(std::lround((x - reach) / kTwips)), top, span, 1);

    const double h = m_tag->height() * kTwips;
    // The tag's offset scales with its own height: a tag 20 pixels high goes 21 pixels right of
    // and 24 pixels above the pointer, at (121, 26) in the example above.
    m_tag->move(int(std::lround((x + 1.05 * h) / kTwips)),
                int(std::lround((y - 1.2 * h) / kTwips)));
    placeLoupe();
}

void DigitiserFrame::hideCrosshair()
{
    m_line1->hide();
    m_line2->hide();
    m_crosshairShown = false;
    // With m_crosshairShown now false, placeLoupe hides the loupe as well.
    placeLoupe();
}

bool DigitiserFrame::crosshairShown() const
{
    return m_crosshairShown;
}

void DigitiserFrame::setPictureCursor(const QCursor &cursor)
{
    m_surface->setCursor(cursor);
}

void DigitiserFrame::pointerMovedOnSurface(QPointF pixels)
{
    setPointer(pixels);
}

void DigitiserFrame::setPointer(QPointF pixels)
{
    auto &digitiser = m_state.digitiser;
    digitiser.pointerX = pixels.x() * kTwips;
    digitiser.pointerY = pixels.y() * kTwips;
    // Both forms are stored: the real pointerX/pointerY, and the rounded cursorX/cursorY that
    // realTwips checks them against.
    digitiser.cursorX = int(std::lround(digitiser.pointerX));
    digitiser.cursorY = int(std::lround(digitiser.pointerY));
    const bool justShown = !m_crosshairShown;
    // On the first move after the crosshair was hidden, the lines are moved before they are shown,
    // so they do not appear at their old place. On later moves only the loupe follows here; the
    // lines and the tag stay put until moveCrosshair is called.
    if (justShown) {
        m_surface->setCursor(Qt::CrossCursor);
        moveCrosshair();
        m_line1->show();
        m_line2->show();
        m_tag->show();
        m_crosshairShown = true;
    } else {
        placeLoupe();
    }
    emit pointerMoved(justShown);
}

void DigitiserFrame::nudgePointer(QPointF screenPixels)
{
    // Without a crosshair, a nudge starts from the picture point at the viewport's centre.
    QPointF at = m_crosshairShown
                     ? pointerPixels()
                     : m_surface->toPicture(m_surface->mapFrom(
                           m_scroll->viewport(), m_scroll->viewport()->rect().center()));
    // The step is in screen pixels, so it shrinks with the zoom: 0.5 at zoom 4 moves 0.125 picture
    // pixels.
    at += screenPixels / zoom();
    // Within the picture: its pixels' centres run from 0 to the size less one.
    const QSize size = m_surface->hasPicture() ? m_surface->cleanImage().size() : m_surface->size();
    // The limits are the outer edges of the end pixels. A picture 100 pixels wide keeps x within
    // [-0.5, 99.5].
    at.setX(std::clamp(at.x(), -0.5, size.width() - 0.5));
    at.setY(std::clamp(at.y(), -0.5, size.height() - 0.5));
    const QPointF shown = m_surface->toSurface(at);
    // The view scrolls to keep the nudged point, with 20 pixels around it, inside the viewport.
    m_scroll->ensureVisible(int(shown.x()), int(shown.y()), 20, 20);
    setPointer(at);
    // setPointer moves the lines only when it first shows them, so they are moved here on every
    // nudge.
    moveCrosshair();
}

void DigitiserFrame::keyPressEvent(QKeyEvent *event)
{
    // Half a screen pixel a press, ten times that with Shift: at 1:1 half a picture pixel, at
    // 8:1 a sixteenth.
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 5.0 : 0.5;
    switch (event->key()) {
    case Qt::Key_Left:
        nudgePointer({-step, 0});
        return;
    case Qt::Key_Right:
        nudgePointer({step, 0});
        return;
    case Qt::Key_Up:
        nudgePointer({0, -step});
        return;
    case Qt::Key_Down:
        nudgePointer({0, step});
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no crosshair there is no pointer position, and the key does nothing.
        if (m_crosshairShown) {
            const QPointF at = pointerPixels();
            emit picturePressed(at.x() * kTwips, at.y() * kTwips);
        }
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit deletePressed();
        return;
    default:
        // Other keys go to the base class.
        QMainWindow::keyPressEvent(event);
    }
}

void DigitiserFrame::pointerLeftSurface()
{
    hideCrosshair();
    emit pointerLeftPicture();
}

void DigitiserFrame::pressedOnSurface(QPointF pixels, Qt::KeyboardModifiers modifiers)
{
    m_surface->setCursor(Qt::CrossCursor);
    setFocus();
    // At 1:1 a press lies on a whole pixel, as the Parts place it; zoomed, between pixels.
    if (zoom() == 1.0)
        pixels = QPointF(std::round(pixels.x()), std::round(pixels.y()));
    const ExtractionPanel::Armed armed = m_extraction->armed();
    // An armed extraction mode lasts one press: it is read and then cleared before the press is
    // dispatched. Ctrl picks a colour whatever is armed.
    m_extraction->disarm();
    if ((modifiers & Qt::ControlModifier) || armed == ExtractionPanel::Armed::PickColour)
        emit pictureColourPicked(pixels.x() * kTwips, pixels.y() * kTwips);
    else if (armed == ExtractionPanel::Armed::TakeVertices)
        emit verticesWanted(pixels.x() * kTwips, pixels.y() * kTwips);
    else
        emit picturePressed(pixels.x() * kTwips, pixels.y() * kTwips);
}

double DigitiserFrame::zoom() const
{
    return m_surface->zoom();
}

double DigitiserFrame::smallest() const
{
    return smallestZoom(m_surface->cleanImage().size(), m_scroll->viewport()->size());
}

void DigitiserFrame::zoomAbout(double newZoom, QPointF viewportPoint)
{
    // Without a picture the zoom is left as it is; showActual sets it directly.
    if (!m_surface->hasPicture())
        return;
    newZoom = std::clamp(newZoom, smallest(), kLargestZoom);
    // The anchor is read in picture pixels before the zoom changes. After setZoom, the scroll bars
    // are set so that the anchor's new surface position, minus the viewport point, is the scrolled
    // offset, which puts the anchor back under that point.
    const QPointF anchor =
        m_surface->toPicture(m_surface->mapFrom(m_scroll->viewport(), viewportPoint.toPoint()));
    m_surface->setZoom(newZoom);
    const QPointF shown = m_surface->toSurface(anchor) - viewportPoint;
    m_scroll->horizontalScrollBar()->setValue(int(std::lround(shown.x())));
    m_scroll->verticalScrollBar()->setValue(int(std::lround(shown.y())));
    // The lines sit in surface coordinates, which change with the zoom, so they are moved again.
    if (m_crosshairShown)
        moveCrosshair();
    showZoom();
}

void DigitiserFrame::zoomInStep()
{
    const QPointF centre = m_scroll->viewport()->rect().center();
    // The zoom is anchored at the pointer while the crosshair shows, and otherwise at the
    // viewport's centre.
    zoomAbout(zoomIn(zoom()),
              m_crosshairShown
                  ? m_surface->mapTo(m_scroll->viewport(), m_surface->toSurface(pointerPixels()))
                  : centre);
}

void DigitiserFrame::zoomOutStep()
{
    const QPointF centre = m_scroll->viewport()->rect().center();
    zoomAbout(zoomOut(zoom(), smallest()),
              m_crosshairShown
                  ? m_surface->mapTo(m_scroll->viewport(), m_surface->toSurface(pointerPixels()))
                  : centre);
}

void DigitiserFrame::showWhole()
{
    // The anchor (0, 0) keeps the picture's top left corner at the viewport's top left.
    zoomAbout(fitZoom(m_surface->cleanImage().size(), m_scroll->viewport()->size()), {0, 0});
}

void DigitiserFrame::showActual()
{
    zoomAbout(1.0, {0, 0});
    // zoomAbout returned early without a picture, so the zoom is set here and the readout reads
    // 100%.
    if (!m_surface->hasPicture()) {
        m_surface->setZoom(1.0);
        showZoom();
    }
}

void DigitiserFrame::showZoom()
{
    // For example, zoom 1.5 reads 150%.
    m_zoomLabel->setText(QStringLiteral("表示倍率 %1%").arg(std::lround(zoom() * 100)));
}

void DigitiserFrame::setPlacing(bool placing)
{
    // An unchanged flag leaves the loupe alone.
    if (m_pointPlacing == placing)
        return;
    m_pointPlacing = placing;
    placeLoupe();
}

bool DigitiserFrame::loupeShown() const
{
    return m_loupe->isVisible();
}

void DigitiserFrame::placeLoupe()
{
    // The loupe needs a point being placed, a visible crosshair, the menu's check and a picture;
    // if any one is missing, it is hidden.
    const bool wanted =
        m_pointPlacing && m_crosshairShown && m_loupeAction->isChecked() && m_surface->hasPicture();
    if (!wanted) {
        m_loupe->hide();
        return;
    }
    QWidget *viewport = m_scroll->viewport();
    const QPointF pointer = pointerPixels();
    const QPoint at = m_surface->mapTo(viewport, m_surface->toSurface(pointer).toPoint());
    // Below and right of the pointer, or on the other side where the viewport ends.
    constexpr int kGap = 24;
    int left = at.x() + kGap;
    int top = at.y() + kGap;
    // The loupe flips to the other side on each axis on its own. With the pointer at viewport x
    // 550 in a viewport 600 wide, left starts at 574; if 574 + kSide passes 600, left becomes 550
    // - 24 - kSide.
    if (left + Loupe::kSide > viewport->width())
        left = at.x() - kGap - Loupe::kSide;
    if (top + Loupe::kSide > viewport->height())
        top = at.y() - kGap - Loupe::kSide;
    m_loupe->move(left, top);
    m_loupe->showAround(&m_surface->cleanImage(), pointer, zoom());
    m_loupe->show();
    m_loupe->raise();
}

void DigitiserFrame::closeEvent(QCloseEvent *event)
{
    // The close is ignored whatever its source, so the frame never closes itself.
    event->ignore();
}

void DigitiserFrame::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    placeControlWindow();
}

void DigitiserFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    relayout();
    // The cursor is set again to the crosshair after each resize.
    m_surface->setCursor(Qt::CrossCursor);
    placeControlWindow();
}

void DigitiserFrame::placeControlWindow()
{
    // move and resize below raise moveEvent and resizeEvent, which call back here; the flag stops
    // that second pass.
    if (m_placing)
        return;
    QWidget *control = m_windows.loaded(gui::Form::DigitiserControl);
    const QScreen *screen = this->screen();
    if (control && screen) {
        const QRect outer = frameGeometry();
        const ui::SidePlace place =
            ui::placeBeside(outer, control->frameGeometry().size(), screen->availableGeometry());
        if (place.frame != outer) {
            m_placing = true;
            move(pos() + place.frame.topLeft() - outer.topLeft());
            // Only the width shrinks, by as much as placeBeside took from the frame; the height
            // stays.
            resize(width() - (outer.width() - place.frame.width()), height());
            m_placing = false;
        }
        control->move(place.side);
    }
    // The frame's edges are recorded even when there is no control window or screen, and always
    // after any move made above.
    const QRect outer = frameGeometry();
    auto &digitiser = m_state.digitiser;
    digitiser.frameRight = ui::toTwips(outer.x() + outer.width());
    digitiser.frameTop = ui::toTwips(outer.y());
}

}  // namespace gui::digitiser
