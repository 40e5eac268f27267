// zalen-fit run as a user runs it: real files in a temporary folder, exit codes, messages,
// standard output and the bytes of the result file.

#include "core/data/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The outcome of one run: status is the exit code, or -1 when the tool ended without exiting (by a
// signal), and out and err hold everything it wrote to standard output and standard error.
struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// Gives each test its own empty folder under the system temporary folder and a run() that starts
// the tool through the shell and collects what it printed. The data files made with write() and
// the captured output all live in that folder, so TearDown removes every trace.
class ZalenFit : public testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder name, so two tests of one process never share
        // files.
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs from other build folders on the same machine apart.
        m_folder = fs::temp_directory_path() /
                   ("zalen-fit-" + std::to_string(getpid()) + "-" + std::string(info->name()));
        // Clears a folder left by an earlier run with the same process id and test name, for
        // instance one that stopped before TearDown.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Writes in binary mode, so the CR LF and zero bytes of a case reach the tool exactly as
    // written, and returns the full path that tests put on the command line.
    std::string write(const std::string &name, const std::string &content)
    {
        const fs::path file = m_folder / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

    // Runs the tool with SOURCE_DATE_EPOCH=0 and TZ=UTC, so line 1 is reproducible; standard
    // input is the file `input` (none: empty).
    ToolRun run(const std::string &arguments, const std::string &workingFolder = ".",
                const std::string &input = "/dev/null")
    {
        // Both captures keep fixed names, so each run overwrites the previous run's files. The cd
        // comes first, so relative data names in the arguments resolve against workingFolder.
        const std::string out = (m_folder / "stdout").string();
        const std::string err = (m_folder / "stderr").string();
        const std::string command = "cd '" + workingFolder + "' && SOURCE_DATE_EPOCH=0 TZ=UTC " +
                                    std::string(ZALEN_FIT_PROGRAM) + " " + arguments + " >" + out +
                                    " 2>" + err + " <'" + input + "'";
        ToolRun result;
        // std::system returns a wait status, not an exit code. A tool killed by a signal maps to
        // -1, which no expected status equals.
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // A capture that could not be read counts as the empty string.
        result.out = core::data::readWholeFile(out).value_or("");
        result.err = core::data::readWholeFile(err).value_or("");
        return result;
    }

    fs::path m_folder;
};

// Joins the build-given reference data folder and a file name: refdata("nist_norris.dat") is that
// folder plus "/nist_norris.dat".
std::string refdata(const char *name)
{
    return std::string(ZALEN_REFDATA_DIR) + "/" + name;
}

// The JSON numbers of one equation up to its coefficient list, by key (a small reader for the
// tool's own output).
std::map<std::string, double> slotNumbers(const std::string &json, int equationNo)
{
    // Matches from the opening brace of the object with this equation number to just before the
    // first {, } or [, so the coefficients array is cut off. The comma after the number keeps
    // equation 1 from matching "eq": 10, and objects of left-out equations begin with "eq" rather
    // than "slot", so they never match.
    const std::regex object("\\{\"slot\": [0-9]+, \"eq\": " + std::to_string(equationNo) +
                            ",[^{}\\[]*");
    std::smatch match;
    std::map<std::string, double> numbers;
    // With no such object the map stays empty, and a caller's at() then throws std::out_of_range,
    // which the test reports as an error.
    if (!std::regex_search(json, match, object))
        return numbers;
    const std::string text = match.str();
    // Only values that start with a digit or a minus sign are taken, so null, true, false and
    // strings such as "text" are skipped. For the exact line this keeps "grade": 100 and "dof": 1
    // but drops "aic": null.
    const std::regex pair("\"([a-z0-9_]+)\": (-?[0-9][0-9.e+-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair);
         it != std::sregex_iterator(); ++it)
        numbers[(*it)[1]] = std::strtod((*it)[2].str().c_str(), nullptr);
    return numbers;
}

// The number of leading significant digits on which value agrees with certified, taken as minus
// log10 of the relative error. For example, 1.00211681803 against 1.00211681802045 differs by
// 9.55E-12, a relative 9.53E-12, which gives about 11.0 digits. Equal values give log10(0) =
// -infinity and so +infinity, which passes any lower bound.
double significantDigits(double value, double certified)
{
    return -std::log10(std::fabs((value - certified) / certified));
}

