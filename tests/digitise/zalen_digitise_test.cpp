// zalen-digitise run as a user runs it: exit codes, messages, the rows on standard output and
// the pipe into zalen-fit.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The result of one run. status holds the exit code when the shell exited normally and -1 when it
// did not (for example, when it was killed by a signal). out and err hold the captured standard
// output and standard error.
struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// ZALEN_DIGITISE_PICTURES comes from the build. The trailing slash lets a picture's file name be
// appended directly.
const std::string kPictures = ZALEN_DIGITISE_PICTURES "/";
// The linear test graphs' axes: X 0..10 over x 80..600, Y 0..20 over y 420..40.
const std::string kLinearAxes = " --x1 80,420=0 --x2 600,420=10 --y1 80,420=0 --y2 80,40=20";

// Each test gets its own temporary folder, named after the process id and the test's name. Tests
// and concurrent test processes therefore never share the stdout and stderr capture files.
class ZalenDigitise : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() /
                   ("zalen-digitise-" + std::to_string(getpid()) + "-" + std::string(info->name()));
        // Anything left over from an earlier run with the same process id and test name is removed
        // first, so an old capture file cannot pass for new output.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Reads the whole file in binary mode, so line ends come back exactly as written. If the file
    // cannot be opened, nothing is inserted and the result is empty.
    static std::string read(const fs::path &file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs a shell command line; "DIGITISE" stands for the program. Standard output goes to
    // `outTo` when given.
    ToolRun run(std::string command, const std::string &outTo = {})
    {
        const std::string program = ZALEN_DIGITISE_PROGRAM;
        // Replaces every occurrence of the placeholder; 8 is the length of "DIGITISE". A command
        // may use it twice, once on each side of a pipe.
        for (std::size_t at; (at = command.find("DIGITISE")) != std::string::npos;)
            command.replace(at, 8, program);
        const fs::path out = m_folder / "stdout";
        const fs::path err = m_folder / "stderr";
        // The whole line goes through /bin/sh, so pipes and quoting work as they would for a user.
        // In a pipeline, the variable prefix applies to the first command and the redirections
        // apply to the last. With "A | zalen-fit", the captured status and output are zalen-fit's.
        const std::string line = "ZALEN_PICTURE_HELPER='" ZALEN_PICTURE_HELPER "' " + command +
                                 " >'" + (outTo.empty() ? out.string() : outTo) + "' 2>'" +
                                 err.string() + "'";
        // std::system returns a wait status. WEXITSTATUS extracts the exit code only when
        // WIFEXITED reports a normal exit.
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
    }

    fs::path m_folder;
};

// Splits each line of output at its first comma into an (X, Y) pair of numbers. A text that is not
// a number makes std::stod throw, which fails the test.
std::vector<std::pair<double, double>> rowsOf(const std::string &out)
{
    std::vector<std::pair<double, double>> rows;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t comma = line.find(',');
        rows.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
    }
    return rows;
}

TEST_F(ZalenDigitise, CurveRowsGoStraightIntoTheBatchTool)
{
    const ToolRun rows = run("DIGITISE " + kPictures + "line_markers.png" + kLinearAxes +
                             " --colour '#1E5AC8' --step 0.25");
    // A failed run stops the test here and prints the tool's own message, so the checks below
    // never parse an error text.
    ASSERT_EQ(rows.status, 0) << rows.err;
    // The Y axis spans 380 pixels (420 down to 40) for 20 units, which is 19 pixels per unit. A
    // tolerance of half a pixel is therefore 0.5 / 19 ≈ 0.026 in Y. X steps of 0.25 from 0 to 10
    // give 41 rows.
    const auto points = rowsOf(rows.out);
    // 41 steps, less those under the ten red markers drawn over the curve.
    ASSERT_GE(points.size(), 30u);
    // X must rise strictly from row to row, so the rows come out sorted and with no repeated X.
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(points[i - 1].first, points[i].first);
    // Y = 2 + 3 X - 0.15 X^2, to half a pixel (19 pixels per unit).
    for (const auto &[x, y] : points)
        EXPECT_NEAR(y, 2 + 3 * x - 0.15 * x * x, 0.5 / 19) << x;

    // The same rows are fed straight into zalen-fit through "-". Success is judged from the fit's
    // status and from its summary naming the quadratic form.
    const ToolRun fit = run("DIGITISE " + kPictures + "line_markers.png" + kLinearAxes +
                            " --colour '#1E5AC8' --step 0.25 | " ZALEN_FIT_PROGRAM " --summary -");
    ASSERT_EQ(fit.status, 0) << fit.err;
    EXPECT_NE(fit.out.find("Y = aX^2 + bX + c"), std::string::npos) << fit.out;
}

