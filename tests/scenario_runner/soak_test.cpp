// The soak's check of the data table: what it takes as entered, and what it reports.

#include "soak_entered_texts.h"

#include <QtTest>

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void findsOnlyCellsNobodyEntered()
    {
        soak::EnteredTexts texts;
        texts.add("1.50,2E3\r\n7 8\r\n");
        core::state::DataTable table;
        table.dataCount = 2;
        // Pieces of an entered text, as typed and as a sort rewrites them.
        table.xText[0] = "1.50";
        table.yText[0] = "2E3";
        table.xText[1] = "1.5";
        table.yText[1] = "2000";
        int reads = 0;
        const auto readNothing = [&reads](soak::EnteredTexts &) { ++reads; };
        QCOMPARE(soak::tableProblem(table, texts, readNothing), std::nullopt);
        QCOMPARE(reads, 0);

        // A cell nobody entered is reported once the home folder's files were read.
        table.yText[1] = "31";
        const std::optional<QString> problem = soak::tableProblem(table, texts, readNothing);
        QVERIFY(problem);
        QVERIFY2(problem->contains("yText(1)") && problem->contains("\"31\""),
                 qPrintable(*problem));
        QCOMPARE(reads, 1);
        const auto readFile = [](soak::EnteredTexts &found) { found.add("30\r\n31\r\n"); };
        QCOMPARE(soak::tableProblem(table, texts, readFile), std::nullopt);

        // Rows past dataCount are not looked at; a count past the columns is reported.
        table.xText[5] = "stale";
        QCOMPARE(soak::tableProblem(table, texts, readNothing), std::nullopt);
        table.dataCount = static_cast<int>(table.xText.size()) + 1;
        QVERIFY(soak::tableProblem(table, texts, readNothing));
    }
};

QTEST_GUILESS_MAIN(SoakTest)
#include "soak_test.moc"