TEST_F(ZalenFit, ReproducesNorrisAndPontiusCertifiedCoefficients)
{
    // Equation 1 is the straight line with coefficients a and b, and each must match its certified
    // value to at least ten significant digits.
    const ToolRun norris = run("--groups 0 --json " + refdata("nist_norris.dat"));
    ASSERT_EQ(norris.status, 0) << norris.err;
    const auto line = slotNumbers(norris.out, 1);
    EXPECT_GE(significantDigits(line.at("a"), 1.00211681802045), 10.0);
    EXPECT_GE(significantDigits(line.at("b"), -0.262323073774029), 10.0);

    const ToolRun pontius = run("--groups 0 --json " + refdata("nist_pontius.dat"));
    ASSERT_EQ(pontius.status, 0) << pontius.err;
    // Equation 2 is the quadratic. The relative measure holds even the tiny a, about -3.16E-15, to
    // ten digits of its own size rather than to an absolute tolerance.
    const auto quadratic = slotNumbers(pontius.out, 2);
    EXPECT_GE(significantDigits(quadratic.at("a"), -0.316081871345029E-14), 10.0);
    EXPECT_GE(significantDigits(quadratic.at("b"), 0.732059160401003E-06), 10.0);
    EXPECT_GE(significantDigits(quadratic.at("c"), 0.673565789473684E-03), 10.0);
}

TEST_F(ZalenFit, WritesTheReportAndTheSameLinesWithCrLfToTheResultFile)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    const std::string result = (m_folder / "result.txt").string();
    const ToolRun r = run("--groups 0 -o " + result + " " + data);
    ASSERT_EQ(r.status, 0) << r.err;
    // With SOURCE_DATE_EPOCH=0 and TZ=UTC the time stamp is the Unix epoch, so the first line is
    // fixed: the data path as given, six spaces, then 1970/01/01 0:00:00.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Data File Name :" + data + "      (1970/01/01 0:00:00)");
    EXPECT_NE(r.out.find("\n\f\n"), std::string::npos);  // the page-break line
    // A successful run writes nothing to standard error.
    EXPECT_EQ(r.err, "");

    // Builds the expected file from standard output by putting a CR before each LF: "a\nb\n"
    // becomes "a\r\nb\r\n", and the page break "\n\f\n" becomes "\r\n\f\r\n". The file must equal
    // this exactly, so it holds the same lines as standard output and nothing else.
    std::string crlf;
    for (char c : r.out) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(core::data::readWholeFile(result).value_or(""), crlf);
}

TEST_F(ZalenFit, SummaryStartsAtTheBlankLineAfterTheSeparator)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    const ToolRun r = run("--groups 0 --summary " + data);
    ASSERT_EQ(r.status, 0);
    // The summary's first line is a single space. The report's heading lines, such as the data
    // file name line, are absent, while the equation table's heading is present.
    EXPECT_EQ(r.out.substr(0, 2), " \n");
    EXPECT_NE(r.out.find("    Eq No.   Gr"), std::string::npos);
    EXPECT_EQ(r.out.find("Data File Name"), std::string::npos);
}

// One object per file: the calculation's frame, every slot with its statistics (figures that
// cannot exist are null: this line is exact, so it has no likelihood), the equations left out
// with their reasons, and the two best.
TEST_F(ZalenFit, JsonHasEveryKeyForEverySlot)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    const ToolRun r = run("--groups 0 --json " + data);
    ASSERT_EQ(r.status, 0);
    // rfind with start position 0 can only find a match at index 0, so this checks that the output
    // begins with the frame: the format, the file path as given, three rows, xy mode and group 0
    // only.
    EXPECT_EQ(r.out.rfind("{\"format\": \"zalen-fit/2\", \"file\": \"" + data +
                              "\", \"rows\": 3, \"mode\": \"xy\", \"groups\": [0],\n",
                          0),
              0u)
        << r.out;
    // The exact line Y = 2X gives a = 2, b = 0 and zero deviations. With n = 3 rows and k = 2
    // coefficients, dof = 3 - 2 = 1.
    EXPECT_NE(r.out.find(
                  "{\"slot\": 1, \"eq\": 1, \"a\": 2, \"b\": 0, \"c\": 0, \"d\": 0, \"e\": 0, "
                  "\"dev2\": 0, \"maxrel\": 0, \"text\": \"Ｙ＝  2.00000E+00 Ｘ - 0.00000E+00\", "
                  "\"grade\": 100, \"n\": 3, \"k\": 2, \"dof\": 1, \"underdetermined\": false, "
                  "\"rss_y\": 0, \"rmse_y\": 0, \"r2_y\": 1, \"r2_adj_y\": 1, \"aic\": null, "
                  "\"aicc\": null, \"bic\": null, \"fit_scale\": \"Y\", \"se_method\": \"linear\", "
                  "\"coefficients\": [{\"name\": \"a\", \"value\": 2, \"se\": 0, \"ci95\": [2, "
                  "2]}, {\"name\": \"b\", \"value\": 0, \"se\": 0, \"ci95\": [0, 0]}]}"),
              std::string::npos)
        << r.out;
    // At least one other slot must carry the true flag.
    EXPECT_NE(r.out.find("\"underdetermined\": true"), std::string::npos);
    // Equation 40 is outside group 0, so it appears among the left-out equations with a reason
    // code and the Japanese reason text.
    EXPECT_NE(r.out.find("{\"eq\": 40, \"reason\": \"not_in_groups\", \"text\": "
                         "\"選択されたグループに含まれていません\"}"),
              std::string::npos);
    // Only the straight line is not underdetermined, and its AICc does not exist.
    EXPECT_NE(r.out.find("\n  \"best\": 1, \"best_by_aicc\": null}\n"), std::string::npos);
}

