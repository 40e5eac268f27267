// The results window: its rules without widgets, and the listing a calculation from the main
// window shows, line for line the report of the batch tool.

#include "gui/results/results_rules.h"
#include "gui/shell/calculation_view.h"
#include "gui/ui/twips.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <ctime>

class ResultsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void backLeadsToTheWindowNamedByReturnWindow()
    {
        QCOMPARE(gui::results::backTarget(1), gui::Form::Main);
        QCOMPARE(gui::results::backTarget(6), gui::Form::XyzEntry);
        // Everything else, also a stale 4 left by printing or saving, leads to the X/Y window.
        for (const int other : {0, 2, 4, 9})
            QCOMPARE(gui::results::backTarget(other), gui::Form::XyEntry);
    }

    void choiceTexts()
    {
        QCOMPARE(gui::results::selectLabelText(0), QString("Select EQ =ﾅｼ "));
        QCOMPARE(gui::results::selectLabelText(18), QString("Select EQ = 18"));
        QCOMPARE(gui::results::chosenText(7, false), QString("方程式 7が選択されました。"));
        QCOMPARE(gui::results::chosenText(50, true), QString("方程式 50が選択(描画不可）"));
    }

    void sizesFollowTheWidth()
    {
        QCOMPARE(gui::results::promptLeft(12090), 8600);
        QCOMPARE(gui::results::promptLeft(0), 8600);  // a scale below 0.1 counts as 1
        QCOMPARE(gui::results::promptLeft(12090 * 4), 8600 * 8);
        // The font formula near the designed width, and its limits on either side.
        QVERIFY(qAbs(gui::ui::buttonFontSize(1.0) - 8.97) < 1e-9);
        QCOMPARE(gui::ui::buttonFontSize(0.5), 4.0);
        QCOMPARE(gui::ui::buttonFontSize(2.0), 9.5);
    }

    // In a window lower than designed the button hints move up with the buttons and lose height
    // by the height scale to the power 0.3; a taller window keeps their heights.
    void hintsFollowTheWindowsHeight()
    {
        QCOMPARE(gui::results::hintHeight(450, 1.0), 450);
        QCOMPARE(gui::results::hintHeight(450, 1.4), 450);
        QCOMPARE(gui::results::hintHeight(450, 6795.0 / 9015), 413);
        QCOMPARE(gui::results::hintHeight(260, 6795.0 / 9015), 238);

        GuiFixture fixture;
        fixture.startProgram()->hide();  // as the calculation commands do
        QWidget *results = fixture.windows().show(gui::Form::Results);
        QVERIFY(results && QTest::qWaitForWindowExposed(results));
        results->resize(gui::ui::toPixels(12090), gui::ui::toPixels(gui::results::kLeastHeight));
        auto *hint = find<QLabel>(results, "Text1");
        pointAt(find<QPushButton>(results, "Command4"));
        QVERIFY(hint->isVisible());
        QCOMPARE(gui::ui::toTwips(hint->y()), 7560 + gui::results::kLeastHeight - 9015);
        // Scaled down to 413 twips, the box still grows to show its two lines whole.
        QVERIFY(gui::ui::toTwips(hint->height()) >= 413 - gui::ui::kTwipsPerPixel);
        QVERIFY(hint->height() >= hint->heightForWidth(hint->width()));
        // The two right-hand hints follow the width as well.
        results->resize(gui::ui::toPixels(12090 * 2), gui::ui::toPixels(9015));
        pointAt(find<QPushButton>(results, "Command7"));
        QVERIFY(qAbs(gui::ui::toTwips(hint->x()) - 7800 * 2) <= gui::ui::kTwipsPerPixel);
        QCOMPARE(gui::ui::toTwips(hint->y()), 7560);
        QVERIFY(gui::ui::toTwips(hint->height()) >= 450 - gui::ui::kTwipsPerPixel);
        QVERIFY(hint->height() >= hint->heightForWidth(hint->width()));
    }

    // The stages of the long search reach the progress window and the results window's label;
    // the end clears both and closes the progress window.
    void stagesReachBothWindows()
    {
        GuiFixture fixture;
        fixture.startProgram();
        QWidget *results = fixture.windows().form(gui::Form::Results);
        gui::shell::CalculationView view(fixture.windows());

        view.progressText(" STEP 0 /STEP 4", "");
        QWidget *progress = fixture.form(gui::Form::Progress);
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QString("収束状況"));
        QCOMPARE(find<QLabel>(results, "Label1")->text(), QString("STEP 0 /STEP 4"));
        view.progressText(" STEP 4 /STEP 4", " 2/ 5");
        QCOMPARE(find<QLabel>(progress, "Text1")->text(), QString(" STEP 4 /STEP 4"));
        QCOMPARE(find<QLabel>(progress, "Text2")->text(), QString(" 2/ 5"));
        QCOMPARE(find<QLabel>(results, "Label1")->text(), QString("STEP 4 /STEP 4"));

        view.progressText("", "");
        QVERIFY(!fixture.form(gui::Form::Progress));
        QCOMPARE(find<QLabel>(results, "Label1")->text(), QString());
    }

    // "連続計算実行" on the file the batch tool's golden report was made from: the full view
    // shows that report line for line, the summary view its last part.
    void listingIsTheBatchToolsReport()
    {
        qputenv("SOURCE_DATE_EPOCH", "0");
        qputenv("TZ", "UTC");
        tzset();
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        fixture.state.groupSwitch = {1, 0, 0, 0, 0, 0};
        const QString folder = QStringLiteral(ZALEN_TEST_DATA_DIR "/golden");
        find<QLineEdit>(main, "Text3")->setText(folder);
        find<QLineEdit>(main, "Text4")->setText("cooling.dat");
        QTest::mouseClick(find<QPushButton>(main, "Command10"), Qt::LeftButton);

        QWidget *results = fixture.form(gui::Form::Results);
        QVERIFY(results && results->isVisible());
        QVERIFY(!main->isVisible());
        auto *list = find<QListWidget>(results, "List1");
        auto *viewSwitch = find<QPushButton>(results, "Command5");
        QCOMPARE(viewSwitch->text(), QString("全表示"));
        QCOMPARE(fixture.state.listing.summaryViewShown, 1);
        QCOMPARE(fixture.state.listing.reportLineCount, fixture.state.listing.summaryStartLine);
        const int summaryCount = list->count();

        QTest::mouseClick(viewSwitch, Qt::LeftButton);
        QCOMPARE(viewSwitch->text(), QString("サマリー表示"));
        QCOMPARE(fixture.state.listing.summaryViewShown, 0);
        QCOMPARE(fixture.state.listing.reportLineCount, 1);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown.append(list->item(row)->text() + '\n');
        QFile expected(folder + "/cooling.expected");
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // The tool was given the bare file name; the window names the file by its whole path.
        const QString report = QString::fromUtf8(expected.readAll());
        const qsizetype firstLineEnd = report.indexOf('\n') + 1;
        QCOMPARE(shown.first(), QStringLiteral("Data File Name :%1/cooling.dat      "
                                               "(1970/01/01 0:00:00)\n")
                                    .arg(folder));
        QCOMPARE(shown.mid(1).join(QString()), report.mid(firstLineEnd));
        QCOMPARE(summaryCount, list->count() - fixture.state.listing.summaryStartLine + 1);

        // Saved from the full view, the file is the tool's report with CR LF line ends.
        QTest::mouseClick(find<QPushButton>(results, "Command4"), Qt::LeftButton);
        QWidget *save = fixture.form(gui::Form::ResultSave);
        QVERIFY(save && save->isVisible());
        const QString saved = QDir(fixture.homeFolder()).filePath("cooling.txt");
        find<QLineEdit>(save, "Text1")->setText(saved);
        QTest::mouseClick(find<QPushButton>(save, "Command1"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(save, "Command3"), Qt::LeftButton);
        QFile written(saved);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QString wanted = shown.first() + report.mid(firstLineEnd);
        wanted.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        QCOMPARE(QString::fromUtf8(written.readAll()), wanted);
    }
};

ZALEN_GUI_TEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
