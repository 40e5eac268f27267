// The exit confirmation window.

#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QClipboard>
#include <QPointer>
#include <QPushButton>

class ExitWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Clicking Command1 must end the program exactly once through the fixture and empty the
    // clipboard. Command2 must then drop the Exit form without a second end call.
    void endsTheProgramOrCancels()
    {
        GuiFixture fixture;
        fixture.startProgram();
        // QPointer becomes null if the window is deleted, so the later visibility check holds
        // whether cancelling deletes the window or only hides it.
        QPointer<QWidget> exitWindow = fixture.windows().show(gui::Form::Exit);
        QCOMPARE(exitWindow->windowTitle(), QString("終了"));
        QVERIFY(!(exitWindow->windowFlags() & Qt::WindowCloseButtonHint));

        // The clipboard is given text first, so the empty comparison afterwards shows that the
        // click cleared it.
        QGuiApplication::clipboard()->setText("graph");
        QTest::mouseClick(find<QPushButton>(exitWindow, "Command1"), Qt::LeftButton);
        QCOMPARE(find<QPushButton>(exitWindow, "Command1")->text(), QString("Zalen終了"));
        QCOMPARE(fixture.endProgramCalls, 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        auto *cancel = find<QPushButton>(exitWindow, "Command2");
        QCOMPARE(cancel->text(), QString("ｷｬﾝｾﾙ"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!fixture.form(gui::Form::Exit));
        QVERIFY(!exitWindow || !exitWindow->isVisible());
        QCOMPARE(fixture.endProgramCalls, 1);
    }
};

ZALEN_GUI_TEST_MAIN(ExitWindowTest)
#include "exit_window_test.moc"
