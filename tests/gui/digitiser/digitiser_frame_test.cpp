// The digitiser's frame: its picture surface, the marks drawn on it, the clean backup, the
// crosshair and the cursor tag, and what it reports of the pointer.

#include "digitiser/digitiser_frame.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A white picture with one black pixel at (10, 20), as a PNG file in `folder`.
std::string writePicture(const QTemporaryDir &folder, QSize size = {200, 150})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(10, 20, Qt::black);
    const QString path = folder.filePath("graph.png");
    image.save(path);
    return path.toStdString();
}

QImage shown(QWidget *frame)
{
    return find<QWidget>(frame, "Picture1")->grab().toImage();
}

}  // namespace

class DigitiserFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void marksAreErasedByTheBackupWhileThePictureStays()
    {
        GuiFixture fixture;
        auto *frame = fixture.windows().form<digitiser::DigitiserFrame>();
        frame->show();
        QTemporaryDir folder;
        std::string error;
        QVERIFY(frame->loadPictureFile(writePicture(folder), error));
        QVERIFY(frame->hasPicture());
        auto *surface = find<QWidget>(frame, "Picture1");
        QCOMPARE(surface->size(), QSize(200, 150));

        fixture.state.digitiser.markerUnit = 240;
        fixture.state.digitiser.markerArm = 72;
        frame->drawMarker(1500, 1500, QColor(128, 0, 0));  // at pixel (100, 100)
        frame->drawLine(0, 600, 3000, 600, QColor(128, 0, 0));
        QCOMPARE(shown(frame).pixelColor(100, 100), QColor(128, 0, 0));
        QCOMPARE(shown(frame).pixelColor(150, 40), QColor(128, 0, 0));
        QCOMPARE(shown(frame).pixelColor(10, 20), QColor(Qt::black));

        frame->restoreBackup();
        QCOMPARE(shown(frame).pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(shown(frame).pixelColor(150, 40), QColor(Qt::white));
        QCOMPARE(shown(frame).pixelColor(10, 20), QColor(Qt::black));
    }
};

ZALEN_GUI_TEST_MAIN(DigitiserFrameTest)
#include "digitiser_frame_test.moc"
