// The equation-group selection window: boxes in step with the switches, box 3 excluding the
// others, no way out without a group, switches written as exactly 1 or 0, hints.

#include "gui/ui/colours.h"
#include "gui/ui/twips.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Switches = std::array<core::state::Flag, 6>;

QCheckBox *box(QWidget *window, int index)
{
    // The boxes are named Check1(0) to Check1(5) after their index.
    return find<QCheckBox>(window, QString("Check1(%1)").arg(index));
}

// The ticks of boxes 0..5 as a string of 0 and 1, easy to read in a failure.
QString ticks(QWidget *window)
{
    // Boxes 0, 1, 2 and 4 ticked give "111010".
    QString text;
    for (int index = 0; index < 6; ++index)
        text += box(window, index)->isChecked() ? '1' : '0';
    return text;
}

// Starts the program and opens the selection window from the main window.
QWidget *openSelection(GuiFixture &fixture)
{
    // The mouse click goes through Command6 as a user's would. The wait for exposure lets later
    // mouse clicks reach a shown window; a null form is returned as it is, for the caller's checks
    // to fail.
    QWidget *main = fixture.startProgram();
    QTest::mouseClick(find<QPushButton>(main, "Command6"), Qt::LeftButton);
    QWidget *selection = fixture.form(gui::Form::GroupSelection);
    if (selection)
        static_cast<void>(QTest::qWaitForWindowExposed(selection));
    return selection;
}

}  // namespace

class GroupSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheGroupsAndTheirCounts()
    {
        GuiFixture fixture;
        QWidget *selection = openSelection(fixture);
        QCOMPARE(selection->windowTitle(), QString("回帰式選択"));
        // The default switches tick boxes 0, 1, 2 and 4.
        QCOMPARE(ticks(selection), QString("111010"));
        const QStringList counts = {"[合計２１方程式] ", "[合計３方程式] ",   "[合計４方程式] ",
                                    "[合計１方程式] ",   "[合計１１方程式] ", "[合計１方程式] "};
        for (int index = 0; index < 6; ++index)
            QCOMPARE(find<QLabel>(selection, QString("Label5(%1)").arg(index))->text(),
                     counts[index]);
        QCOMPARE(find<QPushButton>(selection, "Command1")->text(), QString("戻 る"));

        int coloured = 0;
        for (const QLabel *label : selection->findChildren<QLabel *>()) {
            if (label->text() == "Ｘ の変わりに " || label->text() == "Ｙ の変わりに ")
                coloured += gui::ui::textColour(label) == QColor(160, 0, 0);
        }
        QCOMPARE(coloured, 2);  // those of box 0, not the one of box 4
    }

    void loadAndShowSyncBoxesFromSwitches_data()
    {
        QTest::addColumn<Switches>("switches");
        QTest::addColumn<int>("xyzMode");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<Switches>("after");

        // With x-y data, boxes follow switches of 1 and every other switch becomes -1. In x-y-z
        // mode only box 3 is ticked, whatever its switch was, and all the others become -1.
        QTest::newRow("x-y switches")
            << Switches{1, 0, 1, 0, 1, 1} << 0 << "101011" << Switches{1, -1, 1, -1, 1, 1};
        QTest::newRow("x-y-z mode")
            << Switches{1, 1, 1, 0, 1, 1} << 1 << "000100" << Switches{-1, -1, -1, 1, -1, -1};
    }

    void loadAndShowSyncBoxesFromSwitches()
    {
        QFETCH(Switches, switches);
        QFETCH(int, xyzMode);
        QFETCH(QString, expected);
        QFETCH(Switches, after);

        GuiFixture fixture;
        fixture.startProgram();
        fixture.state.groupSwitch = switches;
        fixture.state.data.xyzMode = static_cast<core::state::Flag>(xyzMode);
        QWidget *selection = fixture.windows().show(gui::Form::GroupSelection);
        QCOMPARE(ticks(selection), expected);
        QCOMPARE(fixture.state.groupSwitch, after);
        // Showing the window leaves xyzMode as it was set.
        QCOMPARE(fixture.state.data.xyzMode, xyzMode);
    }

    void comingToTheFrontLeavesOffBoxesAsTheyStand()
    {
        GuiFixture fixture;
        fixture.startProgram();
        QWidget *selection = fixture.windows().form(gui::Form::GroupSelection);  // loaded hidden
        QCOMPARE(ticks(selection), QString("111010"));
        // A later show ticks boxes whose switch is 1 but leaves the others as they stand. Box 1
        // stays ticked though its switch is 0 and box 5 is added, so "111010" becomes "111011".
        fixture.state.groupSwitch = {1, 0, 1, 0, 1, 1};
        fixture.windows().show(gui::Form::GroupSelection);
        QCOMPARE(ticks(selection), QString("111011"));
    }

    void boxThreeExcludesTheOthers()
    {
        GuiFixture fixture;
        QWidget *selection = openSelection(fixture);
        // Box 3 clears all the others, sets their switches to -1 and xyzMode to 1. Ticking box 5
        // afterwards clears box 3 and sets xyzMode back to 0.
        QTest::mouseClick(box(selection, 3), Qt::LeftButton);
        QCOMPARE(ticks(selection), QString("000100"));
        QCOMPARE(fixture.state.groupSwitch, (Switches{-1, -1, -1, 1, -1, -1}));
        QCOMPARE(fixture.state.data.xyzMode, 1);

        QTest::mouseClick(box(selection, 5), Qt::LeftButton);
        QCOMPARE(ticks(selection), QString("000001"));
        QCOMPARE(fixture.state.groupSwitch, (Switches{-1, -1, -1, -1, -1, 1}));
        QCOMPARE(fixture.state.data.xyzMode, 0);
    }

    void cannotBeLeftWithoutAGroup()
    {
        GuiFixture fixture;
        QWidget *selection = openSelection(fixture);
        // Unticking boxes 0, 1, 2 and 4 leaves no group. Command1 then keeps this same window open
        // and the main window hidden.
        for (int index : {0, 1, 2, 4})
            QTest::mouseClick(box(selection, index), Qt::LeftButton);
        QCOMPARE(ticks(selection), QString("000000"));
        QTest::mouseClick(find<QPushButton>(selection, "Command1"), Qt::LeftButton);
        QCOMPARE(fixture.form(gui::Form::GroupSelection), selection);
        QVERIFY(selection->isVisible());
        QVERIFY(!fixture.form(gui::Form::Main)->isVisible());
    }

    void backWritesEverySwitchAsOneOrZero()
    {
        GuiFixture fixture;
        QWidget *selection = openSelection(fixture);
        // Box 0 clears box 3 again, leaving boxes 0 and 5. Back writes 1 for a ticked box and 0
        // for every other, including the -1 switches.
        QTest::mouseClick(box(selection, 3), Qt::LeftButton);
        QTest::mouseClick(box(selection, 0), Qt::LeftButton);
        QTest::mouseClick(box(selection, 5), Qt::LeftButton);
        fixture.state.dataFolder = "/back";
        fixture.state.dataFileName = "back.txt";
        // A position of 45, 30 is stored in twips as "675" and "450" (15 per pixel here) under
        // index 9, and the rebuilt window reopens there.
        selection->move(45, 30);
        QTest::mouseClick(find<QPushButton>(selection, "Command1"), Qt::LeftButton);

        QCOMPARE(fixture.state.groupSwitch, (Switches{1, 0, 0, 0, 0, 1}));
        QVERIFY(!fixture.form(
            gui::Form::GroupSelection));  // closed: built again from the switches next time
        QCOMPARE(fixture.state.windowLeft[9], std::string("675"));
        QCOMPARE(fixture.state.windowTop[9], std::string("450"));
        QWidget *main = fixture.form(gui::Form::Main);
        QVERIFY(main->isVisible());
        // The main window shows dataFolder and dataFileName again in Text3 and Text4.
        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), QString("/back"));
        QCOMPARE(find<QLineEdit>(main, "Text4")->text(), QString("back.txt"));

        QTest::mouseClick(find<QPushButton>(main, "Command6"), Qt::LeftButton);
        QCOMPARE(ticks(fixture.form(gui::Form::GroupSelection)), QString("100001"));
        QCOMPARE(fixture.form(gui::Form::GroupSelection)->pos(), QPoint(45, 30));
    }

    void hintsOverBoxesThreeAndFive()
    {
        GuiFixture fixture;
        QWidget *selection = openSelection(fixture);
        auto *hint = find<QLabel>(selection, "Text1");
        // Boxes 5 and 3 each show their own hint text in Text1, at 615, 6210 and 615, 3420 twips.
        // Pointing at an empty spot hides it, and hintsOff = 1 keeps it hidden.
        pointAt(box(selection, 5));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QString("収束に時間がかかります"));
        QCOMPARE(QPoint(gui::ui::toTwips(hint->x()), gui::ui::toTwips(hint->y())),
                 QPoint(615, 6210));
        pointAt(box(selection, 3));
        QCOMPARE(hint->text(), QString("X-Y-Zのﾃﾞｰﾀが必要です"));
        QCOMPARE(QPoint(gui::ui::toTwips(hint->x()), gui::ui::toTwips(hint->y())),
                 QPoint(615, 3420));
        pointAt(selection, QPoint(3, 3));
        QVERIFY(!hint->isVisible());

        fixture.state.hintsOff = 1;
        pointAt(box(selection, 5));
        QVERIFY(!hint->isVisible());
    }
};

ZALEN_GUI_TEST_MAIN(GroupSelectionTest)
#include "group_selection_window_test.moc"
