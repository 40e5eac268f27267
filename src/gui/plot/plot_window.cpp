/*
 * Builds and runs the plot window: the top row (equation box, stepping and extension buttons,
 * extension boxes), the picture box with its read-outs, grade, excerpt list and notices, and the
 * bottom command rows. Sizes follow the client area. Each resize of it stores the window size in
 * AppState, lays the controls out again by ratios against the design size, and redraws. redraw
 * paints the graph with drawPlot onto an image through a QtSurface and keeps a pixel-to-user
 * mapping from two probe points. It hands both to GraphPicture, whose mouse signals feed the
 * read-outs. One event filter serves the client, the extension boxes, the grade, the clipboard
 * notice and the excerpt's viewport.
 */
#include "gui/plot/plot_window.h"

#include "core/plot/draw_plot.h"
#include "gui/plot/graph_picture.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/desktop.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/qt_surface.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace gui::plot {

namespace {

// Filled into each new image and passed to the surface as its background, so both agree.
const QColor kPictureBackground(217, 255, 251);

struct ButtonRow
{
    PlotButton which;
    const char *caption;
};

// A button's object name is "Command" plus its PlotButton value, so both its slot in m_buttons and
// its name come from the enum, not from the row's position.
constexpr ButtonRow kButtonRows[] = {
    {PlotButton::Back, "戻る"},
    {PlotButton::PrintGraph, "グラフ出力"},
    {PlotButton::LowerOut, "下挿＋"},
    {PlotButton::LowerIn, "下挿－"},
    {PlotButton::UpperOut, "上挿＋"},
    {PlotButton::UpperIn, "上挿－"},
    {PlotButton::Next, "＋"},
    {PlotButton::Previous, "－"},
    {PlotButton::WideRange, "全体範囲表示"},
    {PlotButton::StandardRange, "標準範囲表示"},
    {PlotButton::YAxisSource, "Y軸実績に変更"},
    {PlotButton::HardCopy, "ﾊｰﾄﾞｺﾋﾟｰ"},
    {PlotButton::Clipboard, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ"},
};

// A control's place from its design geometry and the window's ratios.
struct Place
{
    PlotButton which;
    int left;  // twips at the design width
};

// Left edges at the design width. layOut scales them by the width ratio and puts these rows at a
// top shifted by layoutOffsetY.
constexpr Place kBottomRow[] = {
    {PlotButton::Back, 9690},
    {PlotButton::PrintGraph, 225},
    {PlotButton::HardCopy, 1545},
    {PlotButton::Clipboard, 2850},
};
constexpr Place kRangeRow[] = {
    {PlotButton::WideRange, 4545},
    {PlotButton::StandardRange, 6075},
    {PlotButton::YAxisSource, 7575},
};
constexpr Place kExtensionButtons[] = {
    {PlotButton::LowerOut, 7020},
    {PlotButton::LowerIn, 7830},
    {PlotButton::UpperIn, 10305},
    {PlotButton::UpperOut, 11095},
};

int scaled(double twips, double ratio)
{
    // Rounds to the nearest twip: 1200 at ratio 1.1 gives 1320.
    return static_cast<int>(std::lround(twips * ratio));
}

}  // namespace

PlotWindow::PlotWindow(gui::Windows &windows, QWidget *parent)
    : QMainWindow(parent), m_windows(windows), m_state(windows.state()),
      m_background(kPictureBackground)
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("プロット"));
    buildUi();
    buildMenus();
    connectSignals();
    connectHints();

    // As loaded: the commands wait for the first drawing, which shows them.
    showDrawnControls(false);
    // With plotOpening set, nothing is drawn here, and the commands stay hidden until a later
    // redraw shows them.
    if (m_state.plotOpening == 0) {
        redraw();
        fillEquationBox();
    }
    // Cleared so that closing through the frame asks whether to end the program (see closeEvent).
    m_state.plotLeaving = 0;
}

