// zalen-fit writing its graph file or its result file onto a disk that fills up: exit status 1,
// no new file, an older file of that name whole. The full disk is a small tmpfs mounted for the
// test, which needs root; elsewhere the test is skipped with a message.

#include "small_tmpfs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FullDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_disk.mounted())
            GTEST_SKIP() << m_disk.whyNot();
        m_folder = m_disk.folder();
    }

    // Two pages: one for an older file, too little for any graph or whole report.
    testsupport::SmallTmpfs m_disk{8};
    fs::path m_folder;
};

TEST_F(FullDisk, GraphFileIsRefusedAndTheOldFileStaysWhole)
{
#ifdef ZALEN_CORE_ONLY
    GTEST_SKIP() << "the core-only build draws no graphs";
#endif
    for (const std::string extension : {"pdf", "svg", "png"}) {
        const fs::path target = m_folder / ("graph." + extension);
        std::ofstream(target, std::ios::binary) << "old";
        const std::string command = std::string(ZALEN_FIT_PROGRAM) + " --plot 1 --out '" +
                                    target.string() + "' '" + ZALEN_TEST_DATA_DIR +
                                    "/golden/cooling.dat' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << extension;
        EXPECT_EQ(WEXITSTATUS(status), 1) << extension;
        EXPECT_TRUE(readAll(target) == "old") << extension << ": the older file was replaced";
        // Nothing else is left behind: no temporary file, no half-written graph.
        EXPECT_EQ(m_disk.entryCount(), 1) << extension;
        fs::remove(target);
    }
}

TEST_F(FullDisk, ResultFileIsRefusedAndTheOldFileStaysWhole)
{
    const fs::path target = m_folder / "result.txt";
    std::ofstream(target, std::ios::binary) << "old";
    const std::string command = std::string(ZALEN_FIT_PROGRAM) + " -o '" + target.string() + "' '" +
                                ZALEN_TEST_DATA_DIR + "/golden/cooling.dat' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(readAll(target) == "old") << "the older file was replaced";
    EXPECT_EQ(m_disk.entryCount(), 1);
}

}  // namespace
