// The result save window's rules: the names it refuses, the listed files it offers for
// overwriting, the first-line test of a double click, and the texts it shows.

#include "core/data/save_rules.h"
#include "gui/results/result_save_rules.h"
#include "gui_test_main.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using gui::results::ExistingFile;

class ResultSaveRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void names()
    {
        // Going by these cases, a name is refused when its last path part has no dot or is under
        // four characters.
        const struct
        {
            const char *name;
            bool refused;
        } cases[] = {
            {"/home/u/out", true},
            {"a.b", true},  // three characters
            {"ab.c", false},
            {"/data.v2/out", true},  // the dot of a folder does not make a file name
            {"/data.v2/out.txt", false},
            {"結.t", true},  // characters count, not bytes
            {"結果.t", false},
        };
        // QVERIFY2 prints the failing name, so a broken case can be told apart.
        for (const auto &c : cases)
            QVERIFY2(gui::results::resultNameRefusal(c.name).has_value() == c.refused, c.name);
        // A refusal carries the message to show; a name without a dot gets this one.
        QCOMPARE(gui::results::resultNameRefusal("out").value(), std::string("ﾌｧｲﾙ名が不適当"));
    }

    void listedFilesOfferedForOverwriting()
    {
        // Extensions match in any letter case, beginning "tx" or "da". The ".t" is too short, and
        // a dot in a folder name does not count.
        for (const char *yes : {"/r/run.TXT", "/r/run.dat", "/r/a.Tx1", "/r/x.da"})
            QVERIFY2(gui::results::isOverwritableResultFile(yes), yes);
        for (const char *no : {"/r/memo.doc", "/r/old.wri", "/r/pic.png", "/r.tx/run", "/r/x.t"})
            QVERIFY2(!gui::results::isOverwritableResultFile(no), no);
    }

    void firstLineOfADoubleClickedFile()
    {
        // Signed numbers with E or d exponents pass, separated by commas, spaces, tabs or angle
        // brackets. So do blank lines and a trailing CR.
        for (const char *yes : {"1.5, -2E3", "<1> +2d0\t3", " ", "", "1,2\r"})
            QVERIFY2(gui::results::isDataLikeFirstLine(yes), yes);
        // Letters, semicolons and full-width digits make a line not data-like.
        for (const char *no : {"X,Y", "Data File Name :a.dat", "1;2", "１,２"})
            QVERIFY2(!gui::results::isDataLikeFirstLine(no), no);
    }

    void previewShowsTenLinesOrNothing()
    {
        const std::string none = "File View:\nﾌｧｲﾙ内容：\n<表示内容なし>\n";
        QCOMPARE(gui::results::previewText(std::nullopt), none);
        std::vector<std::string> lines;
        for (int i = 1; i <= 9; ++i)
            lines.push_back(std::to_string(i));
        // Nine lines give the same empty-content text as no file at all.
        QCOMPARE(gui::results::previewText(lines), none);  // fewer than ten lines
        lines.push_back("10");
        lines.push_back("11");
        // Of eleven lines only the first ten are shown, followed by a blank line.
        QCOMPARE(gui::results::previewText(lines),
                 std::string("File View:\nﾌｧｲﾙ内容：\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n\n"));
    }

    void confirmationTexts()
    {
        // None ignores its second argument, so an empty one is passed.
        QCOMPARE(gui::results::confirmationText(ExistingFile::None, {}),
                 std::string("新規ﾌｧｲﾙです。\n保存ﾌｧｲﾙ名はこれでＯＫ？"));
        QCOMPARE(gui::results::confirmationText(ExistingFile::DataLike, "1,2"),
                 std::string("ﾌｧｲﾙ内容：<第1ﾚｺｰﾄﾞ表示>\n\n1,2\n\n"));
        QCOMPARE(gui::results::confirmationText(ExistingFile::Other, "memo"),
                 std::string("File View:\n　ﾌｧｲﾙ内容：\n\nmemo\n\n"));
    }

    // Any line end ends a line; a missing file gives nothing.
    void firstLinesOfAFile()
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath("mixed.txt").toStdString();
        // Binary mode writes CR LF, a lone CR and LF exactly as given, and leaves the last line
        // "d" unterminated.
        std::ofstream(path, std::ios::binary) << "a\r\nb\rc\nd";
        QCOMPARE(core::data::firstLines(path, 3).value(),
                 (std::vector<std::string>{"a", "b", "c"}));
        // Asking for more lines than exist gives all four, the unterminated "d" included.
        QCOMPARE(core::data::firstLines(path, 10)->size(), std::size_t(4));
        QVERIFY(!core::data::firstLines(folder.filePath("none.txt").toStdString(), 1));
    }
};

ZALEN_GUI_TEST_MAIN(ResultSaveRulesTest)
#include "result_save_rules_test.moc"
