// The rules of the group selection boxes, without widgets: what a tick does to the other boxes,
// the switches and the data mode, the two synchronisations, and leaving.

#include "gui/results/group_ticks.h"

#include <QtTest>

namespace {

using gui::results::GroupTicks;
using gui::results::Switches;

// Boxes as a string of 0 and 1, easy to read in a failure.
QString boxes(const GroupTicks &ticks)
{
    QString text;
    // Each box gives one character in array order, so box 0 is the leftmost; "111010" means boxes
    // 0, 1, 2 and 4 are ticked.
    for (const bool ticked : ticks.boxes)
        text += ticked ? '1' : '0';
    return text;
}

// Builds a GroupTicks from a 0/1 string, where character i sets box i and any character other than
// '1' leaves it unticked. Boxes past the end of a shorter string keep GroupTicks's default, and
// the switches and mode are set as given.
GroupTicks fromBoxes(const QString &text, Switches switches, core::state::Flag xyzMode)
{
    GroupTicks ticks;
    for (int box = 0; box < text.size(); ++box)
        ticks.boxes[static_cast<std::size_t>(box)] = text[box] == '1';
    ticks.switches = switches;
    ticks.xyzMode = xyzMode;
    return ticks;
}

}  // namespace

class GroupTicksTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a start state and one tick or untick of one box, then the boxes, switches and
    // x-y-z mode expected afterwards.
    void setBox_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Switches>("switches");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Switches>("switchesAfter");
        QTest::addColumn<int>("xyzMode");

        // Ticking box 3 sets its switch to 1 and every other switch to -1, even those that were 0
        // (box 5), and turns the x-y-z mode on.
        QTest::newRow("box 3 unticks every other box")
            << "111010" << Switches{1, 1, 1, 0, 1, 0} << 3 << true << "000100"
            << Switches{-1, -1, -1, 1, -1, -1} << 1;
        // Leaving box 3 works the other way round: ticking box 5 unticks box 3, gives box 5 the
        // only 1, and turns the mode back to 0.
        QTest::newRow("another box unticks box 3")
            << "000100" << Switches{-1, -1, -1, 1, -1, -1} << 5 << true << "000001"
            << Switches{-1, -1, -1, -1, -1, 1} << 0;
        // Box 1 goes from 1 to -1, while the zeros of boxes 3 and 5 stay 0.
        QTest::newRow("unticking turns only its own switch off")
            << "111010" << Switches{1, 1, 1, 0, 1, 0} << 1 << false << "101010"
            << Switches{1, -1, 1, 0, 1, 0} << 0;
        QTest::newRow("a box already so changes nothing")
            << "111010" << Switches{1, 1, 1, 0, 1, 0} << 0 << true << "111010"
            << Switches{1, 1, 1, 0, 1, 0} << 0;
    }

    void setBox()
    {
        QFETCH(QString, before);
        QFETCH(Switches, switches);
        QFETCH(int, box);
        QFETCH(bool, ticked);
        QFETCH(QString, after);
        QFETCH(Switches, switchesAfter);
        QFETCH(int, xyzMode);

        // Every row starts with the mode at 0, so the expected mode column shows only what setBox
        // itself sets.
        GroupTicks ticks = fromBoxes(before, switches, 0);
        gui::results::setBox(ticks, box, ticked);
        QCOMPARE(boxes(ticks), after);
        QCOMPARE(ticks.switches, switchesAfter);
        QCOMPARE(ticks.xyzMode, xyzMode);
    }

    // onShow picks syncOnShow for true and syncOnLoad for false; the same table covers both.
    void synchronisation_data()
    {
        QTest::addColumn<bool>("onShow");
        QTest::addColumn<QString>("before");
        QTest::addColumn<Switches>("switches");
        QTest::addColumn<int>("xyzMode");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Switches>("switchesAfter");

        // A design-ticked box whose switch is off is unticked on load, which marks it -1.
        QTest::newRow("load: boxes follow the switches")
            << false << "111010" << Switches{1, 0, 1, 0, 1, 1} << 0 << "101011"
            << Switches{1, -1, 1, -1, 1, 1};
        // With the mode at 1, load ignores the switches: only box 3 ends ticked and every other
        // switch is -1.
        QTest::newRow("load: x-y-z mode ticks box 3 alone")
            << false << "111010" << Switches{1, 1, 1, 0, 1, 0} << 1 << "000100"
            << Switches{-1, -1, -1, 1, -1, -1};
        // Box 1's switch of 0 keeps both its tick and its 0, box 5's switch of 1 ticks it, and the
        // unticked box 3 goes from 0 to -1.
        QTest::newRow("show: a box whose switch is off stays as it stands")
            << true << "111010" << Switches{1, 0, 1, 0, 1, 1} << 0 << "111011"
            << Switches{1, 0, 1, -1, 1, 1};
        QTest::newRow("show: box 3 unticked when its switch is on")
            << true << "000100" << Switches{0, 0, 0, 1, 0, 0} << 0 << "000000"
            << Switches{0, 0, 0, -1, 0, 0};
        QTest::newRow("show: box 3 left when its switch is off")
            << true << "000100" << Switches{0, 0, 0, 0, 0, 0} << 0 << "000100"
            << Switches{0, 0, 0, 0, 0, 0};
    }

    void synchronisation()
    {
        QFETCH(bool, onShow);
        QFETCH(QString, before);
        QFETCH(Switches, switches);
        QFETCH(int, xyzMode);
        QFETCH(QString, after);
        QFETCH(Switches, switchesAfter);

        // The mode column is an int, so it is cast back to the flag type before building the
        // ticks.
        GroupTicks ticks = fromBoxes(before, switches, static_cast<core::state::Flag>(xyzMode));
        if (onShow)
            gui::results::syncOnShow(ticks);
        else
            gui::results::syncOnLoad(ticks);
        QCOMPARE(boxes(ticks), after);
        QCOMPARE(ticks.switches, switchesAfter);
    }

    // On leaving, a ticked box's switch is written as 1 and a -1 as 0. With no box ticked there is
    // no result at all.
    void leavingWritesOneOrZeroAndNeedsAGroup()
    {
        const GroupTicks some = fromBoxes("100001", Switches{1, -1, -1, -1, -1, 1}, 0);
        QCOMPARE(gui::results::switchesOnLeave(some), std::optional(Switches{1, 0, 0, 0, 0, 1}));
        const GroupTicks none = fromBoxes("000000", Switches{-1, -1, -1, -1, -1, -1}, 0);
        QVERIFY(!gui::results::switchesOnLeave(none));
    }
};

QTEST_APPLESS_MAIN(GroupTicksTest)
#include "group_ticks_test.moc"
