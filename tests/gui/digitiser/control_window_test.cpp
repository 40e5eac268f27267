// The digitiser's control window with its real widgets: reference points placed through the
// frame's signals, confirmation by the read-out timer on the manual clock, capture, the list's
// refusals, hand-over into the entry window and saving through the digitiser save window.

#include "gui/digitiser/control_window.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/shell/main_window.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Replaces a line edit's whole text the way a user would: focus it, select all, delete, then type
// each character, so the edit's own key and text-change handling runs. An empty text leaves the
// box empty after the delete.
void replaceText(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The digitiser opened from the main window, with its frame.
struct Digitiser
{
    // Held by reference. Each test declares its fixture before this helper, so the reference stays
    // valid for the whole test; the tests read and set the program's state through it directly.
    GuiFixture &fixture;
    QWidget *control = nullptr;
    gui::digitiser::DigitiserFrame *frame = nullptr;

    // Starts the program and presses the main window's "Command12", which opens the control window
    // and the frame together. The control window is taken from the fixture's form list and the
    // frame from the windows already loaded. Either may be null if opening failed, which the first
    // test checks.
    explicit Digitiser(GuiFixture &f) : fixture(f)
    {
        QWidget *main = fixture.startProgram();
        QTest::mouseClick(find<QPushButton>(main, "Command12"), Qt::LeftButton);
        control = fixture.form(gui::Form::DigitiserControl);
        frame = fixture.windows().loaded<gui::digitiser::DigitiserFrame>();
    }

    // Looks a named child up under the control window only. Names shared with other windows, such
    // as "Command12" or "Text1", therefore resolve to the control window's own widget.
    template <class Control> Control *get(const char *name) { return find<Control>(control, name); }

    // Ticks the reference box and clicks its point on the picture.
    void place(const char *box, double x, double y)
    {
        auto *check = get<QCheckBox>(box);
        // Ticks the box only when it is unticked, since a click on a ticked box would untick it.
        if (!check->isChecked())
            QTest::mouseClick(check, Qt::LeftButton);
        // Emits the frame's press signal directly, with coordinates in the frame's twips (15 per
        // pixel, as the frame test shows for real clicks), so no picture or real mouse is needed.
        emit frame->picturePressed(x, y);
    }

    // The pointer over the picture at (x, y) long enough for the read-out to show it.
    void pointAt(int x, int y)
    {
        // The read-out takes the pointer from the shared state, so the position is written there
        // before the move is signalled. The casts fit the 16-bit fields, and every value used in
        // these tests lies well inside their range.
        fixture.state.digitiser.cursorX = static_cast<std::int16_t>(x);
        fixture.state.digitiser.cursorY = static_cast<std::int16_t>(y);
        // true marks this as a first move over the picture, which is how the frame reports the
        // move that brings the crosshair up.
        emit frame->pointerMoved(true);
        fixture.windows().clock().advance(120);  // two ticks that show
    }

    // Xmin 0 at x 1000, Xmax 10 at x 3000; Ymin 0 at y 4000, Ymax 100 at y 2000.
    void calibrate(const QString &xMin = "0", const QString &xMax = "10", const QString &yMin = "0",
                   const QString &yMax = "100")
    {
        // Worked through with the defaults: x 2000 lies halfway from 1000 to 3000, so it reads 0 +
        // 0.5 × 10 = 5. y 3000 lies halfway from 4000 to 2000, so it reads 50. The Check1 press
        // sets the origin for both axes (the first test shows Check3 ticked with it), which is why
        // no separate Ymin point is placed.
        place("Check1", 1000, 4000);
        replaceText(get<QLineEdit>("Text3"), xMin);
        place("Check2", 3000, 4000);
        replaceText(get<QLineEdit>("Text4"), xMax);
        place("Check4", 1000, 2000);
        replaceText(get<QLineEdit>("Text5"), yMin);
        replaceText(get<QLineEdit>("Text6"), yMax);
        // This last pointAt lets the read-out timer tick, and that tick is what confirms the
        // calibration. Without it Command5 stays disabled, as the first test checks.
        pointAt(2000, 3000);
    }

    QString list() { return get<QPlainTextEdit>("Text14")->toPlainText(); }
    QString message()
    {
        // A hidden label counts as no message, so comparing with an empty QString checks that
        // nothing is shown.
        return get<QLabel>("Text7")->isVisible() ? get<QLabel>("Text7")->text() : QString();
    }
};

}  // namespace

class ControlWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void referencePointsCalibrateThroughTheReadoutTimer()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        QVERIFY(digitiser.control && digitiser.frame);
        QVERIFY(digitiser.control->isVisible());
        // Opening the digitiser hides the main window while the control window is shown.
        QVERIFY(!fixture.form(gui::Form::Main)->isVisible());

        digitiser.place("Check1", 1000, 4000);
        QVERIFY(digitiser.get<QCheckBox>("Check3")->isChecked());  // the origin is both
        QCOMPARE(fixture.state.digitiser.screenYmin, 4000.0f);

        // Xmax at the origin's left is refused and places nothing.
        digitiser.place("Check2", 800, 4000);
        QCOMPARE(digitiser.message(),
                 QString("<Plot Error>                       X1MIN! <> 0 And X1MIN! >= X"));
        QCOMPARE(fixture.state.digitiser.screenXmax, 0.0f);
        // Check2 is still ticked after the refusal, so a bare press now places Xmax, and
        // screenXmax takes the press's x, 3000.
        emit digitiser.frame->picturePressed(3000, 3990);
        QCOMPARE(fixture.state.digitiser.screenXmax, 3000.0f);

        // Start stays disabled until the calibration is confirmed.
        QVERIFY(!digitiser.get<QPushButton>("Command5")->isEnabled());
        digitiser.calibrate();
        auto *start = digitiser.get<QPushButton>("Command5");
        QVERIFY(start->isEnabled());
        // Once the timer has confirmed the calibration, the hand-confirmation button Command4 is
        // disabled.
        QVERIFY(!digitiser.get<QPushButton>("Command4")->isEnabled());
        QCOMPARE(fixture.state.digitiser.calibrationConfirmed, 1);
        // The read-out shows the pointer at (2000, 3000) converted to 5 and 50, as worked out in
        // calibrate.
        QCOMPARE(digitiser.get<QLineEdit>("Text1")->text(), QString("5"));
        QCOMPARE(digitiser.get<QLineEdit>("Text2")->text(), QString("50"));
        QVERIFY(digitiser.get<QLineEdit>("Text8")->isVisible());

        // Emptying a value drops back at the next tick.
        replaceText(digitiser.get<QLineEdit>("Text6"), "");
        // With Ymax empty, the next tick withdraws the confirmation and disables Start again.
        // Text2 then shows the raw screen y, 1500, instead of a scale value.
        digitiser.pointAt(2000, 1500);
        QCOMPARE(fixture.state.digitiser.calibrationConfirmed, 0);
        QVERIFY(!start->isEnabled());
        QCOMPARE(digitiser.get<QLineEdit>("Text2")->text(), QString("1500"));
    }

    void confirmingByHandNamesWhatIsMissing()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        auto *confirm = digitiser.get<QPushButton>("Command4");
        digitiser.place("Check1", 1000, 4000);
        // With only the origin placed, Command4 is already enabled, so a hand confirmation can be
        // tried before the scale is complete.
        QVERIFY(confirm->isEnabled());
        QTest::mousePress(confirm, Qt::LeftButton);
        QTest::mouseRelease(confirm, Qt::LeftButton);
        // The refusal names the maxima and minima that are still unsettled, and the confirmation
        // flag stays 0.
        QCOMPARE(digitiser.message(), QString("X/Y の Max/Min が未確定"));
        QCOMPARE(fixture.state.digitiser.calibrationConfirmed, 0);
    }

    void captureAddsConvertedPoints()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        digitiser.calibrate();
        // Command5 starts capture, and each press on the picture below appends a converted point
        // to the list.
        QTest::mouseClick(digitiser.get<QPushButton>("Command5"), Qt::LeftButton);
        QCOMPARE(fixture.state.digitiser.capturing, 1);

        // Each capture press follows a pointAt at the same spot, so the read-out timer has ticked
        // at that position too.
        digitiser.pointAt(2000, 3000);
        emit digitiser.frame->picturePressed(2000, 3000);
        // The exponent box is clicked at (8, 8) rather than at its centre. It affects only points
        // added after it, so the first line stays "5,50".
        QTest::mouseClick(digitiser.get<QCheckBox>("Check5"), Qt::LeftButton, {},
                          QPoint(8, 8));  // exponent form
        // (2500, 1500) converts to x = (2500 − 1000) / 2000 × 10 = 7.5 and y = (4000 − 1500) /
        // 2000 × 100 = 125. These are written with two decimals and a signed two-digit exponent.
        digitiser.pointAt(2500, 1500);
        emit digitiser.frame->picturePressed(2500, 1500);
        QCOMPARE(digitiser.list(), QString("5,50\n7.50E+00,1.25E+02\n"));
        // Text13 shows the number of list lines, which matches capturedCount.
        QCOMPARE(digitiser.get<QLineEdit>("Text13")->text(), QString("2"));
        QCOMPARE(fixture.state.digitiser.capturedCount, 2);

        // "読取ｷｬﾝｾﾙ" stops and empties.
        QTest::mouseClick(digitiser.get<QPushButton>("Command8"), Qt::LeftButton);
        QCOMPARE(fixture.state.digitiser.capturing, 0);
        QCOMPARE(digitiser.list(), QString());
        // The count box goes back to 0 along with the list.
        QCOMPARE(digitiser.get<QLineEdit>("Text13")->text(), QString("0"));
    }

    void aPointWithoutAScaleIsRefused()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        // Both X values, 1 and 100, are above zero, and Option3(0), the scale the log-axis message
        // below refers to, is chosen before capture starts.
        digitiser.calibrate("1", "100", "0", "100");
        QTest::mouseClick(digitiser.get<QRadioButton>("Option3(0)"), Qt::LeftButton);
        QVERIFY(digitiser.get<QRadioButton>("Option3(0)")->isChecked());
        QTest::mouseClick(digitiser.get<QPushButton>("Command5"), Qt::LeftButton);

        // The intermediate point: its click adds no line.
        QTest::mouseClick(digitiser.get<QCheckBox>("Check6"), Qt::LeftButton);
        // With Check6 ticked, the press is stored as the intermediate point's screen x, 1500,
        // instead of being captured.
        emit digitiser.frame->picturePressed(1500, 4000);
        QCOMPARE(fixture.state.digitiser.screenXmid, 1500.0f);
        QCOMPARE(digitiser.list(), QString());

        // A negative intermediate value on a log axis: a message, no line, no number.
        replaceText(digitiser.get<QLineEdit>("Text10"), "-1");
        digitiser.pointAt(1250, 3000);
        emit digitiser.frame->picturePressed(1250, 3000);
        QCOMPARE(digitiser.message(), QString("X座標の対数表現不可"));
        QCOMPARE(digitiser.list(), QString());
        QCOMPARE(fixture.state.digitiser.capturedCount, 0);
    }

    // A metafile whose converter crashes is turned away like a broken one; the program goes on
    // with the rows entered and the picture shown before.
    void aCrashingMetafileConverterLeavesRowsAndPicture()
    {
        GuiFixture fixture;
        // The rows are entered before the digitiser opens, so the test can show that a failed
        // picture load leaves them alone.
        fixture.state.data.xText[0] = "1.5";
        fixture.state.data.yText[0] = "20";
        Digitiser digitiser(fixture);
        // The cast relies on the form being a ControlWindow, whose openPictureFile is called
        // directly here.
        auto *control = static_cast<gui::digitiser::ControlWindow *>(digitiser.control);
        QTemporaryDir folder;
        // A real PNG is loaded first, so there is a previous picture to keep.
        const QString png = folder.filePath("graph.png");
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(png));
        control->openPictureFile(png.toStdString());
        QVERIFY(digitiser.frame->hasPicture());
        QCOMPARE(fixture.state.digitiser.imageLoaded, 1);

        // Saves the helper variable and puts it back after the load, so later tests see it as
        // before. In between, the helper points at the test's converter program, and
        // ZALEN_STAND_IN set to abort makes that program crash.
        const QByteArray helper = qgetenv("ZALEN_PICTURE_HELPER");
        qputenv("ZALEN_PICTURE_HELPER", ZALEN_PICTURE_STAND_IN);
        qputenv("ZALEN_STAND_IN", "abort");
        control->openPictureFile(ZALEN_TEST_DATA_DIR "/pictures/graph.wmf");
        qputenv("ZALEN_PICTURE_HELPER", helper);
        qunsetenv("ZALEN_STAND_IN");

        // The crash gives the same message as an unreadable metafile. imageLoaded drops to 0,
        // while the frame keeps the PNG shown before.
        QCOMPARE(digitiser.message(), QString("メタファイルとして読めません。"));
        QCOMPARE(fixture.state.digitiser.imageLoaded, 0);
        QVERIFY(digitiser.frame->hasPicture());
        QCOMPARE(fixture.state.data.xText[0], std::string("1.5"));
        QCOMPARE(fixture.state.data.yText[0], std::string("20"));
    }

    void handOverFillsTheEntryWindow()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        digitiser.calibrate();
        QTest::mouseClick(digitiser.get<QPushButton>("Command5"), Qt::LeftButton);
        // Three presses along y 3000 convert to x 0, 5 and 10, each with y 50.
        for (const int x : {1000, 2000, 3000}) {
            digitiser.pointAt(x, 3000);
            emit digitiser.frame->picturePressed(x, 3000);
        }
        // This Command12 is the control window's own hand-over button, not the main window's
        // button of the same name.
        QTest::mouseClick(digitiser.get<QPushButton>("Command12"), Qt::LeftButton);

        // The three points replace the rows: dataCount is 3, row 1 holds x 5 and row 2 holds y 50.
        // The data file is named TEMP01.TXT and marked as unsaved pasted data.
        QCOMPARE(fixture.state.data.dataCount, 3);
        QCOMPARE(fixture.state.data.xText[1], std::string("5"));
        QCOMPARE(fixture.state.data.yText[2], std::string("50"));
        QCOMPARE(fixture.state.dataFileName, std::string("TEMP01.TXT"));
        QCOMPARE(fixture.state.pastedDataUnsaved, 1);
        // The hand-over text ends each line with CR LF and closes with a line holding only "/".
        QCOMPARE(fixture.state.digitiser.handOverText,
                 std::string("0,50\r\n5,50\r\n10,50\r\n/\r\n"));
        QVERIFY(fixture.form(gui::Form::XyEntry) && fixture.form(gui::Form::XyEntry)->isVisible());
        // QTRY_VERIFY keeps processing events and retrying, because the control window may be
        // removed only after the click has returned. The frame is gone by then as well.
        QTRY_VERIFY(!fixture.form(gui::Form::DigitiserControl));
        QVERIFY(!fixture.form(gui::Form::DigitiserFrame));
    }

    void aListLineWithoutACommaStopsHandOverAndSave()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        // One existing row with x "7" shows that a refused hand-over leaves the rows untouched.
        fixture.state.data.dataCount = 1;
        std::string typed("7");
        fixture.state.data.xText[0].swap(typed);  // (assigning a literal trips a bogus warning)
        auto *list = digitiser.get<QPlainTextEdit>("Text14");
        // The middle line "34" has no comma, yet Text13 still counts all 3 lines.
        list->setPlainText("1,2\n34\n5,6\n");
        QCOMPARE(digitiser.get<QLineEdit>("Text13")->text(), QString("3"));

        // The hand-over is refused with a message naming the collected data as invalid, and row 0
        // keeps its 7.
        QTest::mouseClick(digitiser.get<QPushButton>("Command12"), Qt::LeftButton);
        QCOMPARE(digitiser.message(), QString("採取したﾃﾞｰﾀが不正です"));
        QCOMPARE(fixture.state.data.xText[0], std::string("7"));
        // Save (Command10) is refused too: no save window opens and the control window stays
        // enabled.
        QTest::mouseClick(digitiser.get<QPushButton>("Command10"), Qt::LeftButton);
        QVERIFY(!fixture.form(gui::Form::DigitiserSave));
        QVERIFY(digitiser.control->isEnabled());
    }

    void saveWritesTheListAsADataFile()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        // The list lines are set with LF only.
        digitiser.get<QPlainTextEdit>("Text14")->setPlainText("1,2\n3,4\n");
        // Command10 opens the save window and disables the control window until the save ends.
        QTest::mouseClick(digitiser.get<QPushButton>("Command10"), Qt::LeftButton);
        QWidget *save = fixture.form(gui::Form::DigitiserSave);
        QVERIFY(save && save->isVisible());
        QVERIFY(!digitiser.control->isEnabled());

        const QString path = fixture.homeFolder() + "/points.txt";
        replaceText(find<QLineEdit>(save, "Text1"), path);
        // Command4 settles the name in the path box, and Command5 then writes the file.
        QTest::mouseClick(find<QPushButton>(save, "Command4"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(save, "Command5"), Qt::LeftButton);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each list line is written with CR LF, and only the file's name, without its folder, is
        // kept in digitiserFileName. Afterwards the control window is enabled again and the save
        // window goes away.
        QCOMPARE(file.readAll(), QByteArray("1,2\r\n3,4\r\n"));
        QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string("points.txt"));
        QVERIFY(digitiser.control->isEnabled());
        QTRY_VERIFY(!fixture.form(gui::Form::DigitiserSave));
    }

    // A bare name lies in the folder the window's list shows, not in the folder the program was
    // started from; the path box names it whole before the user confirms.
    void aBareNameIsSavedInTheFolderShown()
    {
        GuiFixture fixture;
        const QString folder = fixture.homeFolder() + "/graphs";
        QVERIFY(QDir().mkpath(folder));
        Digitiser digitiser(fixture);
        // digitiserPath is set after opening, to a picture inside the new folder. That picture's
        // folder is the one the save window's list shows, and no picture file needs to exist
        // there.
        fixture.state.digitiser.digitiserPath = (folder + "/graph.png").toStdString();
        digitiser.get<QPlainTextEdit>("Text14")->setPlainText("1,2\n");
        QTest::mouseClick(digitiser.get<QPushButton>("Command10"), Qt::LeftButton);
        QWidget *save = fixture.form(gui::Form::DigitiserSave);
        QVERIFY(save && save->isVisible());

        auto *path = find<QLineEdit>(save, "Text1");
        replaceText(path, "points.txt");
        // After Command4 the box holds the whole path, folder plus name, before Command5 writes.
        QTest::mouseClick(find<QPushButton>(save, "Command4"), Qt::LeftButton);
        QCOMPARE(path->text(), folder + "/points.txt");
        QTest::mouseClick(find<QPushButton>(save, "Command5"), Qt::LeftButton);
        QFile file(folder + "/points.txt");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1,2\r\n"));
        // Nothing is written to the program's current folder.
        QVERIFY(!QFile::exists(QDir::current().filePath("points.txt")));
    }

    void goingBackReturnsToTheOpener()
    {
        GuiFixture fixture;
        Digitiser digitiser(fixture);
        // Command3 goes back. Opened from the main window, the digitiser returns there and leaves
        // no entry window shown.
        QTest::mouseClick(digitiser.get<QPushButton>("Command3"), Qt::LeftButton);
        QVERIFY(fixture.form(gui::Form::Main)->isVisible());
        QVERIFY(!fixture.form(gui::Form::XyEntry) ||
                !fixture.form(gui::Form::XyEntry)->isVisible());
        QTRY_VERIFY(!fixture.form(gui::Form::DigitiserControl));

        // Opened from the X/Y entry window, it leads back there; the rows typed there are kept.
        QTest::mouseClick(find<QPushButton>(fixture.form(gui::Form::Main), "Command1"),
                          Qt::LeftButton);
        QWidget *entry = fixture.form(gui::Form::XyEntry);
        replaceText(find<QLineEdit>(entry, "Text1(0)"), "12");
        replaceText(find<QLineEdit>(entry, "Text2(0)"), "34");
        QTest::mouseClick(find<QPushButton>(entry, "Command10"), Qt::LeftButton);
        // The flag records the entry window as the opener, and the entry window is then removed.
        QCOMPARE(fixture.state.digitiser.openedFromEntryWindow, 1);
        QVERIFY(fixture.form(gui::Form::DigitiserControl)->isVisible());
        QTRY_VERIFY(!fixture.form(gui::Form::XyEntry));
        // Going back makes the entry window exist again, and the value typed into its first row is
        // still there.
        QTest::mouseClick(find<QPushButton>(fixture.form(gui::Form::DigitiserControl), "Command3"),
                          Qt::LeftButton);
        entry = fixture.form(gui::Form::XyEntry);
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(find<QLineEdit>(entry, "Text2(0)")->text(), QString("34"));
    }

    // Every visit, the first and the ones after going back, puts the control window beside the
    // frame: nothing of the picture's visible area lies under it.
    void theControlWindowNeverCoversThePicture()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        // Two visits: the first opening and one more after going back through Command3.
        for (int visit = 1; visit <= 2; ++visit) {
            QTest::mouseClick(find<QPushButton>(fixture.form(gui::Form::Main), "Command12"),
                              Qt::LeftButton);
            QWidget *control = fixture.form(gui::Form::DigitiserControl);
            QWidget *frame = fixture.form(gui::Form::DigitiserFrame);
            QVERIFY(control && frame && control->isVisible() && frame->isVisible());
            // Waits until the control window is exposed before reading its geometry.
            QVERIFY(QTest::qWaitForWindowExposed(control));
            auto *scroll = find<QWidget>(frame, "PictureScroll");
            // The picture's visible area is the scroll area's rectangle in screen coordinates.
            const QRect picture(scroll->mapToGlobal(QPoint(0, 0)), scroll->size());
            QVERIFY2(!control->frameGeometry().intersects(picture),
                     qPrintable(QStringLiteral("visit %1").arg(visit)));
            // QRect's right() is the last pixel inside, so right() + 1 puts the control window's
            // left edge on the first pixel past the frame, with the tops aligned.
            QCOMPARE(control->frameGeometry().left(), frame->frameGeometry().right() + 1);
            QCOMPARE(control->frameGeometry().top(), frame->frameGeometry().top());
            QTest::mouseClick(find<QPushButton>(control, "Command3"), Qt::LeftButton);
            QTRY_VERIFY(!fixture.form(gui::Form::DigitiserControl));
            QVERIFY(main->isVisible());
        }
    }
};

ZALEN_GUI_TEST_MAIN(ControlWindowTest)
#include "control_window_test.moc"
