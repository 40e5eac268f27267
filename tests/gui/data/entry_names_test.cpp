// The entry windows' name rules without widgets: what "全ﾃﾞｰﾀ消去", "戻 る" and "計算開始" do to
// the table's and the data file's names and to the main window's two name boxes.

#include "gui/data/entry_names.h"

#include <QtTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using core::state::AppState;
using gui::data::MainNames;
using gui::ui::NameColour;

// The names a rule starts from. dataFileName starts as tableFileName, dataFilePath empty.
struct Start
{
    // Each field starts from the same defaults, so a case names only the fields it changes.
    std::string dataFolder = "/d";
    std::string tableFolder = "/d";
    std::string tableFileName = "a.txt";
    int rows = 3;
    // folderBox and fileBox are the initial texts of the main window's folder and file-name boxes.
    std::string folderBox = "/box";
    std::string fileBox = "a.txt";
};

// A rule run on the state and the boxes, its answer as text ("-" for none).
using Rule = std::function<std::string(AppState &, MainNames &)>;

// One row of the table. The summary line written in after is compared whole, so any name the rule
// changes by mistake shows up.
struct Case
{
    const char *name;
    Start start;
    Rule rule;
    std::string after;  // summary() of the state, the boxes and the answer
};

std::string yesNo(bool answer)
{
    return answer ? "true" : "false";
}

// An unset colour, shown as "-", means the rule left that box's colour alone. Plain is shown as
// "plain" and every other value as "table".
std::string colourName(const std::optional<NameColour> &colour)
{
    if (!colour)
        return "-";
    return *colour == NameColour::Plain ? "plain" : "table";
}

// Everything the rules may change, on one line that reads well in a failure.
std::string summary(const AppState &s, const MainNames &n, const std::string &answer)
{
    // The order is fixed: table names, data names, path, boxes, colours, then the answer. Every
    // expected after string must follow this order.
    return "table=" + s.tableFolder + "," + s.tableFileName + " data=" + s.dataFolder + "," +
           s.dataFileName + " path=" + s.dataFilePath + " boxes=" + n.folder + "," + n.file +
           " colours=" + colourName(n.folderColour) + "," + colourName(n.fileColour) + " -> " +
           answer;
}

// The summary of the default start when a rule changes nothing.
std::string untouched(const std::string &answer)
{
    // Matches summary() for a default Start with both colours unset. A case that expects this
    // result shows that the rule changed no name, path or colour.
    return "table=/d,a.txt data=/d,a.txt path= boxes=/box,a.txt colours=-,- -> " + answer;
}

// Turns a returnWarningDue question into a Rule that ignores the state and the boxes, so only the
// answer can change. From the table: (true, "a.txt", "b.txt") gives false, and (false, "a.txt",
// "TEMP01.TXT") gives true. The lambda copies the two pointers, which point at string literals.
Rule returnWarning(bool rowDeleted, const char *nameWhenShown, const char *nameNow)
{
    return [=](AppState &, MainNames &) {
        return yesNo(gui::data::returnWarningDue(rowDeleted, nameWhenShown, nameNow));
    };
}