// --predict writes a table (or JSON) in place of the report; Ŷ lies inside both intervals, and
// the prediction interval holds the interval of the mean. An equation left out is refused with
// its reason.
TEST_F(ZalenFit, PredictsWithIntervalsAsATableOrJson)
{
    // Five rows that grow roughly exponentially. Equation 7 fits Ln(Y) = aX + b, as the check on
    // low below notes.
    const std::string data = write("curve.dat", "1,2.3\r\n2,3.1\r\n3,4.4\r\n4,5.2\r\n5,7.4\r\n");
    // X = 1.5 lies between data points and X = 10 beyond the last one, so both an interpolated and
    // an extrapolated prediction are checked.
    const ToolRun table = run("--groups 0 --predict 1.5,10 --eq 7 " + data);
    ASSERT_EQ(table.status, 0) << table.err;
    std::istringstream lines(table.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "X\tY\tmean95_low\tmean95_high\tprediction95_low\tprediction95_high");
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        double x, y, meanLow, meanHigh, low, high;
        // ASSERT stops the test at the first line that does not hold six numbers, so a malformed
        // table cannot slip past the interval checks.
        ASSERT_TRUE(fields >> x >> y >> meanLow >> meanHigh >> low >> high) << line;
        // The strict order low < mean low < Ŷ < mean high < high means every interval has width
        // and the prediction interval is wider on both sides.
        EXPECT_LT(low, meanLow);
        EXPECT_LT(meanLow, y);
        EXPECT_LT(y, meanHigh);
        EXPECT_LT(meanHigh, high);
        EXPECT_GT(low, 0.0);  // Ln(Y) = aX + b: never at or below zero
        ++rows;
    }
    // There is one data line per X in the list: 1.5 and 10 give two.
    EXPECT_EQ(rows, 2);

    const ToolRun json = run("--groups 0 --json --predict 2 --eq 1 " + data);
    ASSERT_EQ(json.status, 0) << json.err;
    // The JSON prediction starts with the frame, the equation number and the first prediction at X
    // = 2.
    EXPECT_EQ(json.out.rfind("{\"format\": \"zalen-fit/2\", \"file\": \"" + data +
                                 "\", \"eq\": 1, \"predictions\": [\n  {\"x\": 2, \"y\": ",
                             0),
              0u)
        << json.out;
    EXPECT_NE(json.out.find("\"mean_ci95\": ["), std::string::npos);
    EXPECT_NE(json.out.find("\"prediction95\": ["), std::string::npos);

    // X = 0 in the data leaves out equation 4, which needs the logarithm of X. Asking to predict
    // with it is refused with status 2, nothing on standard output and the reason on one line.
    const ToolRun leftOut =
        run("--groups 0 --predict 1 --eq 4 " + write("zero.dat", "0,1\r\n1,2\r\n2,4\r\n"));
    EXPECT_EQ(leftOut.status, 2);
    EXPECT_EQ(leftOut.out, "");
    EXPECT_EQ(leftOut.err, "zalen-fit: equation 4 was not fitted "
                           "(Xにゼロ以下の値があり、対数がとれません)\n");
}

// JSON alone leaves the blocks' data lines unwritten; the slots must not notice.
TEST_F(ZalenFit, JsonIsTheSameWithOrWithoutTheReportLines)
{
    const std::string data = std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat";
    const std::string file = (m_folder / "report.txt").string();
    // Both runs use the same groups and data. Adding -o makes the tool also write the report
    // lines, and the JSON must stay byte for byte the same.
    const ToolRun alone = run("--groups 0,1,2,4,5 --json " + data);
    const ToolRun withReport = run("--groups 0,1,2,4,5 --json -o '" + file + "' " + data);
    ASSERT_EQ(alone.status, 0);
    ASSERT_EQ(withReport.status, 0);
    EXPECT_EQ(alone.out, withReport.out);
    // Equation 40 must appear in the JSON, either fitted or left out.
    EXPECT_NE(alone.out.find("\"eq\": 40"), std::string::npos);
}

