// The runner's plain parts (words of a line, names, state fields) and the failures it reports.

#include "field_count.h"
#include "gui/ui/fonts.h"
#include "scenario_runner.h"
#include "script_text.h"
#include "state_fields.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using scenario::Token;

namespace {

// A group of the record: where it lies and how many fields the compiler counts in it.
struct StateGroup
{
    const char *name;
    const char *begin;
    std::size_t size;
    std::size_t fields;
};

// Takes the group by reference: called with the whole AppState and an explicit base type, the
// reference binds to that base inside the state, so `begin` is the base's own address; called with
// a member, the type is deduced from it. For example, `stateGroup<Navigation>("Navigation",
// state)` gives the address of the Navigation part of `state`, its sizeof, and the field count for
// Navigation.
template <class Group> StateGroup stateGroup(const char *name, const Group &group)
{
    // Byte pointers let a group's start be compared with the field addresses that `fieldPlace`
    // returns, which are cast the same way.
    return {name, reinterpret_cast<const char *>(&group), sizeof(Group),
            scenario::fieldCount<Group>()};
}

}  // namespace

// Each private slot is one test that `QTest::qExec` runs. A slot ending in `_data` fills the rows
// for the slot of the same name without that suffix, which runs once per row.
class ScenarioRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a scenario line with the tokens expected from it. A Token holds its text and
    // whether it was written in quotes.
    void tokenisesWordsAndQuotedTexts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<Token>>("tokens");

        // A run of spaces separates words and gives no empty token.
        QTest::newRow("words") << "click  Form1.Command6"
                               << QList<Token>{{"click", false}, {"Form1.Command6", false}};
        // A line that is only a comment yields an empty list, not a failure.
        QTest::newRow("comment") << "  # a note" << QList<Token>{};
        QTest::newRow("comment after words")
            << "advance 5 # Timer2" << QList<Token>{{"advance", false}, {"5", false}};
        QTest::newRow("hash inside quotes")
            << "type W.C \"a # b\""
            << QList<Token>{{"type", false}, {"W.C", false}, {"a # b", true}};
        // The C++ literal holds the scenario text "x\r\ny\t\"q\"\\". Each two-character escape
        // becomes one character: x, CR, LF, y, TAB, a quote, q, a quote, a backslash.
        QTest::newRow("escapes") << "file a \"x\\r\\ny\\t\\\"q\\\"\\\\\""
                                 << QList<Token>{
                                        {"file", false}, {"a", false}, {"x\r\ny\t\"q\"\\", true}};
        // Empty quotes still yield a token, flagged as quoted, so an expected empty text differs
        // from a missing word.
        QTest::newRow("empty quoted text")
            << "expect F.T text \"\""
            << QList<Token>{{"expect", false}, {"F.T", false}, {"text", false}, {"", true}};
        // The full-width space inside the quotes is kept as part of the text.
        QTest::newRow("full-width text") << "expect Form1.Command4 caption \"終　了\""
                                         << QList<Token>{{"expect", false},
                                                         {"Form1.Command4", false},
                                                         {"caption", false},
                                                         {"終　了", true}};
    }

    void tokenisesWordsAndQuotedTexts()
    {
        QFETCH(QString, line);
        QFETCH(QList<Token>, tokens);
        // With no error pointer given, only the optional result says whether the line parsed.
        const auto found = scenario::tokenise(line);
        QVERIFY(found);
        QCOMPARE(*found, tokens);
    }

    // On failure `tokenise` returns an empty optional and writes the reason through the pointer.
    void refusesBrokenQuotes()
    {
        QString error;
        QVERIFY(!scenario::tokenise("type W.C \"open", &error));
        QCOMPARE(error, QString("a quoted text is not closed"));
        // `\q` is not one of the escapes the tokeniser accepts, so the whole line is refused.
        QVERIFY(!scenario::tokenise("type W.C \"a\\q\"", &error));
        QCOMPARE(error, QString("unknown escape \\q"));
    }

    // The target splits at the one dot. An index in parentheses stays part of the control name,
    // because `Program::widget` looks the control up by that whole name with `findChild`.
    void namesWindowsControlsAndElements()
    {
        const auto control = scenario::parseTarget("Form7.Check1(3)");
        QVERIFY(control);
        QCOMPARE(control->window, QString("Form7"));
        QCOMPARE(control->control, QString("Check1(3)"));
        // A bare window name leaves the control empty, which `Program::widget` takes to mean the
        // window itself.
        const auto window = scenario::parseTarget("Form15");
        QVERIFY(window && window->control.isEmpty());
        // These are refused in turn: an empty name, a missing control, a missing window, an
        // unclosed parenthesis, an index that is not a number, and a second dot. QVERIFY2 names
        // the string that wrongly parsed.
        for (const char *bad :
             {"", "Form1.", ".Text1", "Form1.Text1(", "Form1.Text1(x)", "Form1.A.B"})
            QVERIFY2(!scenario::parseTarget(bad), bad);

        // A state field name splits into a name and an optional index.
        const auto element = scenario::parseElementName("xText(3)");
        QVERIFY(element && element->index == 3);
        QCOMPARE(element->name, QString("xText"));
        // A name without parentheses parses, with no index.
        QVERIFY(!scenario::parseElementName("xText")->index);
        // A negative index makes the whole parse fail, not just drop the index.
        QVERIFY(!scenario::parseElementName("xText(-1)"));
    }

    void readsAndWritesStateFieldsByName()
    {
        core::state::AppState state;
        state.data.xText[3] = "1.5";
        state.hintsOff = 1;
        state.gridStepFraction = 0.5f;
        state.groupSwitch = {1, 1, 1, 0, 1, 0};
        // Values are read back as text: a string as written, a flag as an integer, a float in
        // short form, a whole fixed array as a comma list, and one element through its index.
        QCOMPARE(scenario::readField(state, "xText(3)").value, std::string("1.5"));
        QCOMPARE(scenario::readField(state, "hintsOff").value, std::string("1"));
        QCOMPARE(scenario::readField(state, "gridStepFraction").value, std::string("0.5"));
        QCOMPARE(scenario::readField(state, "groupSwitch").value, std::string("1,1,1,0,1,0"));
        // Element 3 of {1,1,1,0,1,0} is 0.
        QCOMPARE(scenario::readField(state, "groupSwitch(3)").value, std::string("0"));

        // A whole array is written from a comma list with exactly its six elements; -1 is accepted
        // for a flag.
        QVERIFY(scenario::writeField(state, "groupSwitch", "0,0,0,1,0,-1").ok);
        QCOMPARE(state.groupSwitch, (std::array<core::state::Flag, 6>{0, 0, 0, 1, 0, -1}));
        // The value arrives as one string, so the space in it is kept.
        QVERIFY(scenario::writeField(state, "dataFolder", "/a b").ok);
        QCOMPARE(state.dataFolder, std::string("/a b"));
        QVERIFY(scenario::writeField(state, "yText(99)", "7").ok);
        QCOMPARE(state.data.yText[99], std::string("7"));
        // 2.25 is exact in a float, so the exact comparison below holds.
        QVERIFY(scenario::writeField(state, "plotXMax", "2.25").ok);
        QCOMPARE(state.plotXMax, 2.25f);
    }

    // The runner's table names every field of every group of AppState, each field once: a field
    // added to the record without an entry, or an entry named twice, fails here.
    void reachesEveryFieldOfTheRecord()
    {
        using namespace core::state;
        // One default state: every group start and every field place below is an address inside
        // this same object.
        const AppState state;
        // Ten bases are picked by an explicit template argument and four members by deduction.
        // `fieldCount<AppState>()` must therefore come to fourteen, one for each base or member.
        const StateGroup groups[] = {
            stateGroup<DataFileNames>("DataFileNames", state),
            stateGroup<FileWindowChoices>("FileWindowChoices", state),
            stateGroup<StartUpSettings>("StartUpSettings", state),
            stateGroup<CalculationSettings>("CalculationSettings", state),
            stateGroup<Navigation>("Navigation", state),
            stateGroup<PlotChoice>("PlotChoice", state),
            stateGroup<GraphTexts>("GraphTexts", state),
            stateGroup<DrawnGraph>("DrawnGraph", state),
            stateGroup<PlotWindowFrame>("PlotWindowFrame", state),
            stateGroup<PrintSettings>("PrintSettings", state),
            stateGroup("data", state.data),
            stateGroup("listing", state.listing),
            stateGroup("fits", state.fits),
            stateGroup("digitiser", state.digitiser),
        };
        // A group added to the record (a base or a member) has to be added above.
        QCOMPARE(std::size(groups), scenario::fieldCount<AppState>());

        // A field belongs to the group that begins last at or before it: a group's fields lie
        // between its start and the next group's (which may begin inside the tail padding that
        // sizeof counts, so sizeof alone cannot bound a group).
        std::vector<const StateGroup *> byPlace;
        // Pointers are sorted rather than the array itself, so each group keeps its address in
        // `groups`, and those addresses are the keys of `found`.
        for (const StateGroup &group : groups)
            byPlace.push_back(&group);
        std::sort(byPlace.begin(), byPlace.end(),
                  [](const StateGroup *a, const StateGroup *b) { return a->begin < b->begin; });
        // `found` counts the table's entries that land in each group; `places` keeps each field
        // address once, to catch two names for one field.
        std::map<const StateGroup *, std::size_t> found;
        std::set<const char *> places;
        // These are the names the runner's table knows, each to be placed in the record.
        const std::vector<std::string> names = scenario::fieldNames();
        for (const std::string &name : names) {
            // A null place means a name the table lists but cannot locate in the state.
            const auto *place = static_cast<const char *>(scenario::fieldPlace(state, name));
            QVERIFY2(place, name.c_str());
            // `insert(...).second` is false when this address was already taken by an earlier
            // name.
            QVERIFY2(places.insert(place).second, ("a second entry for " + name).c_str());
            // `upper_bound` finds the first group that begins after the field, so the group just
            // before it is the last one beginning at or before the field. For example, with groups
            // at offsets 0, 40 and 96, a field at 48 gives the group at 96, and the one before it,
            // at 40, is chosen.
            const auto after = std::upper_bound(
                byPlace.begin(), byPlace.end(), place,
                [](const char *at, const StateGroup *group) { return at < group->begin; });
            // If no group begins at or before the field, the field lies ahead of every group.
            QVERIFY2(after != byPlace.begin(), name.c_str());
            const StateGroup *group = *(after - 1);
            // The field must also fall within the chosen group's sizeof; otherwise it lies in none
            // of the listed groups.
            QVERIFY2(place < group->begin + group->size, name.c_str());
            // The map's `operator[]` starts each group's count at zero.
            ++found[group];
        }
        std::size_t placed = 0;
        for (const StateGroup &group : groups) {
            // A group with fewer entries than the compiler counts has a field the table misses.
            QVERIFY2(found[&group] == group.fields,
                     qPrintable(QStringLiteral("%1: %2 fields, %3 in the runner's table")
                                    .arg(group.name)
                                    .arg(group.fields)
                                    .arg(found[&group])));
            placed += found[&group];
        }
        // Every name was placed in some group. Together with the per-group counts, this means the
        // table holds exactly one entry for each counted field.
        QCOMPARE(placed, names.size());
    }

    // A field of a member group by its plain name or by its path.
    void namesFieldsOfMemberGroupsPlainlyOrByPath()
    {
        core::state::AppState state;
        // A plain name is enough when only one group has a field of that name.
        QVERIFY(scenario::writeField(state, "xMaxPlaced", "1").ok);
        QCOMPARE(state.digitiser.xMaxPlaced, core::state::Flag{1});
        QVERIFY(scenario::writeField(state, "digitiser.imageFileName", "graph.png").ok);
        QCOMPARE(scenario::readField(state, "imageFileName").value, std::string("graph.png"));
        QCOMPARE(scenario::readField(state, "data.xText(0)").value, std::string(""));
        // A path naming a group that has no such field is refused, even though the plain name
        // exists in another group.
        QVERIFY(!scenario::readField(state, "fits.xMaxPlaced").ok);
    }

    // Each row gives a field name, the value to write, and the exact error expected.
    void refusesUnknownFieldsAndBadValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");

        QTest::newRow("unknown") << "noSuchField"
                                 << "1"
                                 << "no AppState field named noSuchField";
        QTest::newRow("not a number") << "hintsOff"
                                      << "x"
                                      << "\"x\" is not a value of this field";
        // A number out of a flag's range is refused with the same message as text that is no
        // number.
        QTest::newRow("too large for a flag") << "hintsOff"
                                              << "70000"
                                              << "\"70000\" is not a value of this field";
        QTest::newRow("index on a plain field") << "hintsOff(1)"
                                                << "1"
                                                << "this field is not an array";
        // groupSwitch takes indices 0 to 5, so 6 is one past its end.
        QTest::newRow("outside a fixed array") << "groupSwitch(6)"
                                               << "1"
                                               << "index 6 outside 0..5";
        QTest::newRow("wrong element count") << "groupSwitch"
                                             << "1,1"
                                             << "this field holds 6 elements";
        QTest::newRow("broken element name") << "xText(3"
                                             << "1"
                                             << "\"xText(3\" is not a field name or an "
                                                "element like xText(3)";
    }

    // `writeField` reports success and an error text instead of throwing. Each row starts from a
    // fresh default state.
    void refusesUnknownFieldsAndBadValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, error);
        core::state::AppState state;
        // The accessors take std::string, so the row's texts are converted first.
        const auto access = scenario::writeField(state, field.toStdString(), value.toStdString());
        QVERIFY(!access.ok);
        QCOMPARE(QString::fromStdString(access.error), error);
    }

    // The messages a reader of a failed run sees, with the file, the line and the line itself.
    void reportsTheFirstFailure_data()
    {
        // Each row gives a script and the whole message of its first failure, as `Failure::format`
        // builds it.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");

        QTest::newRow("wrong text")
            << "# start-up\nexpect Form1.Command4 caption \"終了\"\nexpect Form1 caption \"x\"\n"
            << "s.scn:2: Form1.Command4 caption: expected \"終了\", found \"終　了\"\n"
               "    2 | expect Form1.Command4 caption \"終了\"";
        // The subject is the target as written, and the rest is the problem `Program::widget`
        // reports.
        QTest::newRow("missing control")
            << "click Form1.Command99\n"
            << "s.scn:1: Form1.Command99: expected a control named Command99 in Form1, found "
               "none\n    1 | click Form1.Command99";
        // A window that is not registered gives the first problem `Program::window` can report
        // after the end check; expect-window adds "window" to the subject.
        QTest::newRow("unknown window")
            << "expect-window Form99 shown\n"
            << "s.scn:1: window Form99: expected a window of the program, found no window "
               "named Form99\n    1 | expect-window Form99 shown";
        // Form7 is known but not loaded at start, so the lookup stops at the window before the
        // control is sought.
        QTest::newRow("window not loaded")
            << "click Form7.Command1\n"
            << "s.scn:1: Form7: expected the window loaded, found it is not loaded\n"
               "    1 | click Form7.Command1";
        QTest::newRow("hidden window") << "\r\nexpect-window Form1 hidden\r\n"
                                       << "s.scn:2: window Form1: expected hidden, found shown\n"
                                          "    2 | expect-window Form1 hidden";
        // A fresh state holds an empty xText(3).
        QTest::newRow("state") << "expect-state xText(3) \"2\"\n"
                               << "s.scn:1: state xText(3): expected \"2\", found \"\"\n"
                                  "    1 | expect-state xText(3) \"2\"";
        // The expected text is shown with its escapes. The fresh configuration folder holds no
        // such file.
        QTest::newRow("file")
            << "expect-file .config/zalen/ZALEN.DAT \"a\\r\\n\"\n"
            << "s.scn:1: file .config/zalen/ZALEN.DAT: expected \"a\\r\\n\", found no such file\n"
               "    1 | expect-file .config/zalen/ZALEN.DAT \"a\\r\\n\"";
        // The colour found is given in hex.
        QTest::newRow("pixel") << "expect-pixel Form1 15 15 red\n"
                               << "s.scn:1: Form1 pixel 15 15: expected 12, found #efefef\n"
                                  "    1 | expect-pixel Form1 15 15 red";
        // 640 x 390 is the main window's size, the same size checked for screenshots below.
        QTest::newRow("pixel outside")
            << "expect-pixel Form1 99999 15 red\n"
            << "s.scn:1: Form1 pixel 99999 15: expected a point inside the control, found a "
               "control of 640 x 390 pixels\n    1 | expect-pixel Form1 99999 15 red";
        QTest::newRow("unknown verb")
            << "clik Form1.Command4\n"
            << "s.scn:1: line: expected an action or expectation, found \"clik\"\n"
               "    1 | clik Form1.Command4";
        // The count is of words after the verb: here one, where two are needed.
        QTest::newRow("too few words")
            << "type Form1.Text1\n"
            << "s.scn:1: line: expected usage: type W.C \"text\", found 1 words after type\n"
               "    1 | type Form1.Text1";
        // Command6 hides Form1, as the last test shows, so typing into one of its controls fails.
        QTest::newRow("keys for a hidden control")
            << "click Form1.Command6\ntype Form1.Text1 \"x\"\n"
            << "s.scn:2: Form1.Text1: expected a control shown, to take keys, found it is hidden\n"
               "    2 | type Form1.Text1 \"x\"";
        // The same hidden Form1 cannot give a picture.
        QTest::newRow("picture of a hidden window")
            << "click Form1.Command6\nscreenshot Form1 main.png\n"
            << "s.scn:2: Form1: expected a window shown, to take its picture, found it is hidden\n"
               "    2 | screenshot Form1 main.png";
        QTest::newRow("no pop-up open")
            << "popup key Esc\n"
            << "s.scn:1: popup: expected an open drop-down list or menu, found none\n"
               "    1 | popup key Esc";
        // "clipboard drawing" needs a quoted list of line ends after its five words.
        QTest::newRow("drawing without its lines")
            << "clipboard drawing 4 3 red opaque\n"
            << "s.scn:1: line: expected clipboard drawing WIDTH HEIGHT COLOUR opaque|alpha "
               "\"X1 Y1 X2 Y2 ...\", found 5 words\n    1 | clipboard drawing 4 3 red opaque";
        // Command4 ends the program, as the restart test shows. After that, any window lookup
        // reports the end, naming the window and not the control.
        QTest::newRow("after the end")
            << "click Form1.Command4\nclick Form1.Command6\n"
            << "s.scn:2: Form1: expected the program running, found the program has ended\n"
               "    2 | click Form1.Command6";
    }

    // `runScenario` returns an empty optional when every line holds, and the first failure
    // otherwise.
    void reportsTheFirstFailure()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        const auto failure = scenario::runScenario("s.scn", script);
        QVERIFY(failure);
        QCOMPARE(failure->format(), message);
    }

    // Fixtures are named from the scenario file's folder and land in the home folder.
    void copiesFixturesKeptBesideTheScenario()
    {
        // This folder stands for where the scenario file lives; `s.scn` itself need not exist,
        // since only its folder is used to find fixtures.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("pictures"));
        QFile fixture(folder.filePath("pictures/dot.bin"));
        QVERIFY(fixture.open(QIODevice::WriteOnly));
        // The bytes end in CR LF, so the expectation below checks the copied bytes exactly.
        fixture.write("PNG\r\n");
        fixture.close();
        const QString scenarioFile = folder.filePath("s.scn");
        // The source is named from the scenario's folder and the target from the home folder, and
        // the target's folder `in` is made for the copy.
        QVERIFY(!scenario::runScenario(scenarioFile, "copy pictures/dot.bin in/dot.png\n"
                                                     "expect-file in/dot.png \"PNG\\r\\n\"\n"));
        const auto failure = scenario::runScenario(scenarioFile, "copy pictures/none.bin x.png\n");
        QVERIFY(failure);
        // Only the start is compared, because what follows "found" is not fixed by this test.
        QVERIFY2(failure->format().contains(
                     "s.scn:1: copy pictures/none.bin: expected a copy in x.png, found "),
                 qPrintable(failure->format()));
    }

    // Printouts go where ZALEN_PRINT_TO says when the runner was started with it, and stay there;
    // otherwise into each scenario's own home folder, without changing the runner's environment.
    void keepsPrintoutsWhereTheEnvironmentSays()
    {
        // `%1` is filled with the PDF path the message on Form8 must name. The data file and its
        // name, typed into Form1, lead through three windows to a printout.
        const QString printing = "file cooling.dat \"0.5,92.1\\r\\n1,85.4\\r\\n2,74.8\\r\\n\"\n"
                                 "type Form1.Text4 \"cooling.dat\"\n"
                                 "click Form1.Command10\n"
                                 "click Form4.Command2\n"
                                 "click Form8.Command1\n"
                                 "expect Form8.Text4 text \"PDFファイルに出力しました：\\n%1\"\n";
        // The runner's own value is kept so that it can be put back after the test.
        const std::optional<QByteArray> outside =
            qEnvironmentVariableIsSet("ZALEN_PRINT_TO")
                ? std::optional<QByteArray>(qgetenv("ZALEN_PRINT_TO"))
                : std::nullopt;
        // The guard restores the variable on every way out, including an early return from a
        // failed QVERIFY.
        const auto restore = qScopeGuard([&] {
            if (outside)
                qputenv("ZALEN_PRINT_TO", *outside);
            else
                qunsetenv("ZALEN_PRINT_TO");
        });
        QTemporaryDir kept;
        // With the variable already set, Program keeps it and does not take it back at the end.
        qputenv("ZALEN_PRINT_TO", kept.path().toUtf8());
        const QString keptPdf = kept.filePath("cooling_summary_1.pdf");
        std::optional<scenario::Failure> failure =
            scenario::runScenario("p.scn", printing.arg(keptPdf));
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
        // The run left the variable as it found it.
        QCOMPARE(qEnvironmentVariable("ZALEN_PRINT_TO"), kept.path());
        QVERIFY(QFileInfo(keptPdf).size() > 0);

        // Unset now, the variable is set by Program to the home folder's "printed" for this run
        // only.
        qunsetenv("ZALEN_PRINT_TO");
        const QString homePdf = "$HOME/printed/cooling_summary_1.pdf";
        failure = scenario::runScenario("p.scn", printing.arg(homePdf));
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
        // `leaveFolders` took back the value Program set.
        QVERIFY(!qEnvironmentVariableIsSet("ZALEN_PRINT_TO"));
        // The kept folder still holds only the first run's file, so the second printout went
        // elsewhere.
        QCOMPARE(QDir(kept.path()).entryList(QDir::Files), QStringList{"cooling_summary_1.pdf"});
    }

    // A relative name lands in the home folder, or in ZALEN_SCREENSHOTS when that is set; an
    // absolute one where it says. The picture is the window as shown.
    void writesScreenshotsWhereAsked()
    {
        const std::optional<QByteArray> outside =
            qEnvironmentVariableIsSet("ZALEN_SCREENSHOTS")
                ? std::optional<QByteArray>(qgetenv("ZALEN_SCREENSHOTS"))
                : std::nullopt;
        const auto restore = qScopeGuard([&] {
            if (outside)
                qputenv("ZALEN_SCREENSHOTS", *outside);
            else
                qunsetenv("ZALEN_SCREENSHOTS");
        });
        // This is the main window's size in pixels, as each picture below must show.
        const QSize mainWindow(640, 390);

        qunsetenv("ZALEN_SCREENSHOTS");
        // Read back from the home folder by the scenario itself, as a picture for the clipboard.
        std::optional<scenario::Failure> failure = scenario::runScenario(
            "s.scn", "screenshot Form1 shots/main.png\nclipboard image shots/main.png\n");
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
        QCOMPARE(QGuiApplication::clipboard()->image().size(), mainWindow);

        QTemporaryDir folder;
        qputenv("ZALEN_SCREENSHOTS", folder.path().toUtf8());
        // `elsewhere` does not exist yet, so the screenshot has to create the folder.
        const QString absolute = folder.filePath("elsewhere/second.png");
        // The absolute path is quoted so that any space in the temporary path stays in one word.
        failure = scenario::runScenario("s.scn", "screenshot Form1 main.png\nscreenshot Form1 \"" +
                                                     absolute + "\"\n");
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
        QCOMPARE(QImage(folder.filePath("main.png")).size(), mainWindow);
        QCOMPARE(QImage(absolute).size(), mainWindow);
    }

    void handsTextsOverWholeAndResizesWindows()
    {
        // `commit` hands over the whole text at once; the state line checks that it reaches
        // titleText. The height is read back in the same units it was set in.
        const QString script = "commit Form1.Text1 \"冷却曲線\"\n"
                               "expect Form1.Text1 text \"冷却曲線\"\n"
                               "expect-state titleText \"冷却曲線\"\n"
                               "open Form3\n"
                               "resize Form3 6000 7500\n"
                               "expect Form3 height 7500\n";
        const std::optional<scenario::Failure> failure = scenario::runScenario("s.scn", script);
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
    }

    // A user who ends the program and starts it again: nothing of the first run is left, not
    // its state, its files, its windows nor the clipboard; the runner's own folder is the
    // current one again once the scenario is over.
    void restartsTheProgramFromScratch()
    {
        // Program moves into its home folder; its destructor must give this folder back.
        const QString before = QDir::currentPath();
        // Each restart brings a new home folder, so files made before it are gone. It also empties
        // the clipboard, brings a fresh state, and shows the main window again, while Form7,
        // opened by Command6, is gone.
        const QString script = "file kept.txt \"1,2\\r\\n\"\n"
                               "type Form1.Text1 \"Run A\"\n"
                               "clipboard \"3,4\"\n"
                               "click Form1.Command4\n"
                               "expect-window Form1 absent\n"
                               "restart\n"
                               "expect-file kept.txt absent\n"
                               "file again.txt \"5,6\\r\\n\"\n"
                               "expect-window Form1 shown\n"
                               "expect-state titleText \"\"\n"
                               "expect-clipboard \"\"\n"
                               "click Form1.Command6\n"
                               "restart\n"
                               "expect-window Form7 absent\n"
                               "expect-window Form1 shown\n"
                               "expect-file again.txt absent\n";
        const std::optional<scenario::Failure> failure = scenario::runScenario("s.scn", script);
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
        QCOMPARE(QDir::currentPath(), before);
    }

    // What a soak does that has no control to name: a picture made on the spot for the
    // clipboard, and a row of an open drop-down list.
    void drawsPicturesAndChoosesFromOpenLists()
    {
        // The picture is 5 by 3 on a red ground with alpha. It has two lines, (0,0) to (4,0) and
        // (0,2) to (0,2), the second a single point.
        std::optional<scenario::Failure> failure = scenario::runScenario(
            "s.scn", "clipboard drawing 5 3 \"#ff0000\" alpha \"0 0 4 0  0 2 0 2\"\n");
        QVERIFY2(!failure, failure ? qPrintable(failure->format()) : "");
        const QImage drawn = QGuiApplication::clipboard()->image();
        QCOMPARE(drawn.size(), QSize(5, 3));
        QVERIFY(drawn.hasAlphaChannel());
        // Both ends of the lines are black, while (2,1), on neither line, keeps the ground colour.
        QCOMPARE(drawn.pixelColor(4, 0), QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(0, 2), QColor(Qt::black));
        QCOMPARE(drawn.pixelColor(2, 1), QColor(Qt::red));

        // The load window's drive list, opened with a click: Esc closes it unchosen, a row
        // chosen opens that drive.
        failure = scenario::runScenario("s.scn", "open Form3\n"
                                                 "click Form3.Drive1\n"
                                                 "popup key Esc\n"
                                                 "popup key Esc\n");
        QVERIFY(failure);
        QCOMPARE(failure->line, 4);
        failure = scenario::runScenario("s.scn", "open Form3\n"
                                                 "click Form3.Drive1\n"
                                                 "popup row 0\n"
                                                 "expect Form3.Drive1 selected 0\n"
                                                 "popup row 0\n");
        QVERIFY(failure);
        QCOMPARE(failure->line, 5);
    }

    void passesAScenarioThatHoldsAndStartsFresh()
    {
        const QString script = "type Form1.Text1 \"Run A\"\n"
                               "expect-state titleText \"Run A\"\n"
                               "click Form1.Command6\n"
                               "expect-window Form7 shown\n"
                               "expect-window Form1 hidden\n";
        // The first scenario's Form1 is hidden and Form7 shown, which the next run must not see.
        QVERIFY(!scenario::runScenario("a.scn", script));
        // A second scenario sees none of the first one's state or windows.
        QVERIFY(!scenario::runScenario("b.scn", "expect-state titleText \"\"\n"
                                                "expect-window Form7 absent\n"
                                                "expect-window Form1 shown\n"));
    }
};

int main(int argc, char *argv[])
{
    // Without a platform set, the tests run offscreen; a platform chosen in the environment is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName("zalen");
    // The program's fonts are installed once, before any window is built, for the whole process.
    gui::ui::installProgramFonts();
    ScenarioRunnerTest test;
    // Arguments are passed on, so QTest options can pick single tests or rows.
    return QTest::qExec(&test, argc, argv);
}

#include "runner_test.moc"
