// The platform layer: the window clock and its timers, twips, window slots, return navigation.

#include "gui/shell/exit_window.h"
#include "gui/shell/name_boxes.h"
#include "gui/ui/colours.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/side_window_place.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_clock.h"
#include "gui/ui/window_timer.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

namespace {

// A control that still says something as it is destroyed, as a text box holding the focus says
// its editing has finished.
class LastWord final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Emitting from the destructor means whatever the window connected to this signal would run
    // while the window is already being taken apart, which is the case the test checks.
    ~LastWord() override { emit spoken(); }

signals:
    void spoken();
};

// A window that counts the signals of its control reaching it once its destruction has begun.
class ListeningWindow final : public QWidget
{
public:
    // The window keeps only a reference to the flag, and the lambda captures references to the
    // test's locals, so both must outlive the window; the test declares them outside the block
    // that holds the fixture.
    ListeningWindow(bool &destroying, int &heardWhileDestroyed) : m_destroying(destroying)
    {
        auto *control = new LastWord(this);
        // Using this window as the connection's context ties the connection to the window. The
        // lambda counts a signal only once the window's own destructor has set the flag.
        connect(control, &LastWord::spoken, this, [&destroying, &heardWhileDestroyed] {
            if (destroying)
                ++heardWhileDestroyed;
        });
    }
    // A derived destructor's body runs before the QWidget base destroys its children, so the flag
    // is already true when the child LastWord is deleted and emits its signal.
    ~ListeningWindow() override { m_destroying = true; }

private:
    // A reference into the test's local flag, set here so the lambda can tell a signal heard
    // during destruction from an earlier one.
    bool &m_destroying;
};

}  // namespace