TEST_F(ZalenFit, RefusesBadInputWithOneMessageAndStatus)
{
    // One refused input: a label, the file content, the expected exit status and a fragment the
    // message must contain.
    struct Case
    {
        const char *what;
        std::string content;  // empty name: the file is missing
        int status;
        const char *message;
    };
    // Empty content writes an empty file, not a missing one; the missing file is checked after the
    // loop. The binary content is built with an explicit length of 16 because it holds zero bytes,
    // where a plain literal would end.
    const std::vector<Case> cases{
        {"heading", "X,Y\r\n1,2\r\n", 1, "line 1: 不正なファイルの為、読込めません"},
        {"bad line", "1,2\r\n3,4\r\n3;4\r\n", 1, "line 3: 不正なファイルの為、読込めません"},
        {"empty", "", 1, "empty file"},
        {"blank lines only", "\r\n  \r\n", 1, "empty file"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "line 1:"},
        {"bad number", "1,2\r\n1..2,3\r\n", 1, "入力データが不適（2番目のﾃﾞｰﾀ）"},
        {"beyond single", "1,2\r\n1E308,3\r\n", 1, "入力データが不適（2番目のﾃﾞｰﾀ）"},
        {"empty row inside", "1,2\r\n\r\n3,4\r\n", 1, "入力データが不適（2番目のﾃﾞｰﾀ）"},
    };
    for (const Case &c : cases) {
        // Every case reuses input.dat, overwriting the previous content.
        const std::string file = write("input.dat", c.content);
        const ToolRun r = run(file);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        // The message must name the data file followed by a colon, hold the case's fragment and be
        // exactly one line, counted by its LF characters.
        EXPECT_NE(r.err.find(file + ": "), std::string::npos) << c.what << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what;
    }
    // Both a path with no file behind it and the test folder itself, given as the data file, are
    // refused with status 1.
    const ToolRun missing = run((m_folder / "absent.dat").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("該当ファイルなし"), std::string::npos);
    const ToolRun folder = run(m_folder.string());
    EXPECT_EQ(folder.status, 1);
}

