// The plot window and its two dialogs with real widgets: opened from the results window after a
// real calculation, each command's checks and messages, the mouse read-out, the clipboard, the
// ways out, and the value entry and title windows reaching the graph.

#include "gui/plot/plot_window.h"
#include "gui/results/results_window.h"
#include "gui/shell/calculation_commands.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <string>

namespace {

// Nine rows near Y = 3 + 2X, calculated with the program's default groups.
void calculate(GuiFixture &fixture)
{
    // Rows are stored as text, as typed entries would be: row 0 holds X "1" and Y from 3 + 2·1 +
    // 0.1 = 5.1, which std::to_string writes as "5.100000"; X runs 1 to 9, so the X range of the
    // data is 1 to 9.
    auto &table = fixture.state.data;
    table.dataCount = 9;
    // One small offset per row keeps the nine points off an exact line, so the calculated curve
    // and the points do not coincide.
    const double noise[] = {0.1, -0.05, 0.08, -0.1, 0.02, 0.07, -0.03, 0.05, -0.06};
    for (int i = 0; i < 9; ++i) {
        const auto row = static_cast<std::size_t>(i);
        table.xText[row] = std::to_string(i + 1);
        table.yText[row] = std::to_string(3.0 + 2.0 * (i + 1) + noise[row]);
    }
    // The table is filled first, then the program is started, then the calculation is run from the
    // main window with the fixture's home folder and the file name "plot.dat".
    fixture.startProgram();
    gui::shell::CalculationCommands(fixture.windows())
        .calculateFromMain(fixture.homeFolder().toStdString(), "plot.dat");
}

// The plot of `equation`, opened as the results window's "グラフ描画" opens it.
gui::plot::PlotWindow *openPlot(GuiFixture &fixture, int equation = 1)
{
    // Each call runs a fresh calculation on the given fixture, so a test gets a plot with fits
    // already present.
    calculate(fixture);
    auto *results = fixture.windows().loaded<gui::results::ResultsWindow>();
    // The equation number goes into the shared state before plotChosen is called, as a choice in
    // the results window would leave it; plotChosen(false) is the path the results window's plot
    // command takes here.
    fixture.state.selectedEquationNo = equation;
    results->plotChosen(false);
    return fixture.windows().loaded<gui::plot::PlotWindow>();
}

// Finds a menu-bar action by exact text: with an empty item it returns the top-level menu title
// itself, otherwise the item of that name inside the menu.
QAction *menuItem(QWidget *window, const QString &menu, const QString &item)
{
    // Only the first QMenuBar found under the window is searched, and a title whose text differs
    // is skipped without looking inside its menu.
    for (QAction *title : window->findChild<QMenuBar *>()->actions()) {
        if (title->text() != menu)
            continue;
        if (item.isEmpty())
            return title;
        for (QAction *action : title->menu()->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    // With no match the test is marked failed with both names in the message, for example "no menu
    // item 設定 > タイトル・ラベル".
    QTest::qFail(qPrintable("no menu item " + menu + " > " + item), __FILE__, __LINE__);
    // A throwaway action parented to the window is returned, so callers that go on to call trigger
    // or isChecked still have an object; the window deletes it.
    return new QAction(window);
}

void click(QWidget *window, const char *name)
{
    // The button is looked up by object name with the fixture's find and clicked with the left
    // mouse button.
    QTest::mouseClick(find<QPushButton>(window, name), Qt::LeftButton);
}

// Pixels within a small distance of the colour (smooth drawing blends the edges of lines).
int colourCount(const QImage &image, QColor colour)
{
    // Colour closeness is the sum of the absolute red, green and blue differences, counted below
    // 90: against blue (0, 0, 255), a pixel (20, 20, 235) scores 60 and counts, while (30, 30,
    // 225) scores exactly 90 and does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = qAbs(pixel.red() - colour.red()) +
                                 qAbs(pixel.green() - colour.green()) +
                                 qAbs(pixel.blue() - colour.blue());
            count += distance < 90 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as its own test function; every slot builds its own GuiFixture
// and opens the plot through openPlot, so no state carries over from one test to the next.
class PlotWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheResultsWindow()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        QVERIFY(plotWindow);
        QVERIFY(plotWindow->isVisible());
        // Opening the plot hides the results window rather than leaving both shown.
        QVERIFY(!fixture.form(gui::Form::Results)->isVisible());
        QCOMPARE(plotWindow->windowTitle(), QStringLiteral("プロット"));
        // returnWindow 4 is the value the state holds after opening from the results window;
        // leaving sets it to 1, as leavingAndClosing checks.
        QCOMPARE(fixture.state.returnWindow, 4);
        // The base X range is the data's own X range, 1 to 9, from the nine rows written by
        // calculate.
        QCOMPARE(fixture.state.baseXMin, 1.0f);
        QCOMPARE(fixture.state.baseXMax, 9.0f);
        QCOMPARE(find<QComboBox>(plotWindow, "Combo1")->currentText(),
                 QStringLiteral("Eq No. =  1"));
        // The lower extension box starts at 0.00, meaning no widening of the range.
        QCOMPARE(find<QLineEdit>(plotWindow, "Text1")->text(), QStringLiteral("0.00"));
        QVERIFY(find<QPushButton>(plotWindow, "Command3")->isVisible());
        QCOMPARE(find<QLineEdit>(plotWindow, "Text8")->text().left(3), QStringLiteral("Gr="));

        // The graph is drawn on the window's background with a blue frame and curve.
        const QImage &picture = plotWindow->pictureImage();
        QVERIFY(!picture.isNull());
        // Pixel (2, 2) lies in the corner outside the graph frame, so it shows the background
        // colour (217, 255, 251).
        QCOMPARE(picture.pixelColor(2, 2), QColor(217, 255, 251));
        // More than 500 pixels near pure blue shows that the frame and the curve were drawn, not
        // just the background.
        QVERIFY(colourCount(picture, QColor(0, 0, 255)) > 500);
    }

    // The first view is laid out as every later one: the picture ends above the bottom button
    // row and is drawn at the size it is shown at, as when the plot is opened again.
    void firstViewIsLaidOutAsLaterOnes()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // Waiting until the window is exposed lets the layout settle before geometries are read,
        // so the first measurements are those of the view as shown.
        QVERIFY(QTest::qWaitForWindowExposed(plotWindow));
        const auto *picture = find<QWidget>(plotWindow, "Picture1");
        const auto *back = find<QPushButton>(plotWindow, "Command1");
        const QRect firstPicture = picture->geometry();
        const QRect firstButton = back->geometry();
        const QSize firstImage = plotWindow->pictureImage().size();
        QVERIFY2(firstPicture.bottom() < firstButton.top(),
                 qPrintable(QStringLiteral("picture ends at %1, buttons start at %2")
                                .arg(firstPicture.bottom())
                                .arg(firstButton.top())));

        // Command1 leaves the plot, and leaving sets selectedEquationNo back to 0, so it is set to
        // 1 again before plotChosen reopens the window.
        click(plotWindow, "Command1");
        auto *results = fixture.windows().loaded<gui::results::ResultsWindow>();
        fixture.state.selectedEquationNo = 1;
        results->plotChosen(false);
        QVERIFY(QTest::qWaitForWindowExposed(plotWindow));
        // The picture geometry and the image size must match the first opening exactly, so a first
        // view laid out at another size fails here.
        QCOMPARE(picture->geometry(), firstPicture);
        QCOMPARE(plotWindow->pictureImage().size(), firstImage);
        QVERIFY(picture->geometry().bottom() < back->geometry().top());
    }

    void extensionButtonsAndBoxes()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // Each press of Command3 moves the lower extension by 0.50, so three presses take Text1
        // from 0.00 to -1.50 and push plotXMin below the data minimum of 1.
        for (int press = 0; press < 3; ++press)
            click(plotWindow, "Command3");
        QCOMPARE(find<QLineEdit>(plotWindow, "Text1")->text(), QStringLiteral("-1.50"));
        QVERIFY(fixture.state.plotXMin < 1.0f);

        // "全体範囲表示" and "標準範囲表示".
        click(plotWindow, "Command9");
        // Command9 puts 20.00 in the upper box; Command10 then returns the lower box to 0.00 and
        // plotXMin to the data minimum of 1.
        QCOMPARE(find<QLineEdit>(plotWindow, "Text2")->text(), QStringLiteral("20.00"));
        click(plotWindow, "Command10");
        QCOMPARE(find<QLineEdit>(plotWindow, "Text1")->text(), QStringLiteral("0.00"));
        QCOMPARE(fixture.state.plotXMin, 1.0f);

        // Typed: 150 is cut to 100 with its message.
        auto *upper = find<QLineEdit>(plotWindow, "Text2");
        upper->selectAll();
        QTest::keyClicks(upper, "150");
        // The value is taken on Return; the stored extension is the clipped 100, not the typed
        // 150.
        QTest::keyClick(upper, Qt::Key_Return);
        QCOMPARE(fixture.state.upperExtension, 100.0f);
        auto *message = find<QLabel>(plotWindow, "Text5");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("値が大きすぎます。"));
        // The fixture's clock is moved on by 4000 rather than waited on, and by then the message
        // label is hidden.
        fixture.windows().clock().advance(4000);
        QVERIFY(!message->isVisible());

