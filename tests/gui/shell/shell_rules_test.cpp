// The main window's rules without widgets: which message refuses "計算開始" and the colours of
// the name boxes on load.

#include "gui/shell/calculation_commands.h"
#include "gui/shell/name_boxes.h"

#include <QtTest>

class ShellRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the table's file name, Text4's text, the row count and the expected refusal.
    void calculateRefusal_data()
    {
        QTest::addColumn<QString>("tableFileName");
        QTest::addColumn<QString>("fileBox");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");  // empty: the calculation may start

        QTest::newRow("data of the named file") << "a.txt"
                                                << "a.txt" << 5 << "";
        QTest::newRow("renamed file") << "a.txt"
                                      << "b.txt" << 5 << "ﾌｧｲﾙ名が変更されています";
        QTest::newRow("no data") << "a.txt"
                                 << "a.txt" << 0 << "データが読込まれていません！";
        QTest::newRow("no table file") << ""
                                       << "b.txt" << 5 << "データが読込まれていません！";
        // Every check is made: the name check comes last and wins.
        QTest::newRow("no data and no name") << ""
                                             << "" << 0 << "ﾌｧｲﾙ名が定義されていません";
        // A name of only spaces counts as no name, even when data is loaded.
        QTest::newRow("blank name with data") << "a.txt"
                                              << "  " << 5 << "ﾌｧｲﾙ名が定義されていません";
    }

    // Only the table file name and the row count are set. calculateRefusal gives no value when the
    // calculation may start, and that is compared here as "".
    void calculateRefusal()
    {
        QFETCH(QString, tableFileName);
        QFETCH(QString, fileBox);
        QFETCH(int, rows);
        QFETCH(QString, message);

        core::state::AppState state;
        state.tableFileName = tableFileName.toStdString();
        state.data.dataCount = rows;
        const auto refusal = gui::shell::calculateRefusal(state, fileBox.toStdString());
        QCOMPARE(QString::fromStdString(refusal.value_or("")), message);
    }

    // The combined read-and-calculate needs only a non-blank name: a single space is refused and
    // "a.txt" is allowed.
    void readAndCalculateNeedsAName()
    {
        QCOMPARE(gui::shell::readAndCalculateRefusal(" "),
                 std::optional<std::string>("ﾌｧｲﾙ名が定義されていません"));
        QVERIFY(!gui::shell::readAndCalculateRefusal("a.txt"));
    }

    // The expected palette numbers of the folder and file boxes. Nothing loaded gives 0,0. A
    // loaded table whose name matches the box gives 13,13, and a different name gives 13,0.
    void nameColoursOnLoad_data()
    {
        QTest::addColumn<int>("dataLoaded");
        QTest::addColumn<QString>("fileBox");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("file");

        QTest::newRow("nothing loaded") << 0 << "a.txt" << 0 << 0;
        QTest::newRow("the table's file") << 1 << "a.txt" << 13 << 13;
        QTest::newRow("another name") << 1 << "b.txt" << 13 << 0;
    }

    void nameColoursOnLoad()
    {
        QFETCH(int, dataLoaded);
        QFETCH(QString, fileBox);
        QFETCH(int, folder);
        QFETCH(int, file);

        core::state::AppState state;
        state.dataLoaded = static_cast<core::state::Flag>(dataLoaded);
        // The table's name is fixed at "a.txt", so each row's file box text decides whether the
        // names match.
        state.tableFileName = "a.txt";
        const gui::ui::NameBoxColours colours =
            gui::shell::coloursOnLoad(state, fileBox.toStdString());
        QCOMPARE(gui::ui::paletteNumber(colours.folder), folder);
        QCOMPARE(gui::ui::paletteNumber(colours.file), file);
    }
};

QTEST_APPLESS_MAIN(ShellRulesTest)
#include "shell_rules_test.moc"
