// Every file the program writes, written onto a full disk: the writer says it failed, an older
// file of that name stays whole and no temporary file is left behind. The full disk is a small
// tmpfs mounted for the test, which needs root; elsewhere the test is skipped with a message.

#include "core/data/defaults_file.h"
#include "core/data/save_rules.h"
#include "core/data/text_file.h"
#include "core/digitiser/point_list.h"
#include "core/state/app_state.h"
#include "small_tmpfs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A writer under test: writes its file at `path` and answers whether it says it succeeded.
struct Writer
{
    const char *name;
    std::function<bool(const std::string &path)> write;
};

// Test names show the writer's name instead of its raw bytes.
void PrintTo(const Writer &writer, std::ostream *out)
{
    *out << writer.name;
}

std::string readAll(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool writeDataTable(const std::string &path)
{
    core::state::AppState state;
    constexpr int kRows = 200;
    state.data.xText.resize(kRows);
    state.data.yText.resize(kRows);
    state.data.zText.resize(kRows);
    for (int i = 0; i < kRows; ++i) {
        state.data.xText[i] = std::to_string(i);
        state.data.yText[i] = std::to_string(i * i);
    }
    state.data.dataCount = kRows;
    return core::data::writeTable(state, path);
}

bool writeDefaults(const std::string &path)
{
    return core::data::writeDefaultsFile(path, {"/home/user/data", "TEMP01.DAT"});
}

bool writeDigitisedList(const std::string &path)
{
    const std::string list = "1.5, 2.5\r\n3.5, 4.5";
    return core::data::writeFileAtomically(path, core::digitiser::listFileText(list)).empty();
}

bool writeReportLines(const std::string &path)
{
    const std::vector<std::string> lines(500, std::string(80, '-'));
    return core::data::writeLinesAtomically(path, lines).empty();
}

class FullDiskWriters : public testing::TestWithParam<Writer>
{
};

TEST_P(FullDiskWriters, FailAndLeaveTheOldFileWhole)
{
    const testsupport::SmallTmpfs disk(16);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    const std::filesystem::path target = disk.folder() / "target.dat";
    std::ofstream(target, std::ios::binary) << "old";
    disk.fillUp();
    const int entriesBefore = disk.entryCount();

    EXPECT_FALSE(GetParam().write(target.string())) << "a write onto a full disk said it succeeded";
    EXPECT_EQ(readAll(target), "old");
    EXPECT_EQ(disk.entryCount(), entriesBefore) << "a temporary file was left behind";
}

// The same writers with room enough succeed, so that the failures above are the disk's doing.
TEST_P(FullDiskWriters, SucceedWhereThereIsRoom)
{
    const testsupport::SmallTmpfs disk(1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot();
    const std::filesystem::path target = disk.folder() / "target.dat";
    std::ofstream(target, std::ios::binary) << "old";

    EXPECT_TRUE(GetParam().write(target.string()));
    EXPECT_NE(readAll(target), "old");
    EXPECT_EQ(disk.entryCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDiskWriters,
                         testing::Values(Writer{"DataTable", writeDataTable},
                                         Writer{"DefaultsFile", writeDefaults},
                                         Writer{"DigitisedList", writeDigitisedList},
                                         Writer{"ReportLines", writeReportLines}),
                         [](const testing::TestParamInfo<Writer> &writer) {
                             return std::string(writer.param.name);
                         });

}  // namespace