// A usage mistake is named on one line, followed by the pointer to --help (the GNU convention),
// never by the whole usage.
TEST_F(ZalenFit, UsageErrorsSayOneThingAndExitWithTwo)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    struct Case
    {
        std::string arguments;
        std::string problem;
    };
    // Each case is one usage mistake: the arguments and the start of the expected message after
    // "zalen-fit: ". The empty string runs the tool with no arguments at all, and in "--table -j"
    // the -j is last with no value after it.
    const std::vector<Case> cases{
        {"", "no DATAFILE given"},
        {"--frobnicate " + data, "unknown option '--frobnicate'"},
        {"--groups 6 " + data, "bad group list '6'"},
        {"--groups 0,,1 " + data, "bad group list '0,,1'"},
        {"--groups " + data, "bad group list '" + data + "'"},
        {data + " --groups", "--groups needs a list"},
        {data + " -o", "-o needs a result file name"},
        {"-j 0 --table " + data, "-j needs a whole number of 1 or more, not '0'"},
        {"--table -j", "-j needs a number"},
        {"-o out.txt " + data + " " + data, "-o takes one DATAFILE"},
        {"--table --json " + data, "--table cannot be combined"},
        {"--json --summary " + data, "--json and --summary cannot be combined"},
        {"--predict 1,2 " + data, "--predict and --eq N go together"},
        {"--predict 1,,2 --eq 1 " + data, "bad X list '1,,2'"},
        {"--predict 1 --eq 1 --table " + data, "--predict takes one DATAFILE"},
    };
    for (const Case &c : cases) {
        const ToolRun r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.out, "") << c.arguments;
        // The message must start with the program name and the problem.
        EXPECT_EQ(r.err.rfind("zalen-fit: " + c.problem, 0), 0u) << r.err;
        // Everything after the first line must be exactly the pointer to --help. With no LF at
        // all, find gives npos, npos + 1 wraps to 0, substr then compares the whole text, and the
        // check fails.
        const std::size_t lineEnd = r.err.find('\n');
        EXPECT_EQ(r.err.substr(lineEnd + 1), "Try 'zalen-fit --help'.\n") << r.err;
    }
    const ToolRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    // --help exits with 0 and names each listed option in its usage text.
    for (const char *option : {"Usage: zalen-fit", "--header", "--comments", "--table", "-j N"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // --version prints a line that starts with the program name and a space.
    EXPECT_EQ(run("--version").out.rfind("zalen-fit ", 0), 0u);
}

TEST_F(ZalenFit, SurvivesHostileNumbersWithoutNanOrInfinity)
{
    struct Case
    {
        const char *what;
        std::string content;
    };
    // One line of ten million '1' digits: a single number far beyond the range of a double and far
    // longer than a normal data line.
    std::string longLine(10'000'000, '1');
    const std::vector<Case> cases{
        {"one row", "5,7\r\n"},
        {"negative zero and huge", "-0,1\r\n1E38,-3E38\r\n2,1E-38\r\n3,3.4E38\r\n"},
        {"repeated X", "1,1\r\n1,2\r\n1,3\r\n"},
        {"all zero", "0,0\r\n0,0\r\n0,0\r\n"},
        {"ten million digits", longLine + "\r\n"},
    };
    for (const Case &c : cases) {
        const std::string file = write("hostile.dat", c.content);
        // The JSON's statistics meet the same numbers: a figure that cannot exist is null.
        for (const std::string format : {"", "--json "}) {
            const ToolRun r = run("--groups 0,1,2,4,5 " + format + file);
            // Either success or a refusal with status 1 is accepted. The test only asks that no
            // NaN or infinity is printed, in either of the spellings it checks.
            EXPECT_TRUE(r.status == 0 || r.status == 1) << c.what;
            for (const char *bad : {"nan", "NaN", "inf", "INF"})
                EXPECT_EQ(r.out.find(bad), std::string::npos) << c.what << format << ": " << bad;
        }
    }
}

// The expected reports were computed by an independent reading of the report rules
// (tests/tools/reference_polynomial_report.py), not by this program.
TEST_F(ZalenFit, PolynomialReportsMatchTheGoldenFilesByteForByte)
{
    // Each golden data file is named relative to its folder, and that folder is the working
    // folder. The first report line repeats the name as given, so this keeps the report
    // independent of where the build keeps the data.
    for (const char *name : {"cooling", "zero_x_zero_y", "pontius"}) {
        const std::string folder = std::string(ZALEN_TEST_DATA_DIR) + "/golden";
        const ToolRun r = run("--groups 0 " + std::string(name) + ".dat", folder);
        ASSERT_EQ(r.status, 0) << name << r.err;
        // A missing golden file reads as "?", which no report equals, so the check fails rather
        // than matching an empty output.
        EXPECT_EQ(r.out, core::data::readWholeFile(folder + "/" + name + ".expected").value_or("?"))
            << name;
    }
}

TEST_F(ZalenFit, ReadsXyzRowsInXyzMode)
{
    // Four rows of X, Y and Z; the --xyz run only has to succeed.
    const std::string data =
        write("xyz.dat", "1,1,2\r\n2,1,2.8284271247\r\n1,2,4.5947934199\r\n4,3,14.824\r\n");
    const ToolRun r = run("--xyz " + data);
    ASSERT_EQ(r.status, 0) << r.err;
    // Two-column rows in --xyz mode are refused at the first data row, counted from 1.
    const ToolRun missingZ = run("--xyz " + write("xy.dat", "1,2\r\n3,4\r\n"));
    EXPECT_EQ(missingZ.status, 1);
    EXPECT_NE(missingZ.err.find("入力データが不適（1番目のﾃﾞｰﾀ）"), std::string::npos);
}

TEST_F(ZalenFit, ReadsStandardInputForADash)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6.1\r\n");
    const ToolRun fromFile = run("--groups 0 " + data);
    // The same file is given as standard input and named by a dash.
    const ToolRun piped = run("--groups 0 -", ".", data);
    ASSERT_EQ(piped.status, 0) << piped.err;
    // The name line says "standard input" in place of a path. From the first LF on, the output
    // must equal the run on the named file.
    EXPECT_EQ(piped.out.substr(0, piped.out.find('\n')),
              "Data File Name :standard input      (1970/01/01 0:00:00)");
    EXPECT_EQ(piped.out.substr(piped.out.find('\n')), fromFile.out.substr(fromFile.out.find('\n')));

    // Standard input is read once; a second dash finds it at its end.
    const ToolRun twice = run("--groups 0 --summary - -", ".", data);
    // The second dash finds no bytes and is refused as an empty file. The exact standard error
    // shows this is the only complaint.
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.err, "zalen-fit: standard input: empty file\n");
}

