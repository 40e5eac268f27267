// The fit statistics around the results window: the marks beside the grades (drawn over the
// list, the lines untouched), the statistics window that follows the choice, and the list of the
// equations left out with their reasons.

#include "core/data/table_values.h"
#include "core/engine/fit_statistics.h"
#include "core/engine/left_out.h"
#include "core/engine/listing_choice.h"
#include "gui/results/fit_mark_delegate.h"
#include "gui/results/statistics_texts.h"
#include "gui/ui/twips.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <limits>

namespace {

// Six rows on three X values: every equation of three or more coefficients can pass through the
// three means whatever the data, the straight lines cannot.
const char *const kThreeXValues = "1,2.0\r\n1,2.3\r\n2,3.9\r\n2,4.2\r\n3,6.3\r\n3,5.8\r\n";
// An X of 0: the forms in Ln(X) and 1/X are left out.
const char *const kZeroX = "0,1.5\r\n1,2.1\r\n2,2.9\r\n3,4.2\r\n4,5.8\r\n";

// "連続計算実行" of the polynomial group on `content`; the results window it opens.
QWidget *calculate(GuiFixture &fixture, const QByteArray &content)
{
    QWidget *main = fixture.startProgram();
    QFile file(QDir(fixture.homeFolder()).filePath("points.dat"));
    if (!QDir().mkpath(fixture.homeFolder()) || !file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(content);
    file.close();
    fixture.state.groupSwitch = {1, 0, 0, 0, 0, 0};
    find<QLineEdit>(main, "Text3")->setText(fixture.homeFolder());
    find<QLineEdit>(main, "Text4")->setText("points.dat");
    QTest::mouseClick(find<QPushButton>(main, "Command10"), Qt::LeftButton);
    return fixture.form(gui::Form::Results);
}

std::vector<core::engine::FitStatistics> statisticsOf(const core::state::AppState &state)
{
    return core::engine::allFitStatistics(state, core::data::tableValues(state.data, false));
}

// Whether the row as shown holds pixels tinted like the colour (red or green), which nothing of
// the list's own white, blue text and blue selection is.
bool rowShows(QListWidget *list, int row, const QColor &colour)
{
    const QImage shown = list->viewport()->grab().toImage();
    const QRect rect = list->visualItemRect(list->item(row)) & shown.rect();
    const bool red = colour.red() > colour.green();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            const int own = red ? pixel.red() : pixel.green();
            const int other = red ? pixel.green() : pixel.red();
            if (own > other + 20 && own > pixel.blue() + 20)
                return true;
        }
    }
    return false;
}

}  // namespace

class StatisticsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void rankingPutsTheComparedFirstAndFlaggedLast()
    {
        const auto made = [](int equationNo, std::optional<double> aicc, bool flagged = false) {
            core::engine::FitStatistics s;
            s.equationNo = equationNo;
            s.aicc = aicc;
            s.underdetermined = flagged;
            return s;
        };
        const auto straight = made(1, 10.0);
        const auto flagged = made(2, 2.0, true);
        const auto better = made(7, 8.5);
        const auto noAicc = made(9, std::nullopt);
        const auto tie = made(16, 8.5);
        const std::vector<gui::results::AiccRow> rows =
            gui::results::aiccRanking({straight, flagged, better, noAicc, tie});
        QList<int> order;
        for (const auto &row : rows)
            order.append(row.equationNo);
        QCOMPARE(order, (QList<int>{7, 16, 1, 2, 9}));
        QVERIFY(rows[0].best && !rows[1].best);
        QCOMPARE(*rows[2].delta, 1.5);
        QVERIFY(!rows[3].delta);  // a flagged equation is not compared
        QCOMPARE(gui::results::figureText(rows[3].delta), QString("—"));
        QCOMPARE(gui::results::figureText(std::numeric_limits<double>::quiet_NaN()), QString("—"));
        QCOMPARE(gui::results::figureText(0.123456789), QString("0.123457"));
    }

    // Three X values: every equation of three coefficients or more carries the mark beside its
    // grade, the best by AICc is named among the straight lines, and the lines read as before.
    void marksStandBesideTheGradesAndLeaveTheLinesAlone()
    {
        GuiFixture fixture;
        QWidget *results = calculate(fixture, kThreeXValues);
        QVERIFY(results && results->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(results));
        auto *list = find<QListWidget>(results, "List1");
        const core::state::ResultListing &listing = fixture.state.listing;
        QCOMPARE(fixture.state.listing.summaryViewShown, 1);

        const std::vector<core::engine::FitStatistics> statistics = statisticsOf(fixture.state);
        QCOMPARE(statistics.size(), std::size_t(21));
        const std::optional<int> best = core::engine::bestByAicc(statistics);
        QVERIFY(best);
        int flagged = 0;
        for (std::size_t i = 0; i < statistics.size(); ++i) {
            const core::engine::FitStatistics &s = statistics[i];
            QCOMPARE(s.underdetermined, s.coefficientCount >= 3);
            const int row = 2 + static_cast<int>(i);  // blank line, header, then slot order
            QCOMPARE(core::engine::equationOfListingLine(list->item(row)->text().toStdString()),
                     s.equationNo);
            const QVariant mark = list->item(row)->data(gui::results::kFitMarkRole);
            if (s.underdetermined) {
                ++flagged;
                QCOMPARE(mark.toInt(), int(gui::results::FitMark::TooFewPoints));
            } else if (s.equationNo == *best) {
                QCOMPARE(s.coefficientCount, 2);
                QCOMPARE(mark.toInt(), int(gui::results::FitMark::BestByAicc));
            } else {
                QVERIFY(!mark.isValid());
            }
        }
        QCOMPARE(flagged, 14);

        // Drawn in the list: the flagged line shows the mark's colour, an unmarked line not.
        const QColor tooFew = gui::results::markColour(gui::results::FitMark::TooFewPoints);
        QVERIFY(rowShows(list, 3, tooFew));  // equation 2
        const int bestRow =
            2 + int(std::find_if(statistics.begin(), statistics.end(),
                                 [&](const auto &s) { return s.equationNo == *best; }) -
                    statistics.begin());
        QVERIFY(
            rowShows(list, bestRow, gui::results::markColour(gui::results::FitMark::BestByAicc)));
        QVERIFY(!rowShows(list, 1, tooFew));  // the header

        // The lines are the report's, in both views.
        for (const bool summary : {true, false}) {
            const std::vector<std::string> lines = core::engine::listingView(listing, summary);
            QCOMPARE(list->count(), int(lines.size()));
            for (int row = 0; row < list->count(); ++row)
                QCOMPARE(list->item(row)->text().toStdString(), lines[std::size_t(row)]);
            QTest::mouseClick(find<QPushButton>(results, "Command5"), Qt::LeftButton);
        }

        // The legend explains the marks in the hint box.
        QWidget *legend = find<QWidget>(results, "MarkLegend");
        QVERIFY(legend->isVisible());
        pointAt(legend);
        auto *hint = find<QLabel>(results, "Text1");
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().startsWith(QStringLiteral("点不足：係数の数がXの値の種類以上")));
    }

    // The window shows the chosen equation's figures, follows a new choice, and shows "—" where
    // nothing is chosen; the comparison names the best by AICc.
    void statisticsWindowFollowsTheChoice()
    {
        GuiFixture fixture;
        QWidget *results = calculate(fixture, kThreeXValues);
        QVERIFY(results);
        auto *list = find<QListWidget>(results, "List1");
        list->setCurrentRow(2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(fixture.state.selectedEquationNo, 1);
        QTest::mouseClick(find<QPushButton>(results, "StatisticsButton"), Qt::LeftButton);
        QWidget *window = fixture.form(gui::Form::Statistics);
        QVERIFY(window && window->isVisible());

        const core::data::TableValues values = core::data::tableValues(fixture.state.data, false);
        const core::engine::FitStatistics first =
            core::engine::fitStatistics(fixture.state, values, 1);
        auto *equation = find<QLabel>(window, "Equation");
        auto *figures = find<QTableWidget>(window, "Figures");
        auto *coefficients = find<QTableWidget>(window, "Coefficients");
        const auto figure = [figures](const QString &name) {
            for (int row = 0; row < figures->rowCount(); ++row) {
                if (figures->item(row, 0)->text() == name)
                    return figures->item(row, 1)->text();
            }
            return QStringLiteral("(no row %1)").arg(name);
        };
        QVERIFY(equation->text().startsWith(QStringLiteral("方程式 1：Y = aX + b")));
        QCOMPARE(figure(QStringLiteral("R²（Y）")), gui::results::figureText(first.r2Y));
        QCOMPARE(figure(QStringLiteral("AICc")), gui::results::figureText(first.aicc));
        QCOMPARE(coefficients->rowCount(), 2);
        QCOMPARE(coefficients->item(0, 2)->text(),
                 gui::results::figureText(first.coefficients[0].standardError));
        QCOMPARE(coefficients->item(1, 4)->text(),
                 gui::results::figureText(first.coefficients[1].interval95->second));
        QVERIFY(!find<QLabel>(window, "TooFewPoints")->isVisible());

        // A new choice in the results window: equation 2, flagged.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(3)).center());
        QVERIFY(equation->text().startsWith(QStringLiteral("方程式 2：")));
        QCOMPARE(figure(QStringLiteral("係数の数 k")), QString("3"));
        QVERIFY(find<QLabel>(window, "TooFewPoints")->isVisible());
        QCOMPARE(coefficients->rowCount(), 3);

        // A line that names no equation: nothing chosen, every figure empty.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(equation->text(),
                 QStringLiteral("方程式が選択されていません（計算結果表示で選択）"));
        QCOMPARE(figure(QStringLiteral("AICc")), QString("—"));
        QCOMPARE(coefficients->rowCount(), 0);

        // The comparison: the best first and named, the flagged ones without a difference.
        const std::optional<int> best = core::engine::bestByAicc(statisticsOf(fixture.state));
        QCOMPARE(find<QLabel>(window, "BestByAicc")->text(), gui::results::bestByAiccText(best));
        auto *ranking = find<QTableWidget>(window, "Ranking");
        QCOMPARE(ranking->rowCount(), 21);
        QCOMPARE(ranking->item(0, 0)->text().toInt(), *best);
        QCOMPARE(ranking->item(0, 4)->text(), QStringLiteral("AICc最良"));
        QCOMPARE(ranking->item(20, 4)->text(), QStringLiteral("点不足"));
        QCOMPARE(ranking->item(20, 2)->text(), QString("—"));
        for (QTableWidget *table : {figures, coefficients, ranking}) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column)
                    QVERIFY(!table->item(row, column)->text().contains("nan", Qt::CaseInsensitive));
            }
        }

        // "戻る" takes the side window with it.
        QTest::mouseClick(find<QPushButton>(results, "Command1"), Qt::LeftButton);
        QVERIFY(!fixture.form(gui::Form::Statistics));
    }

    // The row below the buttons stands inside the window, clear of the list and the buttons, at
    // the designed size, the least size, and wider and taller ones.
    void rowBelowTheButtonsOverlapsNothing()
    {
        GuiFixture fixture;
        QWidget *results = calculate(fixture, kThreeXValues);
        QVERIFY(results);
        auto *strip = find<QWidget>(results, "StatisticsStrip");
        const QList<QSize> sizes = {{12090, 9015}, {9360, 6795}, {24180, 9015}, {12090, 15000}};
        for (const QSize twips : sizes) {
            results->resize(gui::ui::toPixels(twips.width()), gui::ui::toPixels(twips.height()));
            const QRect row = strip->geometry();
            QVERIFY2(results->rect().contains(row), qPrintable(QString::number(twips.height())));
            QVERIFY(row.height() >= strip->minimumSizeHint().height());
            QVERIFY(!row.intersects(find<QWidget>(results, "List1")->geometry()));
            for (int number = 1; number <= 7; ++number) {
                auto *button = find<QPushButton>(results, QStringLiteral("Command%1").arg(number));
                QVERIFY2(!row.intersects(button->geometry()), qPrintable(button->objectName()));
            }
        }
    }

    // A cell edited after the calculation changes nothing the window shows: its figures are
    // those of the rows that were fitted, as the report on show is.
    void statisticsDescribeTheRowsThatWereFitted()
    {
        GuiFixture fixture;
        QWidget *results = calculate(fixture, kThreeXValues);
        QVERIFY(results);
        const std::vector<core::engine::FitStatistics> fitted = statisticsOf(fixture.state);
        fixture.state.data.yText[0] = "9.5";
        const std::vector<core::engine::FitStatistics> edited = statisticsOf(fixture.state);
        QVERIFY(fitted[0].r2Y != edited[0].r2Y);

        fixture.state.selectedEquationNo = 1;
        QTest::mouseClick(find<QPushButton>(results, "StatisticsButton"), Qt::LeftButton);
        QWidget *window = fixture.form(gui::Form::Statistics);
        QVERIFY(window && window->isVisible());
        auto *figures = find<QTableWidget>(window, "Figures");
        QString r2;
        for (int row = 0; row < figures->rowCount(); ++row) {
            if (figures->item(row, 0)->text() == QStringLiteral("R²（Y）"))
                r2 = figures->item(row, 1)->text();
        }
        QCOMPARE(r2, gui::results::figureText(fitted[0].r2Y));
    }

    // An X of 0 and groups switched off: the list names each left-out equation with its reason.
    void leftOutListNamesTheReasons()
    {
        GuiFixture fixture;
        QWidget *results = calculate(fixture, kZeroX);
        QVERIFY(results);
        QTest::mouseClick(find<QPushButton>(results, "LeftOutButton"), Qt::LeftButton);
        QWidget *window = fixture.form(gui::Form::LeftOut);
        QVERIFY(window && window->isVisible());
        auto *table = find<QTableWidget>(window, "List");
        QHash<int, QString> reasons;
        for (int row = 0; row < table->rowCount(); ++row)
            reasons.insert(table->item(row, 0)->text().toInt(), table->item(row, 2)->text());
        using core::engine::LeftOutReason;
        const auto text = [](int equationNo, LeftOutReason reason) {
            return QString::fromStdString(core::engine::leftOutText({equationNo, reason, {}}));
        };
        QVERIFY(!reasons.contains(1));
        QCOMPARE(reasons.value(4), text(4, LeftOutReason::XNotPositive));
        QCOMPARE(reasons.value(13), text(13, LeftOutReason::XZero));
        QCOMPARE(reasons.value(22), text(22, LeftOutReason::NotInChosenGroups));
        QCOMPARE(table->rowCount(), int(core::engine::leftOutEquations(fixture.state).size()));
    }
};

ZALEN_GUI_TEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