void PlotWindow::buildUi()
{
    m_client = new QWidget(this);
    // The client's resize events, seen in eventFilter, drive clientResized, and with it the layout
    // and the drawing.
    m_client->installEventFilter(this);
    m_client->setObjectName("client");
    setCentralWidget(m_client);
    m_client->resize(ui::toPixels(kClientWidth), ui::toPixels(kClientHeight));
    // The least window size minus the frame, so the client never goes below what the window
    // allows.
    m_client->setMinimumSize(ui::toPixels(kLeastWidth - kFrameWidth),
                             ui::toPixels(kLeastHeight - kFrameHeight));
    buildTopRow();
    buildPicture();

    m_extensionHint = new ui::NoticeBox("Text3", ui::Tone::Hint, m_client);
    ui::placeTwips(m_extensionHint, 7965, 540, 3700, 450);
    m_hint = new ui::NoticeBox("Text4", ui::Tone::Hint, m_client);
    ui::placeTwips(m_hint, 0, 600, 3900, 300);
    m_error = new ui::NoticeBox("Text5", ui::Tone::Error, m_client);
    ui::placeTwips(m_error, 7965, 540, 2600, 300);
    // The 30-second timer hides the hints, and the 4-second timer hides the error, the clipboard
    // notice and the tag; each stops itself after firing.
    m_hintTimer = new ui::WindowTimer(m_windows.clock(), 30000, this);
    m_hintTimer->setObjectName("Timer1");
    m_noticeTimer = new ui::WindowTimer(m_windows.clock(), 4000, this);
    m_noticeTimer->setObjectName("Timer3");

    // The window adds the menu bar's height so the client keeps the size set above.
    resize(m_client->size() + QSize(0, menuBar()->sizeHint().height()));
    // layOut needs every control, including the picture's read-outs, so it runs after both
    // builders.
    layOut();
}

void PlotWindow::buildTopRow()
{
    m_equationBox = new QComboBox(m_client);
    m_equationBox->setObjectName("Combo1");
    m_equationBox->setEditable(true);
    // A typed text is never added as an item; Enter goes to equationTyped instead.
    m_equationBox->setInsertPolicy(QComboBox::NoInsert);
    m_equationBox->setEditText(QStringLiteral("Eq No. = "));

    for (const ButtonRow &row : kButtonRows) {
        // Every button starts at 0,0; layOut gives each its place and size.
        m_buttons[static_cast<std::size_t>(row.which)] =
            ui::makeButton(m_client, QStringLiteral("Command%1").arg(static_cast<int>(row.which)),
                           QString::fromUtf8(row.caption), 0, 0, 705, 300);
    }
    m_heading = ui::makeLabel(m_client, "Label1", QStringLiteral("回 帰 方 程 式 の プ ロ ッ ト"),
                              3375, 135, 3285, 240);
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setFont(ui::programFont(ui::Face::Gothic, 10, true));

    m_lowerBox = ui::makeTextBox(m_client, "Text1", 8595, 135, 800, 240);
    m_upperBox = ui::makeTextBox(m_client, "Text2", 9450, 135, 800, 240);
    for (QLineEdit *box : {m_lowerBox, m_upperBox}) {
        box->setAlignment(Qt::AlignRight);
        // Routes keys and focus loss in both boxes to extensionKey and extensionLeft through
        // eventFilter.
        box->installEventFilter(this);
        ui::setImeMode(box, ui::ImeMode::Off);
    }
}