// Each file is fitted as if it were alone: the output of several files is the single outputs
// under their headings (or in one JSON array), and a file that cannot be read stops nothing.
TEST_F(ZalenFit, FitsSeveralFilesOneAfterAnotherAndNamesTheOneThatFails)
{
    const std::string first = write("first.dat", "1,2\r\n2,4\r\n3,6\r\n");
    const std::string bad = write("bad.dat", "1,2\r\n3;4\r\n");
    const std::string second = write("second.dat", "1,3\r\n2,5.5\r\n3,6.5\r\n4,9\r\n");
    // The failing file sits between the two good ones, so the check shows that the file after it
    // is still fitted.
    const std::string files = first + " " + bad + " " + second;
    const std::string badMessage =
        "zalen-fit: " + bad + ": line 2: 不正なファイルの為、読込めません\n";

    const ToolRun firstAlone = run("--groups 0 " + first);
    const ToolRun secondAlone = run("--groups 0 " + second);
    const ToolRun reports = run("--groups 0 " + files);
    EXPECT_EQ(reports.status, 1);
    EXPECT_EQ(reports.err, badMessage);
    // Each good file's own output follows a "==> name <==" heading, and the second heading is
    // preceded by an extra LF. The refused file adds nothing to standard output, only its one
    // message to standard error, while the status becomes 1.
    EXPECT_EQ(reports.out, "==> " + first + " <==\n" + firstAlone.out + "\n==> " + second +
                               " <==\n" + secondAlone.out);

    const ToolRun firstJson = run("--groups 0 --json " + first);
    const ToolRun secondJson = run("--groups 0 --json " + second);
    const ToolRun json = run("--groups 0 --json " + files);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, badMessage);
    // Drops the last character, the LF that ends each single JSON, so the objects can be joined
    // with ",\n" inside the array: "{...}\n" becomes "{...}".
    const auto object = [](const std::string &document) {
        return document.substr(0, document.size() - 1);
    };
    EXPECT_EQ(json.out, "[\n" + object(firstJson.out) + ",\n" + object(secondJson.out) + "\n]\n");
}

TEST_F(ZalenFit, SkipsAHeaderAndCommentsOnlyWhenAsked)
{
    // Three valid rows. Every case below either wraps them in header and comment lines or is
    // refused.
    const std::string rows = "1,2\r\n2,4.1\r\n3,6\r\n";
    const std::string plain = run("--groups 0 --summary " + write("plain.dat", rows)).out;
    // The reference is non-empty, so the equality checks below cannot pass on two empty outputs.
    ASSERT_NE(plain, "");
    struct Case
    {
        const char *what;
        std::string content;
        const char *options;
        std::string message;  // empty: read as the plain rows are
    };
    // An empty message means the file must read exactly as the plain rows; otherwise the message
    // must follow the path. Messages that end in LF pin the end of the line, so no hint, such as
    // the one about --header, may follow.
    const std::vector<Case> cases{
        {"header", "X,Y\r\n" + rows, "--header", ""},
        {"quoted Japanese names, LF ends", "\"時間\",\"温度\"\n1,2\n2,4.1\n3,6\n", "--header", ""},
        {"comments anywhere", "# logger 3\r\n1,2\r\n  # paused\r\n2,4.1\r\n\t#\r\n3,6\r\n",
         "--comments", ""},
        {"comments before the header", "# run 7\r\nX,Y\r\n# start\r\n" + rows,
         "--header --comments", ""},
        {"header without --header", "X,Y\r\n" + rows, "",
         "line 1: 不正なファイルの為、読込めません (line 1 looks like a header of column names; "
         "--header skips it)"},
        {"comment without --comments", "# logger 3\r\n" + rows, "",
         "line 1: 不正なファイルの為、読込めません (line 1 is a comment; --comments skips it)"},
        {"a bad line is counted among the file's lines", "# c\r\n1,2\r\n# c\r\n3;4\r\n",
         "--comments", "line 4: 不正なファイルの為、読込めません\n"},
        {"no hint when the rest does not read either", "X,Y\r\n1,2\r\n3;4\r\n", "",
         "line 1: 不正なファイルの為、読込めません\n"},
        {"a # after the numbers is no comment", "1,2\r\n2,4 # x\r\n", "--comments",
         "line 2: 不正なファイルの為、読込めません\n"},
        {"header alone", "X,Y\r\n", "--header", "no data lines besides the header and comments"},
        {"blank lines and comments after the rows", rows + "\r\n# end\r\n  \r\n# \r\n",
         "--comments", ""},
        {"a bad line after a header and blank lines", "X,Y\r\n\r\n# c\r\n\r\n5;6\r\n",
         "--header --comments", "line 5: 不正なファイルの為、読込めません\n"},
    };
    for (const Case &c : cases) {
        const std::string file = write("input.dat", c.content);
        const ToolRun r = run("--groups 0 --summary " + std::string(c.options) + " " + file);
        if (c.message.empty()) {
            EXPECT_EQ(r.status, 0) << c.what << r.err;
            // With the skipped lines removed, the summary must be byte for byte the plain one.
            EXPECT_EQ(r.out, plain) << c.what;
        } else {
            EXPECT_EQ(r.status, 1) << c.what;
            EXPECT_NE(r.err.find(file + ": " + c.message), std::string::npos) << c.what << r.err;
        }
    }
}

