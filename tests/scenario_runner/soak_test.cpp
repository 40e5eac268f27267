// The soak's check of the data table: what it takes as entered, and what it reports; and its
// log, which plays the run again as a scenario.

#include "gui/ui/fonts.h"
#include "scenario_runner.h"
#include "soak_entered_texts.h"
#include "soak_run.h"

#include <QApplication>
#include <QTemporaryDir>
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

    // A run in which the program ends and starts again, played again from its log by the
    // scenario runner: every line goes as it went in the run, the restart included.
    void logPlaysTheRunAgain()
    {
        QTemporaryDir folder;
        soak::SoakOptions options;
        options.seed = kSeedWithRestart;
        options.actions = kActionsPastRestart;
        options.logPath = folder.filePath("soak.log");
        options.watchdogSeconds = 120;  // a slow machine is no fault here
        const soak::SoakReport report = soak::runSoak(options);
        QVERIFY2(!report.failure, qPrintable(report.failure.value_or(QString())));
        QVERIFY2(report.programRuns > 1,
                 "the run was to end the program and start it again (a change "
                 "to the choice of actions may call for another seed)");

        QFile log(options.logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral("\nrestart\n")));
        const std::optional<scenario::Failure> failure =
            scenario::runScenario(options.logPath, text);
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
    }

private:
    // A seed whose run ends the program within its first actions.
    static constexpr std::uint64_t kSeedWithRestart = 4;
    static constexpr int kActionsPastRestart = 150;
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName("zalen");
    gui::ui::installProgramFonts();
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
