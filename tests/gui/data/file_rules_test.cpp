// The file windows' rules without widgets: what "決定" does with each kind of file, and what the
// save button asks about the file that is there.

#include "core/data/load_rules.h"
#include "core/data/save_rules.h"
#include "gui_test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Writes the bytes to the name inside the folder and returns the full path whether or not the open
// succeeded. An empty byte array still leaves a zero-length file, which is how the empty case gets
// a file that exists but is empty.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

}  // namespace

class FileRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Enum values are stored as ints so the data table can hold them. rows is the dataCount
    // expected afterwards and layout the expected wideEntryLayout: two good rows give 1 and
    // twenty-one give -1. Every refused or stopped case expects the one row set up before the call
    // and a layout of 0.
    void decideLoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("layout");
        using core::data::LoadMessage;
        using core::data::LoadStep;
        // Twenty-one CRLF lines, one past twenty, to reach the wide layout.
        QByteArray rows21;
        for (int i = 0; i < 21; ++i)
            rows21 += "1,2\r\n";
        QTest::newRow("good") << QByteArray("1,2\r\n3,4\r\n") << false << int(LoadStep::Loaded)
                              << int(LoadMessage::None) << 2 << 1;
        QTest::newRow("21 rows: wide")
            << rows21 << false << int(LoadStep::Loaded) << int(LoadMessage::None) << 21 << -1;
        QTest::newRow("heading") << QByteArray("X,Y\r\n") << false << int(LoadStep::Refused)
                                 << int(LoadMessage::NotDataFile) << 1 << 0;
        QTest::newRow("bad line") << QByteArray("1,2\r\n1;2\r\n") << false << int(LoadStep::Refused)
                                  << int(LoadMessage::NotDataFile) << 1 << 0;
        // An existing file with no bytes is expected to be reported as NoSuchFile, not
        // NotDataFile.
        QTest::newRow("empty") << QByteArray() << false << int(LoadStep::Refused)
                               << int(LoadMessage::NoSuchFile) << 1 << 0;
        // A path relative to the current folder stops the load with no message and leaves the row
        // as it was.
        QTest::newRow("no drive") << QByteArray("1,2\r\n") << true << int(LoadStep::Stopped)
                                  << int(LoadMessage::None) << 1 << 0;
    }
    void decideLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, relative);
        QFETCH(int, step);
        QFETCH(int, message);
        QFETCH(int, rows);
        QFETCH(int, layout);
        QTemporaryDir folder;
        const QString path = writeFile(folder, "run.txt", bytes);
        // The table holds one row and an old table name, and the window's restore slot holds a
        // name, so each outcome can be checked against what was there before.
        core::state::AppState state;
        state.data.dataCount = 1;
        state.data.xText[0] = "7";
        state.tableFileName = "old.txt";
        core::data::LoadWindowState window;
        window.restore.fileName = "before.txt";

        const std::string typed =
            relative ? QDir::current().relativeFilePath(path).toStdString() : path.toStdString();
        const core::data::LoadOutcome outcome = core::data::decideLoad(state, window, typed);
        QCOMPARE(int(outcome.step), step);
        QCOMPARE(int(outcome.message), message);
        QCOMPARE(state.data.dataCount, rows);
        QCOMPARE(state.data.wideEntryLayout, layout);
        // The table's file name changes to the bare file name only on Loaded; every other step
        // keeps old.txt.
        const bool loaded = step == int(core::data::LoadStep::Loaded);
        QCOMPARE(state.tableFileName, std::string(loaded ? "run.txt" : "old.txt"));
        // Only the heading case gets here: after refusing it, dataFileName holds the name from the
        // window's restore slot.
        if (message == int(core::data::LoadMessage::NotDataFile) && rows == 1 &&
            bytes.startsWith("X"))
            QCOMPARE(state.dataFileName, std::string("before.txt"));  // names put back
    }

    // leavePath with a bad name returns BadName and makes the next decideLoad stop, even for a
    // readable file. Leaving with a good path clears that, sets dataFileName to the bare name and
    // lets the same decideLoad load.
    void aBadNameStopsTheLoadUntilAGoodOneIsTyped()
    {
        QTemporaryDir folder;
        const QString path = writeFile(folder, "run.txt", "1,2\r\n");
        core::state::AppState state;
        core::data::LoadWindowState window;
        QCOMPARE(core::data::leavePath(state, window, "ab"), core::data::LoadMessage::BadName);
        QCOMPARE(core::data::decideLoad(state, window, path.toStdString()).step,
                 core::data::LoadStep::Stopped);
        QCOMPARE(core::data::leavePath(state, window, path.toStdString()),
                 core::data::LoadMessage::None);
        QCOMPARE(state.dataFileName, std::string("run.txt"));
        QCOMPARE(core::data::decideLoad(state, window, path.toStdString()).step,
                 core::data::LoadStep::Loaded);
    }

    // An empty bytes value means the path is not created at all. view is the text questionViewText
    // builds for the check; BadName expects none.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // empty: no file there
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("view");
        using core::data::SaveQuestion;
        QTest::newRow("ab.d") << "ab.d" << QByteArray() << int(SaveQuestion::BadName) << "";
        QTest::newRow("x.da new") << "x.da" << QByteArray() << int(SaveQuestion::NewFile)
                                  << "新規ﾌｧｲﾙです。\n保存ﾌｧｲﾙ名はこれでＯＫ？";
        // The upper-case TXT extension still counts as a data file, and its first record is shown
        // without the CRLF.
        QTest::newRow("run.TXT there")
            << "run.TXT" << QByteArray("1,2\r\n3,4\r\n") << int(SaveQuestion::ExistingData)
            << "ﾌｧｲﾙ内容：<第1ﾚｺｰﾄﾞ表示>\n\n1,2\n\n";
        // A csv file holding a semicolon line gets ExistingOther; its content is shown indented
        // rather than as a first record.
        QTest::newRow("data.csv there")
            << "data.csv" << QByteArray("a;b\r\n") << int(SaveQuestion::ExistingOther)
            << "　ﾌｧｲﾙ内容：\n   a;b\n\n";
    }
    void saveQuestion()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, question);
        QFETCH(QString, view);
        QTemporaryDir folder;
        const QString path =
            bytes.isEmpty() ? folder.filePath(name) : writeFile(folder, name, bytes);
        // checkSavePath looks at the path on disk, and questionViewText turns the result into the
        // window's text, so both are checked together.
        const core::data::SaveCheck check = core::data::checkSavePath(path.toStdString());
        QCOMPARE(int(check.question), question);
        QCOMPARE(QString::fromStdString(core::data::questionViewText(check)), view);
    }

    // firstLines stops at the limit, here 10 of 12 lines. viewText puts each line after three
    // spaces without its CRLF and ends with an empty line; when there are no lines at all it gives
    // the no-content text instead.
    void viewShowsTenLinesOrNothing()
    {
        QTemporaryDir folder;
        QByteArray twelve;
        for (int i = 1; i <= 12; ++i)
            twelve += QByteArray::number(i) + ",0\r\n";
        const QString path = writeFile(folder, "a.txt", twelve);
        const auto lines = core::data::firstLines(path.toStdString(), 10);
        QVERIFY(lines);
        QCOMPARE(lines->size(), std::size_t(10));
        QCOMPARE(QString::fromStdString(
                     core::data::viewText(core::data::firstLines(path.toStdString(), 2))),
                 QString("ﾌｧｲﾙ内容：\n   1,0\n   2,0\n\n"));
        QCOMPARE(QString::fromStdString(core::data::viewText(std::nullopt)),
                 QString("ﾌｧｲﾙ内容：\n<表示内容なし>\n"));
    }
};

ZALEN_GUI_TEST_MAIN(FileRulesTest)

#include "file_rules_test.moc"
