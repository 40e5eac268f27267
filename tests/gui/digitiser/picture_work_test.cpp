// Working closely on the digitiser's picture with the real windows: zoom about the pointer,
// positions kept in the picture's own twips at any zoom, the arrow keys and Enter, the magnifier,
// captured points selected, deleted and dragged, and undo and redo of every step.

#include "gui/digitiser/captured_points.h"
#include "gui/digitiser/control_window.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/digitiser/extraction_panel.h"
#include "gui/digitiser/picture_surface.h"
#include "gui/digitiser/zoom_steps.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>

namespace {

using gui::digitiser::ControlWindow;
using gui::digitiser::DigitiserFrame;
using gui::digitiser::PictureSurface;

void replaceText(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The digitiser opened from the main window on a white 400 × 400 picture. Its calibration:
// X 0 at pixel 100 and 10 at pixel 300 (0.05 a pixel); Y 0 at pixel 300 and 100 at pixel 100
// (0.5 a pixel).
struct Digitiser
{
    GuiFixture &fixture;
    QTemporaryDir folder;
    ControlWindow *control = nullptr;
    DigitiserFrame *frame = nullptr;
    PictureSurface *surface = nullptr;

    explicit Digitiser(GuiFixture &f) : fixture(f)
    {
        QWidget *main = fixture.startProgram();
        QTest::mouseClick(find<QPushButton>(main, "Command12"), Qt::LeftButton);
        control = qobject_cast<ControlWindow *>(fixture.form(gui::Form::DigitiserControl));
        frame = fixture.windows().loaded<DigitiserFrame>();
        QImage white(400, 400, QImage::Format_RGB32);
        white.fill(Qt::white);
        const QString path = folder.filePath("white.png");
        white.save(path);
        control->openPictureFile(path.toStdString());
        surface = find<PictureSurface>(frame, "Picture1");
        if (!QTest::qWaitForWindowExposed(frame))
            qWarning("frame not exposed");
    }

    template <class Control> Control *get(const char *name) { return find<Control>(control, name); }

    void place(const char *box, double x, double y)
    {
        auto *check = get<QCheckBox>(box);
        if (!check->isChecked())
            QTest::mouseClick(check, Qt::LeftButton);
        emit frame->picturePressed(x, y);
    }

    void calibrateAndCapture()
    {
        place("Check1", 1500, 4500);
        replaceText(get<QLineEdit>("Text3"), "0");
        place("Check2", 4500, 4500);
        replaceText(get<QLineEdit>("Text4"), "10");
        place("Check4", 1500, 1500);
        replaceText(get<QLineEdit>("Text5"), "0");
        replaceText(get<QLineEdit>("Text6"), "100");
        pointerOver({200, 200});
        fixture.windows().clock().advance(120);
        QTest::mouseClick(get<QPushButton>("Command5"), Qt::LeftButton);
        QCOMPARE(fixture.state.digitiser.capturing, 1);
    }

    // The pointer moved onto the surface at `at`. It comes from one pixel aside: the system
    // reports no move to a place where the pointer already is, which a window of an earlier test
    // may have left it at.
    void pointerOver(QPoint at)
    {
        QTest::mouseMove(surface, at - QPoint(1, 1));
        QTest::mouseMove(surface, at);
    }

    // A left click on the surface at picture pixel `at`, at the zoom shown.
    void clickPicture(QPointF at)
    {
        const QPoint shown = surface->toSurface(at).toPoint();
        QTest::mouseMove(surface, shown);
        QTest::mouseClick(surface, Qt::LeftButton, {}, shown);
    }

    QString list() { return get<QPlainTextEdit>("Text14")->toPlainText(); }
    QAction *menuItem(const char *name)
    {
        auto *item = frame->findChild<QAction *>(name);
        return item ? item : control->findChild<QAction *>(name);
    }

    // The list's lines as numbers.
    std::vector<QPointF> values()
    {
        std::vector<QPointF> read;
        for (const QString &line : list().split('\n', Qt::SkipEmptyParts))
            read.emplace_back(line.section(',', 0, 0).toDouble(), line.section(',', 1).toDouble());
        return read;
    }
};

}  // namespace

class PictureWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void zoomStepsRunFromTheWholePictureToSixteen()
    {
        using namespace gui::digitiser;
        QCOMPARE(zoomIn(1.0), std::sqrt(2.0));
        QCOMPARE(zoomIn(zoomIn(1.0)), 2.0);
        QCOMPARE(zoomIn(11.4), 16.0);  // 11.31 is a step; 11.4 lies past it
        QCOMPARE(zoomIn(16.0), 16.0);
        QCOMPARE(zoomOut(2.0, 0.25), std::sqrt(2.0));
        QCOMPARE(zoomOut(0.3, 0.27), 0.27);  // never below the whole picture
        QCOMPARE(zoomOut(0.6, 0.25), 0.5);   // from a fitted view to the next step down
        QCOMPARE(fitZoom({2000, 1000}, {500, 400}), 0.25);
        QCOMPARE(smallestZoom({100, 100}, {500, 400}), 1.0);
    }