void PlotWindow::buildPicture()
{
    m_picture = new GraphPicture(m_client);
    m_picture->installEventFilter(this);

    // The read-outs are children of the picture, so they stand on the graph; each starts hidden.
    const auto readout = [this](const char *name, int top) {
        QLineEdit *box = ui::makeTextBox(m_picture, name, 474, top, 2700, 270);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(ui::programFont(ui::Face::Gothic, 9));
        box->hide();
        return box;
    };
    m_pressReadout = readout("Text6", 60);
    m_releaseReadout = readout("Text7", 360);

    // In the bottom left corner, below the X axis's numbers and left of its caption, where the
    // graph draws nothing; placed and sized to its text when shown.
    m_bandReadout = readout("BandReadout", 0);

    m_grade = ui::makeTextBox(m_picture, "Text8", 9900, 60, 1200, 270);
    m_grade->setReadOnly(true);
    m_grade->setFocusPolicy(Qt::NoFocus);
    m_grade->setFont(ui::programFont(ui::Face::Gothic, 10, true));
    m_grade->installEventFilter(this);
    m_grade->hide();

    m_tagLimit = new QWidget(m_picture);
    m_tagLimit->setObjectName("Text11");
    ui::placeTwips(m_tagLimit, 0, 0, 15, 15);
    m_tagLimit->hide();

    m_excerpt = new QListWidget(m_picture);
    m_excerpt->setObjectName("List1");
    // Wide enough for a report line in 8 points; the user drags it off the curve.
    m_excerpt->setFont(ui::programFont(ui::Face::Gothic, 8));
    // Remembers where the list stands; a drag in eventFilter updates it.
    m_excerptPlace = QPoint(ui::toPixels(2700), ui::toPixels(900));
    ui::placeTwips(m_excerpt, 2700, 900, 8700, 2700);
    // A list's mouse events arrive at its viewport, so the filter for dragging sits there.
    m_excerpt->viewport()->installEventFilter(this);
    m_excerpt->setSelectionMode(QAbstractItemView::NoSelection);
    m_excerpt->hide();

    m_clipboardDone = new ui::NoticeBox("Text12", ui::Tone::Info, m_picture);
    ui::placeTwips(m_clipboardDone, 4200, 60, 2700, 300);
    // The clipboard notice hides as soon as the pointer enters it (see eventFilter).
    m_clipboardDone->installEventFilter(this);
    m_tag = new ui::NoticeBox("Text13", ui::Tone::Info, m_picture);
    m_tag->setWordWrap(false);
    ui::placeTwips(m_tag, 0, 0, 1500, 270);
}

void PlotWindow::connectSignals()
{
    // Connects one button's click to an action run in this window's context.
    const auto onClick = [this](PlotButton which, auto action) {
        connect(button(which), &QPushButton::clicked, this, action);
    };
    onClick(PlotButton::LowerOut, [this] { extensionPressed(ExtensionButton::LowerOut); });
    onClick(PlotButton::LowerIn, [this] { extensionPressed(ExtensionButton::LowerIn); });
    onClick(PlotButton::UpperIn, [this] { extensionPressed(ExtensionButton::UpperIn); });
    onClick(PlotButton::UpperOut, [this] { extensionPressed(ExtensionButton::UpperOut); });
    onClick(PlotButton::Next, [this] { stepEquation(1); });
    onClick(PlotButton::Previous, [this] { stepEquation(-1); });
    onClick(PlotButton::WideRange, [this] { wideRange(); });
    onClick(PlotButton::StandardRange, [this] { standardRange(); });
    onClick(PlotButton::YAxisSource, [this] { switchYAxisSource(); });
    onClick(PlotButton::PrintGraph, [this] { openPrinting(false); });
    onClick(PlotButton::HardCopy, [this] { hardCopy(); });
    onClick(PlotButton::Clipboard, [this] { clipboardCommand(); });
    onClick(PlotButton::Back, [this] { goBack(); });

    // activated comes from choosing an item; typed text is handled by the returnPressed connection
    // below.
    connect(m_equationBox, &QComboBox::activated, this, &PlotWindow::equationChosen);
    // Enter reaches the line edit through the combo box as well as directly; its signal comes
    // either way, where an event filter on the line edit would miss the first.
    connect(m_equationBox->lineEdit(), &QLineEdit::returnPressed, this, &PlotWindow::equationTyped);
    connect(m_picture, &GraphPicture::pressed, this, &PlotWindow::picturePressed);
    connect(m_picture, &GraphPicture::released, this, &PlotWindow::pictureReleased);
    // Moving over the graph hides both hints at once and updates the band read-out for the point
    // in graph units.
    connect(m_picture, &GraphPicture::pointerMoved, this, [this](QPointF user) {
        m_hint->hide();
        m_extensionHint->hide();
        showBandReadout(user);
    });
    // A double click closes the excerpt and clears the flag that marks it shown.
    connect(m_excerpt, &QListWidget::itemDoubleClicked, this, [this] {
        m_excerpt->hide();
        m_listShown = false;
    });

    connect(m_hintTimer, &ui::WindowTimer::timeout, this, [this] {
        m_hint->hide();
        m_extensionHint->hide();
        m_hintTimer->stop();
    });
    connect(m_noticeTimer, &ui::WindowTimer::timeout, this, [this] {
        m_error->hide();
        m_clipboardDone->hide();
        m_tag->hide();
        m_noticeTimer->stop();
    });
}