TEST_F(ZalenDigitise, MarkersDecimalsAndMetafileVertices)
{
    // The "--colour=#DC1E1E" form passes the value in the same word as the option, unquoted.
    const ToolRun markers = run("DIGITISE " + kPictures + "line_markers.png" + kLinearAxes +
                                " --colour=#DC1E1E --blobs --decimal-places 1");
    ASSERT_EQ(markers.status, 0) << markers.err;
    // rfind(text, 0) == 0 is a "starts with" test, because the search may only match at position
    // 0. The first three marker rows must come first, rounded to one decimal place.
    EXPECT_EQ(markers.out.rfind("0.5,3.5\n1.5,6.2\n2.5,8.6\n", 0), 0u) << markers.out;
    EXPECT_EQ(rowsOf(markers.out).size(), 10u);

    // The references given to the nearest pixel of the axes' ends; the dots come back exactly.
    for (const char *name : {"graph.wmf", "graph.emf"}) {
        // The same references are used for the WMF file and the EMF file of the same graph, so
        // both formats must give the same vertices.
        const ToolRun vertices =
            run(std::string("DIGITISE " ZALEN_TEST_DATA_DIR "/pictures/") + name +
                " --x1 40,160=0 --x2 219,159=180 --y1 39,159=0 --y2 40,20=140 --vertices");
        ASSERT_EQ(vertices.status, 0) << name << vertices.err;
        // Each expected row is searched for with a newline on both sides, so it must be a whole
        // line. For example, "20,20" cannot match inside "120,20".
        for (const char *dot : {"\n20,20\n", "\n60,70\n", "\n90,70\n", "\n120,120\n"})
            EXPECT_NE(vertices.out.find(dot), std::string::npos) << name << vertices.out;
    }
}

// Every malformed command line must exit with status 2, name the tool first, carry the expected
// message and the --help hint, and write nothing to standard output.
TEST_F(ZalenDigitise, WrongCommandLinesAreUsageErrors)
{
    const std::string picture = " " + kPictures + "line_markers.png";
    struct Row
    {
        std::string arguments;
        const char *message;
    };
    // arguments is a std::string, so each c_str() of a temporary string is copied before that
    // temporary ends.
    const Row rows[] = {
        {"", "no picture given"},
        {" --x1 80,420=0 --x2 600,420=10 --y1 80,420=0 --colour '#1E5AC8' --step 1",
         "--y2 is missing"},
        {" --x1 '80;420=0'", "--x1 needs a point and its value, like 120,340=0, not '80;420=0'"},
        {" --x1 80,420=0 --x1 80,420=0", "--x1 is given twice"},
        {" --colour red", "--colour needs a colour like '#1E5AC8', not 'red'"},
        {" --tolerance 500", "--tolerance needs a number from 0 to 441, not '500'"},
        {" --step -1", "--step needs an X step above 0, not '-1'"},
        {" --decimal-places 16", "--decimal-places needs a whole number from 0 to 15"},
        {" --bogus", "unknown option '--bogus'"},
        {" --log-x=yes", "--log-x takes no value"},
        {" other.png", "only one picture at a time"},
        {kLinearAxes.c_str(), "say what to read"},
        {(kLinearAxes + " --colour '#1E5AC8'").c_str(),
         "--colour needs one of --step DX and --blobs"},
        {(kLinearAxes + " --colour '#1E5AC8' --step 1 --blobs").c_str(),
         "--colour needs one of --step DX and --blobs"},
        {(kLinearAxes + " --vertices --colour '#1E5AC8'").c_str(), "--vertices takes no --colour"},
    };
    for (const Row &row : rows) {
        // An empty row means the bare command with no picture at all; every other row is appended
        // after the test picture.
        const std::string arguments =
            std::string(row.arguments).empty() ? std::string() : picture + row.arguments;
        const ToolRun result = run("DIGITISE" + arguments);
        EXPECT_EQ(result.status, 2) << row.arguments << ": " << result.err;
        EXPECT_EQ(result.err.rfind("zalen-digitise: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Try 'zalen-digitise --help'."), std::string::npos);
        EXPECT_TRUE(result.out.empty());
    }
    // --help is not an error: it exits with 0 and prints the usage text on standard output.
    const ToolRun help = run("DIGITISE --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: zalen-digitise PICTURE", 0), 0u);
}