        // A key in an emptied box: not a number, the box returns to 0.00.
        upper->clear();
        // One digit key on the emptied box gives the not-a-number message; the box is reset to
        // 0.00 while the stored upper extension keeps its earlier 100.
        QTest::keyClick(upper, Qt::Key_5);
        QCOMPARE(message->text(), QStringLiteral("入力値が数値でない。"));
        QCOMPARE(upper->text(), QStringLiteral("0.00"));
        QCOMPARE(fixture.state.upperExtension, 100.0f);
    }

    void yAxisSourceAndAxisModes()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        auto *source = find<QPushButton>(plotWindow, "Command11");
        // Command11 switches between observed and calculated Y; its text names the other choice,
        // so the text alternates with each press.
        click(plotWindow, "Command11");
        QCOMPARE(fixture.state.yAxisFromObserved, core::state::Flag(1));
        QCOMPARE(source->text(), QStringLiteral("Y軸計算に変更"));
        // The button font family is checked alongside the text, so the family set with the text
        // must be this one.
        QCOMPARE(source->font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
        click(plotWindow, "Command11");
        QCOMPARE(source->text(), QStringLiteral("Y軸実績に変更"));

        // Choosing item (4) sets entry 3 of axisModeChoice and entry 4 of axisFlags, the two
        // indices this test checks for that mode.
        menuItem(plotWindow, "座標軸の設定", "(4) LOG(Ｙ) － LOG(Ｙ)")->trigger();
        QCOMPARE(fixture.state.axisModeChoice[3], core::state::Flag(1));
        QCOMPARE(fixture.state.axisFlags[4], core::state::Flag(1));
        // Back to linear with the lower end moved far in: the extensions are reset.
        fixture.state.lowerExtension = 8.0f;
        menuItem(plotWindow, "座標軸の設定", "(1) Ｘ － Ｙ")->trigger();
        QCOMPARE(fixture.state.lowerExtension, 0.0f);
        QCOMPARE(fixture.state.axisModeChoice[4], core::state::Flag(0));

        menuItem(plotWindow, "描画内容", "無し")->trigger();
        // The "無し" item sets plotStyle to 3, and the picture still contains near-black pixels
        // after the redraw.
        QCOMPARE(fixture.state.plotStyle, core::state::Flag(3));
        QCOMPARE(colourCount(plotWindow->pictureImage(), QColor(0, 0, 0)) > 0, true);
    }

    void equationBox()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        auto *box = find<QComboBox>(plotWindow, "Combo1");
        // The box holds one entry for each fit, so its count equals fitCount.
        QCOMPARE(box->count(), fixture.state.fits.fitCount);
        // fitEquationNo is read from index 2 for the second fit and from index fitCount for the
        // last, so its slots are counted from 1.
        const int second = fixture.state.fits.fitEquationNo[2];
        // Command7 selects the equation of the second slot when starting from the first.
        click(plotWindow, "Command7");
        QCOMPARE(fixture.state.selectedEquationNo, second);
        // After two presses of Command8 from the second slot, the selection is the equation in the
        // last slot, fitEquationNo[fitCount].
        click(plotWindow, "Command8");
        click(plotWindow, "Command8");
        QCOMPARE(fixture.state.selectedEquationNo,
                 fixture.state.fits
                     .fitEquationNo[static_cast<std::size_t>(fixture.state.fits.fitCount)]);

        // A typed number above the slot count is refused; one within is taken.
        box->lineEdit()->selectAll();
        // 99 lies above the slot count and is refused: the box goes back to the text of the
        // equation still selected, built with equationItemText.
        QTest::keyClicks(box->lineEdit(), "99");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->currentText(), QString::fromStdString(gui::plot::equationItemText(
                                         fixture.state.selectedEquationNo)));
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), "2");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(fixture.state.selectedEquationNo, 2);
        // The item text pads the number with two spaces after the equals sign, so equation 2 reads
        // "Eq No. =  2".
        QCOMPARE(box->currentText(), QStringLiteral("Eq No. =  2"));

        // The result excerpt follows the equation.
        menuItem(plotWindow, "方程式表示", "結果表示ＯＮ")->trigger();
        auto *excerpt = find<QListWidget>(plotWindow, "List1");
        QVERIFY(excerpt->isVisible());
        // The excerpt starts with a line containing ">>" and ends with an indented "    Gr=" line.
        QVERIFY(excerpt->item(0)->text().contains(">>"));
        QVERIFY(excerpt->item(excerpt->count() - 1)->text().startsWith("    Gr="));
        menuItem(plotWindow, "方程式表示", "表示ＯＦＦ")->trigger();
        // Turning the display off hides both the excerpt list and the Text8 box.
        QVERIFY(!excerpt->isVisible());
        QVERIFY(!find<QLineEdit>(plotWindow, "Text8")->isVisible());
    }

    void mouseOnTheGraph()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        auto *picture = find<QWidget>(plotWindow, "Picture1");
        // A left press on the picture shows Text6 with the X and Y read out at that point, in the
        // form "X= …   Y=…".
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(200, 150));
        auto *pressed = find<QLineEdit>(plotWindow, "Text6");
        QVERIFY(pressed->isVisible());
        QVERIFY(pressed->text().startsWith("X= "));
        QVERIFY(pressed->text().contains("   Y="));
        // Release at a point 60 pixels to the right shows a second read-out, Text7.
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(260, 150));
        QVERIFY(find<QLineEdit>(plotWindow, "Text7")->isVisible());

        // The right button puts the picture on the clipboard.
        QApplication::clipboard()->clear();
        QTest::mousePress(picture, Qt::RightButton, {}, QPoint(200, 150));
        QVERIFY(!QApplication::clipboard()->image().isNull());
    }

    // The band item draws the band into the picture and back out of it; while it is on, a
    // read-out follows the pointer with the curve's value and its interval, clear of the press
    // and release read-outs.
    void confidenceBand()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        QAction *item =
            menuItem(plotWindow, QStringLiteral("方程式表示"), QStringLiteral("95%信頼帯を表示"));
        QVERIFY(item->isCheckable());
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isChecked());
        // A copy of the image without the band is kept so that turning the band off can be
        // compared pixel for pixel.
        const QImage without = plotWindow->pictureImage();

        item->trigger();
        QCOMPARE(fixture.state.showConfidenceBand, 1);
        QVERIFY(item->isChecked());
        const QImage with = plotWindow->pictureImage();
        QCOMPARE(with.size(), without.size());
        // The band adds blue, so the image with it has more near-blue pixels at the same size.
        QVERIFY(colourCount(with, QColor(0, 0, 255)) > colourCount(without, QColor(0, 0, 255)));

        auto *picture = find<QWidget>(plotWindow, "Picture1");
        const QPoint middle(picture->width() / 2, picture->height() / 2);
        // A move with no button held is built by hand and delivered straight to the picture with
        // sendEvent at its centre.
        QMouseEvent move(QEvent::MouseMove, middle, picture->mapToGlobal(middle), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        auto *readout = find<QLineEdit>(plotWindow, "BandReadout");
        QVERIFY(readout->isVisible());
        // "X=5.02  Ŷ=13.05 [12.98, 13.12]": the fit of Y = 3 + 2X with its interval.
        const QRegularExpression pattern(QStringLiteral(R"(^X=(\S+)  Ŷ=(\S+) \[(\S+), (\S+)\]$)"));
        const QRegularExpressionMatch parts = pattern.match(readout->text());
        QVERIFY2(parts.hasMatch(), qPrintable(readout->text()));
        const double x = parts.captured(1).toDouble();
        const double y = parts.captured(2).toDouble();
        // The centre of the picture lies between X = 2 and X = 8 for data spanning 1 to 9.
        QVERIFY(x > 2.0 && x < 8.0);
        // The fitted value must lie within 0.2 of the line the data was made from: at X = 5.02 the
        // line gives 13.04, so a read-out of 13.05 passes.
        QVERIFY(std::abs(y - (3.0 + 2.0 * x)) < 0.2);
        // The interval must strictly enclose the fitted value: lower end below Y, upper end above
        // it.
        QVERIFY(parts.captured(3).toDouble() < y && y < parts.captured(4).toDouble());
        // Whole, and clear of the other read-outs.
        QVERIFY(QFontMetrics(readout->font()).horizontalAdvance(readout->text()) <
                readout->width());
        for (const char *other : {"Text6", "Text7"})
            QVERIFY(
                !readout->geometry().intersects(find<QLineEdit>(plotWindow, other)->geometry()));

        item->trigger();
        QCOMPARE(fixture.state.showConfidenceBand, 0);
        // Turning the band off must give back exactly the earlier image, not just one close to it.
        QCOMPARE(plotWindow->pictureImage(), without);
        QVERIFY(!readout->isVisible());
        // A further move while the band is off keeps the read-out hidden.
        QApplication::sendEvent(picture, &move);
        QVERIFY(!readout->isVisible());

        // No equation drawn: nothing to draw a band of.
        fixture.state.selectedEquationNo = 0;
        plotWindow->redraw();
        QVERIFY(!item->isEnabled());
    }

    void clipboardCopyIsWhite()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        QApplication::clipboard()->clear();
        click(plotWindow, "Command14");
        const QImage copied = QApplication::clipboard()->image();
        // The copy has a white background while the window keeps its own colour, so copying does
        // not repaint the shown picture.
        QCOMPARE(copied.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(plotWindow->pictureImage().pixelColor(2, 2), QColor(217, 255, 251));
        auto *done = find<QLabel>(plotWindow, "Text12");
        QCOMPARE(done->text(), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞコピー完了"));
        // The completion message is hidden once the fixture's clock has moved on by 4000.
        fixture.windows().clock().advance(4000);
        QVERIFY(!done->isVisible());
    }

    void printingCommands()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // With noPrinter set, Command2 leaves printSource at 0; the flag is cleared again before
        // the later print steps.
        fixture.state.noPrinter = 1;
        click(plotWindow, "Command2");
        QCOMPARE(fixture.state.printSource, 0);
        fixture.state.noPrinter = 0;
        // The hard copy gives the window back its size and background.
        const QSize size = plotWindow->size();
        // Command12 makes the hard copy; afterwards the window has its earlier size and
        // background, and restorePlotSize is set to 1.
        click(plotWindow, "Command12");
        QCOMPARE(plotWindow->size(), size);
        QCOMPARE(plotWindow->pictureImage().pixelColor(2, 2), QColor(217, 255, 251));
        QCOMPARE(fixture.state.restorePlotSize, core::state::Flag(1));
        click(plotWindow, "Command2");
        // With a printer, Command2 sets printSource to 2 and returnWindow to 9.
        QCOMPARE(fixture.state.printSource, 2);
        QCOMPARE(fixture.state.returnWindow, 9);
        // Whatever the printing window does, the plot window is not left disabled for good.
        if (!fixture.form(gui::Form::Printing))
            QVERIFY(plotWindow->isEnabled());
    }

    void leavingAndClosing()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // Command3 first widens the lower end, so the check that lowerExtension is 0.0 after
        // leaving shows the reset.
        click(plotWindow, "Command3");
        click(plotWindow, "Command1");
        QVERIFY(!plotWindow->isVisible());
        QCOMPARE(fixture.state.selectedEquationNo, 0);
        QCOMPARE(fixture.state.lowerExtension, 0.0f);
        QCOMPARE(fixture.state.returnWindow, 1);
        QWidget *results = fixture.form(gui::Form::Results);
        QVERIFY(results->isVisible());
        // After the return, the results window's Command5 reads "全表示".
        QCOMPARE(find<QPushButton>(results, "Command5")->text(), QStringLiteral("全表示"));

        // Closing through the frame asks first; "ｷｬﾝｾﾙ" brings the graph back.
        fixture.state.selectedEquationNo = 1;
        // This time the plot is reopened with plotChosen(true), the other form of the call.
        fixture.windows().loaded<gui::results::ResultsWindow>()->plotChosen(true);
        QVERIFY(plotWindow->isVisible());
        // Closing through the frame hides the plot and shows the exit window instead of closing
        // straight away.
        plotWindow->close();
        QWidget *exitWindow = fixture.form(gui::Form::Exit);
        QVERIFY(exitWindow && exitWindow->isVisible());
        QVERIFY(!plotWindow->isVisible());
        // Command2 of the exit window is "ｷｬﾝｾﾙ", which shows the plot again.
        click(exitWindow, "Command2");
        QVERIFY(plotWindow->isVisible());

        // Moving to the X/Y entry window hides the plot and leaves that window both visible and
        // enabled.
        menuItem(plotWindow, "画面移動", "X/Y入力画面")->trigger();
        QVERIFY(!plotWindow->isVisible());
        QVERIFY(fixture.form(gui::Form::XyEntry)->isVisible());
        QVERIFY(fixture.form(gui::Form::XyEntry)->isEnabled());
    }

    void resizingKeepsTheLeastSize()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // 200 by 150 pixels is asked for, but the window's size in twips stays at least
        // kLeastWidth by kLeastHeight.
        plotWindow->resize(200, 150);
        QVERIFY(plotWindow->windowWidthTwips() >= gui::plot::kLeastWidth);
        QVERIFY(plotWindow->windowHeightTwips() >= gui::plot::kLeastHeight);
        plotWindow->resize(1100, 800);
        // After a resize the state holds the window's width in twips, and layoutOffsetY is its
        // height in twips less kDesignHeight.
        QCOMPARE(fixture.state.plotWindowWidth, plotWindow->windowWidthTwips());
        QCOMPARE(fixture.state.layoutOffsetY,
                 plotWindow->windowHeightTwips() - gui::plot::kDesignHeight);
        auto *back = find<QPushButton>(plotWindow, "Command1");
        QVERIFY(back->geometry().bottom() < plotWindow->centralWidget()->height());
        // At 1100 pixels wide the picture is redrawn wider than 1000 pixels, and the bottom
        // buttons stay within the central widget.
        QVERIFY(plotWindow->pictureImage().width() > 1000);
    }

    void valueEntryWindow()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // The X minimum item opens the value entry window with the current minimum, "1", already
        // in its box.
        menuItem(plotWindow, "Ｘ値・Ｙ値の設定", "ＸのＭin値")->trigger();
        QWidget *entry = fixture.form(gui::Form::ValueEntry);
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->windowTitle(), QStringLiteral("X値の直接入力"));
        QCOMPARE(find<QLabel>(entry, "Label1")->text(), QStringLiteral("Ｘ値の入力（Ｍin値）"));
        auto *value = find<QLineEdit>(entry, "Text1");
        QCOMPARE(value->text(), QStringLiteral("1"));
        // For X, Command1 ends the entry and Command3 is hidden; for Y, later, Command3 ends it.
        QVERIFY(find<QPushButton>(entry, "Command1")->isVisible());
        QVERIFY(!find<QPushButton>(entry, "Command3")->isVisible());

        // Beyond the other end: "データ不適" on Enter.
        value->setText("12");
        QTest::keyClick(value, Qt::Key_Return);
        QCOMPARE(find<QLabel>(entry, "Label3")->text(), QStringLiteral("データ不適"));
        // 200 steps below: refused by "入力終了".
        value->setText("-500");
        click(entry, "Command1");
        QCOMPARE(find<QLabel>(entry, "Label3")->text(), QStringLiteral("値が小さ過ぎる"));
        // After a refused value the window stays open for another try.
        QVERIFY(entry->isVisible());

        // extensionUnit converts X values into the extension's steps: moving the minimum from 1
        // down to 0 is a change of 1, stored as lowerExtension -1/unit.
        const float unit = fixture.state.extensionUnit;
        value->setText("0");
        QTest::keyClick(value, Qt::Key_Return);
        QVERIFY(!entry->isVisible());
        QCOMPARE(fixture.state.lowerExtension, -1.0f / unit);
        // The plot's Text1 shows that same extension, formatted with extensionText.
        QCOMPARE(find<QLineEdit>(plotWindow, "Text1")->text(),
                 QString::fromStdString(gui::plot::extensionText(-1.0f / unit)));
        QCOMPARE(fixture.state.plotXMin, 0.0f);

        // Y: "12abc" stops at the characters on Enter; "入力終了" reads its leading number.
        menuItem(plotWindow, "Ｘ値・Ｙ値の設定", "YのＭax値")->trigger();
        QCOMPARE(find<QLabel>(entry, "Label1")->text(), QStringLiteral("Ｙ値の入力（Ｍax値）"));
        // On Return, "12abc" is refused with the window kept open and userYRangeSet left at 0.
        value->setText("12abc");
        QTest::keyClick(value, Qt::Key_Return);
        QVERIFY(entry->isVisible());
        QCOMPARE(fixture.state.userYRangeSet, core::state::Flag(0));
        // Command3 reads the leading 12, sets userYRangeSet, and both userYMax and plotYMax become
        // 12.
        click(entry, "Command3");
        QCOMPARE(fixture.state.userYRangeSet, core::state::Flag(1));
        QCOMPARE(fixture.state.userYMax, 12.0f);
        QCOMPARE(fixture.state.plotYMax, 12.0f);

        // "戻る" leaves without entering.
        menuItem(plotWindow, "Ｘ値・Ｙ値の設定", "ＹのＭin値")->trigger();
        // Command2 closes the entry window and it is gone, so form returns null; userYMax keeps
        // the 12 entered before.
        click(fixture.form(gui::Form::ValueEntry), "Command2");
        QVERIFY(!fixture.form(gui::Form::ValueEntry));
        QCOMPARE(fixture.state.userYMax, 12.0f);
    }

    void titleWindow()
    {
        GuiFixture fixture;
        gui::plot::PlotWindow *plotWindow = openPlot(fixture);
        // Known titles are placed in the state first, so the window's first box must show "old".
        fixture.state.graphTexts = {"old", "Ｘ", "Ｙ"};
        menuItem(plotWindow, "設定", "タイトル・ラベル")->trigger();
        // The plot window is disabled while the title window is open, and enabled again when it
        // closes either way.
        QVERIFY(!plotWindow->isEnabled());
        QWidget *title = fixture.form(gui::Form::TitleEntry);
        QVERIFY(title && title->isVisible());
        auto *titleBox = find<QLineEdit>(title, "Text1");
        QCOMPARE(titleBox->text(), QStringLiteral("old"));
        // Typing is stored at once, so graphTexts[0] changes before any button is pressed.
        titleBox->setText("試験");
        QCOMPARE(fixture.state.graphTexts[0], std::string("試験"));
        auto *margin = find<QLineEdit>(title, "Text5");
        // A margin that is not a number shows the Text6 warning and leaves titleLeftMargin at 0.
        margin->setText("abc");
        QVERIFY(find<QLabel>(title, "Text6")->isVisible());
        QCOMPARE(fixture.state.titleLeftMargin, 0.0f);
        // "キャンセル" puts back what was there, although the typing was stored at once.
        click(title, "Command2");
        QVERIFY(plotWindow->isEnabled());
        QCOMPARE(fixture.state.graphTexts[0], std::string("old"));

        menuItem(plotWindow, "設定", "タイトル・ラベル")->trigger();
        title = fixture.form(gui::Form::TitleEntry);
        find<QLineEdit>(title, "Text1")->setText("新しい題");
        find<QLineEdit>(title, "Text5")->setText("120");
        // Clicking Check1 before OK clears showFormula to 0.
        QTest::mouseClick(find<QCheckBox>(title, "Check1"), Qt::LeftButton);
        const QImage before = plotWindow->pictureImage();
        click(title, "Command1");
        QVERIFY(!fixture.form(gui::Form::TitleEntry));
        QVERIFY(plotWindow->isEnabled());
        QCOMPARE(fixture.state.graphTexts[0], std::string("新しい題"));
        QCOMPARE(fixture.state.titleLeftMargin, 120.0f);
        QCOMPARE(fixture.state.showFormula, core::state::Flag(0));
        // OK stores the title, the margin of 120 and the formula flag, and the picture is redrawn
        // differently from the one taken before.
        QVERIFY(plotWindow->pictureImage() != before);
    }
};

ZALEN_GUI_TEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"
