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
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

class ZalenFit : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs from other build folders on the same machine apart.
        m_folder = fs::temp_directory_path() /
                   ("zalen-fit-" + std::to_string(getpid()) + "-" + std::string(info->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string write(const std::string &name, const std::string &content)
    {
        const fs::path file = m_folder / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }

    // Runs the tool with SOURCE_DATE_EPOCH=0 and TZ=UTC, so line 1 is reproducible.
    ToolRun run(const std::string &arguments, const std::string &workingFolder = ".")
    {
        const std::string out = (m_folder / "stdout").string();
        const std::string err = (m_folder / "stderr").string();
        const std::string command = "cd '" + workingFolder + "' && SOURCE_DATE_EPOCH=0 TZ=UTC " +
                                    std::string(ZALEN_FIT_PROGRAM) + " " + arguments + " >" + out +
                                    " 2>" + err + " </dev/null";
        ToolRun result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = core::data::readWholeFile(out).value_or("");
        result.err = core::data::readWholeFile(err).value_or("");
        return result;
    }

    fs::path m_folder;
};

std::string refdata(const char *name)
{
    return std::string(ZALEN_REFDATA_DIR) + "/" + name;
}

// The JSON numbers of one slot, by key (a small reader for the tool's own flat output).
std::map<std::string, double> slotNumbers(const std::string &json, int equationNo)
{
    const std::regex object("\\{[^{}]*\"eq\": " + std::to_string(equationNo) + ",[^{}]*\\}");
    std::smatch match;
    std::map<std::string, double> numbers;
    if (!std::regex_search(json, match, object))
        return numbers;
    const std::string text = match.str();
    const std::regex pair("\"([a-z0-9]+)\": (-?[0-9][0-9.e+-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair);
         it != std::sregex_iterator(); ++it)
        numbers[(*it)[1]] = std::strtod((*it)[2].str().c_str(), nullptr);
    return numbers;
}

double significantDigits(double value, double certified)
{
    return -std::log10(std::fabs((value - certified) / certified));
}

TEST_F(ZalenFit, ReproducesNorrisAndPontiusCertifiedCoefficients)
{
    const ToolRun norris = run("--groups 0 --json " + refdata("nist_norris.dat"));
    ASSERT_EQ(norris.status, 0) << norris.err;
    const auto line = slotNumbers(norris.out, 1);
    EXPECT_GE(significantDigits(line.at("a"), 1.00211681802045), 10.0);
    EXPECT_GE(significantDigits(line.at("b"), -0.262323073774029), 10.0);

    const ToolRun pontius = run("--groups 0 --json " + refdata("nist_pontius.dat"));
    ASSERT_EQ(pontius.status, 0) << pontius.err;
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
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Data File Name :" + data + "      (1970/01/01 0:00:00)");
    EXPECT_NE(r.out.find("\n\f\n"), std::string::npos);  // the page-break line
    EXPECT_EQ(r.err, "");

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
    EXPECT_EQ(r.out.substr(0, 2), " \n");
    EXPECT_NE(r.out.find("    Eq No.   Gr"), std::string::npos);
    EXPECT_EQ(r.out.find("Data File Name"), std::string::npos);
}

TEST_F(ZalenFit, JsonHasEveryKeyForEverySlot)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    const ToolRun r = run("--groups 0 --json " + data);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("{\"slot\": 1, \"eq\": 1, \"a\": 2, \"b\": 0, \"c\": 0, \"d\": 0, "
                         "\"e\": 0, \"dev2\": 0, \"maxrel\": 0, \"text\": \"Ｙ＝  2.00000E+00 Ｘ - "
                         "0.00000E+00\", \"grade\": \"100\"}"),
              std::string::npos)
        << r.out;
}

// JSON alone leaves the blocks' data lines unwritten; the slots must not notice.
TEST_F(ZalenFit, JsonIsTheSameWithOrWithoutTheReportLines)
{
    const std::string data = std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat";
    const std::string file = (m_folder / "report.txt").string();
    const ToolRun alone = run("--groups 0,1,2,4,5 --json " + data);
    const ToolRun withReport = run("--groups 0,1,2,4,5 --json -o '" + file + "' " + data);
    ASSERT_EQ(alone.status, 0);
    ASSERT_EQ(withReport.status, 0);
    EXPECT_EQ(alone.out, withReport.out);
    EXPECT_NE(alone.out.find("\"eq\": 40"), std::string::npos);
}

