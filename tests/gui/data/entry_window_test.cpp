// What other windows rely on when they hand data to an entry window, which scenarios cannot
// express: a window that was disabled while another one filled the table is enabled again and
// shows the new rows; the displays show a path handed in; the main window's title box switches
// the input method off in the X/Y cells.

#include "core/data/table_rows.h"
#include "gui/data/xy_entry_window.h"
#include "gui/data/xyz_entry_window.h"
#include "gui/ui/input_method.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class EntryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheTableWhenEnabledAgain_data()
    {
        QTest::addColumn<bool>("xyz");
        QTest::newRow("X/Y") << false;
        QTest::newRow("X/Y/Z") << true;
    }

    void showsTheTableWhenEnabledAgain()
    {
        QFETCH(bool, xyz);
        GuiFixture fixture;
        fixture.startProgram();
        const gui::Form form = xyz ? gui::Form::XyzEntry : gui::Form::XyEntry;
        QWidget *window = fixture.windows().show(form);
        QVERIFY(window);
        window->setEnabled(false);

        // What the paste or load window does: rows into the table, then the window shown and
        // enabled.
        std::vector<core::data::DataRow> rows(25);
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] = {std::to_string(row + 1), "2", "3"};
        core::data::fillTable(fixture.state.data, std::move(rows));
        fixture.state.dataFilePath = "/data/runs/paste.txt";
        QCOMPARE(fixture.windows().show(form), window);
        window->setEnabled(true);

        QCOMPARE(find<QLineEdit>(window, "Text1(24)")->text(), QString("25"));
        QCOMPARE(find<QLineEdit>(window, "Text3")->text(), QString("/data/runs/paste.txt"));
        QCOMPARE(find<QPlainTextEdit>(window, "Text5")->toPlainText(),
                 QString("/data/runs\npaste.txt"));
        // More than 20 rows: the wide layout.
        QCOMPARE(window->width() * 15, xyz ? 10800 : 10455);
    }

    void showDataPathAndImeModeReachTheLiveWindow()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        auto *entry = fixture.windows().form<gui::data::XyEntryWindow>();
        QVERIFY(entry);
        entry->showDataPath("/home/u/a.txt");
        QCOMPARE(find<QLineEdit>(entry, "Text3")->text(), QString("/home/u/a.txt"));

        auto *cell = find<QLineEdit>(entry, "Text2(57)");
        gui::ui::setImeMode(cell, gui::ui::ImeMode::Hiragana);
        auto *title = find<QLineEdit>(main, "Text1");
        title->setFocus();
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(title, &leave);
        QCOMPARE(gui::ui::imeMode(cell), gui::ui::ImeMode::Off);
    }
};

ZALEN_GUI_TEST_MAIN(EntryWindowTest)
#include "entry_window_test.moc"
