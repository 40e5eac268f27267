// The digitiser's frame: its picture surface, the marks drawn on it, the clean backup, the
// crosshair and the cursor tag, and what it reports of the pointer.

#include "gui/digitiser/digitiser_frame.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A white picture with one black pixel at (10, 20), as a PNG file in `folder`.
std::string writePicture(const QTemporaryDir &folder, QSize size = {200, 150})
{
    // The black pixel is the picture's own content. The tests check that it survives restoring the
    // backup and reopening the frame, while drawn marks do not.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(10, 20, Qt::black);
    // Every picture is written as graph.png in the given folder, so each test uses its own
    // temporary folder.
    const QString path = folder.filePath("graph.png");
    image.save(path);
    return path.toStdString();
}

QImage shown(QWidget *frame)
{
    // Grabs only the picture surface, so pixel coordinates are the picture's own, whatever the
    // frame's scroll area and borders.
    return find<QWidget>(frame, "Picture1")->grab().toImage();
}

gui::digitiser::DigitiserFrame *showFrame(GuiFixture &fixture)
{
    auto *frame = qobject_cast<gui::digitiser::DigitiserFrame *>(
        fixture.windows().show(gui::Form::DigitiserFrame));
    // An unexposed frame gives only a warning, and the test goes on.
    if (!QTest::qWaitForWindowExposed(frame))
        qWarning("frame not exposed");
    return frame;
}

}  // namespace

class DigitiserFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void marksAreErasedByTheBackupWhileThePictureStays()
    {
        GuiFixture fixture;
        auto *frame = showFrame(fixture);
        QTemporaryDir folder;
        std::string error;
        QVERIFY(frame->loadPictureFile(writePicture(folder), error));
        QVERIFY(frame->hasPicture());
        auto *surface = find<QWidget>(frame, "Picture1");
        // The surface takes the loaded picture's size.
        QCOMPARE(surface->size(), QSize(200, 150));

        fixture.state.digitiser.markerUnit = 240;
        fixture.state.digitiser.markerArm = 72;
        frame->drawMarker(1500, 1500, QColor(128, 0, 0));  // at pixel (100, 100)
        // The line runs at y 600 twips (pixel 40) from x 0 to 3000 twips (pixels 0 to 200), so
        // pixel (150, 40) lies on it.
        frame->drawLine(0, 600, 3000, 600, QColor(128, 0, 0));
        QCOMPARE(shown(frame).pixelColor(100, 100), QColor(128, 0, 0));
        QCOMPARE(shown(frame).pixelColor(150, 40), QColor(128, 0, 0));
        // The unmarked pixel of the picture itself keeps its black.
        QCOMPARE(shown(frame).pixelColor(10, 20), QColor(Qt::black));

        // Restoring puts back the picture as loaded: both marks are cleared and the black pixel
        // stays.
        frame->restoreBackup();
        QCOMPARE(shown(frame).pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(shown(frame).pixelColor(150, 40), QColor(Qt::white));
        QCOMPARE(shown(frame).pixelColor(10, 20), QColor(Qt::black));
    }

    void crosshairAndTagStandByThePointer()
    {
        GuiFixture fixture;
        auto *frame = showFrame(fixture);
        QTemporaryDir folder;
        std::string error;
        // A larger 600 × 500 picture, so the pointer at pixel (200, 100) lies well inside it.
        QVERIFY(frame->loadPictureFile(writePicture(folder, {600, 500}), error));
        frame->setTagText("Xmax");
        QTest::mouseMove(find<QWidget>(frame, "Picture1"), {20, 20});  // brings the crosshair up
        fixture.state.digitiser.cursorX = 3000;                        // pixel 200
        fixture.state.digitiser.cursorY = 1500;                        // pixel 100
        // moveCrosshair takes its position from the shared state, not from the mouse move above.
        frame->moveCrosshair();

        // The lines reach the frame's width to each side of the pointer.
        const int reach = frame->frameGeometry().width();
        auto *line1 = find<QWidget>(frame, "Line1");
        auto *line2 = find<QWidget>(frame, "Line2");
        // Line1 is 1 pixel wide at x 200 and starts at y 100 − reach with height 2·reach + 1, so
        // it spans reach pixels above and below the pointer. Line2 does the same horizontally at y
        // 100.
        QCOMPARE(line1->geometry(), QRect(200, 100 - reach, 1, 2 * reach + 1));
        QCOMPARE(line2->geometry(), QRect(200 - reach, 100, 2 * reach + 1, 1));
        // Drawn in their own colours, whatever the workspace around them.
        const QImage drawn = frame->grab().toImage();
        const QPoint surfaceAt = find<QWidget>(frame, "Picture1")->mapTo(frame, QPoint());
        // (200, 50) lies on the vertical line above the pointer and (150, 100) on the horizontal
        // line to its left. Both are sampled in the frame's own grab, offset by where the surface
        // sits.
        QCOMPARE(drawn.pixelColor(surfaceAt + QPoint(200, 50)), QColor(0xC0, 0xC0, 0xFF));
        QCOMPARE(drawn.pixelColor(surfaceAt + QPoint(150, 100)), QColor(0xC0, 0xC0, 0xFF));
        // The tag stands up and to the right, by its own height.
        auto *tag = find<QLabel>(frame, "Label1");
        QVERIFY(tag->isVisible());
        QCOMPARE(tag->text(), QString("Xmax"));
        // h is the tag's height in twips, at 15 per pixel. The tag's x is the pointer plus 1.05·h
        // and its y the pointer minus 1.2·h, both turned back into pixels and rounded. For a tag
        // 20 pixels high, h = 300 and the tag stands at ((3000 + 315) / 15, (1500 − 360) / 15) =
        // (221, 76).
        const double h = tag->height() * 15.0;
        QCOMPARE(tag->pos(), QPoint(qRound((3000 + 1.05 * h) / 15), qRound((1500 - 1.2 * h) / 15)));
        QCOMPARE(tag->palette().color(tag->foregroundRole()), QColor(0, 0, 0xC0));

        // The crosshair and the tag are hidden by separate calls.
        frame->hideCrosshair();
        QVERIFY(!line1->isVisible() && !line2->isVisible());
        frame->setTagVisible(false);
        QVERIFY(!tag->isVisible());
    }

    void reportsThePointerInTwips()
    {
        GuiFixture fixture;
        auto *frame = showFrame(fixture);
        QTemporaryDir folder;
        std::string error;
        QVERIFY(frame->loadPictureFile(writePicture(folder), error));
        auto *surface = find<QWidget>(frame, "Picture1");
        QSignalSpy moved(frame, &gui::digitiser::DigitiserFrame::pointerMoved);
        QSignalSpy left(frame, &gui::digitiser::DigitiserFrame::pointerLeftPicture);
        QSignalSpy pressed(frame, &gui::digitiser::DigitiserFrame::picturePressed);
        QSignalSpy doubled(frame, &gui::digitiser::DigitiserFrame::pictureDoubleClicked);

        QTest::mouseMove(surface, {40, 30});
        // Two moves one pixel apart; only the first reports the crosshair coming up.
        QTest::mouseMove(surface, {41, 31});
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.at(0).at(0).toBool(), true);  // the first move brings the crosshair up
        QCOMPARE(moved.at(1).at(0).toBool(), false);
        // The state holds the last move in twips: 41 × 15 = 615 and 31 × 15 = 465.
        QCOMPARE(fixture.state.digitiser.cursorX, 615);
        QCOMPARE(fixture.state.digitiser.cursorY, 465);
        QVERIFY(frame->crosshairShown());
        QVERIFY(find<QWidget>(frame, "Line1")->isVisible());

        QTest::mouseClick(surface, Qt::LeftButton, {}, {100, 50});
        QCOMPARE(pressed.count(), 1);
        // The click at pixel (100, 50) is reported as (1500, 750) twips.
        QCOMPARE(pressed.at(0).at(0).toDouble(), 1500.0);
        QCOMPARE(pressed.at(0).at(1).toDouble(), 750.0);
        // A double click as the system delivers it: press, release, press, double click,
        // release. It is one press and the double click, not two presses.
        const auto send = [surface](QEvent::Type type, quint64 time) {
            QMouseEvent event(
                type, QPointF(120, 60), surface->mapToGlobal(QPointF(120, 60)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
            event.setTimestamp(time);
            QApplication::sendEvent(surface, &event);
        };
        const quint64 later = 1'000'000;
        send(QEvent::MouseButtonPress, later);
        send(QEvent::MouseButtonRelease, later + 60);
        send(QEvent::MouseButtonPress, later + 150);
        send(QEvent::MouseButtonDblClick, later + 150);
        send(QEvent::MouseButtonRelease, later + 210);
        // After the sequence, the press count has risen from 1 to 2 and one double click is
        // reported.
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(doubled.count(), 1);
        // A third press, after the double click, is a press again.
        send(QEvent::MouseButtonPress, later + 260);
        QCOMPARE(pressed.count(), 3);

        // Off the picture, onto the frame's empty ground.
        QEvent leave(QEvent::Leave);
        // A Leave event sent to the surface is taken as the pointer leaving the picture: one
        // pointerLeftPicture signal, and the crosshair is hidden.
        QApplication::sendEvent(surface, &leave);
        QCOMPARE(left.count(), 1);
        QVERIFY(!frame->crosshairShown());
        QVERIFY(!find<QWidget>(frame, "Line1")->isVisible());
    }

    void captionAndPicturesFromFilesAndClipboard()
    {
        GuiFixture fixture;
        auto *frame = showFrame(fixture);
        // With no image file name, the caption is its fixed part and a trailing space; showCaption
        // adds the name in angle brackets.
        QCOMPARE(frame->windowTitle(), QString("Morvalent "));
        fixture.state.digitiser.imageFileName = "plot.bmp";
        frame->showCaption();
        QCOMPARE(frame->windowTitle(), QString("Morvalent <plot.bmp>"));

        QTemporaryDir folder;
        std::string error;
        QVERIFY(frame->loadPictureFile(writePicture(folder), error));
        // A file that is no picture leaves the picture as it was and says why.
        const QString notes = folder.filePath("notes.jpg");
        QFile file(notes);
        // The file holds text, "1,2" and CR LF, under a .jpg name.
        file.open(QIODevice::WriteOnly);
        file.write("1,2\r\n");
        file.close();
        // The load returns false and fills error, and the previous 200 × 150 picture remains.
        QVERIFY(!frame->loadPictureFile(notes.toStdString(), error));
        QCOMPARE(QString::fromStdString(error), QString("画像ファイルではありません。"));
        QVERIFY(frame->hasPicture());
        QCOMPARE(find<QWidget>(frame, "Picture1")->size(), QSize(200, 150));

        QImage copied(30, 20, QImage::Format_RGB32);
        copied.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(copied);
        // Pasting a clipboard image replaces the picture and resizes the surface to the image's 30
        // × 20.
        frame->pastePicture();
        QCOMPARE(find<QWidget>(frame, "Picture1")->size(), QSize(30, 20));
        QCOMPARE(shown(frame).pixelColor(5, 5), QColor(Qt::red));

        // Without a picture on the clipboard the surface is left empty, silently.
        QGuiApplication::clipboard()->setText("1,2");
        // With only text on the clipboard, the paste clears the picture and the surface shows the
        // frame's empty ground colour. The backup is cleared too, so restoring it brings back no
        // picture.
        frame->pastePicture();
        QVERIFY(!frame->hasPicture());
        QCOMPARE(shown(frame).pixelColor(5, 5), QColor(0xD9, 0xFF, 0xFB));
        frame->restoreBackup();
        QVERIFY(!frame->hasPicture());
    }

    void theBackupOutlivesTheFrame()
    {
        GuiFixture fixture;
        auto *frame = showFrame(fixture);
        QTemporaryDir folder;
        std::string error;
        QVERIFY(frame->loadPictureFile(writePicture(folder), error));
        // Closing the frame form and running events lets the old frame go. The frame shown next
        // comes afresh from the fixture, yet its picture, black pixel included, comes back from
        // the backup.
        fixture.windows().close(gui::Form::DigitiserFrame);
        QApplication::processEvents();

        frame = showFrame(fixture);
        QVERIFY(frame->hasPicture());
        QCOMPARE(shown(frame).pixelColor(10, 20), QColor(Qt::black));
    }

    void theControlWindowFollowsTheFrame()
    {
        GuiFixture fixture;
        auto *frame = showFrame(fixture);
        QWidget *control = fixture.windows().show(gui::Form::DigitiserControl);
        frame->move(100, 80);
        frame->resize(400, 500);
        // Running events after the move and resize lets the frame's geometry handling update the
        // shared state and place the control window.
        QApplication::processEvents();
        const QRect outer = frame->frameGeometry();
        // frameRight and frameTop are the outer frame's right and top edges in twips, 15 per
        // pixel. For example, an outer rectangle starting at x 100 and 410 wide gives frameRight =
        // 510 × 15 = 7650.
        QCOMPARE(fixture.state.digitiser.frameRight, (outer.x() + outer.width()) * 15);
        QCOMPARE(fixture.state.digitiser.frameTop, outer.y() * 15);
        // The control window's top-left sits at the frame's outer right edge, on its top.
        QCOMPARE(control->pos(), QPoint(outer.x() + outer.width(), outer.y()));
        // Without a picture the empty ground fills the frame.
        QCOMPARE(find<QWidget>(frame, "Picture1")->size(),
                 find<QScrollArea>(frame, "PictureScroll")->viewport()->size());
    }
};

ZALEN_GUI_TEST_MAIN(DigitiserFrameTest)
#include "digitiser_frame_test.moc"
