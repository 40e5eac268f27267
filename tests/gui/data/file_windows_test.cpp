// The load and save windows with real files: the round trip of the texts, refused files that
// leave the table alone (files far bigger than memory among them), a write that fails, the main
// window's "ファイル入力" and "連続計算実行", a paste, a dropped file and a file named at start-up.

#include "gui/data/data_file_drop.h"
#include "gui/data/data_save_window.h"
#include "gui/data/load_window.h"
#include "gui/ui/twips.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace {

// Returns the marker text <missing> when the file can't be opened, so a comparison with the
// expected bytes fails instead of matching an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes any missing parent folders first, so a path inside a new folder creates that folder too;
// aWriteThatFailsSaysSoAndKeepsTheNames relies on this to put a folder where the file would go.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Made as `truncate -s` makes it: zero bytes that take no disk, far more than memory holds.
constexpr qint64 k40Gb = qint64{40} << 30;

// QFile::resize extends the file with zero bytes up to size. With k40Gb that is 40 << 30 =
// 42,949,672,960 bytes, so the code under test meets a file of that length.
void growSparse(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY2(file.resize(size), qPrintable(file.errorString()));
}

// Clears the box through its own key handling, then sends each character as a key press and
// release carrying its text, so the box receives the text as typed input rather than having it set
// directly.
void replaceText(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Key by key with the character's text, which also carries Japanese characters.
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

using Rows = QList<QStringList>;

// Sets the mode and the row count, then fills the three columns from each row. A missing column
// becomes an empty string through QStringList::value, and Z is written in X/Y mode too.
void putRows(core::state::AppState &state, const Rows &rows, bool xyz)
{
    state.data.xyzMode = xyz ? 1 : 0;
    state.data.dataCount = static_cast<int>(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        state.data.xText[i] = rows[i].value(0).toStdString();
        state.data.yText[i] = rows[i].value(1).toStdString();
        state.data.zText[i] = rows[i].value(2).toStdString();
    }
}

// Reads back only the first dataCount rows and adds Z only when xyzMode is 1, so an X/Y table
// compares equal to two-column Rows.
Rows tableRows(const core::state::AppState &state)
{
    Rows rows;
    for (int i = 0; i < state.data.dataCount; ++i) {
        QStringList row{QString::fromStdString(state.data.xText[i]),
                        QString::fromStdString(state.data.yText[i])};
        if (state.data.xyzMode == 1)
            row << QString::fromStdString(state.data.zText[i]);
        rows << row;
    }
    return rows;
}

// Opens the save window, types `path`, asks and confirms.
QWidget *saveThroughWindow(GuiFixture &fixture, const QString &path)
{
    QWidget *save = fixture.windows().show(gui::Form::DataSave);
    replaceText(find<QLineEdit>(save, "Text1"), path);
    QTest::mouseClick(find<QPushButton>(save, "Command4"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(save, "Command5"), Qt::LeftButton);
    return save;
}

}  // namespace

class FileWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Values are expected back exactly as they were typed, exponent letters and signs included,
    // separated by commas with CRLF after every row, and the same texts are expected after
    // loading.
    void savedRowsLoadBackExactly_data()
    {
        QTest::addColumn<bool>("xyz");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("X/Y") << false << Rows{{"1", "2"}, {"3.0", "4e1"}, {"-5", "6D0"}}
                             << QByteArray("1,2\r\n3.0,4e1\r\n-5,6D0\r\n");
        QTest::newRow("X/Y/Z") << true << Rows{{"1.5", "+2", "3E-7"}, {"0.000", "-1d3", "7"}}
                               << QByteArray("1.5,+2,3E-7\r\n0.000,-1d3,7\r\n");
    }
    void savedRowsLoadBackExactly()
    {
        QFETCH(bool, xyz);
        QFETCH(Rows, rows);
        QFETCH(QByteArray, bytes);
        GuiFixture fixture;
        fixture.startProgram();
        putRows(fixture.state, rows, xyz);
        // A Japanese folder name, as users have.
        const QString path = fixture.homeFolder() + "/測定データ/run.txt";
        QDir().mkpath(QFileInfo(path).path());

        QWidget *save = saveThroughWindow(fixture, path);
        QCOMPARE(fileBytes(path), bytes);
        // Text2 is the save window's error label. It stays hidden on success, and the table name
        // and folder follow the saved path.
        QVERIFY(!find<QLabel>(save, "Text2")->isVisible());
        QCOMPARE(fixture.state.tableFileName, std::string("run.txt"));
        QCOMPARE(QString::fromStdString(fixture.state.tableFolder), QFileInfo(path).path());

        // Overwriting the table with one row of 9s makes the later comparison prove that the load
        // put the saved rows back.
        putRows(fixture.state, Rows{{"9", "9", "9"}}, xyz);
        auto *load = qobject_cast<gui::data::LoadWindow *>(fixture.windows().show(gui::Form::Load));
        load->loadPath(path);
        QCOMPARE(tableRows(fixture.state), rows);
        QCOMPARE(fixture.state.dataLoaded, 1);
        // After a good load the load window is either gone or hidden.
        QVERIFY(!fixture.form(gui::Form::Load) || !fixture.form(gui::Form::Load)->isVisible());
    }

    // Each case expects the load window to stay open with a message. In the sparse cases the file
    // grows with zero bytes after its text. The 101-row file gets the same message as an empty one
    // even with 40 GB after it, while zeros after a single row, or after no rows, get the
    // heading's message.
    void refusedFilesLeaveTheTable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");  // zero bytes after `bytes` up to it; 0: none
        QTest::addColumn<QString>("message");
        QTest::newRow("heading") << QByteArray("X,Y\r\n1,2\r\n") << qint64{0}
                                 << QString("不正なファイルの為、読込めません");
        QTest::newRow("bad third line") << QByteArray("1,2\r\n3,4\r\n3;4\r\n") << qint64{0}
                                        << QString("不正なファイルの為、読込めません");
        QTest::newRow("empty") << QByteArray() << qint64{0} << QString("該当ファイルなし");
        QByteArray many;
        for (int i = 0; i < 101; ++i)
            many += QByteArray::number(i) + ",1\r\n";
        QTest::newRow("101 rows") << many << qint64{0} << QString("該当ファイルなし");
        QTest::newRow("40 GB of nothing")
            << QByteArray() << k40Gb << QString("不正なファイルの為、読込めません");
        QTest::newRow("rows, then 40 GB of nothing")
            << QByteArray("1,2\r\n") << k40Gb << QString("不正なファイルの為、読込めません");
        QTest::newRow("101 rows, then 40 GB") << many << k40Gb << QString("該当ファイルなし");
    }
    // The table holds one row and a typed name beforehand. A refusal must leave both as they were,
    // keep the load window open and show the message in its Text3 label.
    void refusedFilesLeaveTheTable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        GuiFixture fixture;
        fixture.startProgram();
        putRows(fixture.state, Rows{{"7", "8"}}, false);
        fixture.state.tableFileName = "typed.txt";
        const QString path = fixture.homeFolder() + "/bad.txt";
        writeFile(path, bytes);
        if (size > 0)
            growSparse(path, size);

        auto *load = qobject_cast<gui::data::LoadWindow *>(fixture.windows().show(gui::Form::Load));
        load->loadPath(path);
        QVERIFY(load->isVisible());
        QCOMPARE(find<QLabel>(load, "Text3")->text(), message);
        QVERIFY(find<QLabel>(load, "Text3")->isVisible());
        QCOMPARE(tableRows(fixture.state), (Rows{{"7", "8"}}));
        QCOMPARE(fixture.state.tableFileName, std::string("typed.txt"));
    }

    void aWriteThatFailsSaysSoAndKeepsTheNames()
    {
        GuiFixture fixture;
        fixture.startProgram();
        putRows(fixture.state, Rows{{"1", "2"}}, false);
        fixture.state.tableFileName = "TEMP01.TXT";
        // A folder stands where the file would go: the rename over it fails.
        const QString path = fixture.homeFolder() + "/taken.txt";
        writeFile(path + "/inside.txt", "keep");

        // The save window's Text2 shows the write error, the folder's file is untouched, the table
        // name stays, and no temporary file named after taken.txt is left in the home folder.
        QWidget *save = saveThroughWindow(fixture, path);
        QCOMPARE(find<QLabel>(save, "Text2")->text(), QString("書込めません。"));
        QVERIFY(find<QLabel>(save, "Text2")->isVisible());
        QCOMPARE(fileBytes(path + "/inside.txt"), QByteArray("keep"));
        QCOMPARE(fixture.state.tableFileName, std::string("TEMP01.TXT"));
        QVERIFY(QDir(fixture.homeFolder()).entryList({"taken.txt.tmp*"}).isEmpty());
    }

    // On the main window Text3 is the folder box, Text4 the file box and Label6 the message.
    // Command3 loads the named file; a refused file leaves the table as it was and dataLoaded at
    // 0.
    void fileInputReadsWithTheLoadTests()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        putRows(fixture.state, Rows{{"7", "8"}}, false);
        writeFile(fixture.homeFolder() + "/bad.txt", "1,2\r\nabc,4\r\n");
        writeFile(fixture.homeFolder() + "/good.txt", "1,2\r\n3,4\r\n");
        auto *folderBox = find<QLineEdit>(main, "Text3");
        auto *fileBox = find<QLineEdit>(main, "Text4");
        auto *message = find<QLabel>(main, "Label6");
        replaceText(folderBox, fixture.homeFolder());

        replaceText(fileBox, "bad.txt");
        QTest::mouseClick(find<QPushButton>(main, "Command3"), Qt::LeftButton);
        QCOMPARE(message->text(), QString("不正なファイルの為、読込めません"));
        QCOMPARE(tableRows(fixture.state), (Rows{{"7", "8"}}));
        QCOMPARE(fixture.state.dataLoaded, 0);

        replaceText(fileBox, "none.txt");
        QTest::mouseClick(find<QPushButton>(main, "Command3"), Qt::LeftButton);
        QCOMPARE(message->text(), QString("指定ファイルがありません。"));

        // A file bigger than memory, here and in "連続計算実行": refused at its first line,
        // which outgrows any data line, and the table stays.
        writeFile(fixture.homeFolder() + "/big.dat", "");
        growSparse(fixture.homeFolder() + "/big.dat", k40Gb);
        replaceText(fileBox, "big.dat");
        // Both buttons give the same refusal, and the main window stays shown.
        for (const char *button : {"Command3", "Command10"}) {
            QTest::mouseClick(find<QPushButton>(main, button), Qt::LeftButton);
            QCOMPARE(message->text(), QString("不正なファイルの為、読込めません"));
            QCOMPARE(tableRows(fixture.state), (Rows{{"7", "8"}}));
            QVERIFY(main->isVisible());
        }

        // A good file replaces the table, sets the name and dataLoaded, picks layout 1 for two
        // rows and hides the main window.
        replaceText(fileBox, "good.txt");
        QTest::mouseClick(find<QPushButton>(main, "Command3"), Qt::LeftButton);
        QCOMPARE(tableRows(fixture.state), (Rows{{"1", "2"}, {"3", "4"}}));
        QCOMPARE(fixture.state.tableFileName, std::string("good.txt"));
        QCOMPARE(fixture.state.dataLoaded, 1);
        QCOMPARE(fixture.state.data.wideEntryLayout, 1);
        QVERIFY(!main->isVisible());
    }

    // Only the start of the paste box is read; a line longer than any data line refuses the
    // paste, and lines broken with Shift+Enter still count as lines.
    void aPasteIsReadOnlyAsFarAsItsRowsGo()
    {
        GuiFixture fixture;
        fixture.startProgram();
        putRows(fixture.state, Rows{{"7", "8"}}, false);
        QWidget *paste = fixture.windows().show(gui::Form::Paste);
        auto *box = find<QPlainTextEdit>(paste, "Text1");
        // The long line sits between two good rows. The paste window stays with its message, and
        // the table keeps its row.
        box->setPlainText("1,2\n" + QString(200000, '7') + "\n3,4\n");
        QTest::mouseClick(find<QPushButton>(paste, "Command1"), Qt::LeftButton);
        QCOMPARE(find<QLabel>(paste, "Text3")->text(), QString("ﾃﾞｰﾀとして長過ぎる行があります"));
        QVERIFY(paste->isVisible());
        QCOMPARE(tableRows(fixture.state), (Rows{{"7", "8"}}));

        // The no-break space before 4 is expected to be dropped, so the second row reads 3 and 4.
        box->setPlainText(QString("1,2") + QChar::LineSeparator + "3," + QChar::Nbsp + "4");
        QTest::mouseClick(find<QPushButton>(paste, "Command1"), Qt::LeftButton);
        QCOMPARE(tableRows(fixture.state), (Rows{{"1", "2"}, {"3", "4"}}));
    }

    void theLoadWindowsListsAndButtonsFollowItsHeight()
    {
        GuiFixture fixture;
        fixture.startProgram();
        QWidget *load = fixture.windows().show(gui::Form::Load);
        // Setting the height to 6000 + 600 twips moves or grows each list and button by the same
        // 600 twips, for example Dir1 from 3810 to 4410 and Command1 from 5445 to 6045.
        load->resize(load->width(), gui::ui::toPixels(6000 + 600));
        QCOMPARE(gui::ui::toTwips(find<QWidget>(load, "Dir1")->height()), 3810 + 600);
        QCOMPARE(gui::ui::toTwips(find<QWidget>(load, "File1")->height()), 3840 + 600);
        QCOMPARE(gui::ui::toTwips(find<QWidget>(load, "Command1")->y()), 5445 + 600);
        QCOMPARE(gui::ui::toTwips(find<QWidget>(load, "Command3")->y()), 5460 + 600);
        // No shorter than the lists allow.
        load->resize(load->width(), 10);
        // The 10-pixel request is clamped: the height stays at least 6000 - 2810 = 3190 twips.
        QVERIFY(gui::ui::toTwips(load->height()) >= 6000 - 2810);
    }

    void aFileDroppedOnTheMainWindowLoadsThroughTheLoadWindow()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        const QString path = fixture.homeFolder() + "/dropped.dat";
        writeFile(path, "1,2\r\n3,4\r\n5,6\r\n");

        // A local file URL is accepted on drag enter. The drop starts the load, which QTRY_COMPARE
        // waits for through the event loop.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = main->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &drop);
        QTRY_COMPARE(fixture.state.data.dataCount, 3);
        QCOMPARE(fixture.state.data.yText[2], std::string("6"));
        // The full dropped path becomes dataFilePath, and the main window hides.
        QCOMPARE(QString::fromStdString(fixture.state.dataFilePath), path);
        QVERIFY(!main->isVisible());

        // A folder is no data file: the drag is not taken.
        QMimeData folder;
        folder.setUrls({QUrl::fromLocalFile(fixture.homeFolder())});
        QDragEnterEvent refused(at, Qt::CopyAction, &folder, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &refused);
        QVERIFY(!refused.isAccepted());
    }

    // `zalen FILE`: a name relative to the folder the program was started in, loaded as a drop.
    void aFileNamedAtStartLoadsAsADroppedFile_data()
    {
        // Here an empty bytes value means no file is written, unlike the refusal test, where an
        // empty file exists. An empty message means the load is expected to succeed.
        QTest::addColumn<QByteArray>("bytes");  // the file's content; empty: no file at all
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");  // the load window's message when refused
        QTest::addColumn<qint64>("size");      // zero bytes after `bytes` up to it; 0: none
        QTest::newRow("data file")
            << QByteArray("1,2\r\n3,4\r\n5,6\r\n") << 3 << QString() << qint64{0};
        QTest::newRow("heading") << QByteArray("X,Y\r\n1,2\r\n") << 0
                                 << QString("不正なファイルの為、読込めません") << qint64{0};
        QTest::newRow("missing") << QByteArray() << 0 << QString("該当ファイルなし") << qint64{0};
        QTest::newRow("a row, then 40 GB of nothing")
            << QByteArray("1,2\r\n") << 0 << QString("不正なファイルの為、読込めません") << k40Gb;
    }
    void aFileNamedAtStartLoadsAsADroppedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        QFETCH(QString, message);
        QFETCH(qint64, size);
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        const QString path = fixture.homeFolder() + "/runs/start.dat";
        QDir().mkpath(QFileInfo(path).path());
        if (!bytes.isEmpty())
            writeFile(path, bytes);
        if (size > 0)
            growSparse(path, size);
        // The current folder is switched to the home folder only for the call, so runs/start.dat
        // resolves there, and it is restored before any check can end the test.
        const QString startFolder = QDir::currentPath();
        QDir::setCurrent(fixture.homeFolder());
        gui::data::DataFileDrop::loadFileNamedAtStart(fixture.windows(), "runs/start.dat");
        QDir::setCurrent(startFolder);

        QCOMPARE(fixture.state.data.dataCount, rows);
        QVERIFY(!main->isVisible());
        QWidget *load = fixture.form(gui::Form::Load);
        // On success the X/Y entry window shows and the load window is gone or hidden; the main
        // window is hidden in both branches.
        if (message.isEmpty()) {
            QCOMPARE(QString::fromStdString(fixture.state.dataFilePath), path);
            QVERIFY(fixture.form(gui::Form::XyEntry)->isVisible());
            QVERIFY(!load || !load->isVisible());
        } else {
            // The program goes on: the load window shows the name, says why and waits.
            QVERIFY(load && load->isVisible());
            QCOMPARE(find<QLineEdit>(load, "Text1")->text(), path);
            QCOMPARE(find<QLabel>(load, "Text3")->text(), message);
            QVERIFY(find<QLabel>(load, "Text3")->isVisible());
            // endProgramCalls at 0 shows that the refusal did not end the program.
            QCOMPARE(fixture.endProgramCalls, 0);
        }
    }
};

ZALEN_GUI_TEST_MAIN(FileWindowsTest)

#include "file_windows_test.moc"
