// The plot window's rules without widgets: the read-outs, the extension buttons with their
// guards, typed extensions, the equation box, the result excerpt, the near-point tag and the
// value entry window's X and Y ends.

#include "gui/plot/plot_rules.h"
#include "gui/plot/value_entry_rules.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Converts through fromStdString, which reads UTF-8, so the Japanese texts compare correctly and
// failures print readable strings.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// Data rows x = 0, 1, ..., 10 (y = 2x); a linear X axis whose standard range is 0 to 10, one
// extension step of 1.
core::state::AppState elevenRows()
{
    // dataCount 11 covers rows 0 to 10. Values are stored as text because the rules read the data
    // rows as strings.
    core::state::AppState s;
    s.data.dataCount = 11;
    for (int i = 0; i <= 10; ++i) {
        s.data.xText[static_cast<std::size_t>(i)] = std::to_string(i);
        s.data.yText[static_cast<std::size_t>(i)] = std::to_string(2 * i);
    }
    s.baseXMin = 0.0f;
    s.baseXMax = 10.0f;
    s.plotXMin = 0.0f;
    s.plotXMax = 10.0f;
    s.plotYMin = 0.0f;
    s.plotYMax = 20.0f;
    // With this unit, the tests below see each button press move an end by 0.5.
    s.extensionUnit = 1.0f;
    return s;
}

// Slots for equations 1, 5 and 33, in that order, with grades.
void threeSlots(core::state::FitResult &fits)
{
    // Slot arrays start at index 1 and index 0 is padding. Grades keep a leading blank when they
    // have two digits, which later shows as "    Gr= 95" in the excerpt.
    fits.fitCount = 3;
    fits.fitEquationNo = {0, 1, 5, 33};
    fits.fitGradeText = {"", " 80", " 95", "100"};
}

}  // namespace

