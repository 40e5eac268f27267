// The digitiser's picture window: where it opens, the file list and its pattern, the picture's
// names that clicks and typing settle, and the ways back to the control window.

#include "gui/digitiser/digitiser_frame.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Gathers the text of every row of the File1 list in the order shown, so the comparisons below
// check which files are listed and also their order.
QStringList listed(QWidget *window)
{
    QStringList names;
    auto *files = find<QListWidget>(window, "File1");
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    return names;
}

void clickFile(QWidget *window, const QString &name)
{
    auto *files = find<QListWidget>(window, "File1");
    // An exact match is required, so the case of the name matters: "B.BMP" finds that row, and
    // "b.bmp" would find nothing.
    const QList<QListWidgetItem *> found = files->findItems(name, Qt::MatchExactly);
    // If the name is missing, the failure is recorded and only this helper returns. The calling
    // slot goes on to its own checks, which then fail with the state left as it is.
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    // Items are painted in the list's viewport, so the click goes to the viewport at the centre of
    // the item's visual rectangle, in viewport coordinates.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(found.first()).center());
}

// Gives the box focus and then takes it away, so the box passes through a focus-out and its
// handling of a finished edit runs. The events are processed after each change so that handling
// has run before the test reads the state.
void leaveBox(QLineEdit *box)
{
    box->setFocus();
    QApplication::processEvents();
    box->clearFocus();
    QApplication::processEvents();
}

}  // namespace

