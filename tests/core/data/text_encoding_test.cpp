/*
 * Tests decodeText, which turns file bytes into UTF-8 text and names the encoding. Valid UTF-8
 * gives Utf8, bytes that convert as code page 932 give Cp932, and anything else is kept as it is
 * under Unknown. A leading byte-order mark is dropped in all three cases. The file also tests
 * isValidUtf8, and reads a defaults file and data files through the real file readers.
 */
#include "core/data/data_file.h"
#include "core/data/defaults_file.h"
#include "core/data/text_encoding.h"
#include "core/data/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace core::data;

struct DecodeCase
{
    const char *name;
    std::string bytes;
    std::string text;
    TextEncoding encoding;
};

// "データ～①" in code page 932: the wave dash and the circled one exist only in Microsoft's
// variant, so they show that the real code page is used and not plain Shift_JIS.
const std::string kCp932Bytes = "\x83\x66\x81\x5B\x83\x5E\x81\x60\x87\x40";
// The text that decoding kCp932Bytes must give.
const std::string kUtf8Text = "データ～①";

class DecodeText : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeText, GivesUtf8)
{
    const DecodedText decoded = decodeText(GetParam().bytes);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
}

// Empty and ASCII texts count as Utf8, and a mark alone decodes to empty text. The BomThenNeither
// row shows that the mark is dropped even when the rest stays Unknown.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeText,
    testing::Values(DecodeCase{"Ascii", "1,2\r\n", "1,2\r\n", TextEncoding::Utf8},
                    DecodeCase{"Utf8", kUtf8Text, kUtf8Text, TextEncoding::Utf8},
                    DecodeCase{"Utf8WithBom", "\xEF\xBB\xBF" + kUtf8Text + "\r\n",
                               kUtf8Text + "\r\n", TextEncoding::Utf8},
                    DecodeCase{"BomOnly", "\xEF\xBB\xBF", "", TextEncoding::Utf8},
                    // A mark in front of bytes that are not UTF-8 proves nothing.
                    DecodeCase{"BomThenCp932", "\xEF\xBB\xBF" + kCp932Bytes, kUtf8Text,
                               TextEncoding::Cp932},
                    DecodeCase{"BomThenNeither",
                               "\xEF\xBB\xBF"
                               "1,2\x83",
                               "1,2\x83", TextEncoding::Unknown},
                    DecodeCase{"Cp932", kCp932Bytes, kUtf8Text, TextEncoding::Cp932},
                    DecodeCase{"Cp932Lines", "/home/" + kCp932Bytes + "\r\nrun.txt\r\n",
                               "/home/" + kUtf8Text + "\r\nrun.txt\r\n", TextEncoding::Cp932},
                    // A lone lead byte at the end is neither: kept as it is.
                    DecodeCase{"Neither", "1,2\x83", "1,2\x83", TextEncoding::Unknown},
                    DecodeCase{"Empty", "", "", TextEncoding::Utf8}),
    [](const testing::TestParamInfo<DecodeCase> &param) { return param.param.name; });

// These forms are refused, and so are the code-page bytes. That is what lets decodeText try UTF-8
// first without mistaking code-page text for it.
TEST(IsValidUtf8, RefusesOverlongSurrogateAndTruncatedForms)
{
    EXPECT_TRUE(isValidUtf8("abc"));
    EXPECT_TRUE(isValidUtf8(kUtf8Text));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(isValidUtf8("\xE3\x83"));          // cut short
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
    EXPECT_FALSE(isValidUtf8(kCp932Bytes));
}

class EncodedFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // The seed and the fixture's address keep folders of separate runs and fixtures apart.
        m_folder =
            std::filesystem::temp_directory_path() /
            ("zalen-encoding-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        // Going through u8string makes the name's bytes read as UTF-8 on every platform, not in
        // the native narrow encoding.
        const std::string path =
            (m_folder / std::filesystem::path(std::u8string(name.begin(), name.end()))).string();
        EXPECT_EQ(writeFileAtomically(path, bytes), "");
        return path;
    }

    std::filesystem::path m_folder;
};

// Plain UTF-8, UTF-8 with a mark, and code page 932 must all give the same folder in UTF-8 and the
// file name from the second line.
TEST_F(EncodedFiles, DefaultsFileWithAJapaneseFolderReadsInEveryEncoding)
{
    for (const std::string &bytes : {"/home/" + kUtf8Text + "\r\nrun.txt\r\n",
                                     "\xEF\xBB\xBF/home/" + kUtf8Text + "\r\nrun.txt\r\n",
                                     "/home/" + kCp932Bytes + "\r\nrun.txt\r\n"}) {
        const auto content = readDefaultsFile(write("ZALEN.DAT", bytes));
        ASSERT_TRUE(content);
        EXPECT_EQ(content->dataFolder, "/home/" + kUtf8Text);
        EXPECT_EQ(content->dataFileName, "run.txt");
    }
}

// The mark must not reach the line tests: the file reads with two rows and a first X of "1".
TEST_F(EncodedFiles, DataFileUnderAJapaneseNameWithABomReads)
{
    const ReadResult read = readDataFile(write("測定データ.txt", "\xEF\xBB\xBF"
                                                                 "1,2\r\n3,4\r\n"));
    ASSERT_EQ(read.failure, ReadFailure::None);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].x, "1");
}

// Whatever the bytes decode to, the code-page line is no data line, so the load fails with
// BadLine.
TEST_F(EncodedFiles, Cp932TextInADataFileIsStillRefusedByTheLineTest)
{
    EXPECT_EQ(readDataFile(write("a.txt", "1,2\r\n" + kCp932Bytes + "\r\n")).failure,
              ReadFailure::BadLine);
}

}  // namespace
