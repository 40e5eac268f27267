/*
 * Checks the defaults file that holds a data folder and a data file name: parseDefaultsText reads
 * its first two fields, writeDefaultsFile writes them as two CR LF lines, and readDefaultsFile
 * reads them back from disk.
 */
#include "core/data/defaults_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

namespace {

// name becomes the test's name; folder and fileName are the fields expected from text.
struct FieldCase
{
    const char *name;
    const char *text;
    const char *folder;
    const char *fileName;
};

// Test names show the case's name instead of its raw bytes.
void PrintTo(const FieldCase &c, std::ostream *out)
{
    *out << c.name;
}

class DefaultsFields : public testing::TestWithParam<FieldCase>
{
};

TEST_P(DefaultsFields, ReadsTheFirstTwoFields)
{
    const auto content = core::data::parseDefaultsText(GetParam().text);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->dataFolder, GetParam().folder);
    EXPECT_EQ(content->dataFileName, GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultsFields,
    testing::Values(
        FieldCase{"TwoCrLfLines", "C:\\DATA\r\nTEMP01.TXT\r\n", "C:\\DATA", "TEMP01.TXT"},
        FieldCase{"LoneLineFeeds", "/home/u/data\nrun 1.txt\n", "/home/u/data", "run 1.txt"},
        FieldCase{"BlanksAroundFields", "  /d  \r\n\t a.txt \r\n", "/d", "a.txt"},
        FieldCase{"QuotedKeepsComma", "\"/d,e\"\r\n\"x.txt\"\r\n", "/d,e", "x.txt"},
        FieldCase{"CommaEndsTheFirstField", "/d,e\r\nx.txt\r\n", "/d", "e"},
        FieldCase{"EmptySecondLine", "/d\r\n\r\n", "/d", ""},
        FieldCase{"NoFinalLineEnd", "/d\r\nx.txt", "/d", "x.txt"},
        FieldCase{"JapaneseNames", "/home/u/測定\r\n試料１.TXT\r\n", "/home/u/測定", "試料１.TXT"}),
    [](const testing::TestParamInfo<FieldCase> &caseInfo) {
        // Test names may hold only letters, digits and underscores, so the ASCII case name is used
        // rather than the Japanese texts.
        return std::string(caseInfo.param.name);
    });

TEST(DefaultsFile, FailsWhenTheSecondFieldIsMissing)
{
    EXPECT_FALSE(core::data::parseDefaultsText("").has_value());
    EXPECT_FALSE(core::data::parseDefaultsText("/d").has_value());
    // One field with its line end is not enough; an empty second field needs its own line end, as
    // in EmptySecondLine.
    EXPECT_FALSE(core::data::parseDefaultsText("/d\r\n").has_value());
}

TEST(DefaultsFile, WritesTwoCrLfLinesAndReadsThemBack)
{
    const auto folder = std::filesystem::temp_directory_path() / "zalen_defaults_file_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / core::data::kDefaultsFileName).string();

    ASSERT_TRUE(core::data::writeDefaultsFile(path, {"/home/u/data", "TEMP01.TXT"}));
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, "/home/u/data\r\nTEMP01.TXT\r\n");

    const auto back = core::data::readDefaultsFile(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->dataFolder, "/home/u/data");
    EXPECT_EQ(back->dataFileName, "TEMP01.TXT");

    // Only the file itself is left behind: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

TEST(DefaultsFile, ReportsAFolderThatCannotBeWritten)
{
    // With no such folder the write reports false and the read gives no value.
    EXPECT_FALSE(core::data::writeDefaultsFile("/nonexistent-folder/ZALEN.DAT", {"/d", "x"}));
    EXPECT_FALSE(core::data::readDefaultsFile("/nonexistent-folder/ZALEN.DAT").has_value());
}

}  // namespace