// The table's line of a file names the equation its summary stars, and the lines keep the
// order of the arguments however the files are shared among threads.
TEST_F(ZalenFit, TableListsTheBestEquationOfEachFileInArgumentOrder)
{
    const std::string cooling = std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat";
    const std::string line = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    const std::string bad = write("bad.dat", "X,Y\r\n");
    const std::string kepler = refdata("kepler_planets.dat");
    const std::string files = cooling + " " + line + " " + bad + " " + kepler;

    // Four files run on two threads. The bad file holds only a header line, so it is refused and
    // leaves no table line.
    const ToolRun table = run("--groups 0,1,2,4,5 --table -j 2 " + files);
    EXPECT_EQ(table.status, 1);
    EXPECT_EQ(table.err, "zalen-fit: " + bad + ": line 1: 不正なファイルの為、読込めません\n");
    std::vector<std::string> lines;
    // Splits standard output at each LF. Output that ends in LF leaves no empty last element.
    for (std::size_t start = 0; start < table.out.size();) {
        const std::size_t end = table.out.find('\n', start);
        lines.push_back(table.out.substr(start, end - start));
        start = end + 1;
    }
    // The heading plus one line each for cooling, the exact line and kepler; the refused file has
    // none.
    ASSERT_EQ(lines.size(), 4u) << table.out;
    EXPECT_EQ(lines[0], "file\trows\teq\tgrade\tdev2\tequation");
    // For the exact line Y = 2X the best is equation 1, with grade 100 and deviation 0, as in its
    // JSON.
    EXPECT_EQ(lines[2], line + "\t3\t1\t100\t0\tＹ＝  2.00000E+00 Ｘ - 0.00000E+00");

    const std::vector<std::string> others{cooling, kepler};
    for (std::size_t i = 0; i < others.size(); ++i) {
        const std::string summary = run("--groups 0,1,2,4,5 --summary " + others[i]).out;
        std::smatch graded;
        std::smatch equation;
        // In each file's own summary, the starred line gives the equation number and, inside < >,
        // the grade. The second pattern takes the equation text after the starred number.
        ASSERT_TRUE(
            std::regex_search(summary, graded, std::regex("\n  ☆ +([0-9]+)  < +([0-9]+) >")));
        ASSERT_TRUE(
            std::regex_search(summary, equation, std::regex("\n ☆ +[0-9]+ +\\S+  ([^\n]*)\n")));
        // Cooling is the table's second line and kepler its fourth, since the exact line sits
        // between them and the bad file has no line.
        const std::string row = lines[i == 0 ? 1 : 3];
        const std::regex fields("([^\t]*)\t([0-9]+)\t([0-9]+)\t([0-9]+)\t([^\t]+)\t([^\t]*)");
        std::smatch field;
        ASSERT_TRUE(std::regex_match(row, field, fields)) << row;
        EXPECT_EQ(field[1], others[i]);
        EXPECT_EQ(field[3], graded[1].str()) << row;
        EXPECT_EQ(field[4], graded[2].str()) << row;
        EXPECT_EQ(field[6], equation[1].str()) << row;
        // These files are not exact fits, so their dev2 column must be positive.
        EXPECT_GT(std::strtod(field[5].str().c_str(), nullptr), 0.0) << row;
    }

    // One thread must give the same bytes as two, so the lines never follow the order in which
    // threads finish.
    const ToolRun oneAtATime = run("--groups 0,1,2,4,5 --table -j 1 " + files);
    EXPECT_EQ(oneAtATime.out, table.out);
}