// Qt Test runs each private slot as one test case; a slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class PlatformLayerTest : public QObject
{
    Q_OBJECT

private slots:
    // A 5000 ms timer on a manual clock counts time only through advance. After start it fires at
    // 5000, then at 10000 and 15000, giving the counts 1 and 3 checked below.
    void manualClockFiresTimersOnlyWhenAdvanced()
    {
        gui::ui::WindowClock clock(gui::ui::WindowClock::Mode::Manual);
        QObject owner;
        gui::ui::WindowTimer timer(clock, 5000, &owner);
        int ticks = 0;
        connect(&timer, &gui::ui::WindowTimer::timeout, &owner, [&] { ++ticks; });

        clock.advance(60000);
        QCOMPARE(ticks, 0);  // a timer that was never enabled stays quiet

        timer.start();
        // 4999 ms is one short of the interval, so nothing may fire yet; the next single
        // millisecond reaches it.
        clock.advance(4999);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);
        clock.advance(10000);  // a repeating timer: two more intervals passed
        QCOMPARE(ticks, 3);

        // After restart the 4000 ms that follow fall short of a fresh 5000 ms interval, so the
        // count stays at 3; once stopped, even 10000 ms bring nothing.
        timer.restart();  // the count starts anew
        clock.advance(4000);
        QCOMPARE(ticks, 3);
        timer.stop();
        clock.advance(10000);
        QCOMPARE(ticks, 3);
    }

    // One advance of 10000 ms must deliver ticks by due time across timers: fast at 1000 and 2000,
    // where it stops itself, then slow at 3000, where it stops too. Ticks grouped per timer or by
    // start order would give another list.
    void timersFireInTheOrderTheyFallDue()
    {
        gui::ui::WindowClock clock(gui::ui::WindowClock::Mode::Manual);
        QObject owner;
        // Slow is created and started before fast, so the expected order can only come from the
        // due times.
        gui::ui::WindowTimer slow(clock, 3000, &owner);
        gui::ui::WindowTimer fast(clock, 1000, &owner);
        QStringList order;
        connect(&slow, &gui::ui::WindowTimer::timeout, &owner, [&] {
            order << "slow";
            slow.stop();
        });
        connect(&fast, &gui::ui::WindowTimer::timeout, &owner, [&] {
            order << "fast";
            if (order.count("fast") == 2)
                fast.stop();  // a tick may stop its own timer
        });
        slow.start();
        fast.start();
        clock.advance(10000);
        QCOMPARE(order, QStringList({"fast", "fast", "slow"}));
    }

    // Even in real mode advance fires the due timer at once. The clock is only checked to have
    // moved at least 30000, since real time also passes during the test.
    void realClockAlsoJumpsWhenAdvanced()
    {
        gui::ui::WindowClock clock(gui::ui::WindowClock::Mode::Real);
        QObject owner;
        gui::ui::WindowTimer timer(clock, 30000, &owner);
        int ticks = 0;
        connect(&timer, &gui::ui::WindowTimer::timeout, &owner, [&] { ++ticks; });
        timer.start();
        const qint64 before = clock.now();
        clock.advance(30000);
        QCOMPARE(ticks, 1);
        QVERIFY(clock.now() >= before + 30000);
    }

    // Deleting the owner deletes the timer as its child. The test passes by surviving the advance,
    // which must find no trace of the started timer on the clock.
    void aDeletedTimerLeavesTheClock()
    {
        gui::ui::WindowClock clock(gui::ui::WindowClock::Mode::Manual);
        auto *owner = new QObject;
        auto *timer = new gui::ui::WindowTimer(clock, 1000, owner);
        timer->start();
        delete owner;
        clock.advance(5000);  // must not touch the deleted timer
    }

    // At fifteen twips a pixel, 1440 gives 96 and 2205 gives 147; 2212 is 147.47 and also gives
    // 147. The placement 615, 6210, 3600, 300 becomes 41, 414, 240, 20.
    void twipsAreFifteenToAPixel()
    {
        QCOMPARE(gui::ui::toPixels(1440), 96);
        QCOMPARE(gui::ui::toPixels(2205), 147);
        QCOMPARE(gui::ui::toPixels(2212), 147);
        QCOMPARE(gui::ui::toTwips(147), 2205);
        QWidget parent;
        QLabel label(&parent);
        gui::ui::placeTwips(&label, 615, 6210, 3600, 300);
        QCOMPARE(label.geometry(), QRect(41, 414, 240, 20));
    }

    // Index 13 gives magenta and index 4 dark red; an index past the palette, such as 99, gives
    // black. bgrColour reads the low byte as red: 0x00BDFFDD is red DD, green FF, blue BD.
    void coloursFollowThePaletteAndByteOrder()
    {
        QCOMPARE(gui::ui::paletteColour(13), QColor(255, 0, 255));
        QCOMPARE(gui::ui::paletteColour(4), QColor(128, 0, 0));
        QCOMPARE(gui::ui::paletteColour(99), QColor(0, 0, 0));
        QCOMPARE(gui::ui::bgrColour(0x00BDFFDD), QColor(0xDD, 0xFF, 0xBD));
    }

    // A position is stored as twips in text: 100 and 60 pixels become "1500" and "900" in slot 1,
    // and placeAt turns them back into pixels.
    void positionsAreKeptAsTwipsTextsPerSlot()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        main->move(100, 60);
        fixture.windows().storePosition(main, 1);
        QCOMPARE(fixture.state.windowLeft[1], std::string("1500"));
        QCOMPARE(fixture.state.windowTop[1], std::string("900"));

        main->move(0, 0);
        fixture.windows().placeAt(main, 1);
        QCOMPARE(main->pos(), QPoint(100, 60));

        // An empty or unreadable slot leaves a window that was shown before where it is.
        fixture.state.windowTop[1] = "abc";
        // Only the top is spoiled while the left still reads "1500", yet the window stays at (7,
        // 8): a slot is applied only when both values read.
        main->move(7, 8);
        fixture.windows().placeAt(main, 1);
        QCOMPARE(main->pos(), QPoint(7, 8));
    }

    // Forms are built on first request and kept: the same pointer comes back by enum or by type.
    // Closing unloads the form, and asking again builds it anew.
    void closedWindowsAreBuiltAgainAndReturnFollowsReturnWindow()
    {
        GuiFixture fixture;
        fixture.startProgram();
        gui::Windows &windows = fixture.windows();
        QWidget *exitWindow = windows.form(gui::Form::Exit);
        QVERIFY(exitWindow && !exitWindow->isVisible());
        QCOMPARE(windows.form(gui::Form::Exit), exitWindow);  // loaded once
        QCOMPARE(windows.form<gui::shell::ExitWindow>(), exitWindow);
        windows.close(gui::Form::Exit);
        QVERIFY(!windows.loaded(gui::Form::Exit));
        QVERIFY(windows.form(gui::Form::Exit) != nullptr);
        // The cast calls the base class's lookup by name, which must give null for a name no form
        // has.
        QVERIFY(!static_cast<gui::ui::WindowManager &>(windows).form("Form99"));  // no such form
        QVERIFY(!windows.loadedForm("Form99"));

        // Main is hidden first so that showReturnWindow is seen to make it visible. Return number
        // 1 picks Main, 4 picks Results, and 3, which no form has, makes it return false.
        windows.loaded(gui::Form::Main)->hide();
        fixture.state.returnWindow = 1;
        QVERIFY(windows.showReturnWindow());
        QVERIFY(windows.loaded(gui::Form::Main)->isVisible());
        fixture.state.returnWindow = 4;
        QVERIFY(windows.showReturnWindow());
        QVERIFY(windows.loaded(gui::Form::Results)->isVisible());
        fixture.state.returnWindow = 3;  // no window answers to 3
        QVERIFY(!windows.showReturnWindow());
    }

    // No signal reaches a window once its destruction has begun, whether the program's end
    // destroys it or a close let the event loop delete it.
    void noSignalReachesAWindowBeingDestroyed()
    {
        // Two passes: in the first the fixture's end destroys the window, in the second closeForm
        // only schedules its deletion.
        for (const bool closedFirst : {false, true}) {
            // These outlive the inner block, because the window holds references to them until it
            // is destroyed.
            bool destroying = false;
            int heardWhileDestroyed = 0;
            {
                GuiFixture fixture;
                gui::ui::WindowManager &windows = fixture.windows();
                // The factory is called when the form is shown, so each pass builds its own
                // ListeningWindow bound to this pass's locals.
                windows.registerForm({"FormListening"}, [&] {
                    return new ListeningWindow(destroying, heardWhileDestroyed);
                });
                QVERIFY(windows.showForm("FormListening"));
                if (closedFirst) {
                    windows.closeForm("FormListening");
                    QVERIFY(!destroying);
                    // The window is not destroyed by closeForm itself; delivering the pending
                    // DeferredDelete events runs its destructor here, before the fixture ends.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    QVERIFY(destroying);
                }
            }
            // In both passes the window is gone by now, and its control's last signal must not
            // have reached it.
            QVERIFY(destroying);
            QCOMPARE(heardWhileDestroyed, 0);
        }
    }

    void aMissingControlFailsTheTestWithItsName()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        QEXPECT_FAIL("", "no control Text99 in Form1", Continue);
        QLineEdit *missing = find<QLineEdit>(main, "Text99");
        QVERIFY(missing && missing->window() == missing);  // a stand-in, not a null pointer
        delete missing;                                    // no window owns the stand-in
    }

    // Each row is also found through formRow. Names must be unique, and within each kind of slot a
    // nonzero number may appear only once; 0 means none and may repeat.
    void everyFormAndSlotIsNamedOnce()
    {
        QSet<QString> names;
        QSet<int> positionSlots, shownSlots, returnNumbers;
        for (const gui::FormRow &row : gui::formTable()) {
            QCOMPARE(&gui::formRow(row.form), &row);
            QVERIFY2(!names.contains(row.name), row.name);
            names.insert(row.name);
            // One loop checks the position, shown and return numbers alike. Pointers to the sets
            // let insert fill the test's own sets.
            for (auto [slot, seen] : {std::pair{row.positionSlot, &positionSlots},
                                      std::pair{row.shownSlot, &shownSlots},
                                      std::pair{row.returnNumber, &returnNumbers}}) {
                QVERIFY2(slot == 0 || !seen->contains(slot), row.name);
                if (slot != 0)
                    seen->insert(slot);
            }
        }
    }

    // Each row gives the name before leaving the box, what was typed, the name afterwards, the
    // text put back into the box, and whether the names changed.
    void nameBoxRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");    // dataFolder or dataFileName before leaving
        QTest::addColumn<QString>("lastGood");  // lastGoodFileName
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("putBack");  // the box's text afterwards, "-" = untouched
        QTest::addColumn<bool>("changed");

        QTest::newRow("file: empty name takes the box") << "file"
                                                        << ""
                                                        << ""
                                                        << "a.txt"
                                                        << "a.txt"
                                                        << "-" << false;
        QTest::newRow("file: new name") << "file"
                                        << "a.txt"
                                        << "old.txt"
                                        << "b.txt"
                                        << "b.txt"
                                        << "-" << true;
        // Typing the last good name "old.txt" over "a.txt" keeps "a.txt", writes "a.txt" back into
        // the box, and counts as no change.
        QTest::newRow("file: last good name is put back") << "file"
                                                          << "a.txt"
                                                          << "old.txt"
                                                          << "old.txt"
                                                          << "a.txt"
                                                          << "a.txt" << false;
        QTest::newRow("folder: empty folder takes the box") << "folder"
                                                            << ""
                                                            << ""
                                                            << "/d"
                                                            << "/d"
                                                            << "-" << false;
        QTest::newRow("folder: new folder") << "folder"
                                            << "/d"
                                            << ""
                                            << "/e"
                                            << "/e"
                                            << "-" << true;
        // Leaving the folder box empty keeps "/d" and writes it back into the box.
        QTest::newRow("folder: emptied box is filled again") << "folder"
                                                             << "/d"
                                                             << ""
                                                             << ""
                                                             << "/d"
                                                             << "/d" << false;
    }

    // The path is rebuilt from folder and name either way: "/f/" + name for the file box, folder +
    // "/x.txt" for the folder box.
    void nameBoxRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(QString, lastGood);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, putBack);
        QFETCH(bool, changed);

        // Each case fixes the other half of the path ("/f" or "x.txt") so that dataFilePath can be
        // compared exactly.
        core::state::AppState state;
        state.lastGoodFileName = lastGood.toStdString();
        gui::shell::LeaveOutcome outcome;
        if (box == "file") {
            state.dataFolder = "/f";
            state.dataFileName = before.toStdString();
            outcome = gui::shell::leaveFileNameBox(state, typed.toStdString());
            QCOMPARE(QString::fromStdString(state.dataFileName), after);
            QCOMPARE(QString::fromStdString(state.dataFilePath), "/f/" + after);
        } else {
            state.dataFileName = "x.txt";
            state.dataFolder = before.toStdString();
            outcome = gui::shell::leaveFolderBox(state, typed.toStdString());
            QCOMPARE(QString::fromStdString(state.dataFolder), after);
            QCOMPARE(QString::fromStdString(state.dataFilePath), after + "/x.txt");
        }
        // boxText is optional; an empty one is shown as "-" to match the rows that leave the box
        // untouched.
        QCOMPARE(outcome.boxText ? QString::fromStdString(*outcome.boxText) : QString("-"),
                 putBack);
        QCOMPARE(outcome.namesChanged, changed);
    }

    // A hint box over a list goes away when the list is scrolled, by the wheel or by keys, or
    // clicked; work elsewhere in the window leaves it standing.
    void aHintGivesWayToWorkOnWhatItCovers()
    {
        // The hint lies over the lower right of the list (200..350 across, 150..180 down, inside
        // the list's 0..200), while the line edit lies below the list, away from both.
        QWidget window;
        window.resize(400, 300);
        auto *list = new QListWidget(&window);
        list->setGeometry(0, 0, 400, 200);
        for (int line = 0; line < 100; ++line)
            list->addItem(QStringLiteral("line %1").arg(line));
        auto *elsewhere = new QLineEdit(&window);
        elsewhere->setGeometry(0, 220, 200, 30);
        auto *hint = new gui::ui::NoticeBox("Text1", gui::ui::Tone::Hint, &window);
        hint->setGeometry(200, 150, 150, 30);
        hint->setGivesWayToWork(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Typing and clicking in the other box must leave the hint standing.
        hint->showText("hint");
        QTest::keyClicks(elsewhere, "12");
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        QVERIFY(hint->isVisible());

        // Shows the hint afresh, runs one piece of work, and answers whether the hint went away.
        const auto worked = [&](const std::function<void()> &work) {
            hint->showText("hint");
            work();
            return !hint->isVisible();
        };
        QVERIFY(worked([&] {
            // A hand-made wheel event of one notch down (angle delta -120) is sent to the
            // viewport, the widget of a scroll area that receives mouse input.
            QWheelEvent wheel(QPointF(50, 50), list->viewport()->mapToGlobal(QPointF(50, 50)),
                              QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(list->viewport(), &wheel);
        }));
        QVERIFY(worked([&] { QTest::keyClick(list, Qt::Key_PageDown); }));
        QVERIFY(worked([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton); }));
        // The press on the scroll bar alone must hide the hint; the release follows so no button
        // stays held for the next step.
        QVERIFY(worked([&] { QTest::mousePress(list->verticalScrollBar(), Qt::LeftButton); }));
        QTest::mouseRelease(list->verticalScrollBar(), Qt::LeftButton);

        // A box that message boxes use stays its time.
        hint->setGivesWayToWork(false);
        // With giving way turned off, the same Page Down that hid it before must leave the hint
        // visible.
        QVERIFY(!worked([&] { QTest::keyClick(list, Qt::Key_PageDown); }));
    }

    // The paste window's instructions leave the pasted rows in view; the X/Y entry window's
    // warning on "戻 る", placed for the wide window, stays inside the narrow one.
    void hintsLeaveThePastedRowsAndStayInsideTheirWindow()
    {
        GuiFixture fixture;
        fixture.startProgram();
        QWidget *paste = fixture.windows().show(gui::Form::Paste);
        QVERIFY(QTest::qWaitForWindowExposed(paste));
        auto *instructions = find<QLabel>(paste, "Text2");
        auto *box = find<QPlainTextEdit>(paste, "Text1");
        QVERIFY(instructions->isVisible());
        // Ctrl+V pastes from the clipboard, so the six rows are placed there first.
        QGuiApplication::clipboard()->setText("1,2\n3,4\n5,6\n7,8\n9,10\n11,12\n");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!instructions->isVisible());
        QTest::mouseClick(find<QPushButton>(paste, "Command3"), Qt::LeftButton);  // "？"
        QVERIFY(instructions->isVisible());
        QTest::keyClicks(box, "13,14");
        QVERIFY(!instructions->isVisible());
        fixture.windows().close(gui::Form::Paste);

        fixture.state.data.wideEntryLayout = 1;  // narrow
        QWidget *entry = fixture.windows().show(gui::Form::XyEntry);
        QVERIFY(QTest::qWaitForWindowExposed(entry));
        // The click on Command5 comes first; the test then expects the warning about changed data
        // when the pointer rests on Command3.
        QTest::mouseClick(find<QPushButton>(entry, "Command5"), Qt::LeftButton);  // 一組消去
        pointAt(find<QPushButton>(entry, "Command3"));
        auto *warning = find<QLabel>(entry, "Text4");
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(), QString("入力ﾃﾞｰﾀが変更されています（確認）"));
        // The whole rectangle of the warning must lie inside the narrow window; on failure the
        // message gives its left and right edges and the window's width.
        QVERIFY2(entry->rect().contains(warning->geometry()),
                 qPrintable(QStringLiteral("warning at %1..%2 in a window %3 wide")
                                .arg(warning->x())
                                .arg(warning->geometry().right())
                                .arg(entry->width())));
    }

    // A 1000 × 800 screen; the side window is 180 × 600; the frame's outer rectangle is given.
    void sideWindowStandsBesideTheFrame_data()
    {
        // The frame's right edge may go no further than 1000 - 180 = 820. A frame of 400 + 500 =
        // 900 moves back to 320; one 900 wide is cut to 820. A frame whose top is 500 keeps its
        // place while the side window rises to 800 - 600 = 200.
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placedFrame");
        QTest::addColumn<QPoint>("side");

        const QRect screen(0, 0, 1000, 800);
        QTest::newRow("room on the right: at the frame's right edge, tops aligned")
            << QRect(100, 50, 500, 560) << screen << QRect(100, 50, 500, 560) << QPoint(600, 50);
        QTest::newRow("right edge exactly at the room's end")
            << QRect(320, 0, 500, 560) << screen << QRect(320, 0, 500, 560) << QPoint(820, 0);
        QTest::newRow("centred frame with no room: the frame moves left")
            << QRect(400, 120, 500, 560) << screen << QRect(320, 120, 500, 560) << QPoint(820, 120);
        QTest::newRow("frame wider than the room: narrowed from the right")
            << QRect(0, 0, 900, 560) << screen << QRect(0, 0, 820, 560) << QPoint(820, 0);
        QTest::newRow("low frame: the side window stays on the screen")
            << QRect(100, 500, 500, 560) << screen << QRect(100, 500, 500, 560) << QPoint(600, 200);
        // The room ends at 1000 + 1000 - 180 = 1820, so the frame at 1500 moves back to 1320.
        QTest::newRow("screen not at the origin")
            << QRect(1500, 10, 500, 560) << QRect(1000, 0, 1000, 800) << QRect(1320, 10, 500, 560)
            << QPoint(1820, 10);
    }

    void sideWindowStandsBesideTheFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, screen);
        QFETCH(QRect, placedFrame);
        QFETCH(QPoint, side);

        const gui::ui::SidePlace place = gui::ui::placeBeside(frame, QSize(180, 600), screen);
        QCOMPARE(place.frame, placedFrame);
        QCOMPARE(place.side, side);
        // QRect's right() is x + width - 1, so a side window starting at the frame's x + width
        // touches the frame without intersecting it.
        QVERIFY(!place.frame.intersects(QRect(place.side, QSize(180, 600))));
    }
};

// The moc file included after it holds the meta-object code for the Q_OBJECT classes declared in
// this .cpp file.
ZALEN_GUI_TEST_MAIN(PlatformLayerTest)
#include "platform_layer_test.moc"