TEST_F(ZalenFit, RefusesBadInputWithOneMessageAndStatus)
{
    struct Case
    {
        const char *what;
        std::string content;  // empty name: the file is missing
        int status;
        const char *message;
    };
    const std::vector<Case> cases{
        {"heading", "X,Y\r\n1,2\r\n", 1, "line 1: 不正なファイルの為、読込めません"},
        {"bad line", "1,2\r\n3,4\r\n3;4\r\n", 1, "line 3: 不正なファイルの為、読込めません"},
        {"empty", "", 1, "該当ファイルなし"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "line 1:"},
        {"bad number", "1,2\r\n1..2,3\r\n", 1, "入力データが不適（2番目のﾃﾞｰﾀ）"},
        {"beyond single", "1,2\r\n1E308,3\r\n", 1, "入力データが不適（2番目のﾃﾞｰﾀ）"},
        {"empty row inside", "1,2\r\n\r\n3,4\r\n", 1, "入力データが不適（2番目のﾃﾞｰﾀ）"},
    };
    for (const Case &c : cases) {
        const std::string file = write("input.dat", c.content);
        const ToolRun r = run(file);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_NE(r.err.find(file + ": "), std::string::npos) << c.what << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what;
    }
    const ToolRun missing = run((m_folder / "absent.dat").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("該当ファイルなし"), std::string::npos);
    const ToolRun folder = run(m_folder.string());
    EXPECT_EQ(folder.status, 1);
}

TEST_F(ZalenFit, UsageErrorsExitWithTwo)
{
    const std::string data = write("line.dat", "1,2\r\n2,4\r\n3,6\r\n");
    for (const std::string &arguments :
         std::vector<std::string>{"", "--groups 6 " + data, "--groups " + data,
                                  "--frobnicate " + data, data + " " + data, "-o"}) {
        const ToolRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_NE(r.err.find("Usage: zalen-fit"), std::string::npos) << arguments;
    }
    EXPECT_EQ(run("--help").status, 0);
    EXPECT_EQ(run("--version").out.rfind("zalen-fit ", 0), 0u);
}

TEST_F(ZalenFit, SurvivesHostileNumbersWithoutNanOrInfinity)
{
    struct Case
    {
        const char *what;
        std::string content;
    };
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
        const ToolRun r = run("--groups 0,1,2,4,5 " + file);
        EXPECT_TRUE(r.status == 0 || r.status == 1) << c.what;
        for (const char *bad : {"nan", "NaN", "inf", "INF"})
            EXPECT_EQ(r.out.find(bad), std::string::npos) << c.what << ": " << bad;
    }
}

// The expected reports were computed by an independent reading of the report rules
// (tests/tools/reference_polynomial_report.py), not by this program.
TEST_F(ZalenFit, PolynomialReportsMatchTheGoldenFilesByteForByte)
{
    for (const char *name : {"cooling", "zero_x_zero_y", "pontius"}) {
        const std::string folder = std::string(ZALEN_TEST_DATA_DIR) + "/golden";
        const ToolRun r = run("--groups 0 " + std::string(name) + ".dat", folder);
        ASSERT_EQ(r.status, 0) << name << r.err;
        EXPECT_EQ(r.out, core::data::readWholeFile(folder + "/" + name + ".expected").value_or("?"))
            << name;
    }
}

TEST_F(ZalenFit, ReadsXyzRowsInXyzMode)
{
    const std::string data =
        write("xyz.dat", "1,1,2\r\n2,1,2.8284271247\r\n1,2,4.5947934199\r\n4,3,14.824\r\n");
    const ToolRun r = run("--xyz " + data);
    ASSERT_EQ(r.status, 0) << r.err;
    const ToolRun missingZ = run("--xyz " + write("xy.dat", "1,2\r\n3,4\r\n"));
    EXPECT_EQ(missingZ.status, 1);
    EXPECT_NE(missingZ.err.find("入力データが不適（1番目のﾃﾞｰﾀ）"), std::string::npos);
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
        std::ofstream file(input, std::ios::binary);
        char line[80];
        for (int i = 0; i < 1000000; ++i) {
            const int x = 1 + i % 1000;
            const double y = 1.0 + 0.01 * (i / 1000);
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
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1000000 + 20);
    const std::string summary = text.substr(text.rfind('\f'));
    EXPECT_NE(summary.find("\r\n  ☆  50  < 100 >     "), std::string::npos) << summary;
    EXPECT_NE(summary.find("\r\n ☆ 50     "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Ｚ =  2.00000E+00 * Ｘ ^( 5.00000E-01) * Ｙ ^( 1.20000E+00)"),
              std::string::npos)
        << summary;

    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    EXPECT_LT(peakBytes, 6.0 * static_cast<double>(text.size()))
        << "peak " << peakBytes / 1E6 << " MB for a report of " << text.size() / 1E6 << " MB";
}

}  // namespace