// The table is built once, on the first call. rules_data and rules both index it, so the row
// numbers handed out by rules_data stay valid in rules.
const std::vector<Case> &cases()
{
    using namespace gui::data;
    static const std::vector<Case> table{
        {"clearing names the table TEMP01.TXT in the data folder",
         {},
         [](AppState &s, MainNames &n) { return yesNo(namesOnClearAll(s, n)); },
         "table=/d,TEMP01.TXT data=/d,TEMP01.TXT path=/d/TEMP01.TXT boxes=/d,TEMP01.TXT "
         "colours=plain,plain -> false"},
        {"clearing without a data folder takes the folder box; a long one needs two lines",
         {.dataFolder = "", .tableFolder = "", .folderBox = "/home/user/measurements"},
         [](AppState &s, MainNames &n) { return yesNo(namesOnClearAll(s, n)); },
         "table=/home/user/measurements,TEMP01.TXT data=/home/user/measurements,TEMP01.TXT "
         "path=/home/user/measurements/TEMP01.TXT boxes=/home/user/measurements,TEMP01.TXT "
         "colours=plain,plain -> true"},
        {"returning with rows and an empty display makes the table TEMP01.TXT",
         {},
         [](AppState &s, MainNames &n) { return yesNo(namesBeforeReturnTidy(s, n, true)); },
         "table=/d,TEMP01.TXT data=/d,TEMP01.TXT path= boxes=/d,TEMP01.TXT colours=-,- -> true"},
        {"returning takes the data file name from the file-name box",
         {.fileBox = "b.txt"},
         [](AppState &s, MainNames &n) { return yesNo(namesBeforeReturnTidy(s, n, false)); },
         "table=/d,a.txt data=/d,b.txt path= boxes=/d,b.txt colours=-,- -> false"},
        {"returning with a blank file-name box shows TEMP01.TXT there only",
         {.fileBox = "  "},
         [](AppState &s, MainNames &n) { return yesNo(namesBeforeReturnTidy(s, n, false)); },
         "table=/d,a.txt data=/d,a.txt path= boxes=/d,TEMP01.TXT colours=-,- -> false"},
        {"returning without a data folder puts TEMP01.TXT in the folder box",
         {.dataFolder = "", .tableFolder = ""},
         [](AppState &s, MainNames &n) { return yesNo(namesBeforeReturnTidy(s, n, false)); },
         "table=/box,TEMP01.TXT data=/box,TEMP01.TXT path=/box/TEMP01.TXT boxes=/box,TEMP01.TXT "
         "colours=-,table -> false"},
        {"after the tidy the path is the trimmed boxes, split again",
         {.folderBox = " /d/e ", .fileBox = " a.txt "},
         [](AppState &s, MainNames &n) {
             // Any result of this call is left unchecked; the case reports "-" and is judged only
             // on the names it leaves.
             namesAfterReturnTidy(s, n, false);
             return std::string("-");
         },
         "table=/d,a.txt data=/d,a.txt path=/d/e/a.txt boxes=/d/e,a.txt colours=-,- -> -"},
        {"after the tidy with no rows and a blank display the boxes turn black",
         {.rows = 0, .folderBox = "/d"},
         [](AppState &s, MainNames &n) {
             namesAfterReturnTidy(s, n, true);
             return std::string("-");
         },
         "table=/d,a.txt data=/d,a.txt path=/d/a.txt boxes=/d,a.txt colours=plain,plain -> -"},
        {"calculating with the table's own name in the box changes nothing",
         {},
         [](AppState &s, MainNames &n) { return namesBeforeCalculation(s, n).value_or("none"); },
         untouched("none")},
        {"calculating with another name in the box: the table's name wins",
         {.fileBox = "b.txt"},
         [](AppState &s, MainNames &n) { return namesBeforeCalculation(s, n).value_or("none"); },
         "table=/d,a.txt data=/d,a.txt path=/d/a.txt boxes=/box,a.txt colours=-,table -> a.txt"},
        {"calculating on a table name without a dot makes it TEMP01.TXT",
         {.dataFolder = "", .tableFolder = "", .tableFileName = "pasted", .fileBox = "b.txt"},
         [](AppState &s, MainNames &n) { return namesBeforeCalculation(s, n).value_or("none"); },
         "table=/box,TEMP01.TXT data=/box,TEMP01.TXT path=/box/TEMP01.TXT boxes=/box,TEMP01.TXT "
         "colours=-,table -> TEMP01.TXT"},
        {"the report names the table's file",
         {.fileBox = "b.txt"},
         [](AppState &s, MainNames &n) {
             // Here too only the names count; the answer is fixed at "-".
             settleReportNames(s, n, false);
             return std::string("-");
         },
         "table=/d,a.txt data=/d,a.txt path=/d/a.txt boxes=/box,a.txt colours=table,table -> -"},
        {"with an empty display the report names TEMP01.TXT, the table in the folder box",
         {},
         [](AppState &s, MainNames &n) {
             settleReportNames(s, n, true);
             return std::string("-");
         },
         "table=/box,TEMP01.TXT data=/d,TEMP01.TXT path=/d/TEMP01.TXT boxes=/box,TEMP01.TXT "
         "colours=table,table -> -"},
        {"the x-y-z report with a name shown changes nothing",
         {},
         [](AppState &s, MainNames &n) { return yesNo(settleXyzReportNames(s, n, false)); },
         untouched("false")},
        {"the x-y-z report with an empty display names TEMP01.TXT and empties the file box",
         {},
         [](AppState &s, MainNames &n) { return yesNo(settleXyzReportNames(s, n, true)); },
         "table=/box,TEMP01.TXT data=/d,TEMP01.TXT path=/d/TEMP01.TXT boxes=/box, "
         "colours=table,table -> true"},
        {"a row deleted under the same name warns",
         {},
         returnWarning(true, "a.txt", "a.txt"),
         untouched("true")},
        {"a row deleted under a TEMP01 name warns",
         {},
         returnWarning(true, "a.txt", "TEMP01.TXT"),
         untouched("true")},
        {"a row deleted after a rename does not warn",
         {},
         returnWarning(true, "a.txt", "b.txt"),
         untouched("false")},
        {"a rename to a TEMP01 name warns",
         {},
         returnWarning(false, "a.txt", "TEMP01.TXT"),
         untouched("true")},
        {"nothing deleted and the same name does not warn",
         {},
         returnWarning(false, "a.txt", "a.txt"),
         untouched("false")},
    };
    // A reference to the function's static table, which lives until the program ends.
    return table;
}

}  // namespace

class EntryNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each data row carries only an index into cases(), under the case's description as the row
    // name.
    void rules_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << static_cast<int>(i);
    }

    void rules()
    {
        // The index was given by rules_data, so it is always below cases().size().
        QFETCH(int, index);
        const Case &c = cases()[static_cast<std::size_t>(index)];
        AppState state;
        state.dataFolder = c.start.dataFolder;
        state.tableFolder = c.start.tableFolder;
        state.tableFileName = c.start.tableFileName;
        state.dataFileName = c.start.tableFileName;
        // rows becomes the table's row count, the number the rules read as data.dataCount.
        state.data.dataCount = c.start.rows;
        // Both box colours start unset, so any colour that appears in the summary was set by the
        // rule itself.
        MainNames names{c.start.folderBox, c.start.fileBox, std::nullopt, std::nullopt};
        const std::string answer = c.rule(state, names);
        // Comparing the whole summary as QString makes a failure print the expected line and the
        // actual line side by side.
        QCOMPARE(QString::fromStdString(summary(state, names, answer)),
                 QString::fromStdString(c.after));
    }
};

// QTEST_APPLESS_MAIN creates no application object, since these rules use no widgets.
QTEST_APPLESS_MAIN(EntryNamesTest)
#include "entry_names_test.moc"
