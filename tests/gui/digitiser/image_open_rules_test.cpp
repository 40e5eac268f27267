// The picture window's name rules without widgets: a click, typing, leaving the path box,
// "決定", "ｷｬﾝｾﾙ" and opening. The data file's path never changes.

#include "gui/digitiser/image_open_rules.h"

#include <QtTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using core::state::AppState;

// The picture's names a rule starts from.
struct Start
{
    // The default start is a picture path together with its folder and name. Cases change it only
    // through designated initialisers, so any member they leave out keeps its value here.
    std::string path = "/old/p.bmp";
    std::string folder = "/old";
    std::string name = "p.bmp";
};

// A rule run on the state, its answer as text ("-" for none).
using Rule = std::function<std::string(AppState &)>;

// Each case pairs a start, one rule and the expected summary, and its name also labels the data
// row.
struct Case
{
    const char *name;
    Start start;
    Rule rule;
    std::string after;  // summary() of the state and the answer
};

std::string yesNo(bool answer)
{
    return answer ? "true" : "false";
}

// Every name the rules may change, and the data file's path, on one line.
std::string summary(const AppState &s, const std::string &answer)
{
    // Every name is joined in a fixed order, so a mismatch shows which one changed.
    const auto &d = s.digitiser;
    return "path=" + d.digitiserPath + " folder=" + d.digitiserFolder +
           " name=" + d.digitiserFileName + " image=" + d.imageFileName +
           " opened=" + s.pathAtWindowOpen + " data=" + s.dataFilePath + " -> " + answer;
}

// The summary of the default start when a rule changes nothing.
std::string untouched(const std::string &answer)
{
    // Holds only for the default Start together with the two fixed values that rules() sets, so
    // only cases with a {} start use it.
    return "path=/old/p.bmp folder=/old name=p.bmp image= opened=/was/q.jpg data=/d/a.txt -> " +
           answer;
}

Rule typing(const char *text)
{
    // Captures the text by value. Typing gives no answer, so "-" stands in the summary.
    return [=](AppState &s) {
        gui::digitiser::typePicturePath(s, text);
        return std::string("-");
    };
}

Rule leaving(const char *text)
{
    // leavePicturePath's bool answer becomes "true" or "false".
    return [=](AppState &s) { return yesNo(gui::digitiser::leavePicturePath(s, text)); };
}

Rule deciding(const char *text, const char *openFolder)
{
    // settlePicturePath's answer, the settled path, goes into the summary as it is.
    return [=](AppState &s) { return gui::digitiser::settlePicturePath(s, text, openFolder); };
}

Rule opening(const char *openFolder)
{
    return [=](AppState &s) {
        gui::digitiser::openPictureWindow(s, openFolder);
        return std::string("-");
    };
}

const std::vector<Case> &cases()
{
    // Built once on first call and shared by rules_data and rules, so row indices stay in step.
    // For example, deciding on "sub/y.bmp" with open folder "/open" gives the path
    // "/open/sub/y.bmp" while the folder becomes "/open", not "/open/sub". Opening with emptied
    // names takes the folder from the open-folder argument and the name from the path's last part,
    // "p.bmp". The data path "/d/a.txt" is the same in every expected summary.
    static const std::vector<Case> table{
        {"a click on a file: the names follow it",
         {},
         [](AppState &s) { return gui::digitiser::clickPicture(s, "/pics", "g.png"); },
         "path=/pics/g.png folder=/pics name=g.png image= opened=/was/q.jpg data=/d/a.txt -> "
         "/pics/g.png"},
        {"typing a file name moves the path alone",
         {},
         typing("/x/y.bmp"),
         "path=/x/y.bmp folder=/old name=p.bmp image= opened=/was/q.jpg data=/d/a.txt -> -"},
        {"typing a folder with a dot is no file name", {}, typing("/x.d/y"), untouched("-")},
        {"leaving splits a path into folder and name",
         {},
         leaving("/x/y.bmp"),
         "path=/x/y.bmp folder=/x name=y.bmp image= opened=/was/q.jpg data=/d/a.txt -> true"},
        {"leaving with a bare name keeps the folder",
         {},
         leaving("y.bmp"),
         "path=y.bmp folder=/old name=y.bmp image= opened=/was/q.jpg data=/d/a.txt -> true"},
        {"leaving with no file name is refused", {}, leaving("/x.d/y"), untouched("false")},
        {"deciding on a full path",
         {},
         deciding("/x/y.bmp", "/x"),
         "path=/x/y.bmp folder=/x name=y.bmp image=y.bmp opened=/was/q.jpg data=/d/a.txt -> "
         "/x/y.bmp"},
        {"deciding on a relative path takes it inside the open folder",
         {},
         deciding("sub/y.bmp", "/open"),
         "path=/open/sub/y.bmp folder=/open name=y.bmp image=y.bmp opened=/was/q.jpg "
         "data=/d/a.txt -> /open/sub/y.bmp"},
        {"cancelling restores the path of the opening and forgets the names",
         {},
         [](AppState &s) {
             // Cancelling returns the path to pathAtWindowOpen, "/was/q.jpg", and empties the
             // folder and name.
             gui::digitiser::cancelPicturePath(s);
             return std::string("-");
         },
         "path=/was/q.jpg folder= name= image= opened=/was/q.jpg data=/d/a.txt -> -"},
        {"opening remembers the path and keeps the names",
         {},
         opening("/open"),
         "path=/old/p.bmp folder=/old name=p.bmp image= opened=/old/p.bmp data=/d/a.txt -> -"},
        {"opening after names were forgotten takes them from the path and the folder list",
         {.folder = "", .name = ""},
         opening("/open"),
         "path=/old/p.bmp folder=/open name=p.bmp image= opened=/old/p.bmp data=/d/a.txt -> -"},
        {"opening on a path whose name has no dot leaves the name empty",
         {.path = "/old/p", .folder = "", .name = ""},
         opening("/open"),
         "path=/old/p folder=/open name= image= opened=/old/p data=/d/a.txt -> -"},
    };
    return table;
}

}  // namespace

class ImageOpenRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<int>("index");
        // One row per case, named by the case and carrying only its index.
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << static_cast<int>(i);
    }

    void rules()
    {
        QFETCH(int, index);
        const Case &c = cases()[static_cast<std::size_t>(index)];
        // A fresh state for each row. pathAtWindowOpen and dataFilePath get fixed values that
        // every expected summary names.
        AppState state;
        state.digitiser.digitiserPath = c.start.path;
        state.digitiser.digitiserFolder = c.start.folder;
        state.digitiser.digitiserFileName = c.start.name;
        state.pathAtWindowOpen = "/was/q.jpg";
        state.dataFilePath = "/d/a.txt";
        // The rule runs once, and its answer is folded into the summary that is compared.
        const std::string answer = c.rule(state);
        QCOMPARE(QString::fromStdString(summary(state, answer)), QString::fromStdString(c.after));
    }
};

// No QApplication is created, since the rules work on the state alone without widgets.
QTEST_APPLESS_MAIN(ImageOpenRulesTest)
#include "image_open_rules_test.moc"