QPushButton *PlotWindow::button(PlotButton which) const
{
    return m_buttons[static_cast<std::size_t>(which)];
}

int PlotWindow::windowWidthTwips() const
{
    // The window's width in twips is the client's width plus a fixed frame width; layOut's ratios
    // are taken from this.
    return ui::toTwips(m_client->width()) + kFrameWidth;
}

int PlotWindow::windowHeightTwips() const
{
    return ui::toTwips(m_client->height()) + kFrameHeight;
}

const QImage &PlotWindow::pictureImage() const
{
    return m_picture->image();
}

void PlotWindow::layOut()
{
    // Ratios to the design size. Width 13216 over 12015 gives s ≈ 1.1. Heights use r =
    // heightRatio^0.3, so a window twice as high gives r ≈ 1.23 and its controls grow much less
    // than the window. The top row uses k = r · √s, about 1.29 here.
    const double s = windowWidthTwips() / static_cast<double>(kDesignWidth);
    const double heightRatio = windowHeightTwips() / static_cast<double>(kDesignHeight);
    const double r = std::pow(heightRatio, 0.3);
    const double k = r * std::pow(s, 0.5);
    // The bottom rows are not scaled in their top; they move by layoutOffsetY, the window height
    // minus the design height, so they keep their distance from the bottom.
    const int offset = m_state.layoutOffsetY;

    const QFont font = ui::programFont(ui::Face::ProportionalGothic, ui::buttonFontSize(s));
    for (QPushButton *control : m_buttons) {
        if (control)
            control->setFont(font);
    }
    // The boxes of the top row and its heading shrink with the buttons so that their texts fit.
    for (QWidget *box : std::initializer_list<QWidget *>{m_equationBox, m_lowerBox, m_upperBox})
        box->setFont(font);
    // The heading never grows past 10 points and shrinks with s below 1.
    m_heading->setFont(ui::programFont(ui::Face::Gothic, 10 * std::min(1.0, s), true));
    for (const Place &place : kBottomRow)
        ui::placeTwips(button(place.which), scaled(place.left, s), offset + 7890, scaled(1200, s),
                       scaled(390, r));
    for (const Place &place : kRangeRow)
        ui::placeTwips(button(place.which), scaled(place.left, s), offset + 7920, scaled(1425, s),
                       scaled(315, r));
    ui::placeTwips(m_equationBox, scaled(360, s), scaled(75, k), scaled(1590, s),
                   std::max(scaled(300, k), 300));
    ui::placeTwips(button(PlotButton::Next), scaled(2115, s), scaled(90, k), scaled(420, s),
                   scaled(285, k));
    ui::placeTwips(button(PlotButton::Previous), scaled(2610, s), scaled(90, k), scaled(420, s),
                   scaled(285, k));
    ui::placeTwips(m_heading, scaled(3375, s), scaled(135, k), scaled(3285, s), scaled(240, k));
    for (const Place &place : kExtensionButtons)
        ui::placeTwips(button(place.which), scaled(place.left, s), scaled(90, k), scaled(705, s),
                       scaled(300, k));
    ui::placeTwips(m_lowerBox, scaled(8595, s), scaled(135, k), scaled(800, s), scaled(240, k));
    ui::placeTwips(m_upperBox, scaled(9450, s), scaled(135, k), scaled(800, s), scaled(240, k));
    // This size holds until redraw places the picture where the graph puts it.
    m_picture->resize(ui::toPixels(scaled(11715, s)), ui::toPixels(scaled(7305, r)));

    // The read-outs' left edge grows more slowly (s^0.4), and each keeps its current top.
    const int readoutLeft = scaled(474, std::pow(s, 0.4));
    ui::moveTwips(m_pressReadout, readoutLeft, ui::toTwips(m_pressReadout->y()));
    ui::moveTwips(m_releaseReadout, readoutLeft, ui::toTwips(m_releaseReadout->y()));
    ui::moveTwips(m_bandReadout, readoutLeft, ui::toTwips(m_bandReadout->y()));
}

void PlotWindow::placePicture(double left, double top, double width, double height)
{
    // Each side is at least one pixel (kTwipsPerPixel twips), so the image made from the picture's
    // size is never empty.
    ui::placeTwips(m_picture, static_cast<int>(left), static_cast<int>(top),
                   std::max(static_cast<int>(width), ui::kTwipsPerPixel),
                   std::max(static_cast<int>(height), ui::kTwipsPerPixel));
}