// Commands that are well formed but name a picture or points that cannot be used must exit with 1,
// unlike the usage errors that exit with 2.
TEST_F(ZalenDigitise, PicturesAndPointsThatCannotBeUsedAreRefused)
{
    // The temporary stream writes the text and closes at the end of the statement, leaving a .png
    // file that holds plain text.
    std::ofstream(m_folder / "notes.png") << "not a picture\n";
    const std::string curve = " --colour '#1E5AC8' --step 1";
    struct Row
    {
        std::string arguments;
        const char *message;
    };
    // line_markers.png is 640 x 480 pixels, so x = 700 lies beyond its width. Giving --x1 and --x2
    // the same point leaves the X scale undefined.
    const Row rows[] = {
        {(m_folder / "missing.png").string() + kLinearAxes + curve, "missing.png: "},
        {(m_folder / "notes.png").string() + kLinearAxes + curve, "notes.png: "},
        {kPictures +
             "line_markers.png --x1 80,420=0 --x2 700,420=10 --y1 80,420=0 "
             "--y2 80,40=20" +
             curve,
         "--x2 700,420 lies outside the picture (640 x 480 pixels)"},
        {kPictures +
             "line_markers.png --x1 80,420=0 --x2 80,420=10 --y1 80,420=0 "
             "--y2 80,40=20" +
             curve,
         "--x1 and --x2 are at one place (80,420)"},
        {kPictures + "line_markers.png" + kLinearAxes + " --log-x" + curve,
         "a logarithmic X axis needs reference values above 0"},
        {kPictures + "line_markers.png" + kLinearAxes + " --vertices",
         "--vertices reads metafiles (WMF, EMF) only"},
        {kPictures + "line_markers.png" + kLinearAxes + " --colour '#00FF00' --step 1",
         "no curve of colour #00FF00 (tolerance 60) inside the axes"},
        {kPictures + "line_markers.png" + kLinearAxes + " --colour '#1E5AC8' --step 0.00001",
         "the X step is too small"},
    };
    for (const Row &row : rows) {
        const ToolRun result = run("DIGITISE " + row.arguments);
        EXPECT_EQ(result.status, 1) << row.arguments << ": " << result.err;
        EXPECT_EQ(result.err.rfind("zalen-digitise: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(row.message), std::string::npos) << result.err;
        // A refusal is exactly one line: a single newline in all of standard error.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST_F(ZalenDigitise, AFailedWriteToStandardOutputSaysSo)
{
    // /dev/full accepts opens but fails every write, which gives the tool a standard output it
    // cannot write to.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // The second argument redirects standard output to /dev/full instead of the capture file.
    // Standard error is still captured in the folder.
    const ToolRun result = run("DIGITISE " + kPictures + "line_markers.png" + kLinearAxes +
                                   " --colour '#DC1E1E' --blobs",
                               "/dev/full");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(read(m_folder / "stderr").find("zalen-digitise: standard output: 書込めません。"),
              std::string::npos);
}

}  // namespace
