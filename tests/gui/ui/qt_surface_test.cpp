// The painter surface: where the user scale lands on the device, text measured in user units,
// pens and fonts sized for the device's resolution, and a whole set of axes drawn on an image.

#include "core/plot/draw_axes.h"
#include "gui/ui/qt_surface.h"
#include "gui_test_main.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

constexpr core::plot::Colour kRed{255, 0, 0};

QImage whiteImage(int width, int height, double dotsPerInch = 96.0)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(dotsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

bool isWhite(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// Columns of a row that are not white.
int inkedColumns(const QImage &image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += isWhite(image, x, y) ? 0 : 1;
    return count;
}

gui::ui::QtSurface::Layout sharpLayout()
{
    gui::ui::QtSurface::Layout layout;
    layout.smooth = false;
    return layout;
}

}  // namespace

class QtSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void scaleCornersLandOnPictureCorners_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("userWidth");
        QTest::addColumn<double>("userHeight");
        // The graph's own scale on a wide picture stretches the two directions unevenly.
        QTest::newRow("graph scale") << 781 << 486 << -70.0 << -720.0 << 730.0 << 840.0;
        QTest::newRow("square") << 100 << 100 << 0.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("tall, negative") << 50 << 300 << -5.0 << 10.0 << 2.0 << 1000.0;
    }

    void scaleCornersLandOnPictureCorners()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, userWidth);
        QFETCH(double, userHeight);
        QImage image = whiteImage(width, height);
        {
            QPainter painter(&image);
            gui::ui::QtSurface surface(painter, sharpLayout());
            surface.setScale(left, top, userWidth, userHeight);
            surface.line(left, top, left + userWidth, top + userHeight, kRed);
            QCOMPARE(surface.currentX(), left + userWidth);
            QCOMPARE(surface.currentY(), top + userHeight);
            const QPointF back = surface.toUser(surface.toDevice(left + userWidth / 3, top));
            QVERIFY(qAbs(back.x() - (left + userWidth / 3)) < 1e-9);
        }
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(width - 1, height - 1), qRgb(255, 0, 0));
    }

    // A high-density picture (two dots a logical pixel, as the plot window may keep on such a
    // screen) is painted in logical pixels: the scale still reaches its corners and a label keeps
    // its size in logical pixels.
    void highDensityPictureKeepsTheGeometry()
    {
        QImage image = whiteImage(400, 200);
        image.setDevicePixelRatio(2.0);
        QPainter painter(&image);
        gui::ui::QtSurface surface(painter, sharpLayout());
        QCOMPARE(surface.pictureRect(), QRectF(0, 0, 200, 100));
        QCOMPARE(surface.pictureSize().width, 200 * 15.0);
        surface.setScale(0, 0, 10, 10);
        surface.line(0, 0, 10, 10, kRed);
        painter.end();
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(399, 199), qRgb(255, 0, 0));
        QVERIFY(!isWhite(image, 200, 100) || !isWhite(image, 199, 99));
    }

    // Text is placed by its top-left corner; widths and heights come back in user units, each
    // measured along its own direction, and printing moves the position to the text's end.
    void textIsMeasuredInUserUnits()
    {
        QImage image = whiteImage(401, 201);
        QPainter painter(&image);
        gui::ui::QtSurface surface(painter, sharpLayout());
        surface.setScale(0, 0, 200, 400);  // 2 dots per unit across, half a dot down
        surface.setFontName("ＭＳ ゴシック");
        surface.setFontSize(9);
        surface.print("");  // sets the painter's font to the surface's
        const QFontMetricsF font(painter.font(), &image);
        QCOMPARE(surface.textWidth("22"), font.horizontalAdvance("22") / 2.0);
        QCOMPARE(surface.textHeight("2"), font.height() * 2.0);
        // 9 points at 96 dpi are 12 dots: the label font is sized for the device, not stretched.
        QCOMPARE(painter.font().pointSizeF(), 9.0);
        QVERIFY(qAbs(font.height() - 12.0) < 4.0);

        surface.setCurrentPosition(50, 100);
        surface.print("日本語");
        QCOMPARE(surface.currentX(), 50 + surface.textWidth("日本語"));
        QCOMPARE(surface.currentY(), 100.0);
        painter.end();
        int inkTop = image.height();
        int inkLeft = image.width();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!isWhite(image, x, y)) {
                    inkTop = qMin(inkTop, y);
                    inkLeft = qMin(inkLeft, x);
                }
            }
        }
        // Device position of (50, 100) is (100.5, 50.5): the glyphs lie below and right of it.
        QVERIFY2(inkTop >= 50 && inkTop < 56, qPrintable(QString::number(inkTop)));
        QVERIFY2(inkLeft >= 100 && inkLeft < 104, qPrintable(QString::number(inkLeft)));
    }

    void fontNamesResolveToInstalledJapaneseFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("gothic") << "ＭＳ ゴシック";
        QTest::newRow("vertical gothic") << "@ＭＳ ゴシック";
        QTest::newRow("proportional mincho") << "ＭＳ Ｐ明朝";
    }

    // Each name draws real Japanese glyphs (not empty boxes of a missing font): the same text in
    // two different characters gives two different pictures.
    void fontNamesResolveToInstalledJapaneseFonts()
    {
        QFETCH(QString, name);
        const auto draw = [&](const char *text) {
            QImage image = whiteImage(40, 40);
            QPainter painter(&image);
            gui::ui::QtSurface surface(painter, sharpLayout());
            surface.setScale(0, 0, 39, 39);
            surface.setFontName(name.toStdString());
            surface.setFontSize(14);
            surface.setCurrentPosition(4, 4);
            surface.print(text);
            painter.end();
            return image;
        };
        const QImage first = draw("軸");
        const QImage second = draw("値");
        QVERIFY(inkedColumns(first, 12) + inkedColumns(first, 16) > 0);
        QVERIFY(first != second);
        QVERIFY(QFontInfo(QFont(name)).family().startsWith("IPA"));
    }

    // The vertical face lays each glyph a quarter turn to the left in its cell: the flat stroke
    // of "一" stands upright, so the Y caption written from the bottom up reads along the axis.
    void verticalFaceTurnsItsGlyphs()
    {
        const auto inkBox = [](const char *face) {
            QImage image = whiteImage(60, 60);
            QPainter painter(&image);
            gui::ui::QtSurface surface(painter, sharpLayout());
            surface.setScale(0, 0, 59, 59);
            surface.setFontName(face);
            surface.setFontSize(24);
            surface.setCurrentPosition(10, 10);
            surface.print("一");
            painter.end();
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!isWhite(image, x, y))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect upright = inkBox("ＭＳ ゴシック");
        const QRect turned = inkBox("@ＭＳ ゴシック");
        QVERIFY(upright.width() > 3 * upright.height());
        QVERIFY(turned.height() > 3 * turned.width());
        // Both stay inside the character's cell below and right of the position.
        QVERIFY(turned.left() >= 10 && turned.top() >= 10);
        QVERIFY(turned.right() < 10 + 34 && turned.bottom() < 10 + 36);
    }

    // A line one unit wide is one screen pixel wide whatever the resolution, so a 1200 dpi
    // page does not get hairlines; a circle stays round under an uneven scale.
    void pensFollowTheDeviceResolution()
    {
        QImage page = whiteImage(400, 50, 1200.0);
        {
            QPainter painter(&page);
            gui::ui::QtSurface surface(painter, sharpLayout());
            surface.setScale(0, 0, 400, 50);
            surface.line(0, 25, 400, 25, core::plot::kBlack);
            QCOMPARE(surface.pictureSize().width, 400 * 1440.0 / 1200.0);
        }
        int inkedRows = 0;
        for (int y = 0; y < page.height(); ++y)
            inkedRows += isWhite(page, 200, y) ? 0 : 1;
        QVERIFY2(inkedRows >= 12 && inkedRows <= 14, qPrintable(QString::number(inkedRows)));

        // A 9 point font is the same size on paper at 1200 dpi as on the screen at 96 dpi.
        const auto labelHeightInInches = [](QImage &device, double dotsPerInch) {
            QPainter painter(&device);
            gui::ui::QtSurface surface(painter, sharpLayout());
            surface.setScale(0, 0, device.width() - 1, device.height() - 1);  // a unit a dot
            surface.setFontSize(9);
            return surface.textHeight("2") / dotsPerInch;
        };
        QImage screen = whiteImage(400, 50);
        const double onScreen = labelHeightInInches(screen, 96.0);
        const double onPage = labelHeightInInches(page, 1200.0);
        QVERIFY2(qAbs(onPage - onScreen) < 0.1 * onScreen,
                 qPrintable(QString("%1 %2").arg(onPage).arg(onScreen)));

        QImage image = whiteImage(201, 101);
        {
            QPainter painter(&image);
            gui::ui::QtSurface surface(painter, sharpLayout());
            surface.setScale(0, 0, 100, 400);  // 2 dots per unit across, 0.25 down
            surface.circle(50, 200, 20, core::plot::kBlack);
        }
        // Radius 20 units along X: 40 dots both ways from the centre (100.5, 50.5).
        QVERIFY(!isWhite(image, 60, 50) || !isWhite(image, 61, 50));
        QVERIFY(!isWhite(image, 100, 10) || !isWhite(image, 100, 11));
        QVERIFY(isWhite(image, 100, 50));
    }

    void sizesAreReportedInTwips()
    {
        QImage image = whiteImage(150, 100);
        QPainter painter(&image);
        gui::ui::QtSurface::Layout layout;
        layout.picture = QRectF(10, 10, 120, 80);
        gui::ui::QtSurface surface(painter, layout);
        QCOMPARE(surface.pictureSize().width, 1800.0);
        QCOMPARE(surface.pictureSize().height, 1200.0);
        QCOMPARE(surface.windowSize().width, 1800.0);
        layout.window = {9000.0, 6000.0};
        double placedWidth = 0.0;
        layout.placePicture = [&](double, double, double width, double) { placedWidth = width; };
        gui::ui::QtSurface inWindow(painter, layout);
        QCOMPARE(inWindow.windowSize().height, 6000.0);
        inWindow.placePicture(1, 2, 3000, 4);
        QCOMPARE(placedWidth, 3000.0);
        QCOMPARE(inWindow.listedFontName(1), std::string("ＭＳ ゴシック"));
    }

    // The whole axes of a graph on a picture the size of the plot window's: the frame lands
    // where the scale puts it, and labels and captions leave ink outside the frame.
    void drawsAxesOnAnImage()
    {
        core::state::AppState state;
        core::state::applyStartValues(state);
        state.plotXMin = 0.0f;
        state.plotXMax = 7.0f;
        state.calcYMin = 0.13f;
        state.calcYMax = 0.87f;
        state.graphTexts[0] = "タイトル";
        state.graphTexts[1] = "X軸";
        state.graphTexts[2] = "縦軸";
        QImage image = whiteImage(781, 486);
        QPointF origin;
        QPointF corner;
        {
            QPainter painter(&image);
            gui::ui::QtSurface::Layout layout = sharpLayout();
            layout.background = QColor(217, 255, 251);
            gui::ui::QtSurface surface(painter, layout);
            core::plot::drawAxes(state, surface);
            origin = surface.toDevice(0, 0);
            corner = surface.toDevice(600, -600);
        }
        // The top and right sides of the frame are drawn again last and are blue along nearly
        // all their length; the axes are crossed by the grey ticks drawn after them.
        const QRgb blue = qRgb(0, 0, 255);
        const auto blueShare = [&](QPoint from, QPoint to) {
            const int steps = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
            int count = 0;
            for (int i = 0; i <= steps; ++i) {
                const QPoint at = from + (to - from) * i / steps;
                count += image.pixel(at) == blue ? 1 : 0;
            }
            return static_cast<double>(count) / (steps + 1);
        };
        // A device position lies in the dot whose square holds it.
        const auto dot = [](QPointF at) {
            return QPoint(static_cast<int>(at.x()), static_cast<int>(at.y()));
        };
        const QPoint bottomLeft = dot(origin);
        const QPoint topRight = dot(corner);
        const QPoint topLeft(bottomLeft.x(), topRight.y());
        const QPoint bottomRight(topRight.x(), bottomLeft.y());
        QVERIFY(blueShare(topLeft, topRight) > 0.95);
        QVERIFY(blueShare(topRight, bottomRight) > 0.95);
        QVERIFY(blueShare(bottomLeft, topLeft) > 0.3);
        QVERIFY(blueShare(bottomRight, bottomLeft) > 0.3);
        const QRgb background = qRgb(217, 255, 251);
        QCOMPARE(image.pixel(2, 2), background);
        // Title above the frame, Y labels and caption left of it, X labels below it.
        const auto inkIn = [&](QRect area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) != background)
                        return true;
            return false;
        };
        const int left = bottomLeft.x();
        const int bottom = bottomLeft.y();
        const int top = topRight.y();
        QVERIFY(inkIn(QRect(left, 0, 300, top - 2)));
        QVERIFY(inkIn(QRect(0, top, left - 2, bottom - top)));
        QVERIFY(inkIn(QRect(left - 10, bottom + 2, 600, image.height() - bottom - 3)));
    }
};

ZALEN_GUI_TEST_MAIN(QtSurfaceTest)
#include "qt_surface_test.moc"
