// What zalen-fit does where its outputs cannot go as asked: a standard output that is full or
// closed, a result or graph file that is a link, a FIFO, a device or the data file itself, and
// file names that a JSON text or a tab-separated row cannot hold as they are.

#include "core/data/text_encoding.h"
#include "core/data/text_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ToolRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string cooling()
{
    return quoted(std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat");
}

int exitStatus(int raw)
{
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class WrittenOutputs : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() /
                   ("zalen-out-" + std::to_string(getpid()) + "-" + std::string(info->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs `program` with `arguments`; standard output goes where `stdoutRedirection` says
    // (empty: into a file that `out` then holds).
    ToolRun run(const std::string &arguments, const std::string &stdoutRedirection = {},
                const std::string &program = ZALEN_FIT_PROGRAM)
    {
        const std::string out = (m_folder / "stdout").string();
        const std::string err = (m_folder / "stderr").string();
        const std::string command =
            "SOURCE_DATE_EPOCH=0 TZ=UTC " + program + " " + arguments + " " +
            (stdoutRedirection.empty() ? ">" + quoted(out) : stdoutRedirection) + " 2>" +
            quoted(err) + " </dev/null";
        ToolRun result;
        result.status = exitStatus(std::system(command.c_str()));
        result.out = core::data::readWholeFile(out).value_or("");
        result.err = core::data::readWholeFile(err).value_or("");
        fs::remove(out);
        return result;
    }

    fs::path m_folder;
};

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Every output mode, onto a full disk and onto a standard output the caller closed: status 1
// and one message, never a silent success.
TEST_F(WrittenOutputs, StandardOutputThatCannotBeWrittenIsReportedOnceWithStatusOne)
{
    const std::vector<std::string> modes{
        "",
        "--summary",
        "--json",
        "--json " + cooling() + " " + cooling(),
        "--table",
        "--table " + cooling() + " " + cooling(),
        "--predict 1,2 --eq 1",
        "--help",
    };
    for (const std::string &mode : modes) {
        const std::string arguments = mode == "--help" ? mode : mode + " " + cooling();
        for (const char *redirection : {">/dev/full", ">&-"}) {
            const ToolRun r = run(arguments, redirection);
            EXPECT_EQ(r.status, 1) << arguments << " " << redirection;
            EXPECT_EQ(occurrences(r.err, "zalen-fit: standard output: 書込めません。 ("), 1u)
                << arguments << " " << redirection << "\n"
                << r.err;
        }
    }
}

#ifndef ZALEN_CORE_ONLY
TEST_F(WrittenOutputs, GraphProgramReportsAFullStandardOutputToo)
{
    const std::string graphProgram =
        (fs::path(ZALEN_FIT_PROGRAM).parent_path() / "zalen-fit-graph").string();
    const ToolRun r = run("--help", ">/dev/full", graphProgram);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("standard output: 書込めません。"), std::string::npos) << r.err;
    // Writing the graph needs no standard output.
    const fs::path graph = m_folder / "graph.svg";
    const ToolRun drawn = run("--plot 1 --out " + quoted(graph.string()) + " " + cooling(), ">&-");
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_TRUE(fs::is_regular_file(graph));
}
#endif

// The options that name a file to write: the result file and the graph file.
std::vector<std::string> fileOptions()
{
    std::vector<std::string> options{"-o"};
#ifndef ZALEN_CORE_ONLY
    options.push_back("--plot 1 --out");
#endif
    return options;
}

// The result file (-o) and the graph file (--out) alike: a link to a regular file replaces the
// file and keeps the link; the data file itself is refused and left as it was.
TEST_F(WrittenOutputs, ResultAndGraphFilesFollowLinksAndSpareTheDataFile)
{
    for (const std::string &option : fileOptions()) {
        const bool graph = option != "-o";
        const std::string extension = graph ? ".svg" : ".txt";
        const fs::path target = m_folder / ("target" + extension);
        const fs::path link = m_folder / ("link" + extension);
        std::ofstream(target) << "old";
        fs::create_symlink(target.filename(), link);
        const ToolRun throughLink =
            run("--groups 0 " + option + " " + quoted(link.string()) + " " + cooling());
        EXPECT_EQ(throughLink.status, 0) << option << throughLink.err;
        EXPECT_TRUE(fs::is_symlink(link)) << option << ": the link was replaced";
        const std::string written = core::data::readWholeFile(target.string()).value_or("");
        EXPECT_NE(written.find(graph ? "<svg" : "Data File Name"), std::string::npos) << option;

        const fs::path data = m_folder / ("data" + extension);
        fs::copy_file(std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat", data);
        const std::string before = core::data::readWholeFile(data.string()).value_or("");
        const ToolRun itself =
            run("--groups 0 " + option + " " + quoted(data.string()) + " " + quoted(data.string()));
        EXPECT_EQ(itself.status, 1) << option;
        EXPECT_NE(itself.err.find("書込めません。 (it is the data file"), std::string::npos)
            << option << itself.err;
        EXPECT_EQ(core::data::readWholeFile(data.string()).value_or(""), before) << option;
    }
}

// A device node, named or behind a link, is refused and stays as it is. The node is the test's
// own copy of the null device, so that a faulty tool can damage nothing of the system's.
TEST_F(WrittenOutputs, DeviceNodesAreRefusedAndLeftAsTheyAre)
{
    // Named as a graph file, so that both options take it.
    const fs::path device = m_folder / "null.svg";
    if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs root";
    const fs::path link = m_folder / "link.svg";
    fs::create_symlink(device.filename(), link);
    for (const std::string &option : fileOptions()) {
        const ToolRun named =
            run("--groups 0 " + option + " " + quoted(device.string()) + " " + cooling());
        EXPECT_EQ(named.status, 1) << option;
        EXPECT_NE(named.err.find(device.string() +
                                 ": 書込めません。 (not a regular file, FIFO or terminal; "
                                 "left as it is)"),
                  std::string::npos)
            << option << named.err;
        const ToolRun linked =
            run("--groups 0 " + option + " " + quoted(link.string()) + " " + cooling());
        EXPECT_EQ(linked.status, 1) << option;
        EXPECT_NE(linked.err.find("書込めません。 (it leads to " + device.string() + ", not"),
                  std::string::npos)
            << option << linked.err;
        EXPECT_TRUE(fs::is_character_file(device)) << option;
        EXPECT_TRUE(fs::is_symlink(link)) << option;
    }
}

// A FIFO is written into, as cat writes into one, and stays a FIFO. The reader gives up after
// a while, so a tool that never opens the FIFO fails the test instead of hanging it.
TEST_F(WrittenOutputs, FifoIsWrittenIntoAndStaysAFifo)
{
    for (const std::string &option : fileOptions()) {
        const bool graph = option != "-o";
        const fs::path fifo = m_folder / (graph ? "pipe.svg" : "pipe.txt");
        const fs::path copy = m_folder / "copy";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        const std::string reader =
            "timeout 20 cat " + quoted(fifo.string()) + " >" + quoted(copy.string()) + " & ";
        const std::string command = reader + "timeout 20 " + std::string(ZALEN_FIT_PROGRAM) +
                                    " --groups 0 " + option + " " + quoted(fifo.string()) + " " +
                                    cooling() + " >/dev/null 2>&1; status=$?; wait; exit $status";
        EXPECT_EQ(exitStatus(std::system(command.c_str())), 0) << option;
        EXPECT_TRUE(fs::is_fifo(fifo)) << option << ": the FIFO was replaced";
        const std::string received = core::data::readWholeFile(copy.string()).value_or("");
        EXPECT_NE(received.find(graph ? "<svg" : "Data File Name"), std::string::npos) << option;
        fs::remove(fifo);
        fs::remove(copy);
    }
    // A pipe reached through a link that leads to no path, as /dev/stdout and a shell's
    // process substitution are (the test's own link, which a faulty tool may replace).
    const fs::path copy = m_folder / "copy";
    const fs::path standardOutput = m_folder / "stdout-link";
    fs::create_symlink("/proc/self/fd/1", standardOutput);
    const std::string command = std::string(ZALEN_FIT_PROGRAM) + " --groups 0 --summary -o " +
                                quoted(standardOutput.string()) + " " + cooling() +
                                " 2>/dev/null | cat >" + quoted(copy.string());
    EXPECT_EQ(exitStatus(std::system(command.c_str())), 0);
    const std::string received = core::data::readWholeFile(copy.string()).value_or("");
    EXPECT_NE(received.find(" Eq No.  "), std::string::npos) << received;
    EXPECT_NE(received.find("\r\n"), std::string::npos) << "the result file's lines are missing";
}

// A file name that is not UTF-8 stays valid UTF-8 JSON; a name with a line feed or a TAB stays
// in its one table row, escaped so it can be read back.
TEST_F(WrittenOutputs, FileNamesStayInsideTheirJsonTextAndTableRow)
{
    const fs::path latin = m_folder / "lat\xe9.dat";
    const fs::path broken = m_folder / "a\nb\tc.dat";
    fs::copy_file(std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat", latin);
    fs::copy_file(std::string(ZALEN_TEST_DATA_DIR) + "/golden/cooling.dat", broken);

    const ToolRun json = run("--groups 0 --json " + quoted(latin.string()));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(core::data::isValidUtf8(json.out));
    EXPECT_NE(json.out.find("lat\\ufffd.dat\""), std::string::npos) << json.out;
    const ToolRun prediction =
        run("--groups 0 --json --predict 1 --eq 1 " + quoted(latin.string()));
    EXPECT_TRUE(core::data::isValidUtf8(prediction.out));

    const ToolRun table =
        run("--groups 0 --table " + quoted(broken.string()) + " " + quoted(latin.string()));
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(occurrences(table.out, "\n"), 3u) << table.out;
    EXPECT_NE(table.out.find("/a\\nb\\tc.dat\t"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("/lat\\xE9.dat\t"), std::string::npos) << table.out;
}

}  // namespace
