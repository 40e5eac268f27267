// The start-up steps without widgets: the first load's values, the settings folder, the
// defaults file and the repair of a switch set left all off. Folders live in a temporary folder,
// shown as {tmp}.

#include "gui/shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::state::AppState;
using gui::shell::NameBoxTexts;

// A rule run on the state in the temporary folder `tmp`, its answer as text ("-" for none).
using Rule = std::function<std::string(AppState &, const std::string &tmp)>;

// One row of the table: its name is the data tag, its rule runs on a fresh state, and "after" is
// the expected summary with the temporary path written as {tmp}.
struct Case
{
    const char *name;
    Rule rule;
    std::string after;  // summary() of the state and the answer
};

// The six switches as digits, e.g. {1,1,1,0,1,0} gives "111010".
std::string flags(const AppState &s)
{
    std::string text;
    for (const core::state::Flag flag : s.groupSwitch)
        text += std::to_string(flag);
    return text;
}

// Everything the steps may change, on one line.
std::string summary(const AppState &s, const std::string &answer)
{
    // The data folder and data file path are joined by a comma, and the rule's answer comes last
    // after " -> ".
    return "printer=" + std::to_string(s.noPrinter) + " drive=" + s.settingsDrive +
           " settings=" + s.settingsFolderName + " data=" + s.dataFolder + "," + s.dataFilePath +
           " default=" + s.defaultDataFolder + " read=" + std::to_string(s.defaultsRead) +
           " switches=" + flags(s) + " repaired=" + std::to_string(s.switchRepairDone) + " -> " +
           answer;
}

// Gives "none" when readDefaults returns nothing, otherwise folder|name|file, with "no file" when
// the texts did not come from a file.
std::string boxes(const std::optional<NameBoxTexts> &texts)
{
    if (!texts)
        return "none";
    return texts->folder + "|" + texts->fileName + "|" + (texts->fromFile ? "file" : "no file");
}

gui::ui::Folders folders(const std::string &home, const std::string &config)
{
    return {QString::fromStdString(home), QString::fromStdString(config)};
}

// The settings folder and drive as a first load leaves them.
void settingsIn(AppState &s, const std::string &tmp)
{
    s.settingsDrive = tmp + "/home";
    s.settingsFolderName = tmp + "/cfg";
}

// Makes the parent folder first. A failing QVERIFY here returns only from this helper, so the row
// goes on to compare its summary.
void writeFile(const std::string &path, const char *text)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Builds a rule that sets the switches and the repair mark, runs repairSwitches and answers "-".
// The values are captured by copy, so each row keeps its own.
Rule repair(std::array<core::state::Flag, 6> switches, core::state::Flag repairedBefore)
{
    return [=](AppState &s, const std::string &) {
        s.groupSwitch = switches;
        s.switchRepairDone = repairedBefore;
        gui::shell::repairSwitches(s);
        return std::string("-");
    };
}