void PlotWindow::redraw()
{
    // A call made while a drawing is under way returns at once, and the flag is cleared only after
    // the drawing ends.
    if (m_drawing)
        return;
    m_drawing = true;
    const int clientWidth = ui::toTwips(m_client->width());
    const int clientHeight = ui::toTwips(m_client->height());
    // The picture box stands where the graph will put it, so that the image has its final size.
    placePicture(0.0076 * clientWidth, 0.038 * clientWidth, clientWidth - 0.0152 * clientWidth,
                 clientHeight - 600.0 - 0.038 * clientWidth);

    QImage image(m_picture->size(), QImage::Format_RGB32);
    image.fill(m_background);
    QPointF origin;
    QPointF unit(1.0, 1.0);
    {
        QPainter painter(&image);
        ui::QtSurface::Layout layout;
        // 1440 twips make an inch, so dividing by twips per pixel gives pixels per inch.
        layout.dotsPerInch = 1440.0 / ui::kTwipsPerPixel;
        layout.window = {static_cast<double>(clientWidth), static_cast<double>(clientHeight)};
        layout.background = m_background;
        // Lets drawPlot move and size the picture box while it draws.
        layout.placePicture = [this](double left, double top, double width, double height) {
            placePicture(left, top, width, height);
        };
        ui::QtSurface surface(painter, layout);
        core::plot::drawPlot(m_state, surface);
        // The mapping keeps only an offset and a per-pixel step, taken from the surface's
        // conversion of pixels (0,0) and (1,1).
        origin = surface.toUser(QPointF(0.0, 0.0));
        unit = surface.toUser(QPointF(1.0, 1.0)) - origin;
    }
    m_picture->setImage(std::move(image), [origin, unit](QPointF pixel) {
        return QPointF(origin.x() + pixel.x() * unit.x(), origin.y() + pixel.y() * unit.y());
    });
    showExtensions();
    // The first finished drawing is what shows the commands hidden in the constructor.
    showDrawnControls(true);
    refreshBandItem();
    m_drawing = false;
}

void PlotWindow::showExtensions()
{
    m_lowerBox->setText(QString::fromStdString(extensionText(m_state.lowerExtension)));
    m_upperBox->setText(QString::fromStdString(extensionText(m_state.upperExtension)));
}

void PlotWindow::showDrawnControls(bool shown)
{
    m_equationBox->setVisible(shown);
    // The clipboard button's visibility is left as it is.
    for (const ButtonRow &row : kButtonRows) {
        if (row.which != PlotButton::Clipboard)
            button(row.which)->setVisible(shown);
    }
    m_lowerBox->setVisible(shown);
    m_upperBox->setVisible(shown);
}

void PlotWindow::openForEquation()
{
    // A hidden window gets its resize events and its client area's size only when shown; the
    // sizes read, the layout and the drawing below must be those the window will be shown at.
    layout()->activate();
    // The stored size is used only when restorePlotSize is 1 and both stored sides are positive.
    const bool restoreSize =
        m_state.restorePlotSize == 1 && m_state.plotWindowWidth > 0 && m_state.plotWindowHeight > 0;
    if (restoreSize) {
        resize(ui::toPixels(m_state.plotWindowWidth - kFrameWidth),
               ui::toPixels(m_state.plotWindowHeight - kFrameHeight) + menuBar()->height());
        layout()->activate();
        // Here the offset is taken against 9015 twips, while the other branch and clientResized
        // use kDesignHeight.
        m_state.layoutOffsetY = m_state.plotWindowHeight - 9015;
    } else {
        // Without a stored size, the current size is stored instead, so the layout below and later
        // openings use it.
        m_state.plotWindowHeight = windowHeightTwips();
        m_state.plotWindowWidth = windowWidthTwips();
        m_state.layoutOffsetY = m_state.plotWindowHeight - kDesignHeight;
    }
    layOut();
    redraw();
    // Marks the printing window as not shown before this window is shown.
    m_windows.markShown(gui::Form::Printing, false);
    m_windows.show(kForm);
    activateWindow();
    m_picture->setFocus();
}