    void capturedPointsFollowTheListThroughEdits()
    {
        gui::digitiser::CapturedPoints points;
        points.follow({"1,1", "2,2", "3,3"});
        for (int line = 0; line < 3; ++line) {
            points.follow(points.lines());
            points.setPosition(line, {double(line), 0});
        }
        // A line typed between, one deleted, one changed: the untouched lines keep their places.
        points.follow({"1,1", "9,9", "3,3", "2,5"});
        QCOMPARE(points.position(0), std::optional<QPointF>(QPointF(0, 0)));
        QCOMPARE(points.position(1), std::nullopt);
        QCOMPARE(points.position(2), std::optional<QPointF>(QPointF(2, 0)));
        QCOMPARE(points.position(3), std::nullopt);
        QCOMPARE(points.marks().size(), std::size_t(2));
        QCOMPARE(points.lineOfMark(1), 2);
        QCOMPARE(points.markOfLine(2), 1);
        QCOMPARE(points.markOfLine(1), -1);
    }

    void ctrlWheelZoomsAboutThePointerAndThePlainWheelScrolls()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        DigitiserFrame *frame = digitiser.frame;
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        auto *scroll = find<QScrollArea>(frame, "PictureScroll");
        const QPoint pointer(120, 90);
        // A wheel event as the system delivers it: a widget that does not take it hands it to
        // the one it stands in.
        const auto turn = [&](int notches, Qt::KeyboardModifiers modifiers) {
            for (QWidget *widget = digitiser.surface; widget; widget = widget->parentWidget()) {
                const QPointF at = digitiser.surface->mapTo(widget, QPointF(pointer));
                QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                                  modifiers, Qt::NoScrollPhase, false);
                QApplication::sendEvent(widget, &wheel);
                if (wheel.isAccepted() || widget->isWindow())
                    break;
            }
        };
        turn(6, Qt::ControlModifier);
        QCOMPARE(frame->zoom(), 8.0);
        // The picture pixel (120, 90) is still under the pointer.
        const QPoint inViewport =
            digitiser.surface->mapTo(scroll->viewport(), digitiser.surface->toSurface({120, 90}))
                .toPoint();
        QCOMPARE(inViewport, pointer);
        QCOMPARE(digitiser.surface->size(), QSize(3200, 3200));
        turn(5, Qt::ControlModifier);
        QCOMPARE(frame->zoom(), 16.0);

        const int top = scroll->verticalScrollBar()->value();
        turn(-1, Qt::NoModifier);
        QCOMPARE(frame->zoom(), 16.0);
        QVERIFY(scroll->verticalScrollBar()->value() > top);

        digitiser.menuItem("mnuActual")->trigger();
        QCOMPARE(frame->zoom(), 1.0);
        QCOMPARE(digitiser.surface->size(), QSize(400, 400));
        digitiser.menuItem("mnuZoomIn")->trigger();
        QCOMPARE(frame->zoom(), std::sqrt(2.0));
        digitiser.menuItem("mnuWhole")->trigger();
        const QSize viewport = scroll->viewport()->size();
        QCOMPARE(frame->zoom(), std::min(viewport.width(), viewport.height()) / 400.0);
    }

    void pointsPlacedZoomedAndByKeysKeepTheirFraction()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        digitiser.calibrateAndCapture();
        // 8:1 about picture pixel (200, 200), which 1:1 shows at the same place of the view.
        digitiser.frame->zoomAbout(8.0, {200, 200});

        // One screen pixel is an eighth of a picture pixel: surface pixel 1606 is the middle of
        // its eighth of picture pixel 200, at 200.3125.
        const QPoint shown(1606, 1609);
        QTest::mouseMove(digitiser.surface, shown);
        QTest::mouseClick(digitiser.surface, Qt::LeftButton, {}, shown);
        QCOMPARE(fixture.state.digitiser.pointX, 200.3125f * 15);
        QCOMPARE(fixture.state.digitiser.pointY, 200.6875f * 15);

        // Right arrow: half a screen pixel; Shift+Down: five. Enter captures there.
        QTest::keyClick(digitiser.frame, Qt::Key_Right);
        QTest::keyClick(digitiser.frame, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(fixture.state.digitiser.pointerX, 200.375 * 15);
        QCOMPARE(fixture.state.digitiser.pointerY, 201.3125 * 15);
        QTest::keyClick(digitiser.frame, Qt::Key_Return);

        const std::vector<QPointF> values = digitiser.values();
        QCOMPARE(values.size(), std::size_t(2));
        const QPointF expected[] = {{5.015625, 49.65625}, {5.01875, 49.34375}};
        for (std::size_t at = 0; at < 2; ++at) {
            QVERIFY2(std::abs(values[at].x() - expected[at].x()) < 1e-5,
                     qPrintable(digitiser.list()));
            QVERIFY2(std::abs(values[at].y() - expected[at].y()) < 1e-4,
                     qPrintable(digitiser.list()));
        }

        // The zoom moved nothing that was placed.
        digitiser.frame->showActual();
        QCOMPARE(fixture.state.digitiser.screenXmax, 4500.0f);
        QCOMPARE(digitiser.surface->overlay().captured.at(1), QPointF(200.375, 201.3125));
    }

    void theMagnifierShowsWhileAPointIsPlacedAndCanBeSwitchedOff()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        digitiser.pointerOver({50, 50});
        fixture.windows().clock().advance(60);
        QVERIFY(!digitiser.frame->loupeShown());
        QTest::mouseClick(digitiser.get<QCheckBox>("Check1"), Qt::LeftButton);
        QTest::mouseMove(digitiser.surface, {60, 60});
        fixture.windows().clock().advance(60);
        QVERIFY(digitiser.frame->loupeShown());
        digitiser.menuItem("mnuLoupe")->trigger();
        QVERIFY(!digitiser.frame->loupeShown());
    }

    void aCapturedPointIsSelectedDeletedAndDragged()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        digitiser.calibrateAndCapture();
        digitiser.clickPicture({120, 280});
        digitiser.clickPicture({200, 200});
        digitiser.clickPicture({280, 120});
        QCOMPARE(digitiser.list(), QString("1,10\n5,50\n9,90\n"));
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(3));

        // A press on the middle mark selects it (its line too) and captures nothing.
        digitiser.clickPicture({201, 199});
        QCOMPARE(digitiser.surface->overlay().selected, 1);
        QCOMPARE(digitiser.get<QPlainTextEdit>("Text14")->textCursor().selectedText(),
                 QString("5,50"));
        QTest::keyClick(digitiser.frame, Qt::Key_Delete);
        QCOMPARE(digitiser.list(), QString("1,10\n9,90\n"));
        QCOMPARE(fixture.state.digitiser.capturedCount, 2);
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(2));

        // The last point dragged to a new place: its line follows, the other stays.
        const QPoint from(280, 120);
        const QPoint to(260, 140);
        QTest::mousePress(digitiser.surface, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, digitiser.surface->mapToGlobal(at),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(digitiser.surface, &move);
        }
        QTest::mouseRelease(digitiser.surface, Qt::LeftButton, {}, to);
        QCOMPARE(digitiser.list(), QString("1,10\n8,80\n"));
        QCOMPARE(digitiser.surface->overlay().captured.at(1), QPointF(260, 140));
    }

    void proposedPointsAreDroppedOneByOneAndTakenAsOneStep()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        digitiser.calibrateAndCapture();
        // A drawing's line through three vertices, as a metafile carries it.
        digitiser.frame->setDrawingGeometry({{{{120, 280}, {200, 200}, {280, 120}}}, {}});
        gui::digitiser::ExtractionPanel *panel = digitiser.frame->extractionPanel();
        digitiser.menuItem("mnuExtraction")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(digitiser.frame));
        QVERIFY(panel->isVisible());

        QTest::mouseClick(find<QPushButton>(panel, "TakeVertices"), Qt::LeftButton);
        digitiser.clickPicture({160, 240});  // on the line, between two vertices
        QCOMPARE(digitiser.surface->overlay().proposed.size(), std::size_t(3));
        QCOMPARE(find<QLabel>(panel, "ExtractCount")->text(), QString("候補 3点"));
        QCOMPARE(digitiser.list(), QString());

        digitiser.clickPicture({200, 200});  // a press on a proposed point drops it
        QCOMPARE(digitiser.surface->overlay().proposed.size(), std::size_t(2));
        QTest::mouseClick(find<QPushButton>(panel, "ExtractAccept"), Qt::LeftButton);
        QCOMPARE(digitiser.list(), QString("1,10\n9,90\n"));
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(2));
        QCOMPARE(digitiser.surface->overlay().proposed.size(), std::size_t(0));
        digitiser.control->undoStack()->undo();
        QCOMPARE(digitiser.list(), QString());

        // Snapped to the drawing, a click near a vertex takes the vertex itself.
        auto *snap = find<QCheckBox>(panel, "SnapToDrawing");
        QTest::mouseClick(snap, Qt::LeftButton, {}, {8, snap->height() / 2});  // on its box
        QVERIFY(snap->isChecked());
        digitiser.clickPicture({203, 197});
        QCOMPARE(digitiser.list(), QString("5,50\n"));
    }

    void theTiltCorrectionReadsAPictureTurnedByTwoDegrees()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        // The axes turned by 2° about the origin (100, 300): X runs along u, Y along w.
        const double turn = 2.0 * M_PI / 180.0;
        const QPointF origin(100, 300);
        const QPointF u(std::cos(turn), -std::sin(turn));
        const QPointF w(-std::sin(turn), -std::cos(turn));
        const auto twips = [](QPointF at) { return at * 15.0; };
        const auto place = [&](const char *box, QPointF at) {
            digitiser.place(box, twips(at).x(), twips(at).y());
        };
        place("Check1", origin);
        replaceText(digitiser.get<QLineEdit>("Text3"), "0");
        place("Check2", origin + 200 * u);
        replaceText(digitiser.get<QLineEdit>("Text4"), "10");
        place("Check4", origin + 200 * w);
        replaceText(digitiser.get<QLineEdit>("Text5"), "0");
        replaceText(digitiser.get<QLineEdit>("Text6"), "100");
        digitiser.pointerOver({200, 200});
        fixture.windows().clock().advance(120);
        QTest::mouseClick(digitiser.get<QPushButton>("Command5"), Qt::LeftButton);

        // X 5, Y 50 on the turned graph: read square to the picture, X is off by 0.17; read with
        // the axes' own directions, it is right.
        const QPointF point = twips(origin + 100 * u + 100 * w);
        emit digitiser.frame->picturePressed(point.x(), point.y());
        QVERIFY(std::abs(digitiser.values().at(0).x() - 5.0) > 0.1);
        digitiser.menuItem("mnuTilt")->trigger();
        emit digitiser.frame->picturePressed(point.x(), point.y());
        const QPointF read = digitiser.values().at(1);
        QVERIFY2(std::abs(read.x() - 5.0) < 1e-4 && std::abs(read.y() - 50.0) < 1e-3,
                 qPrintable(digitiser.list()));
    }

    void undoAndRedoKeepListMarksAndStateInStep()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        QUndoStack *undo = digitiser.control->undoStack();
        const auto &d = fixture.state.digitiser;

        digitiser.place("Check1", 1500, 4500);
        QCOMPARE(d.xMinPlaced, 1);
        undo->undo();  // the point placed
        QCOMPARE(d.xMinPlaced, 0);
        QCOMPARE(d.screenXmin, 0.0f);
        QVERIFY(digitiser.get<QCheckBox>("Check1")->isChecked());  // ticked, not yet placed
        QVERIFY(!digitiser.get<QCheckBox>("Check3")->isChecked());
        undo->redo();
        QCOMPARE(d.screenXmin, 1500.0f);
        QVERIFY(digitiser.get<QCheckBox>("Check3")->isChecked());
        QCOMPARE(digitiser.surface->shownImage().pixelColor(100, 300), QColor(128, 0, 0));

        digitiser.calibrateAndCapture();
        digitiser.clickPicture({120, 280});
        digitiser.clickPicture({200, 200});
        digitiser.menuItem("mnuUndo")->trigger();
        QCOMPARE(digitiser.list(), QString("1,10\n"));
        QCOMPARE(d.capturedCount, 1);
        QCOMPARE(digitiser.get<QLineEdit>("Text13")->text(), QString("1"));
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(1));
        digitiser.menuItem("mnuRedo")->trigger();
        QCOMPARE(digitiser.list(), QString("1,10\n5,50\n"));
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(2));

        // "ﾃﾞｰﾀﾘｾｯﾄ" undone brings the points and their marks back; a new step drops the redo.
        QTest::mouseClick(digitiser.get<QPushButton>("Command9"), Qt::LeftButton);
        QCOMPARE(digitiser.list(), QString());
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(0));
        undo->undo();
        QCOMPARE(digitiser.list(), QString("1,10\n5,50\n"));
        QCOMPARE(digitiser.surface->overlay().captured.size(), std::size_t(2));
        QCOMPARE(d.capturing, 1);
        digitiser.clickPicture({280, 120});
        QCOMPARE(digitiser.list(), QString("1,10\n5,50\n9,90\n"));
        QVERIFY(!undo->canRedo());
    }
};

ZALEN_GUI_TEST_MAIN(PictureWorkTest)
#include "picture_work_test.moc"