// Files bigger than memory, made as `truncate -s` makes them (zero bytes that take no disk):
// each is refused with one message in little memory, and the files after it are still fitted.
TEST_F(ZalenFit, RefusesAFileBiggerThanMemoryAndFitsTheFilesAfterIt)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    // Writes start, then extends the file to 40 GiB (40 << 30 = 42,949,672,960 bytes). The added
    // part reads as zero bytes.
    const auto sparse = [&](const std::string &name, const std::string &start) {
        const std::string file = write(name, start);
        std::error_code error;
        fs::resize_file(file, std::uintmax_t{40} << 30, error);
        EXPECT_FALSE(error) << error.message();
        return file;
    };
    const std::string nothing = sparse("nothing.dat", "");
    const std::string header = sparse("header.dat", "x,y\r\n1,2\r\n");
    const std::string good = write("good.dat", "1,3\r\n2,5.5\r\n3,6.5\r\n4,9\r\n");
    const ToolRun goodAlone = run("--summary " + good);

    const ToolRun summaries = run("--summary " + nothing + " " + header + " " + good);
    EXPECT_EQ(summaries.status, 1);
    // The all-zero file fails on a first line longer than the limit. header.dat fails on its "x,y"
    // line without the --header hint, because the lines after it do not read either.
    EXPECT_EQ(summaries.err, "zalen-fit: " + nothing +
                                 ": line 1: 不正なファイルの為、読込めません (longer than 131072 "
                                 "bytes, which no data line is)\n"
                                 "zalen-fit: " +
                                 header + ": line 1: 不正なファイルの為、読込めません\n");
    // The good file is still fitted and printed under its heading.
    EXPECT_NE(summaries.out.find("==> " + good + " <==\n" + goodAlone.out), std::string::npos);

    // No hint of --header: with it, the zero bytes after the rows are one endless line.
    const ToolRun skipped = run("--header --summary " + header);
    EXPECT_NE(skipped.err.find("line 3: "), std::string::npos) << skipped.err;

    const ToolRun table = run("--table " + nothing + " " + good);
    EXPECT_EQ(table.status, 1);
    // In table mode too, the refused file still leaves the good file's line with its four rows.
    EXPECT_NE(table.out.find(good + "\t4\t"), std::string::npos) << table.out;

    // RUSAGE_CHILDREN reports the largest resident size of any waited-for child of this test
    // process so far, in kilobytes on Linux. The bound of 200 MiB therefore covers every run,
    // including the shells and the runs of earlier tests.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 200 * 1024) << "peak " << usage.ru_maxrss << " KB";
}

// A million rows of an exact law Z = 2 X^0.5 Y^1.2, written at run time: the tool reads, fits
// and reports them all, and its peak memory stays a small multiple of the report it writes (a
// report copied whole, or the rows kept twice, would break it). The sanitizer build skips it:
// its memory and time say nothing about the program's.
TEST_F(ZalenFit, FinishesAMillionRowFileInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    const fs::path input = m_folder / "million.dat";
    {
        // The file is built in its own scope, so the stream is flushed and closed before the tool
        // reads it.
        std::ofstream file(input, std::ios::binary);
        char line[80];
        for (int i = 0; i < 1000000; ++i) {
            // X cycles through 1..1000, and Y steps by 0.01 every thousand rows, from 1.00 to
            // 10.99; row 1001, for example, is X = 2, Y = 1.01. Z is written with 17 significant
            // digits, so it reads back as the same double.
            const int x = 1 + i % 1000;
            const double y = 1.0 + 0.01 * (i / 1000);
            // snprintf returns the number of characters written, and only those are copied to the
            // file. At most four digits of X, five characters of Y and the Z digits, with two
            // commas and CR LF, stay well under the 80-byte buffer.
            const int length =
                std::snprintf(line, sizeof line, "%d,%.2f,%.17g\r\n", x, y,
                              2.0 * std::sqrt(static_cast<double>(x)) * std::pow(y, 1.2));
            file.write(line, length);
        }
    }
    const std::string report = (m_folder / "million.txt").string();
    const ToolRun result = run("--xyz -o '" + report + "' '" + input.string() + "'");
    ASSERT_EQ(result.status, 0) << result.err;

    // Five lines before the rows, five after them, ten of summary.
    const std::string text = core::data::readWholeFile(report).value_or("");
    // Every report line ends in LF, so the count is the million data lines plus the twenty others.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1000000 + 20);
    // The summary starts at the last form feed, the final page break.
    const std::string summary = text.substr(text.rfind('\f'));
    // Equation 50 is starred with grade 100, and its text shows the exact law's coefficient 2 and
    // exponents 0.5 and 1.2.
    EXPECT_NE(summary.find("\r\n  ☆  50  < 100 >     "), std::string::npos) << summary;
    EXPECT_NE(summary.find("\r\n ☆ 50     "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Ｚ =  2.00000E+00 * Ｘ ^( 5.00000E-01) * Ｙ ^( 1.20000E+00)"),
              std::string::npos)
        << summary;

    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // ru_maxrss is in kilobytes, so it is scaled to bytes before the comparison.
    const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    // The peak must stay under six times the report's size in bytes.
    EXPECT_LT(peakBytes, 6.0 * static_cast<double>(text.size()))
        << "peak " << peakBytes / 1E6 << " MB for a report of " << text.size() / 1E6 << " MB";
}

}  // namespace
