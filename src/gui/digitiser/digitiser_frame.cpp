#include "gui/digitiser/digitiser_frame.h"

#include "gui/digitiser/backup_picture.h"
#include "gui/digitiser/picture_surface.h"
#include "gui/ui/colours.h"
#include "gui/ui/picture_files.h"
#include "gui/ui/side_window_place.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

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

}  // namespace

DigitiserFrame::DigitiserFrame(gui::Windows &windows, QWidget *parent)
    : QMainWindow(parent), m_windows(windows), m_state(windows.state()),
      m_backup(BackupPicture::of(windows).image)
{
    setObjectName(gui::formRow(kForm).name);
    // No close button: the digitiser is left through the control window's "戻る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    resize(ui::toPixels(7410), ui::toPixels(8385));

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PictureScroll"));
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Dark);  // the application workspace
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

    connect(m_surface, &PictureSurface::pointerMoved, this, &DigitiserFrame::pointerMovedOnSurface);
    connect(m_surface, &PictureSurface::pointerLeft, this, &DigitiserFrame::pointerLeftSurface);
    connect(m_surface, &PictureSurface::pressed, this, &DigitiserFrame::pressedOnSurface);
    connect(m_surface, &PictureSurface::doubleClicked, this, &DigitiserFrame::pictureDoubleClicked);

    restoreBackup();
    showCaption();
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
    if (!result.ok()) {
        error = result.error.toStdString();
        return false;
    }
    error.clear();
    setPicture(result.image);
    return true;
}

void DigitiserFrame::pastePicture()
{
    setPicture(ui::clipboardPicture());
}

bool DigitiserFrame::hasPicture() const
{
    return m_surface->hasPicture();
}

void DigitiserFrame::setPicture(const QImage &picture)
{
    m_backup = picture;
    restoreBackup();
}

void DigitiserFrame::restoreBackup()
{
    m_surface->setPicture(m_backup);
    relayout();
}

void DigitiserFrame::relayout()
{
    if (!m_surface->hasPicture())
        m_surface->fitEmptyGround(m_scroll->viewport()->size());
    m_surface->updateGeometry();
    m_surface->update();
}

void DigitiserFrame::drawMarker(double x, double y, QColor colour)
{
    const auto &digitiser = m_state.digitiser;
    const QPointF centre = toPixels(x, y);
    const double arm = digitiser.markerArm / kTwips;
    m_surface->drawCircle(centre, 0.12 * digitiser.markerUnit / kTwips, colour, kMarkWidth);
    m_surface->drawSegment(centre - QPointF(arm, 0), centre + QPointF(arm, 0), colour, kMarkWidth);
    m_surface->drawSegment(centre - QPointF(0, arm), centre + QPointF(0, arm), colour, kMarkWidth);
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

void DigitiserFrame::moveCrosshair()
{
    const double x = m_state.digitiser.cursorX;
    const double y = m_state.digitiser.cursorY;
    const double reach = frameGeometry().width() * kTwips;  // the frame's width, twips
    const int left = int(std::lround(x / kTwips));
    const int top = int(std::lround(y / kTwips));
    const int span = int(std::lround(2 * reach / kTwips)) + 1;
    m_line1->setGeometry(left, int(std::lround((y - reach) / kTwips)), 1, span);
    m_line2->setGeometry(int(std::lround((x - reach) / kTwips)), top, span, 1);

    const double h = m_tag->height() * kTwips;
    m_tag->move(int(std::lround((x + 1.05 * h) / kTwips)),
                int(std::lround((y - 1.2 * h) / kTwips)));
}

void DigitiserFrame::hideCrosshair()
{
    m_line1->hide();
    m_line2->hide();
    m_crosshairShown = false;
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
    auto &digitiser = m_state.digitiser;
    digitiser.cursorX = int(std::lround(pixels.x() * kTwips));
    digitiser.cursorY = int(std::lround(pixels.y() * kTwips));
    const bool justShown = !m_crosshairShown;
    if (justShown) {
        m_surface->setCursor(Qt::CrossCursor);
        moveCrosshair();
        m_line1->show();
        m_line2->show();
        m_tag->show();
        m_crosshairShown = true;
    }
    emit pointerMoved(justShown);
}

void DigitiserFrame::pointerLeftSurface()
{
    hideCrosshair();
    emit pointerLeftPicture();
}

void DigitiserFrame::pressedOnSurface(QPointF pixels)
{
    m_surface->setCursor(Qt::CrossCursor);
    setFocus();
    emit picturePressed(std::round(pixels.x() * kTwips), std::round(pixels.y() * kTwips));
}

void DigitiserFrame::closeEvent(QCloseEvent *event)
{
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
    m_surface->setCursor(Qt::CrossCursor);
    placeControlWindow();
}

void DigitiserFrame::placeControlWindow()
{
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
            resize(width() - (outer.width() - place.frame.width()), height());
            m_placing = false;
        }
        control->move(place.side);
    }
    const QRect outer = frameGeometry();
    auto &digitiser = m_state.digitiser;
    digitiser.frameRight = ui::toTwips(outer.x() + outer.width());
    digitiser.frameTop = ui::toTwips(outer.y());
}

}  // namespace gui::digitiser