// Each slot builds its own GuiFixture, so state and loaded windows never carry over from one slot
// to the next. Inside a slot, windows and state carry across the loop passes.
class ImageOpenWindowTest : public QObject
{
    Q_OBJECT

private:
    // A picture folder holding pictures of every kind and a data file.
    QString makePictures(GuiFixture &fixture)
    {
        // The folder name contains a dot, so the checks on folder and file name also show that the
        // path is split at the last separator and not at a dot.
        const QString folder = QDir(fixture.homeFolder()).filePath("scans.2024");
        QDir().mkpath(folder);
        // Two names match the starting pattern, one of them in upper case. Four are other picture
        // kinds, and data.txt is a file that no pattern in this test lists.
        for (const char *name :
             {"a.jpg", "B.BMP", "c.png", "d.gif", "e.wmf", "f.emf", "data.txt"}) {
            QFile file(QDir(folder).filePath(name));
            // One byte is written so that each file exists. The listing goes by name only, so the
            // content need not be a real picture.
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        return folder;
    }

    // The frame and the control window are shown first, so the picture window finds both loaded
    // and can disable them when it opens.
    QWidget *openWindow(GuiFixture &fixture)
    {
        fixture.windows().show(gui::Form::DigitiserFrame);
        fixture.windows().show(gui::Form::DigitiserControl);
        return fixture.windows().show(gui::Form::ImageOpen);
    }

private slots:
    void opensOnThePicturesPathWithTheDigitiserDisabled()
    {
        GuiFixture fixture;
        const QString folder = makePictures(fixture);
        // The picture path is set before the window opens, because opening reads it into the box
        // and the state.
        fixture.state.digitiser.digitiserPath = QDir(folder).filePath("a.jpg").toStdString();
        // These data names are set only to show, at the end of the slot, that picking a picture
        // leaves them unchanged.
        fixture.state.dataFolder = "/data";
        fixture.state.dataFileName = "run.txt";
        QWidget *window = openWindow(fixture);

        QCOMPARE(window->windowTitle(), QString("データ呼込み"));
        QVERIFY(!fixture.form(gui::Form::DigitiserControl)->isEnabled());
        QVERIFY(!fixture.form(gui::Form::DigitiserFrame)->isEnabled());
        QCOMPARE(find<QLineEdit>(window, "Text1")->text(), QDir(folder).filePath("a.jpg"));
        // The cancel pass of backKeepsThePathAndCancelForgetsIt expects the path to be this
        // opening value again after Command3.
        QCOMPARE(fixture.state.pathAtWindowOpen, fixture.state.digitiser.digitiserPath);
        QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string("a.jpg"));
        QCOMPARE(fixture.state.digitiser.digitiserFolder, folder.toStdString());

        // The pattern starts at JPEG and BMP, any case; the list offers every picture kind.
        auto *pattern = find<QComboBox>(window, "Text4");
        QCOMPARE(pattern->currentText(), QString("*.jpg;*.bmp"));
        QCOMPARE(listed(window), QStringList({"a.jpg", "B.BMP"}));
        // setCurrentIndex does not emit textActivated, which Qt sends only for a choice made by
        // the user. The signal is therefore emitted here by hand so the window reacts as it would
        // to a user's choice.
        pattern->setCurrentIndex(1);
        emit pattern->textActivated(pattern->currentText());
        QCOMPARE(listed(window),
                 QStringList({"a.jpg", "B.BMP", "c.png", "d.gif", "e.wmf", "f.emf"}));
        // The chosen pattern is expected to be stored in pattern slot 3 of the state.
        QCOMPARE(fixture.state.filePatterns[3], pattern->currentText().toStdString());

        // A click names the picture; the data file's names stay those of the data.
        clickFile(window, "c.png");
        QCOMPARE(find<QLineEdit>(window, "Text1")->text(), QDir(folder).filePath("c.png"));
        QCOMPARE(fixture.state.digitiser.digitiserPath,
                 QDir(folder).filePath("c.png").toStdString());
        QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string("c.png"));
        QCOMPARE(fixture.state.dataFolder, std::string("/data"));
        QCOMPARE(fixture.state.dataFileName, std::string("run.txt"));
    }

    void aTypedPathWithoutAFileNameIsRefused()
    {
        GuiFixture fixture;
        QWidget *window = openWindow(fixture);
        auto *path = find<QLineEdit>(window, "Text1");
        QTest::keyClicks(path, "ab");
        // "ab" has no folder part. Leaving the box is what makes the window check the path and
        // show the refusal label.
        leaveBox(path);
        QVERIFY(find<QLabel>(window, "Text3")->isVisible());
        QCOMPARE(find<QLabel>(window, "Text3")->text(), QString("ファイル名が不正"));

        path->clear();
        QTest::keyClicks(path, "/pictures.v2/plot.bmp");
        // The label is already hidden while the new path is being typed and before the box is
        // left, so the check runs again on each edit.
        QVERIFY(!find<QLabel>(window, "Text3")->isVisible());
        leaveBox(path);
        // Leaving the box splits the typed path at the last slash into folder and file name, even
        // though no such file exists.
        QCOMPARE(fixture.state.digitiser.digitiserPath, std::string("/pictures.v2/plot.bmp"));
        QCOMPARE(fixture.state.digitiser.digitiserFolder, std::string("/pictures.v2"));
        QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string("plot.bmp"));
    }

    void decideHandsThePathToTheControlWindow()
    {
        GuiFixture fixture;
        const QString folder = makePictures(fixture);
        QWidget *window = openWindow(fixture);
        auto *path = find<QLineEdit>(window, "Text1");
        path->setText(QDir(folder).filePath("missing.jpg"));
        // This is set after the window has opened. The check below shows that Command1 does not
        // overwrite it, because no picture is loaded when the path is handed on.
        fixture.state.digitiser.imageFileName = "earlier.bmp";
        QTest::mouseClick(find<QPushButton>(window, "Command1"), Qt::LeftButton);

        QCOMPARE(fixture.state.digitiser.digitiserPath,
                 QDir(folder).filePath("missing.jpg").toStdString());
        QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string("missing.jpg"));
        QCOMPARE(fixture.state.digitiser.digitiserFolder, folder.toStdString());
        // Nothing was loaded: the name of the picture shown stays.
        QCOMPARE(fixture.state.digitiser.imageFileName, std::string("earlier.bmp"));
        // form() returns nullptr once the window is unloaded, so this check shows that Command1
        // closed the window and did not merely hide it.
        QVERIFY(!fixture.form(gui::Form::ImageOpen));
        QVERIFY(fixture.form(gui::Form::DigitiserControl)->isVisible());
        QVERIFY(fixture.form(gui::Form::DigitiserControl)->isEnabled());
        QVERIFY(fixture.form(gui::Form::DigitiserFrame)->isEnabled());
    }

    void backKeepsThePathAndCancelForgetsIt()
    {
        GuiFixture fixture;
        const QString folder = makePictures(fixture);
        const std::string opening = QDir(folder).filePath("a.jpg").toStdString();
        // Both buttons run with the same fixture. Each pass first restores the path and clears the
        // name and folder, so both passes start from the same state.
        for (const char *button : {"Command2", "Command3"}) {
            fixture.state.digitiser.digitiserPath = opening;
            fixture.state.digitiser.digitiserFileName.clear();
            fixture.state.digitiser.digitiserFolder.clear();
            // The window is opened afresh each pass, because the previous pass's button unloaded
            // it.
            QWidget *window = openWindow(fixture);
            // Clicking changes the path to B.BMP before the button is pressed, so the two buttons
            // can be told apart by what they keep.
            clickFile(window, "B.BMP");
            QTest::mouseClick(find<QPushButton>(window, button), Qt::LeftButton);
            QVERIFY(!fixture.form(gui::Form::ImageOpen));
            QVERIFY(fixture.form(gui::Form::DigitiserControl)->isEnabled());
            QVERIFY(fixture.form(gui::Form::DigitiserFrame)->isEnabled());
            // Command2 keeps the clicked name. Command3 restores the path from the opening and
            // leaves the name and folder empty, as they were cleared at the top of the pass.
            if (QString(button) == "Command2") {
                QCOMPARE(find<QPushButton>(window, button)->text(), QString("戻 る"));
                QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string("B.BMP"));
            } else {
                QCOMPARE(find<QPushButton>(window, button)->text(), QString("ｷｬﾝｾﾙ"));
                QCOMPARE(fixture.state.digitiser.digitiserPath, opening);
                QCOMPARE(fixture.state.digitiser.digitiserFileName, std::string());
                QCOMPARE(fixture.state.digitiser.digitiserFolder, std::string());
            }
            // Pending events of the closed window are processed before the next pass opens a new
            // one.
            QApplication::processEvents();
        }
    }
};

// Expands to a main() that builds a QApplication on the offscreen platform unless QT_QPA_PLATFORM
// is already set, installs the program's fonts, then runs this class's slots.
ZALEN_GUI_TEST_MAIN(ImageOpenWindowTest)
#include "image_open_window_test.moc"