const std::vector<Case> &cases()
{
    using namespace gui::shell;
    // Static, so steps_data and steps share one table and refer to rows by the same index.
    static const std::vector<Case> table{
        {"the first load takes the start values, the printer probe and the folders",
         [](AppState &s, const std::string &tmp) {
             // Passing false for the printer probe gives printer=1, and the answer is
             // firstLoadDone.
             applyFirstLoadValues(s, folders(tmp + "/home", tmp + "/cfg"), false);
             return std::to_string(s.firstLoadDone);
         },
         "printer=1 drive={tmp}/home settings={tmp}/cfg data=, default= read=0 switches=111010 "
         "repaired=0 -> 1"},
        {"with a printer the first load marks none missing",
         [](AppState &s, const std::string &tmp) {
             applyFirstLoadValues(s, folders(tmp + "/home", tmp + "/cfg"), true);
             return std::string("-");
         },
         "printer=0 drive={tmp}/home settings={tmp}/cfg data=, default= read=0 switches=111010 "
         "repaired=0 -> -"},
        {"a missing settings folder is made",
         [](AppState &s, const std::string &tmp) {
             settingsIn(s, tmp);
             settleSettingsFolder(s, {});
             return std::string(QDir(QString::fromStdString(tmp + "/cfg")).exists() ? "made"
                                                                                    : "missing");
         },
         "printer=0 drive={tmp}/home settings={tmp}/cfg data=, default= read=0 switches=000000 "
         "repaired=0 -> made"},
        {"a settings folder that cannot be made gives way to the home folder",
         [](AppState &s, const std::string &tmp) {
             settingsIn(s, tmp);
             // A plain file named "file" makes {tmp}/file/cfg impossible to create, so the
             // settings folder becomes the drive, {tmp}/home.
             writeFile(tmp + "/file", "");
             s.settingsFolderName = tmp + "/file/cfg";
             settleSettingsFolder(s, {});
             return std::string("-");
         },
         "printer=0 drive={tmp}/home settings={tmp}/home data=, default= read=0 "
         "switches=000000 repaired=0 -> -"},
        {"the defaults file lies in the settings folder",
         [](AppState &s, const std::string &tmp) {
             settingsIn(s, tmp);
             return defaultsFilePath(s);
         },
         "printer=0 drive={tmp}/home settings={tmp}/cfg data=, default= read=0 switches=000000 "
         "repaired=0 -> {tmp}/cfg/ZALEN.DAT"},
        {"without a defaults file the drive box gets the settings drive",
         [](AppState &s, const std::string &tmp) {
             // With no file, defaultDataFolder takes the settings drive, read stays 0, and the
             // boxes get the drive and an empty name.
             settingsIn(s, tmp);
             return boxes(readDefaults(s));
         },
         "printer=0 drive={tmp}/home settings={tmp}/cfg data=, default={tmp}/home read=0 "
         "switches=000000 repaired=0 -> {tmp}/home||no file"},
        {"a defaults file fills both boxes, trimmed",
         [](AppState &s, const std::string &tmp) {
             settingsIn(s, tmp);
             // The quotes are stripped everywhere. The boxes and the data folder are also trimmed
             // to "/data", while defaultDataFolder keeps " /data " with its spaces.
             writeFile(tmp + "/cfg/ZALEN.DAT", "\" /data \"\r\n\" a.txt \"\r\n");
             return boxes(readDefaults(s));
         },
         "printer=0 drive={tmp}/home settings={tmp}/cfg data=/data,/data/a.txt default= /data  "
         "read=1 switches=000000 repaired=0 -> /data|a.txt|file"},
        {"the defaults file is read once a run",
         [](AppState &s, const std::string &tmp) {
             settingsIn(s, tmp);
             writeFile(tmp + "/cfg/ZALEN.DAT", "/data\r\na.txt\r\n");
             // defaultsRead is already 1, so readDefaults returns nothing and the state is left as
             // it was.
             s.defaultsRead = 1;
             return boxes(readDefaults(s));
         },
         "printer=0 drive={tmp}/home settings={tmp}/cfg data=, default= read=1 switches=000000 "
         "repaired=0 -> none"},
        {"a switch set with switch 0 off is repaired", repair({0, 0, 0, 1, 0, 0}, 0),
         "printer=0 drive= settings= data=, default= read=0 switches=111110 repaired=1 -> -"},
        {"the repair is made once a run", repair({0, 0, 0, 1, 0, 0}, 1),
         "printer=0 drive= settings= data=, default= read=0 switches=000100 repaired=1 -> -"},
        {"with switch 0 on only the mark is set", repair({1, 0, 0, 0, 0, 0}, 0),
         "printer=0 drive= settings= data=, default= read=0 switches=100000 repaired=1 -> -"},
    };
    return table;
}

}  // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("index");
        // Each row's tag is the case name, and it carries only the index into cases().
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << static_cast<int>(i);
    }

    void steps()
    {
        QFETCH(int, index);
        const Case &c = cases()[static_cast<std::size_t>(index)];
        // Each row gets its own temporary folder, which is removed when it goes out of scope.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The path is cleaned so that it matches, character for character, the paths the rules
        // build from tmp.
        const std::string tmp = QDir::cleanPath(folder.path()).toStdString();
        AppState state;
        const std::string answer = c.rule(state, tmp);
        QString after = QString::fromStdString(summary(state, answer));
        // Every occurrence of the folder is replaced, so the expected summaries do not depend on
        // where the folder was made.
        after.replace(QString::fromStdString(tmp), QStringLiteral("{tmp}"));
        QCOMPARE(after, QString::fromStdString(c.after));
    }
};

QTEST_APPLESS_MAIN(StartupTest)
#include "startup_test.moc"