// Only rule functions are tested, with no widgets, which is why the binary runs under
// QTEST_APPLESS_MAIN.
class PlotRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void readout_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // Digits are cut, not rounded: 123.456 gives 1.234 and not 1.235. The same holds for
        // 12345678, which gives 1.234.
        QTest::newRow("hundreds") << 123.456f << " 1.234E+02";
        QTest::newRow("negative below one") << -0.05f << "-5.000E-02";
        QTest::newRow("a whole digit gains its point") << 5.0f << " 5.000E+00";
        QTest::newRow("one") << 1.0f << " 1.000E+00";
        QTest::newRow("zero reads as zero") << 0.0f << " 0.000E+00";
        // From 1.0E+07 upward, a positive value's blank moves from before the number to before the
        // E, while the negative row keeps the plain layout.
        QTest::newRow("exponent text, positive") << 12345678.0f << "1.234 E+07";
        QTest::newRow("exponent text, negative") << -12345678.0f << "-1.234E+07";
    }
    void readout()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(q(gui::plot::formatReadout(value)), text);
    }

    // NaN stands for a value or an interval that does not exist.
    void bandReadout_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        // NaN marks an input that is absent. bandReadout leaves the matching optional unset, and
        // because the low end alone is checked, both ends are absent together.
        const double none = std::nan("");
        // The interval width, 1.368 - 1.1 = 0.268, calls for two decimals, so Y reads 1.23 and the
        // ends read 1.10 and 1.37.
        QTest::newRow("decimals from the interval's width")
            << 2.5 << 1.2345 << 1.1 << 1.368 << QStringLiteral("X=2.5  Ŷ=1.23 [1.10, 1.37]");
        // A width of 0.00102 calls for four decimals, so 8.02401 and 8.02503 read 8.0240 and
        // 8.0250, distinct from Y's 8.0245.
        QTest::newRow("a narrow interval keeps its ends apart from Y")
            << 40.0 << 8.02451 << 8.02401 << 8.02503
            << QStringLiteral("X=40  Ŷ=8.0245 [8.0240, 8.0250]");
        // A width of 620.7 calls for no decimals, and 1830.9 rounds to 1831.
        QTest::newRow("a wide interval shows whole numbers")
            << -3.0 << 1520.4 << 1210.2 << 1830.9 << QStringLiteral("X=-3  Ŷ=1520 [1210, 1831]");
        // At this size the text switches to six significant digits in exponent form.
        QTest::newRow("huge values in six digits")
            << 1.0 << 2.5e9 << 2.4e9 << 2.6e9
            << QStringLiteral("X=1  Ŷ=2.5e+09 [2.4e+09, 2.6e+09]");
        // With no interval, Y gets six significant digits and no bracket: 3.14159265 reads
        // 3.14159.
        QTest::newRow("no interval")
            << 0.5 << 3.14159265 << none << none << QStringLiteral("X=0.5  Ŷ=3.14159");
        QTest::newRow("no value") << 0.0 << none << none << none << QStringLiteral("X=0  Ŷ=－");
    }
    void bandReadout()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, text);
        core::engine::Prediction prediction;
        prediction.x = x;
        if (!std::isnan(y))
            prediction.y = y;
        if (!std::isnan(low))
            prediction.meanInterval95 = std::make_pair(low, high);
        QCOMPARE(q(gui::plot::bandReadoutText(prediction)), text);
    }

    void extensionButtons()
    {
        core::state::AppState s = elevenRows();
        // Three LowerOut presses at 0.5 each take the lower extension from 0 to -1.5. The text
        // shows two decimals.
        for (int press = 0; press < 3; ++press)
            QVERIFY(gui::plot::pressExtension(s, gui::plot::ExtensionButton::LowerOut));
        QCOMPARE(s.lowerExtension, -1.5f);
        QCOMPARE(q(gui::plot::extensionText(s.lowerExtension)), QStringLiteral("-1.50"));

        // A typed value is taken as it stands once, and the flag is used up.
        s.upperExtensionTyped = 1;
        s.upperExtension = 0.3f;
        QVERIFY(gui::plot::pressExtension(s, gui::plot::ExtensionButton::UpperOut));
        QCOMPARE(s.upperExtension, 0.3f);
        QCOMPARE(s.upperExtensionTyped, core::state::Flag(0));
        // The next press steps from the typed 0.3 and does not snap to the 0.5 grid: 0.3 + 0.5 =
        // 0.8.
        QVERIFY(gui::plot::pressExtension(s, gui::plot::ExtensionButton::UpperOut));
        QCOMPARE(s.upperExtension, 0.8f);

        // Close to zero becomes zero.
        s.upperExtension = 0.5f + 5E-8f;
        // UpperIn takes 0.5 off. The float residue left over is expected to come out as exactly
        // zero.
        QVERIFY(gui::plot::pressExtension(s, gui::plot::ExtensionButton::UpperIn));
        QCOMPARE(s.upperExtension, 0.0f);
        // Negative zero is printed without a minus sign.
        QCOMPARE(q(gui::plot::extensionText(-0.0f)), QStringLiteral("0.00"));
    }

    void extensionGuards()
    {
        // "下挿－" would leave no row: refused, nothing changes.
        core::state::AppState s = elevenRows();
        // The range is 10..10, and LowerIn would move the left end to 10.5, past every row. The
        // press is therefore refused and the extension stays at 10.
        s.lowerExtension = 10.0f;
        s.upperExtension = 0.0f;
        QVERIFY(!gui::plot::pressExtension(s, gui::plot::ExtensionButton::LowerIn));
        QCOMPARE(s.lowerExtension, 10.0f);

        // Narrower than 2 % of the right end: 9.9 .. 10 holds a row but is refused.
        s.lowerExtension = 9.4f;
        QVERIFY(!gui::plot::pressExtension(s, gui::plot::ExtensionButton::LowerIn));
        s.lowerExtension = 8.0f;
        QVERIFY(gui::plot::pressExtension(s, gui::plot::ExtensionButton::LowerIn));
        QCOMPARE(s.lowerExtension, 8.5f);

        // "上挿－" needs two rows left in the range.
        s = elevenRows();
        // From -8, the press gives -8.5, a right end of 1.5, and a range 0..1.5 that holds rows 0
        // and 1, so it is accepted.
        s.upperExtension = -9.0f;  // 0 .. 0.5 would hold the row at 0 alone
        QVERIFY(!gui::plot::pressExtension(s, gui::plot::ExtensionButton::UpperIn));
        s.upperExtension = -8.0f;
        QVERIFY(gui::plot::pressExtension(s, gui::plot::ExtensionButton::UpperIn));

        // A flat observed Y axis refuses "上挿－" outright.
        s = elevenRows();
        s.axisYMin = s.axisYMax = 3.0f;
        s.yAxisFromObserved = 1;
        QVERIFY(!gui::plot::pressExtension(s, gui::plot::ExtensionButton::UpperIn));

        // On a log X axis a step multiplies: 20 steps out reach about ten times each end.
        s = elevenRows();
        s.baseXMin = 1.0f;
        // The X minimum is set to 1 because a log axis needs a positive end, and axisFlags[4]
        // switches X to log. An extension of 20 then moves an end by one decade: 1 goes to 0.1 and
        // 10 goes to 100. The tolerances allow for float error.
        s.axisFlags[4] = 1;
        QVERIFY(qAbs(gui::plot::extendedEnd(s, s.baseXMin, -20.0f) - 0.1f) < 0.001f);
        QVERIFY(qAbs(gui::plot::extendedEnd(s, s.baseXMax, 20.0f) - 100.0f) < 0.1f);
    }

    void typedExtensions_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("lowerText");
        QTest::addColumn<QString>("upperText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<bool>("redraw");
        QTest::addColumn<float>("extension");
        QTest::newRow("upper in range") << true << "0.00"
                                        << "2.5"
                                        << ""
                                        << "2.50" << true << 2.5f;
        // Values out of range are clamped to ±100, with a message, and the plot still redraws.
        QTest::newRow("upper too large") << true << "0.00"
                                         << "150"
                                         << "値が大きすぎます。"
                                         << "100.00" << true << 100.0f;
        QTest::newRow("lower too small") << false << "-150"
                                         << "0.00"
                                         << "値が小さいすぎます。"
                                         << "-100.00" << true << -100.0f;
        // A lower extension of 12 would put the left end at 12, past the right end at 10. The
        // value is refused, the box resets to 0.00, nothing is redrawn and the extension stays 0.
        QTest::newRow("ends reversed") << false << "12"
                                       << "0.00"
                                       << "MAXとMINが逆転します。"
                                       << "0.00" << false << 0.0f;
    }
    void typedExtensions()
    {
        QFETCH(bool, upper);
        QFETCH(QString, lowerText);
        QFETCH(QString, upperText);
        QFETCH(QString, message);
        QFETCH(QString, boxText);
        QFETCH(bool, redraw);
        QFETCH(float, extension);
        core::state::AppState s = elevenRows();
        // Both box texts are passed, because checking for reversed ends needs the other end as
        // well as the edited one.
        const gui::plot::TypedExtension typed =
            gui::plot::enterExtension(s, upper, lowerText.toStdString(), upperText.toStdString());
        QCOMPARE(q(typed.message), message);
        QCOMPARE(q(typed.boxText), boxText);
        QCOMPARE(typed.redraw, redraw);
        QCOMPARE(upper ? s.upperExtension : s.lowerExtension, extension);
    }

    void wholeNumbers()
    {
        QVERIFY(!gui::plot::isWholeNumberText(""));
        QVERIFY(!gui::plot::isWholeNumberText("abc"));
        QVERIFY(!gui::plot::isWholeNumberText("-"));
        // "-1.50" is accepted as whole-number text even though it carries decimals, while "40000"
        // is refused.
        QVERIFY(!gui::plot::isWholeNumberText("40000"));
        QVERIFY(gui::plot::isWholeNumberText("-1.50"));
        QCOMPARE(gui::plot::wholeNumber("2.5"), std::optional<int>(2));  // half to even
        QCOMPARE(gui::plot::wholeNumber("200"), std::optional<int>(200));
    }

    void leavingAnExtensionBox()
    {
        core::state::AppState s = elevenRows();
        // Valid text comes back exactly as typed, "-3" and not "-3.00". The Typed flag is set, so
        // the next button press takes the value as it stands.
        QCOMPARE(q(gui::plot::leaveExtension(s, false, "-3")), QStringLiteral("-3"));
        QCOMPARE(s.lowerExtension, -3.0f);
        QCOMPARE(s.lowerExtensionTyped, core::state::Flag(1));
        // Invalid text resets the box to 0.00 and clears the Typed flag.
        QCOMPARE(q(gui::plot::leaveExtension(s, true, "x")), QStringLiteral("0.00"));
        QCOMPARE(s.upperExtensionTyped, core::state::Flag(0));
    }

    void equationBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chosen");  // -1: none
        QTest::newRow("an item's text") << "Eq No. = 33"
                                        << "Eq No. = 33" << 33;
        QTest::newRow("a number of the slots") << "2"
                                               << "Eq No. =  2" << 2;
        QTest::newRow("blanks around it") << " 3 "
                                          << "Eq No. =  3" << 3;
        // 4 is above the slot count of 3, so it is refused even though it is a number.
        QTest::newRow("above the slot count") << "4"
                                              << "Eq No. =  5" << -1;
        QTest::newRow("not a number") << "2a"
                                      << "Eq No. =  5" << -1;
    }
    void equationBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, chosen);
        const gui::plot::EquationEntry entry =
            gui::plot::enterEquation(typed.toStdString(), 3, "Eq No. =  5");
        QCOMPARE(q(entry.text), text);
        QCOMPARE(entry.chosen.value_or(-1), chosen);
    }

    void equationSteps()
    {
        core::state::FitResult fits;
        threeSlots(fits);
        // The item text pads the number to two characters, so 5 is written as " 5".
        QCOMPARE(q(gui::plot::equationItemText(5)), QStringLiteral("Eq No. =  5"));
        QCOMPARE(gui::plot::equationOfItemText("Eq No. = 33"), 33);
        // Steps move through the slot order 1, 5, 33 and wrap at both ends. A number not among the
        // slots, such as 7, goes to the first slot when stepping forward and to the last when
        // stepping back. With no slots, the result is 0.
        QCOMPARE(gui::plot::stepEquation(fits, 5, 1), 33);
        QCOMPARE(gui::plot::stepEquation(fits, 33, 1), 1);
        QCOMPARE(gui::plot::stepEquation(fits, 1, -1), 33);
        QCOMPARE(gui::plot::stepEquation(fits, 7, 1), 1);
        QCOMPARE(gui::plot::stepEquation(fits, 7, -1), 33);
        QCOMPARE(gui::plot::stepEquation(core::state::FitResult{}, 7, 1), 0);
    }

    void excerpt()
    {
        core::state::AppState s;
        threeSlots(s.fits);
        s.listing.reportLines = {"",
                                 "header",
                                 ">>  1  Y = aX + b",
                                 "data",
                                 "  Dev1=1  Dev2=2",
                                 ">>  5  Y = a(Ln(X))^2",
                                 "data",
                                 "-----",
                                 "after"};
        s.listing.reportLineTotal = 8;
        const std::vector<std::string> lines = gui::plot::resultExcerpt(s.listing, s.fits, 5);
        // Equation 5 sits in slot 2, whose grade " 95" is added as the block's last line.
        const std::vector<std::string> expected = {">>  5  Y = a(Ln(X))^2", "data", "-----",
                                                   "    Gr= 95"};
        QCOMPARE(lines, expected);
        // An equation without a block shows its grade line alone.
        QCOMPARE(gui::plot::resultExcerpt(s.listing, s.fits, 40).size(), std::size_t(1));
    }

    void nearPoint()
    {
        core::state::AppState s = elevenRows();
        // Row 3's X text is changed to 3.02, so the tag is expected to show the stored text.
        s.data.xText[3] = "3.02";
        // Within a 200th of each range (0.05 in X, 0.1 in Y) of the row (3.02, 6).
        QCOMPARE(q(gui::plot::nearPointTag(s, 3.0f, 6.05f)), QStringLiteral(" 3.02,  6"));
        // An X of 3.1 is 0.08 away from 3.02, which is more than the X tolerance of 0.05, so no
        // tag is given.
        QCOMPARE(q(gui::plot::nearPointTag(s, 3.1f, 6.0f)), QString());
        s.data.yText[3] = "-6";
        // Y gets a sign column: a blank before 6 and a minus before -6.
        QCOMPARE(q(gui::plot::nearPointTag(s, 3.0f, -6.0f)), QStringLiteral(" 3.02, -6"));
    }

    void printHint()
    {
        QCOMPARE(q(gui::plot::printHintText(0)),
                 QStringLiteral("プリンターに｢ﾎﾟｲﾝﾄと線の描画｣を印刷"));
        QCOMPARE(q(gui::plot::printHintText(3)), QStringLiteral("プリンターに｢描画無し｣を印刷"));
    }

    void leavingResets()
    {
        core::state::AppState s = elevenRows();
        s.returnWindow = 4;
        s.previousReturnWindow = 1;
        s.lowerExtension = -2.0f;
        s.upperExtensionTyped = 1;
        s.plotXMin = -2.0f;
        s.yAxisFromObserved = 1;
        s.selectedEquationNo = 5;
        // On leaving, the extensions and flags are cleared and the plot's X minimum goes back to
        // the base of 0. restorePlotSize is raised for the next visit.
        gui::plot::resetOnLeaving(s);
        QCOMPARE(s.returnWindow, 1);
        QCOMPARE(s.lowerExtension, 0.0f);
        QCOMPARE(s.upperExtensionTyped, core::state::Flag(0));
        QCOMPARE(s.plotXMin, 0.0f);
        QCOMPARE(s.yAxisFromObserved, core::state::Flag(0));
        QCOMPARE(s.selectedEquationNo, 0);
        QCOMPARE(s.restorePlotSize, core::state::Flag(1));
    }

    void xEnds_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("logX");
        QTest::addColumn<QString>("message");
        QTest::addColumn<float>("extension");
        // Target 1 is the minimum and 2 is the maximum. A minimum of -2.5, below the data, becomes
        // a lower extension of -2.5.
        QTest::newRow("minimum below the data") << 1 << -2.5f << false << "" << -2.5f;
        // A maximum of 150 would be an extension of 140 beyond 10. It is refused and the extension
        // stays 0.
        QTest::newRow("maximum 140 steps out") << 2 << 150.0f << false << "値が大き過ぎる" << 0.0f;
        QTest::newRow("minimum above the maximum")
            << 1 << 11.0f << false << "値が小さ過ぎる" << 0.0f;
        QTest::newRow("log minimum not positive") << 1 << -1.0f << true << "値が小さ過ぎる" << 0.0f;
        // On the log axis, a maximum of 100 gives an extension of 20. This matches extendedEnd
        // reaching 100 with 20 in extensionGuards.
        QTest::newRow("log maximum") << 2 << 100.0f << true << "" << 20.0f;
    }
    void xEnds()
    {
        QFETCH(int, target);
        QFETCH(float, value);
        QFETCH(bool, logX);
        QFETCH(QString, message);
        QFETCH(float, extension);
        core::state::AppState s = elevenRows();
        if (logX) {
            s.baseXMin = 1.0f;
            s.axisFlags[4] = 1;
        }
        const gui::plot::XEntryOutcome outcome = gui::plot::enterXEnd(s, target, value);
        QCOMPARE(q(outcome.message), message);
        // An entry counts as accepted exactly when it returns no message.
        QCOMPARE(outcome.accepted, message.isEmpty());
        const float set = target == 1 ? s.lowerExtension : s.upperExtension;
        QVERIFY2(qAbs(set - extension) < 0.01f, qPrintable(QString::number(set)));
    }

    void yEnds()
    {
        core::state::AppState s = elevenRows();
        s.plotYMin = 1.5f;
        // An empty result means accepted. With no typed minimum, the range takes the drawing's
        // minimum of 1.5 and raises userYRangeSet.
        QVERIFY(!gui::plot::enterYEnd(s, 2, "50"));
        QCOMPARE(s.userYRangeSet, core::state::Flag(1));
        QCOMPARE(s.userYMax, 50.0f);
        QCOMPARE(s.userYMin, 1.5f);
        // A typed minimum of 0 counts as none: the next maximum takes the drawing's minimum.
        s.userYMin = 0.0f;
        s.plotYMin = 2.5f;
        // The leading number 12 is read from "12abc", even though passesValueCharacters refuses
        // that text.
        QVERIFY(!gui::plot::enterYEnd(s, 2, "12abc"));
        QCOMPARE(s.userYMax, 12.0f);
        QCOMPARE(s.userYMin, 2.5f);

        s.axisFlags[3] = 1;
        s.userYRangeSet = 0;
        // With a log Y axis (axisFlags[3]), a minimum of 0 is refused with a message and the range
        // flag stays 0.
        QCOMPARE(gui::plot::enterYEnd(s, 1, "0"), std::optional<std::string>("対数座標では不適。"));
        QCOMPARE(s.userYRangeSet, core::state::Flag(0));

        QVERIFY(!gui::plot::passesValueCharacters("12abc"));
        QVERIFY(!gui::plot::passesValueCharacters(""));
        QVERIFY(gui::plot::passesValueCharacters("-1.5E+3"));
    }
};

QTEST_APPLESS_MAIN(PlotRulesTest)
#include "plot_rules_test.moc"
