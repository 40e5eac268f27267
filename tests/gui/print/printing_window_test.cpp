// The printing window on real widgets: its settings, checks and presets, its ways back, and
// printouts written as PDF files (ZALEN_PRINT_TO) and read back with pdftotext.

#include "core/engine/calculation.h"
#include "core/print/text_pages.h"
#include "gui/print/printing_rules.h"
#include "gui/print/printing_window.h"
#include "gui/results/results_window.h"
#include "gui/ui/colours.h"
#include "gui/ui/hard_copy.h"
#include "gui/ui/print_destination.h"
#include "gui/ui/twips.h"
#include "gui_fixture.h"
#include "gui_test_main.h"
#include "small_tmpfs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Cooling curve: six rows, an even count; a seventh row makes it odd.
const char *const kX[] = {"0.5", "1", "2", "3", "4", "6", "8"};
const char *const kY[] = {"92.1", "85.4", "74.8", "66.2", "59.3", "48.9", "41.0"};

// Fills the first `rows` rows from kX and kY, names the data file and the title, and runs the main
// calculation with an observer that reports nothing. The state then holds the listing and summary
// that the printing window prints. The base name of the data path, cooling, is what every PDF name
// below starts with. A fixed time text is passed in place of a clock reading. `rows` must be at
// most 7, the length of both arrays.
void calculate(core::state::AppState &state, int rows)
{
    state.data.dataCount = rows;
    for (int i = 0; i < rows; ++i) {
        // Each kX entry pairs with the kY entry at the same index: row 0 is x 0.5, y 92.1.
        state.data.xText[static_cast<std::size_t>(i)] = kX[i];
        state.data.yText[static_cast<std::size_t>(i)] = kY[i];
    }
    state.dataFilePath = "/data/cooling.dat";
    state.listing.titleText = "Cooling";
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent,
                                 "2026/12/14 10:00");
}

// The pages of a PDF as pdftotext lays them out.
QStringList pdfPages(const QString &path)
{
    // With -layout, pdftotext keeps each line's columns in place. "-" sends the text to standard
    // output rather than to a file.
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    // If pdftotext does not finish within 30 s, or cannot start, no pages are returned. Callers'
    // page checks then fail rather than wait.
    if (!process.waitForFinished(30000))
        return {};
    // pdftotext ends every page with a form feed. Splitting on \f therefore gives one piece per
    // page plus an empty tail after the last.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    // Drops that blank tail. For example, "p1\fp2\f" splits into three pieces and leaves two
    // pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Whether the page holds the line, blanks aside: pdftotext spaces the words of a line its own way.
bool holdsLine(const QString &page, const std::string &line)
{
    // simplified() trims the ends and turns each run of blanks into one space, so "Gr  =   x" and
    // "Gr = x" compare equal.
    return page.simplified().contains(QString::fromStdString(line).simplified());
}

// The page-number line "- n -" as pdftotext lays it out, alone at the foot of its page.
QRegularExpression pageNumber(int page)
{
    // For page 3 the pattern is \n +- +3 -\s*$. It needs a line start, spaces, "-", spaces, the
    // number and " -", followed by nothing but blanks up to the end of the whole page text. The
    // number must therefore close its page.
    return QRegularExpression(QStringLiteral("\\n +- +%1 -\\s*$").arg(page));
}

}  // namespace

// Each slot builds its own GuiFixture. initTestCase points ZALEN_PRINT_TO at m_printed, so
// printouts land there. Because init empties that folder, each test's PDF names start again from
// _1.
class PrintingWindowTest : public QObject
{
    Q_OBJECT

private:
    // The folder every printout goes to. Tests that send output elsewhere point the variable back
    // at it right after their click.
    QTemporaryDir m_printed;

    QString printedPath(const QString &name) const { return QDir(m_printed.path()).filePath(name); }

    // The main window's "プリンタ出力" after a calculation of `rows` rows.
    QWidget *openSummary(GuiFixture &fixture, int rows = 6)
    {
        fixture.startProgram();
        calculate(fixture.state, rows);
        // reportLineCount is set to 1 before the window opens in summary mode.
        fixture.state.listing.reportLineCount = 1;
        // Command7 on the main window opens the printing window; Label4 then shows the summary
        // mode.
        find<QPushButton>(fixture.form(gui::Form::Main), "Command7")->click();
        return fixture.form(gui::Form::Printing);
    }