void PlotWindow::returnFromDialog()
{
    // Re-enabling runs changeEvent, which makes the window active again; the box texts are then
    // refreshed from the extensions.
    setEnabled(true);
    m_windows.show(kForm);
    activateWindow();
    showExtensions();
}

// Runs on every showing and every time the window is enabled again. It resets the excerpt flag,
// refills the equation box and shows the grade again.
void PlotWindow::activate()
{
    ui::setPointer(m_picture, ui::Pointer::Crosshair);
    m_listShown = false;
    showExtensions();
    m_state.plotOpening = 0;
    m_picture->setFocus();
    fillEquationBox();
    m_state.plotLeaving = 0;
    m_gradeShown = true;
    showGrade();
}

void PlotWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A window made smaller than its least size is set back to it (also where no window manager
    // keeps to the size hints); the resize that follows lays it out.
    const QSize least(ui::toPixels(kLeastWidth - kFrameWidth),
                      ui::toPixels(kLeastHeight - kFrameHeight) + menuBar()->height());
    // Each side grows only as far as needed: a window too narrow but high enough keeps its height.
    if (width() < least.width() || height() < least.height())
        resize(size().expandedTo(least));
}

// The layout follows the client area rather than the window: at the first showing the window's
// own resize comes before the menu bar has its height, and only the client area's last resize
// has the size the window is shown at.
void PlotWindow::clientResized()
{
    // Clearing restorePlotSize makes the next openForEquation keep the current size rather than go
    // back to a stored one.
    m_state.restorePlotSize = 0;
    m_state.plotWindowHeight = windowHeightTwips();
    m_state.plotWindowWidth = windowWidthTwips();
    m_state.layoutOffsetY = m_state.plotWindowHeight - kDesignHeight;
    layOut();
    // While axisBusy is set or the window is hidden, only the layout changes; the drawing waits.
    if (m_state.axisBusy == 0 && isVisible())
        redraw();
}

void PlotWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    activate();
}

void PlotWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Enabled again after the title window or the printing window: active once more.
    if (event->type() == QEvent::EnabledChange && isEnabled() && isVisible())
        activate();
}

void PlotWindow::closeEvent(QCloseEvent *event)
{
    // Closing through the frame asks whether to end the program; the window itself stays.
    event->ignore();
    if (m_state.plotLeaving == 0)
        askToEnd();
}

bool PlotWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Controls tell of their events while the window is still being built.
    if (!m_excerpt || !m_clipboardDone)
        return QMainWindow::eventFilter(watched, event);
    // No return here, so the resize still reaches the client itself.
    if (watched == m_client && event->type() == QEvent::Resize)
        clientResized();
    if ((watched == m_lowerBox || watched == m_upperBox) && event->type() == QEvent::KeyPress)
        return extensionKey(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event));
    if ((watched == m_lowerBox || watched == m_upperBox) && event->type() == QEvent::FocusOut)
        extensionLeft(static_cast<QLineEdit *>(watched));
    // A click on the grade clears and hides it, and the click goes no further.
    if (watched == m_grade && event->type() == QEvent::MouseButtonPress) {
        m_grade->clear();
        m_grade->hide();
        m_listShown = false;
        return true;
    }
    if (watched == m_clipboardDone && event->type() == QEvent::Enter)
        m_clipboardDone->hide();
    const bool mouseEvent = event->type() == QEvent::MouseButtonPress ||
                            event->type() == QEvent::MouseMove ||
                            event->type() == QEvent::MouseButtonRelease;
    if (watched == m_excerpt->viewport() && mouseEvent) {
        // Only mouse events reach the cast: the viewport also gets paint and resize events.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                // The grab point is kept in the viewport's coordinates.
                m_grabOffset = mouse->position().toPoint();
            }
            break;
        case QEvent::MouseMove:
            if (m_dragging && (mouse->buttons() & Qt::LeftButton)) {
                // Maps the pointer into the picture's coordinates and subtracts the grab point, so
                // the point grabbed stays under the pointer.
                const QPoint at =
                    m_excerpt->viewport()->mapTo(m_picture, mouse->position().toPoint());
                m_excerpt->move(at - m_grabOffset);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_dragging) {
                m_dragging = false;
                // The place the drag ends at is kept in m_excerptPlace.
                m_excerptPlace = m_excerpt->pos();
            }
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace gui::plot
