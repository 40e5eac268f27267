// zalen-fit --plot writing its graph file onto a disk that fills up: exit status 1, no new file,
// an older file of that name whole. The full disk is a small tmpfs mounted for the test, which
// needs root; elsewhere the test is skipped with a message.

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
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        m_folder = fs::temp_directory_path() / ("zalen-full-" + std::to_string(getpid()));
        fs::create_directories(m_folder);
        // Two pages: one for an older file, too little for any graph.
        const std::string mount = "mount -t tmpfs -o size=8k tmpfs '" + m_folder.string() + "'";
        if (std::system((mount + " 2>/dev/null").c_str()) != 0) {
            fs::remove(m_folder);
            GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
        }
        m_mounted = true;
    }
    void TearDown() override
    {
        if (m_mounted)
            std::system(("umount '" + m_folder.string() + "'").c_str());
        if (!m_folder.empty())
            fs::remove_all(m_folder);
    }

    fs::path m_folder;
    bool m_mounted = false;
};

TEST_F(FullDisk, GraphFileIsRefusedAndTheOldFileStaysWhole)
{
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
        int files = 0;
        for ([[maybe_unused]] const auto &entry : fs::directory_iterator(m_folder))
            ++files;
        EXPECT_EQ(files, 1) << extension;
        fs::remove(target);
    }
}

}  // namespace