    // The printing window opened by the results window's button `button`.
    QWidget *openFromResults(GuiFixture &fixture, const char *button, int chosenEquation = 0)
    {
        fixture.startProgram();
        calculate(fixture.state, 6);
        auto *results = fixture.windows().form<gui::results::ResultsWindow>();
        // showListing fills the results window before it is shown; the search below reads its
        // List1 items.
        results->showListing();
        fixture.windows().show(gui::Form::Results);
        // With chosenEquation n, the first List1 line starting with "(n)" is chosen. If no line
        // starts so, nothing is chosen and the button is clicked anyway.
        if (chosenEquation != 0) {
            auto *list = find<QListWidget>(results, "List1");
            const QString header = QStringLiteral("(%1)").arg(chosenEquation);
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->text().startsWith(header)) {
                    results->chooseLine(row);
                    break;
                }
            }
        }
        find<QPushButton>(results, button)->click();
        return fixture.form(gui::Form::Printing);
    }

private slots:
    void initTestCase()
    {
        // The variable is set before any fixture starts, so every printout in every slot is
        // written as a PDF into m_printed.
        QVERIFY(m_printed.isValid());
        qputenv("ZALEN_PRINT_TO", m_printed.path().toUtf8());
    }

    void init()
    {
        QDir dir(m_printed.path());
        // Removes every file, hidden ones too, so file counts start at zero and freePdfPath
        // numbers start at 1 in each test.
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
    }

    void rules()
    {
        // modeText gives the mode label from the print source and a second value. Source 0 with 1
        // gives the summary label and source 0 with 0 the all-equation label; 1 gives the
        // chosen-equation label and 2 the graph label.
        QCOMPARE(gui::print::modeText(0, 1), QString("サマリー出力"));
        QCOMPARE(gui::print::modeText(0, 0), QString("全方程式出力"));
        QCOMPARE(gui::print::modeText(1, 1), QString("選択方程式出力"));
        QCOMPARE(gui::print::modeText(2, 0), QString("グラフ出力"));
        // integer16 trims blanks and rounds halves to even, so " 2.5 " gives 2. It gives no value
        // for 40000, for trailing units such as "5mm" or for an empty box; 0 is a value.
        QCOMPARE(gui::print::integer16("25"), std::optional<int>(25));
        QCOMPARE(gui::print::integer16(" 2.5 "), std::optional<int>(2));  // half to even
        QCOMPARE(gui::print::integer16("0"), std::optional<int>(0));
        QCOMPARE(gui::print::integer16("40000"), std::optional<int>());
        QCOMPARE(gui::print::integer16("5mm"), std::optional<int>());
        QCOMPARE(gui::print::integer16(""), std::optional<int>());
        // The list item text of 9 has two leading blanks, while the box text of 12 has none.
        QCOMPARE(gui::print::sizeItemText(9), QString("  9 ﾎﾟｲﾝﾄ"));
        QCOMPARE(gui::print::sizeBoxText(12), QString("12 ﾎﾟｲﾝﾄ"));
        // paperTextPasses accepts "B6" and refuses "Letter"; paperLeftInvalidFallsBackToA4 shows
        // B6 being refused later, by Enter.
        QVERIFY(gui::print::paperTextPasses("B6"));
        QVERIFY(!gui::print::paperTextPasses("Letter"));
    }

    void pdfNamesNeverOverwrite()
    {
        QTemporaryDir folder;
        // freePdfPath builds <data base name>_<kind>_<n>.pdf in the folder and keeps the blank in
        // "run 2".
        const QString first = gui::ui::freePdfPath(folder.path(), "/data/run 2.dat", "graph");
        QCOMPARE(QFileInfo(first).fileName(), QString("run 2_graph_1.pdf"));
        // An empty file is enough to take a name, so the next call skips to _2 instead of
        // overwriting.
        QFile(first).open(QIODevice::WriteOnly);
        QCOMPARE(
            QFileInfo(gui::ui::freePdfPath(folder.path(), "/data/run 2.dat", "graph")).fileName(),
            QString("run 2_graph_2.pdf"));
        // With no data path the base name is zalen.
        QCOMPARE(QFileInfo(gui::ui::freePdfPath(folder.path(), "", "summary")).fileName(),
                 QString("zalen_summary_1.pdf"));
    }

    void opensFromTheMainWindowWithTheDefaults()
    {
        GuiFixture fixture;
        QWidget *window = openSummary(fixture);
        QVERIFY(window && window->isVisible());
        // Opening the printing window hides the main window.
        QVERIFY(!fixture.form(gui::Form::Main)->isVisible());
        QCOMPARE(window->windowTitle(), QString("印刷"));
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QString("サマリー出力"));
        QCOMPARE(find<QListWidget>(window, "List1")->item(0)->text(), QString("ＭＳ ゴシック"));
        QCOMPARE(find<QLineEdit>(window, "Text1")->text(), QString("ＭＳ ゴシック"));
        auto *sizes = find<QListWidget>(window, "List2");
        // List2 holds 15 sizes and row 5 is current, which Text2 shows as 9 points.
        QCOMPARE(sizes->count(), 15);
        QCOMPARE(sizes->currentRow(), 5);
        QCOMPARE(find<QLineEdit>(window, "Text2")->text(), QString(" 9 ﾎﾟｲﾝﾄ"));
        // Text3(0) to Text3(3) are the four margin boxes. Their summary-mode defaults are 20, 15,
        // 15, 15, while graph mode shows 5 in each.
        const QStringList margins{"20", "15", "15", "15"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(find<QLineEdit>(window, QStringLiteral("Text3(%1)").arg(i))->text(),
                     margins[i]);
        QCOMPARE(find<QComboBox>(window, "Combo1")->currentText(), QString("A4"));
        QCOMPARE(find<QComboBox>(window, "Combo2")->currentText(), QString("縦"));
        auto *settings = find<QListWidget>(window, "List3");
        // List3 echoes the settings: item 1 the paper, item 2 the orientation and item 3 the font
        // size.
        QCOMPARE(settings->count(), 4);
        QCOMPARE(settings->item(1)->text(), QString("用紙ｻｲｽﾞ：A4"));
        QCOMPARE(settings->item(2)->text(), QString("用紙方向： 縦"));
        QCOMPARE(settings->item(3)->text(), QString("ﾌｫﾝﾄｻｲｽﾞ：9"));
        QVERIFY(!find<QLineEdit>(window, "Text5")->isVisible());  // graph only
        // Opening already leaves printLineWidths at the values that Command5 in graph mode
        // restores.
        QCOMPARE(fixture.state.printLineWidths, (std::array<int, 5>{0, 8, 4, 2, 4}));
    }

    // The summary of six rows: one page with the header, the data table in three lines, the
    // summary from its first line, and page number 1; the print button rests for 10 s; a second
    // printout gets the next number.
    void printsTheSummary()
    {
        GuiFixture fixture;
        QWidget *window = openSummary(fixture);
        auto *printButton = find<QPushButton>(window, "Command1");
        // One click writes the whole PDF before the checks below run.
        printButton->click();

        const QString path = printedPath("cooling_summary_1.pdf");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // Text4 reports the path the PDF was written to.
        QVERIFY(find<QLabel>(window, "Text4")->text().contains(path));
        // After the print, the state holds size 9 and font index 1, taken from the defaults.
        QCOMPARE(fixture.state.printFontSize, 9);
        QCOMPARE(fixture.state.printFontIndex, 1);
        // The summary of 39 equations fills more than a page of 9 point lines.
        const QStringList pages = pdfPages(path);
        // Two pages. The first holds the header, the data table and the start of the summary; the
        // second holds the header and the rest of the summary, without the data table.
        QCOMPARE(pages.size(), 2);
        const QString page = pages[0];
        QVERIFY(page.contains("INPUT DATA"));
        QVERIFY(page.contains(QRegularExpression(
            "5\\.00000E-01 9\\.21000E\\+01 +3\\.00000E\\+00 6\\.62000E\\+01\\n")));
        QVERIFY(page.contains(QRegularExpression(
            "2\\.00000E\\+00 7\\.48000E\\+01 +6\\.00000E\\+00 4\\.89000E\\+01\\n")));
        QVERIFY(page.contains("Cooling"));
        // The listing line two after summaryStartLine is a summary line. holdsLine ignores how
        // pdftotext spaces it.
        const std::string summaryLine =
            fixture.state.listing
                .reportLines[static_cast<std::size_t>(fixture.state.listing.summaryStartLine + 2)];
        QVERIFY2(holdsLine(page, summaryLine), summaryLine.c_str());
        // Dev1= appears only in the blocks of the full listing, so its absence shows that only the
        // summary was printed.
        QVERIFY(!page.contains("Dev1="));  // no block of the full listing
        QVERIFY(page.contains(pageNumber(1)));
        QVERIFY(pages[1].contains("Cooling"));
        QVERIFY(!pages[1].contains("INPUT DATA"));
        QVERIFY(pages[1].contains(pageNumber(2)));

        // After a print, the print button rests for 10 s on the fixture's clock: it is still off
        // at 9900 ms and on again at 10100 ms.
        QVERIFY(!printButton->isEnabled());
        fixture.windows().clock().advance(9900);
        QVERIFY(!printButton->isEnabled());
        fixture.windows().clock().advance(200);
        QVERIFY(printButton->isEnabled());
        // The second print finds _1 taken and writes cooling_summary_2.pdf.
        printButton->click();
        QVERIFY(QFile::exists(printedPath("cooling_summary_2.pdf")));
    }

    // The whole listing runs over several pages, each closed by its number, and the summary
    // begins on a page of its own after the form-feed line; seven rows leave row 3 alone.
    void printsTheWholeListing()
    {
        GuiFixture fixture;
        fixture.startProgram();
        // Seven rows split into four table lines of up to two pairs. The fourth line holds only
        // row 3 (3, 66.2), which the regex further down requires to stand alone.
        calculate(fixture.state, 7);
        auto *results = fixture.windows().form<gui::results::ResultsWindow>();
        results->showListing();
        fixture.windows().show(gui::Form::Results);
        // Command3 in the results window opens printing in all-equation mode and disables the
        // results window until Back.
        find<QPushButton>(results, "Command3")->click();
        QWidget *window = fixture.form(gui::Form::Printing);
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QString("全方程式出力"));
        QVERIFY(!results->isEnabled());
        find<QPushButton>(window, "Command1")->click();

        const QStringList pages = pdfPages(printedPath("cooling_listing_1.pdf"));
        // Every page must end with its own number in order (page i+1) and carry the title Cooling
        // from the header.
        QVERIFY(pages.size() > 3);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(pageNumber(i + 1)), qPrintable(pages[i].right(200)));
            QVERIFY(pages[i].contains("Cooling"));  // the header on every page
        }
        QVERIFY(
            pages[0].contains(QRegularExpression("\\n\\s+3\\.00000E\\+00 6\\.62000E\\+01\\s*\\n")));
        // The summary opens the page after the last block.
        const QString lastBlockEnd = "Dev2=";
        int summaryPage = -1;
        // The loop keeps the last page that holds the summary line. summaryPage > 0 therefore also
        // fails when the line is found nowhere (-1) or only on the first page.
        for (int i = 0; i < pages.size(); ++i) {
            if (holdsLine(pages[i], fixture.state.listing.reportLines[static_cast<std::size_t>(
                                        fixture.state.listing.summaryStartLine + 2)]))
                summaryPage = i;
        }
        QVERIFY(summaryPage > 0);
        QVERIFY(pages[summaryPage - 1].contains(lastBlockEnd));
        QVERIFY(!pages[summaryPage].contains(lastBlockEnd));

        // Back re-enables and shows the results window with its Command2 shown and Command6
        // hidden, and summaryOnly is 0.
        find<QPushButton>(window, "Command2")->click();
        QVERIFY(results->isVisible() && results->isEnabled());
        QVERIFY(find<QPushButton>(results, "Command2")->isVisible());
        QVERIFY(!find<QPushButton>(results, "Command6")->isVisible());
        QCOMPARE(fixture.state.listing.summaryOnly, 0);
    }

    void printsTheChosenBlockWithItsGrade()
    {
        GuiFixture fixture;
        // Command6 prints the block of equation 4 chosen in List1. Its lines are in
        // selectedBlockLines, and there are more than four of them.
        QWidget *window = openFromResults(fixture, "Command6", 4);
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QString("選択方程式出力"));
        QVERIFY(fixture.state.listing.selectedBlockLineCount > 4);
        // chosenGrade gives the grade text of the chosen block. The page must show it alone after
        // "Gr =" on its own line.
        const QString grade =
            QString::fromStdString(core::print::chosenGrade(fixture.state)).trimmed();
        QVERIFY(!grade.isEmpty());
        find<QPushButton>(window, "Command1")->click();

        const QStringList pages = pdfPages(printedPath("cooling_block_1.pdf"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QRegularExpression("\\n +Gr += *" + grade + "\\n")));
        QVERIFY(holdsLine(pages[0], fixture.state.listing.selectedBlockLines.front()));
        // A single Dev2= and a single page show that only the chosen block was printed.
        QCOMPARE(pages[0].count("Dev2="), 1);
        // The chosen equation number is back to 0 after the print.
        QCOMPARE(fixture.state.selectedEquationNo, 0);
    }

    // A bottom margin that leaves no room for a line makes a page of every line of the listing:
    // several hundred pages. They are asked about first; "いいえ" prints nothing, "はい" prints
    // them a step at a time with the window held and its progress shown, "中止" leaves no file,
    // and a printout let run to its end has as many pages as were counted.
    void longPrintoutIsAskedAboutAndCanBeStopped()
    {
        GuiFixture fixture;
        QWidget *window = openFromResults(fixture, "Command3");
        auto *printing = fixture.windows().form<gui::print::PrintingWindow>();
        // The test's premise is that a margin of 290 in Text3(2) gives one listing line per page.
        // It is set before Print, so the window counts with it.
        find<QLineEdit>(window, "Text3(2)")->setText("290");
        auto *print = find<QPushButton>(window, "Command1");
        auto *back = find<QPushButton>(window, "Command2");
        auto *notice = find<QLabel>(window, "Text10");
        auto *yes = find<QPushButton>(window, "Command8");
        auto *no = find<QPushButton>(window, "Command9");
        auto *stop = find<QPushButton>(window, "Command10");
        const QDir printed(m_printed.path());
        // Counts every file, hidden ones too, so any partial or temporary file left behind would
        // show.
        auto filesWritten = [&] { return printed.entryList(QDir::Files | QDir::Hidden).size(); };

        print->click();
        // countTextPages is given the window's own printer, so it returns the count the window
        // asked about. The failure message shows the count if it is too small to be asked about.
        const int pageCount = core::print::countTextPages(fixture.state, printing->printer());
        QVERIFY2(gui::print::asksBeforePrinting(pageCount), qPrintable(QString::number(pageCount)));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), gui::print::pageCountQuestion(pageCount));
        QVERIFY(yes->isVisible() && no->isVisible());
        // While the question stands, Print, Back and the margin boxes are disabled. "いいえ" restores
        // them all and writes nothing.
        QVERIFY(!print->isEnabled() && !back->isEnabled());
        QVERIFY(!find<QLineEdit>(window, "Text3(0)")->isEnabled());
        no->click();
        QVERIFY(!notice->isVisible() && !yes->isVisible());
        QVERIFY(print->isEnabled() && back->isEnabled());
        QVERIFY(find<QLineEdit>(window, "Text3(0)")->isEnabled());
        QCOMPARE(filesWritten(), 0);

        print->click();
        // "はい" starts a stepped print. The notice starts at 0 of pageCount, and each
        // kStepMilliseconds adds kPagesPerStep, so after two steps it reads 2 × kPagesPerStep.
        yes->click();
        QVERIFY(stop->isVisible() && !yes->isVisible());
        QCOMPARE(notice->text(), gui::print::printProgressText(0, pageCount));
        fixture.windows().clock().advance(2 * gui::print::kStepMilliseconds);
        QCOMPARE(notice->text(),
                 gui::print::printProgressText(2 * gui::print::kPagesPerStep, pageCount));
        // Back stays disabled while pages are being produced.
        QVERIFY(!back->isEnabled());
        // Stop drops the printout: no file is written, Text4 shows the cancelled text and Back
        // works again. Print stays off until its 10 s rest runs out.
        stop->click();
        QVERIFY(!notice->isVisible() && !stop->isVisible());
        QCOMPARE(find<QLabel>(window, "Text4")->text(), gui::print::printCancelledText());
        QCOMPARE(filesWritten(), 0);
        QVERIFY(back->isEnabled());
        QVERIFY(!print->isEnabled());  // Timer1 still runs
        fixture.windows().clock().advance(10000);
        QVERIFY(print->isEnabled());

        print->click();
        yes->click();
        // The test expects 10 s of clock to carry the print to its end, after which the notice is
        // gone.
        fixture.windows().clock().advance(10000);
        QVERIFY(!notice->isVisible());
        const QString path = printedPath("cooling_listing_1.pdf");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // The finished PDF has exactly as many pages as were counted for the question.
        QCOMPARE(pdfPages(path).size(), pageCount);
        QVERIFY(print->isEnabled() && back->isEnabled());
    }

    // The program ending in the middle of a long printout drops it: no file is left behind.
    void longPrintoutEndsWithTheProgram()
    {
        {
            // The fixture is destroyed at the closing brace while the printout is still running,
            // as the visible notice after one step shows. The check after the block requires that
            // nothing is left in m_printed.
            GuiFixture fixture;
            QWidget *window = openFromResults(fixture, "Command3");
            find<QLineEdit>(window, "Text3(2)")->setText("290");
            find<QPushButton>(window, "Command1")->click();
            find<QPushButton>(window, "Command8")->click();
            fixture.windows().clock().advance(gui::print::kStepMilliseconds);
            QVERIFY(find<QLabel>(window, "Text10")->isVisible());
        }
        QCOMPARE(QDir(m_printed.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    void printsTheGraph()
    {
        GuiFixture fixture;
        fixture.startProgram();
        calculate(fixture.state, 6);
        // Graph mode is set up by hand: equation 1 chosen, the base x range equal to the plot
        // range, the graph texts, printSource 2 and returnWindow 9. With these, Command2 later
        // leads back to the plot window.
        fixture.state.selectedEquationNo = 1;
        fixture.state.baseXMin = fixture.state.plotXMin;
        fixture.state.baseXMax = fixture.state.plotXMax;
        fixture.state.graphTexts = {"Cooling curve", "Ｘ", "Ｙ"};
        fixture.state.printSource = 2;
        fixture.state.returnWindow = 9;
        QWidget *window = fixture.windows().show(gui::Form::Printing);
        QCOMPARE(find<QLabel>(window, "Label4")->text(), QString("グラフ出力"));
        QVERIFY(find<QLineEdit>(window, "Text5")->isVisible());
        // Graph mode shows 5 in all four margin boxes, and Text5 is visible only in this mode.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(find<QLineEdit>(window, QStringLiteral("Text3(%1)").arg(i))->text(),
                     QString("5"));
        find<QPushButton>(window, "Command1")->click();

        const QStringList pages = pdfPages(printedPath("cooling_graph_1.pdf"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Cooling curve"));
        QVERIFY(pages[0].contains("[ 1]"));
        // drawToPrinter is back to 0 once the graph has been printed.
        QCOMPARE(fixture.state.drawToPrinter, 0);

        // Back to the plot window, shown and enabled again.
        find<QPushButton>(window, "Command2")->click();
        // Back resets printSource to 0, hides the printing window and shows the plot window
        // enabled.
        QCOMPARE(fixture.state.printSource, 0);
        QVERIFY(!window->isVisible());
        QWidget *plot = fixture.form(gui::Form::Plot);
        QVERIFY(plot && plot->isVisible() && plot->isEnabled());
    }

    // A hard copy is the window's picture on a landscape page.
    void printsAHardCopyOnALandscapePage()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        // printHardCopy prints the picture of the given window. With ZALEN_PRINT_TO set, it writes
        // a PDF named from the data file with the kind hardcopy.
        const gui::ui::QtPrinter::Outcome outcome =
            gui::ui::printHardCopy(main, "/data/cooling.dat", fixture.homeFolder());
        QCOMPARE(outcome.kind, gui::ui::QtPrinter::Outcome::Kind::WrittenToPdf);
        QCOMPARE(outcome.path, printedPath("cooling_hardcopy_1.pdf"));
        QProcess info;
        // pdfinfo reports "Page size: W x H"; a width above the height means a landscape page.
        info.start("pdfinfo", {outcome.path});
        QVERIFY(info.waitForFinished(30000));
        const QRegularExpressionMatch size =
            QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+)")
                .match(QString::fromUtf8(info.readAllStandardOutput()));
        QVERIFY(size.hasMatch());
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    }

    // A printout that cannot be written says so, leaves no file, and the window goes on.
    void failedPrintoutLeavesNoFile()
    {
        // The target sits under a plain file, so no folder can be made there and the write must
        // fail. Afterwards the blocked folder must hold only that plain file.
        QTemporaryDir blocked;
        QFile plainFile(QDir(blocked.path()).filePath("not-a-folder"));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();
        const QString target = QDir(plainFile.fileName()).filePath("out");
        qputenv("ZALEN_PRINT_TO", target.toUtf8());
        GuiFixture fixture;
        QWidget *window = openSummary(fixture);
        find<QPushButton>(window, "Command1")->click();
        // Pointed back at once, so later slots print into m_printed again.
        qputenv("ZALEN_PRINT_TO", m_printed.path().toUtf8());

        auto *message = find<QLabel>(window, "Text4");
        QVERIFY(message->isVisible());
        // Text4 carries the failure message, and Back still returns to the main window.
        QVERIFY(message->text().startsWith(QStringLiteral("印刷できませんでした")));
        QCOMPARE(QDir(blocked.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        find<QPushButton>(window, "Command2")->click();
        QVERIFY(fixture.form(gui::Form::Main)->isVisible());
    }

    // A printout onto a disk that fills up says so like any other failed printout and leaves
    // no part of the PDF behind.
    void printoutOntoAFullDiskLeavesNoFile()
    {
        // SmallTmpfs mounts a small tmpfs. Where it cannot be mounted, the test is skipped with
        // the reason given.
        const testsupport::SmallTmpfs disk(16);
        if (!disk.mounted())
            QSKIP(disk.whyNot().c_str());
        // fillUp leaves one filler file. After the failed print, that file must be the only entry,
        // so no part of the PDF remains.
        disk.fillUp();
        qputenv("ZALEN_PRINT_TO", QByteArray::fromStdString(disk.folder().string()));
        GuiFixture fixture;
        QWidget *window = openSummary(fixture);
        find<QPushButton>(window, "Command1")->click();
        qputenv("ZALEN_PRINT_TO", m_printed.path().toUtf8());

        auto *message = find<QLabel>(window, "Text4");
        QVERIFY(message->isVisible());
        QVERIFY(message->text().startsWith(QStringLiteral("印刷できませんでした")));
        QCOMPARE(disk.entryCount(), 1);  // the filler alone
    }

    // A width or margin that is not a number marks its box and refuses printing and leaving;
    // 0 and 25 are taken as they are.
    void badNumbersRefusePrintingAndLeaving()
    {
        GuiFixture fixture;
        fixture.startProgram();
        fixture.state.printSource = 2;
        QWidget *window = fixture.windows().show(gui::Form::Printing);
        auto *mark = find<QLabel>(window, "Text9");
        auto *width = find<QLineEdit>(window, "Text6");
        // "4x" in the width box Text6 shows the Text9 mark at 4380 twips and turns the box's text
        // red.
        width->setText("4x");
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QString("ﾃﾞｰﾀ不適"));
        QCOMPARE(gui::ui::toTwips(mark->y()), 4380);
        QCOMPARE(gui::ui::textColour(width), QColor(Qt::red));

        // Print moves the mark to 5295 twips and writes nothing. Back is then refused, so the
        // window stays visible.
        find<QPushButton>(window, "Command1")->click();
        QCOMPARE(gui::ui::toTwips(mark->y()), 5295);
        QVERIFY(QDir(m_printed.path()).isEmpty());
        find<QPushButton>(window, "Command2")->click();
        QVERIFY(window->isVisible());

        // Both are taken as typed. Text6 sets printLineWidths[2], and Text3(2) sets
        // printMargins[3]: the boxes count from 0 and the margins from 1, with printMargins[0]
        // left unused.
        width->setText("0");
        find<QLineEdit>(window, "Text3(2)")->setText("25");
        QCOMPARE(fixture.state.printLineWidths[2], 0);
        QCOMPARE(fixture.state.printMargins[3], std::string("25"));
        find<QPushButton>(window, "Command2")->click();
        QVERIFY(!window->isVisible());
    }

    // "B6" passes while it is typed and is refused by Enter: A4 is used, and printing is refused
    // without a word until the paper is right. Keys go to the combo box, which holds the focus
    // for its line edit, as a user's keys do.
    void paperLeftInvalidFallsBackToA4()
    {
        GuiFixture fixture;
        QWidget *window = openSummary(fixture);
        auto *paper = find<QComboBox>(window, "Combo1");
        // Paper text updates the state as it is typed. B5 sets printPaperSize to 13, and B6 passes
        // while typed, so the value stays 13.
        paper->setEditText("B5");
        QCOMPARE(fixture.state.printPaperSize, 13);
        paper->setEditText("B6");
        QCOMPARE(fixture.state.printPaperSize, 13);  // passes while typed
        // Return refuses B6: Text4 shows the message, printPaperSize becomes 9 and List3 shows A4.
        QTest::keyClick(paper, Qt::Key_Return);
        QCOMPARE(find<QLabel>(window, "Text4")->text(), QString("用紙サイズ設定が不適です"));
        QCOMPARE(fixture.state.printPaperSize, 9);
        QCOMPARE(find<QListWidget>(window, "List3")->item(1)->text(), QString("用紙ｻｲｽﾞ：A4"));
        // Print is refused without writing a file and without starting the 10 s rest, so the
        // button stays enabled.
        find<QPushButton>(window, "Command1")->click();
        QVERIFY(QDir(m_printed.path()).isEmpty());
        QVERIFY(find<QPushButton>(window, "Command1")->isEnabled());

        auto *orientation = find<QComboBox>(window, "Combo2");
        // An orientation that is not accepted is refused by Return the same way, and
        // orientationText keeps 縦.
        orientation->setEditText("斜");
        QTest::keyClick(orientation, Qt::Key_Return);
        QCOMPARE(find<QLabel>(window, "Text4")->text(), QString("用紙サイズ設定が不適です"));
        QCOMPARE(fixture.state.orientationText, std::string("縦"));
    }

    void proportionalFontWarnsInTheTextModes()
    {
        GuiFixture fixture;
        QWidget *window = openSummary(fixture);
        auto *fonts = find<QListWidget>(window, "List1");
        auto *warning = find<QLabel>(window, "Text4");
        // Row 1 sets printFontChoice to 2 and, in the text modes, shows the warning in Text4; row
        // 2 hides it again.
        fonts->setCurrentRow(1);  // "ＭＳ Ｐゴシック"
        QCOMPARE(fixture.state.printFontChoice, 2);
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QString("プロポーショナル印字は文字がずれます。"));
        fonts->setCurrentRow(2);  // "ＭＳ 明朝"
        QVERIFY(!warning->isVisible());
        fixture.windows().clock().advance(6000);

        // Text4 is cleared, the window is closed and reopened in graph mode. There, row 3 shows
        // Text4 with no text, and 6 s later it is hidden.
        warning->clear();
        find<QPushButton>(window, "Command2")->click();
        fixture.state.printSource = 2;
        fixture.windows().show(gui::Form::Printing);
        fonts->setCurrentRow(3);  // "ＭＳ Ｐ明朝"
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QString());
        fixture.windows().clock().advance(6000);
        QVERIFY(!warning->isVisible());
    }

    void presetsOfTheGraphMode()
    {
        GuiFixture fixture;
        fixture.startProgram();
        fixture.state.printSource = 2;
        QWidget *window = fixture.windows().show(gui::Form::Printing);
        // Command6 sets the margins to 5, 10, 290, 300, the paper to 13, the orientation to 1 and
        // the size index to 3. Text2 and List3 both show 6 points.
        find<QPushButton>(window, "Command6")->click();  // "ハガキサイズ"
        QCOMPARE(fixture.state.printMargins,
                 (std::array<std::string, 5>{"", "5", "10", "290", "300"}));
        QCOMPARE(fixture.state.printPaperSize, 13);
        QCOMPARE(fixture.state.printOrientation, 1);
        QCOMPARE(fixture.state.printFontSizeIndex, 3);
        QCOMPARE(find<QLineEdit>(window, "Text2")->text(), QString(" 6 ﾎﾟｲﾝﾄ"));
        QCOMPARE(find<QListWidget>(window, "List3")->item(3)->text(), QString("ﾌｫﾝﾄｻｲｽﾞ：6"));

        // The orientation and Text5 are changed first. Command7 then sets all margins to 5, the
        // paper to 9 and the size index to 6, but leaves the orientation at 2.
        find<QComboBox>(window, "Combo2")->setEditText("横");
        find<QLineEdit>(window, "Text5")->setText("12");
        find<QPushButton>(window, "Command7")->click();  // "A4 標準"
        QCOMPARE(fixture.state.printMargins, (std::array<std::string, 5>{"", "5", "5", "5", "5"}));
        QCOMPARE(fixture.state.printPaperSize, 9);
        QCOMPARE(fixture.state.printOrientation, 2);  // unchanged
        QCOMPARE(fixture.state.printFontSizeIndex, 6);
        // Command5 restores the line widths to the same values the window opens with.
        find<QPushButton>(window, "Command5")->click();  // "標準にReset"
        QCOMPARE(fixture.state.printLineWidths, (std::array<int, 5>{0, 8, 4, 2, 4}));
    }
};

ZALEN_GUI_TEST_MAIN(PrintingWindowTest)
#include "printing_window_test.moc"
