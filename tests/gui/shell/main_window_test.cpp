// The main window: start-up with and without a defaults file, registering the defaults, hints,
// the data-mode options, the name boxes and the ways out.

#include "gui/shell/main_window.h"
#include "gui/ui/colours.h"
#include "gui/ui/input_method.h"
#include "gui/ui/twips.h"
#include "gui_fixture.h"
#include "gui_test_main.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Reads the whole file. A file that cannot be opened yields the text "<missing>", so an absent
// file fails a byte comparison with a readable difference instead of matching an empty
// expectation.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A box's place in twips, as the hint table gives it.
QPoint twipsPosition(const QWidget *box)
{
    // x() and y() are relative to the parent widget, so the expected places are in the parent's
    // coordinates, each converted separately by toTwips.
    return {gui::ui::toTwips(box->x()), gui::ui::toTwips(box->y())};
}

// Focuses the box, selects all and deletes, then types the text key by key, so the box's edit
// handlers run as they would for a user. An empty text leaves the box cleared with the focus still
// in it; its leave rules run only when the focus moves on.
void replaceText(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

}  // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // With no defaults file written, Text3 shows the home folder and Text4 stays empty.
    // defaultsRead stays 0, and the other first-load values are checked one by one.
    void startsWithoutDefaultsFile()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        const auto &state = fixture.state;

        QCOMPARE(main->windowTitle(), QString("回帰線近似初期画面"));
        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), fixture.homeFolder());
        QCOMPARE(find<QLineEdit>(main, "Text4")->text(), QString());
        QCOMPARE(QString::fromStdString(state.defaultDataFolder), fixture.homeFolder());
        QCOMPARE(state.defaultsRead, 0);
        // The configuration folder is created for the file that "Default ﾌｧｲﾙ名 変更" writes.
        QVERIFY(QDir(fixture.configFolder()).exists());
        QCOMPARE(QString::fromStdString(state.settingsFolderName), fixture.configFolder());
        QCOMPARE(QString::fromStdString(state.settingsDrive), fixture.homeFolder());

        // Groups 0, 1, 2 and 4 start on, and 3 and 5 start off.
        QCOMPARE(state.groupSwitch, (std::array<core::state::Flag, 6>{1, 1, 1, 0, 1, 0}));
        QCOMPARE(state.graphTexts, (std::array<std::string, 3>{"", "Ｘ", "Ｙ"}));
        QCOMPARE(state.showFormula, 1);
        QCOMPARE(state.data.wideEntryLayout, 1);
        QCOMPARE(state.gridStepFraction, 0.5f);
        QCOMPARE(state.noPrinter, 0);  // the PDF printer is always there
        QCOMPARE(state.firstLoadDone, 1);
        QCOMPARE(state.dataFileName, std::string("TEMP01.TXT"));
        QVERIFY(find<QRadioButton>(main, "Option1")->isChecked());
        // Neither the message label nor the three hint boxes is shown after start-up.
        QVERIFY(!find<QLabel>(main, "Label6")->isVisible());
        QVERIFY(!find<QWidget>(main, "Text5")->isVisible());
        QVERIFY(!find<QWidget>(main, "Text6")->isVisible());
        QVERIFY(!find<QWidget>(main, "Text7")->isVisible());
    }

    void startsWithDefaultsFile()
    {
        GuiFixture fixture;
        // The folder line is padded and the name has an inner space. Text3 shows the folder
        // trimmed, Text4 shows the name whole, and dataFilePath joins the two with one slash.
        fixture.writeDefaults("  /data/runs \r\nsample 1.TXT\r\n");
        QWidget *main = fixture.startProgram();
        const auto &state = fixture.state;

        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), QString("/data/runs"));
        QCOMPARE(find<QLineEdit>(main, "Text4")->text(), QString("sample 1.TXT"));
        QCOMPARE(state.dataFolder, std::string("/data/runs"));
        QCOMPARE(state.dataFilePath, std::string("/data/runs/sample 1.TXT"));
        QCOMPARE(state.defaultsRead, 1);
        // Reading the defaults fills in the names but does not load the data.
        QCOMPARE(state.dataLoaded, 0);
        // The folder box filled from the file is drawn in palette colour 0.
        QCOMPARE(gui::ui::textColour(find<QLineEdit>(main, "Text3")), gui::ui::paletteColour(0));
    }

    void unusableSettingsFolderFallsBackToHome()
    {
        // The configuration folder's place is taken by a plain file.
        GuiFixture fixture("config-file");
        QFile blocker(fixture.configFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The defaults file is put in the home folder, which is where start-up must look once the
        // settings folder falls back to home.
        QFile defaults(QDir(fixture.homeFolder()).filePath("ZALEN.DAT"));
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write("/home/data\r\nh.txt\r\n");
        defaults.close();

        QWidget *main = fixture.startProgram();
        QCOMPARE(QString::fromStdString(fixture.state.settingsFolderName), fixture.homeFolder());
        QCOMPARE(find<QLineEdit>(main, "Text4")->text(), QString("h.txt"));
    }

    // Calls load() again after start-up. With programmaticUpdate set, the boxes keep "/d". Once it
    // is cleared, Text3 takes state.dataFolder, and the rewritten defaults file is not read a
    // second time.
    void laterLoadsKeepTheStartValuesAndReadTheDefaultsOnce()
    {
        GuiFixture fixture;
        fixture.writeDefaults("/d\r\na.txt\r\n");
        auto *main = qobject_cast<gui::shell::MainWindow *>(fixture.startProgram());
        fixture.state.groupSwitch = {0, 0, 0, 1, 0, 0};
        fixture.state.switchRepairDone = 0;
        fixture.state.dataFolder = "/other";
        // The file is rewritten with other names, so a second read would show up as "b.txt" in
        // Text4.
        fixture.writeDefaults("/changed\r\nb.txt\r\n");

        fixture.state.programmaticUpdate = 1;  // the program is writing the boxes itself
        main->load();
        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), QString("/d"));

        fixture.state.programmaticUpdate = 0;
        main->load();
        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), QString("/other"));
        QVERIFY(find<QLineEdit>(main, "Text4")->text() != QString("b.txt"));
        // Switch 0 off: the groups of a plain X-Y calculation are switched on again, once.
        QCOMPARE(fixture.state.groupSwitch, (std::array<core::state::Flag, 6>{1, 1, 1, 1, 1, 0}));
        // switchRepairDone is now 1, so turning switch 0 off again must survive the third load
        // unrepaired.
        fixture.state.groupSwitch[0] = 0;
        main->load();
        QCOMPARE(fixture.state.groupSwitch[0], 0);
    }

    // Clicking Command8 writes ZALEN.DAT in the configuration folder, with the trimmed folder and
    // the file name as CRLF-ended lines. It also marks the defaults as read, shows the
    // confirmation in Text5 at 2205,3780 twips, and hides it once 10000 ms of the fixture clock
    // have passed.
    void registersTheDefaults()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        // The spaces around the folder test the trimming: the file must hold "/home/u/data" with
        // no spaces.
        replaceText(find<QLineEdit>(main, "Text3"), " /home/u/data ");
        replaceText(find<QLineEdit>(main, "Text4"), "run2.txt");
        QTest::mouseClick(find<QPushButton>(main, "Command8"), Qt::LeftButton);

        const QString path = QDir(fixture.configFolder()).filePath("ZALEN.DAT");
        QCOMPARE(fileBytes(path), QByteArray("/home/u/data\r\nrun2.txt\r\n"));
        QCOMPARE(fixture.state.defaultsRead, 1);
        QCOMPARE(fixture.state.defaultsMessageShown, 1);
        auto *message = find<QLabel>(main, "Text5");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QString("/home/u/data/run2.txtを登録しました"));
        QCOMPARE(twipsPosition(message), QPoint(2205, 3780));

        // The defaults hint does not cover the message while it is shown.
        pointAt(find<QPushButton>(main, "Command8"));
        QCOMPARE(message->text(), QString("/home/u/data/run2.txtを登録しました"));

        // The fixture's clock is advanced instead of waiting in real time, so the hiding timer
        // fires at a known moment.
        fixture.windows().clock().advance(10000);
        QVERIFY(!message->isVisible());
    }

    // A drive box of only spaces counts as empty. Nothing is written, and defaultsRead stays 0.
    void refusesAnEmptyDriveBox()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        replaceText(find<QLineEdit>(main, "Text3"), "  ");
        replaceText(find<QLineEdit>(main, "Text4"), "run2.txt");
        QTest::mouseClick(find<QPushButton>(main, "Command8"), Qt::LeftButton);

        QVERIFY(!QFile::exists(QDir(fixture.configFolder()).filePath("ZALEN.DAT")));
        // The pointer on the button shows its hint; no confirmation takes its place.
        QVERIFY(!find<QLabel>(main, "Text5")->text().endsWith("を登録しました"));
        QCOMPARE(fixture.state.defaultsRead, 0);
    }

    // Each row names the control pointed at, the label that shows its hint, the label's place in
    // twips and the expected text. Text6 hints sit at 2115,3915 except Command11's at 2205,3915.
    // Text5 moves with the control.
    void showsEachHintAtItsPlace_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");

        QTest::newRow("計算開始") << "Command2"
                                  << "Text6" << QPoint(2115, 3915)
                                  << "既に呼込まれている入力データを用いて計算開始をします";
        QTest::newRow("連続計算実行") << "Command10"
                                      << "Text6" << QPoint(2115, 3915)
                                      << "この画面で指定されたﾌｧｲﾙ名の読込みと計算を連続実行します";
        QTest::newRow("プリンタ出力")
            << "Command7"
            << "Text6" << QPoint(2115, 3915) << "サマリー結果をプリンタに出力します";
        QTest::newRow("回帰式の選択")
            << "Command6"
            << "Text6" << QPoint(2115, 3915) << "計算対象とする方程式のグループを指定します";
        QTest::newRow("結果の表示")
            << "Command5"
            << "Text6" << QPoint(2115, 3915) << "結果の表示画面から作図に移ることができます";
        QTest::newRow("直接入力")
            << "Command1"
            << "Text5" << QPoint(5895, 1035)
            << "データの直接入力できます。また、指定ファイルからの呼込みも出来ます。";
        QTest::newRow("ファイル入力") << "Command3"
                                      << "Text5" << QPoint(5895, 1035)
                                      << "下記のﾄﾞﾗｲﾌﾞ名＋ファイル名のデータを直接呼込みます。"
                                         "必要に応じ修正して下さい";
        QTest::newRow("画像取込み")
            << "Command12"
            << "Text5" << QPoint(5895, 1035)
            << "ＢＭＰ,ＪＰＧ等の画像ファイルからＸ,Ｙデータを取り込みます。";
        QTest::newRow("X-Y-Zﾃﾞｰﾀ") << "Option2"
                                   << "Text5" << QPoint(5895, 2655)
                                   << "このオプションを選択した時は「回帰式の選択」で該当する回"
                                      "帰方程式を確認ください ";
        QTest::newRow("Default ﾌｧｲﾙ名 変更")
            << "Command8"
            << "Text5" << QPoint(2205, 3780)
            << "このｺﾏﾝﾄﾞでﾄﾞﾗｲﾌﾞ名、及びファイル名をデフォルト値として設定できます";
        QTest::newRow("Cmnt ON") << "Command11"
                                 << "Text6" << QPoint(2205, 3915)
                                 << "画面上でのコメント表示のＯＮ／ＯＦＦを切り替えます";
    }

    // Points at the control, then checks that the named label is visible with the row's text and
    // place. It also checks that the ten-second hide happens after 9000 ms and by 10000 ms.
    void showsEachHintAtItsPlace()
    {
        QFETCH(QString, control);
        QFETCH(QString, box);
        QFETCH(QPoint, place);
        QFETCH(QString, text);

        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        pointAt(find<QWidget>(main, control));
        auto *hint = find<QLabel>(main, box);
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(), text);
        QCOMPARE(twipsPosition(hint), place);
        // Only the Text5 rows check a height: 600 twips.
        if (box == "Text5")
            QCOMPARE(gui::ui::toTwips(hint->height()), 600);

        // Timer1 hides it after ten seconds; the count restarts with every hint.
        fixture.windows().clock().advance(9000);
        QVERIFY(hint->isVisible());
        fixture.windows().clock().advance(1000);
        QVERIFY(!hint->isVisible());
    }

    // Pointing at the bare window hides a shown hint. Clicking Command11 sets hintsOff and
    // relabels the button. After that no control's hint shows except the switch's own, and a
    // second click restores hintsOff 0 and "Cmnt ON".
    void backgroundAndHintSwitchHideHints()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        auto *wide = find<QLabel>(main, "Text6");
        pointAt(find<QWidget>(main, "Command2"));
        QVERIFY(wide->isVisible());
        pointAt(main, QPoint(5, 5));  // the bare window
        QVERIFY(!wide->isVisible());

        auto *hintsSwitch = find<QPushButton>(main, "Command11");
        QTest::mouseClick(hintsSwitch, Qt::LeftButton);
        QCOMPARE(fixture.state.hintsOff, 1);
        QCOMPARE(hintsSwitch->text(), QString("Cmnt OFF"));
        // Moving to the bare window first means the next hint check starts with no hint shown.
        pointAt(main, QPoint(5, 5));
        pointAt(find<QWidget>(main, "Command2"));
        QVERIFY(!wide->isVisible());
        pointAt(find<QWidget>(main, "Command1"));
        QVERIFY(!find<QLabel>(main, "Text5")->isVisible());

        // The switch's own hint still shows, and says that hints are off.
        pointAt(hintsSwitch);
        QVERIFY(wide->isVisible());
        QCOMPARE(wide->text(), QString("コメント表示をしない設定になっています"));

        QTest::mouseClick(hintsSwitch, Qt::LeftButton);
        QCOMPARE(fixture.state.hintsOff, 0);
        QCOMPARE(hintsSwitch->text(), QString("Cmnt ON"));
    }

    // Starts with seven rows loaded and both name boxes emptied. Clicking Option2 sets xyzMode,
    // clears dataLoaded, disables Command12 and relabels Command10. It also refills the boxes and
    // leaves only group 3 on, both in the state and in the group selection form's check boxes.
    void xyzOptionSelectsOnlyTheXyzGroup()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        // Set by hand so the test can see the option clear the loaded mark, and later the rows.
        fixture.state.data.dataCount = 7;
        fixture.state.dataLoaded = 1;
        replaceText(find<QLineEdit>(main, "Text3"), "");
        replaceText(find<QLineEdit>(main, "Text4"), "");
        auto *xyz = find<QRadioButton>(main, "Option2");
        QTest::mouseClick(xyz, Qt::LeftButton);

        const auto &state = fixture.state;
        QCOMPARE(state.data.xyzMode, 1);
        QCOMPARE(state.dataLoaded, 0);
        QVERIFY(!find<QPushButton>(main, "Command12")->isEnabled());
        QCOMPARE(find<QPushButton>(main, "Command10")->text(), QString("計算処理実行"));
        // Empty boxes are filled: the settings drive and the name for data without a file.
        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), fixture.homeFolder());
        QCOMPARE(find<QLineEdit>(main, "Text4")->text(), QString("TEMP01.TXT"));
        QCOMPARE(state.tableFileName, std::string("TEMP01.TXT"));
        QCOMPARE(QString::fromStdString(state.tableFolder), fixture.homeFolder());

        // Group 3 must be the only switch equal to 1.
        for (std::size_t group = 0; group < 6; ++group)
            QCOMPARE(state.groupSwitch[group] == 1, group == 3);
        QWidget *groups = fixture.form(gui::Form::GroupSelection);
        QVERIFY(groups && !groups->isVisible());  // loaded, not shown
        // The check boxes are named Check1(0) to Check1(5), matching groupSwitch by index.
        for (int box = 0; box < 6; ++box)
            QCOMPARE(find<QCheckBox>(groups, QString("Check1(%1)").arg(box))->isChecked(),
                     box == 3);

        // The table is emptied only when the option loses the focus.
        QCOMPARE(state.data.dataCount, 7);
        // Moving the focus to Text1 takes it away from Option2, and that is the step that empties
        // the table.
        find<QLineEdit>(main, "Text1")->setFocus();
        QCOMPARE(state.data.dataCount, 0);
    }

    // Going back to Option1 restores xyzMode 0 and enables Command12. It puts state.dataFolder and
    // dataFileName back into the boxes and switches groups 0, 1, 2 and 4 on, while groups 3 and 5
    // are left not equal to 1.
    void xyOptionBringsTheXyGroupsBack()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        QTest::mouseClick(find<QRadioButton>(main, "Option2"), Qt::LeftButton);
        // These are set after Option2 is chosen, so the boxes can only get them from Option1's
        // handler.
        fixture.state.dataFolder = "/xy/folder";
        fixture.state.dataFileName = "xy.txt";
        QTest::mouseClick(find<QRadioButton>(main, "Option1"), Qt::LeftButton);

        const auto &state = fixture.state;
        QCOMPARE(state.data.xyzMode, 0);
        QVERIFY(find<QPushButton>(main, "Command12")->isEnabled());
        QCOMPARE(find<QLineEdit>(main, "Text3")->text(), QString("/xy/folder"));
        QCOMPARE(find<QLineEdit>(main, "Text4")->text(), QString("xy.txt"));
        for (std::size_t group : {0u, 1u, 2u, 4u})
            QCOMPARE(state.groupSwitch[group], 1);
        QVERIFY(state.groupSwitch[3] != 1);
        QVERIFY(state.groupSwitch[5] != 1);
        QVERIFY(
            !find<QCheckBox>(fixture.form(gui::Form::GroupSelection), "Check1(3)")->isChecked());
    }

    // Text4 is coloured 13 first, so that typing can be seen to reset it to colour 0 with the
    // input method off. Leaving Text4 stores the name. Leaving the emptied Text3 refills it from
    // the defaults folder "/d" and rebuilds the path as "/d/b.txt".
    void nameBoxesFollowTheirRules()
    {
        GuiFixture fixture;
        fixture.writeDefaults("/d\r\na.txt\r\n");
        QWidget *main = fixture.startProgram();
        auto *folder = find<QLineEdit>(main, "Text3");
        auto *fileName = find<QLineEdit>(main, "Text4");
        gui::ui::setTextColour(fileName, gui::ui::paletteColour(13));

        replaceText(fileName, "b.txt");
        QCOMPARE(gui::ui::textColour(fileName), gui::ui::paletteColour(0));
        QCOMPARE(gui::ui::imeMode(fileName), gui::ui::ImeMode::Off);
        replaceText(folder, "");  // leaving Text4 settles the file name
        QCOMPARE(fixture.state.dataFileName, std::string("b.txt"));
        find<QLineEdit>(main, "Text1")->setFocus();  // leaving the emptied Text3 fills it again
        QCOMPARE(folder->text(), QString("/d"));
        QCOMPARE(fixture.state.dataFilePath, std::string("/d/b.txt"));
    }

    // A click into Text1 switches the input method to Hiragana. Each typed key updates both the
    // listing title and the first graph text.
    void titleBoxSetsTheTitles()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        auto *title = find<QLineEdit>(main, "Text1");
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(gui::ui::imeMode(title), gui::ui::ImeMode::Hiragana);
        QTest::keyClicks(title, "Run A");
        QCOMPARE(fixture.state.listing.titleText, std::string("Run A"));
        QCOMPARE(fixture.state.graphTexts[0], std::string("Run A"));
    }

    // With noPrinter 1, Command7 does nothing. With a printer but no calculation, Label6 shows
    // "未計算！" and no Printing form is made. Command5 shows the same message, which hides either
    // after 5000 ms or when the label is clicked.
    void resultsAndPrintingNeedACalculation()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        auto *message = find<QLabel>(main, "Label6");

        fixture.state.noPrinter = 1;
        QTest::mouseClick(find<QPushButton>(main, "Command7"), Qt::LeftButton);
        QVERIFY(!message->isVisible());  // no printer: nothing at all happens
        fixture.state.noPrinter = 0;
        QTest::mouseClick(find<QPushButton>(main, "Command7"), Qt::LeftButton);
        QCOMPARE(message->text(), QString("未計算！"));
        QVERIFY(!fixture.form(gui::Form::Printing));
        // This lets Command7's message time out first, so the visibility check after Command5 is
        // not met by the earlier message.
        fixture.windows().clock().advance(5000);

        QTest::mouseClick(find<QPushButton>(main, "Command5"), Qt::LeftButton);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QString("未計算！"));
        fixture.windows().clock().advance(5000);  // Timer2
        QVERIFY(!message->isVisible());

        QTest::mouseClick(find<QPushButton>(main, "Command5"), Qt::LeftButton);
        // Clicking the label hides it before its timer runs out.
        QTest::mouseClick(message, Qt::LeftButton);
        QVERIFY(!message->isVisible());
    }

    // Command6 builds dataFilePath from the boxes and records return window 1 with the main
    // window's place. It then hides the main window and shows the group selection form.
    void groupSelectionButtonHandsOver()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        replaceText(find<QLineEdit>(main, "Text3"), "/g");
        replaceText(find<QLineEdit>(main, "Text4"), "g.txt");
        // The stored place is in twips as text: 30 px gives "450" and 40 px gives "600", which is
        // 15 twips per pixel here.
        main->move(30, 40);
        QTest::mouseClick(find<QPushButton>(main, "Command6"), Qt::LeftButton);

        const auto &state = fixture.state;
        QVERIFY(!main->isVisible());
        QVERIFY(fixture.form(gui::Form::GroupSelection)->isVisible());
        QCOMPARE(state.dataFilePath, std::string("/g/g.txt"));
        QCOMPARE(state.returnWindow, 1);
        QCOMPARE(state.previousReturnWindow, 1);
        QCOMPARE(state.windowLeft[1], std::string("450"));
        QCOMPARE(state.windowTop[1], std::string("600"));
        QCOMPARE(state.windowShown[1], 1);
        QCOMPARE(state.windowShown[7], 1);
    }

    // Command4 ends the program and empties the clipboard. Closing the main window through its
    // frame ends it again, which brings the count to 2.
    void exitAndFrameCloseEndTheProgram()
    {
        GuiFixture fixture;
        QWidget *main = fixture.startProgram();
        QGuiApplication::clipboard()->setText("left over");
        QTest::mouseClick(find<QPushButton>(main, "Command4"), Qt::LeftButton);
        QCOMPARE(fixture.endProgramCalls, 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        main->close();
        QCOMPARE(fixture.endProgramCalls, 2);
    }
};

ZALEN_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
