/*
 * Tests the file-name predicates and the path helpers. A table of paths runs through four
 * predicates that look only at the name after the last separator. Each case fixes whether the name
 * has a point, how many characters follow it, and which extension it has. Separate tests then
 * cover splitPath, joinPath and pathInFolder.
 */
#include "core/data/file_names.h"
#include "core/data/file_path.h"

#include <gtest/gtest.h>

namespace {

using namespace core::data;

// One path and the answer each of the four predicates must give for it, in the order the test
// checks them.
struct NameCase
{
    const char *path;
    bool namesAFile;
    bool saveName;
    bool dataExtension;
    bool dataOrText;
};

class FileNameRules : public testing::TestWithParam<NameCase>
{
};

// All four predicates run on the same path, so each row shows where they part. For example, "ab.d"
// names a file, but with one character after the point it is neither a save name nor has a data
// extension.
TEST_P(FileNameRules, LookAtTheFileNamePartOnly)
{
    const NameCase &c = GetParam();
    EXPECT_EQ(namesAFile(c.path), c.namesAFile);
    EXPECT_EQ(isSaveName(c.path), c.saveName);
    EXPECT_EQ(hasDataFileExtension(c.path), c.dataExtension);
    EXPECT_EQ(hasDataOrTextExtension(c.path), c.dataOrText);
}

// A point with nothing after it ("a.") or no point at all names no file. "run.Doc" passes the
// data-extension test but fails the data-or-text test, so passing the first does not imply passing
// the second.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameRules,
    testing::Values(
        NameCase{"x.da", true, true, true, true},
        NameCase{"ab.d", true, false, false, false},  // one character after the point
        NameCase{"a.b", true, false, false, false}, NameCase{"data.csv", true, true, false, false},
        NameCase{"RUN.TXT", true, true, true, true}, NameCase{"run.Doc", true, true, true, false},
        NameCase{"run.dat.bak", true, true, true, true},  // the first point counts
        NameCase{"a.", false, false, false, false}, NameCase{"ab", false, false, false, false},
        NameCase{"noext", false, false, false, false},
        // Dots in folder names neither help nor hurt.
        NameCase{"/home/u/.config/run", false, false, false, false},
        NameCase{"/tmp/data.v2/run.txt", true, true, true, true},
        NameCase{"/tmp/data.v2/run.d", true, false, false, false},
        // Characters, not bytes: two Japanese characters after the point.
        NameCase{"記録.デタ", true, true, false, false},
        NameCase{"記.デ", true, false, false, false}));

struct SplitCase
{
    const char *path;
    const char *folder;
    const char *name;
};

class SplitPathAtLastSeparator : public testing::TestWithParam<SplitCase>
{
};

// The split happens at the last separator. The third row shows that blanks around the whole path
// and before the last separator are trimmed, so "/a/b " becomes "/a/b". A file in the root keeps
// "/" as its folder, and a bare name gets an empty folder.
TEST_P(SplitPathAtLastSeparator, TrimsBothParts)
{
    const SplitPath split = splitPath(GetParam().path);
    EXPECT_EQ(split.folder, GetParam().folder);
    EXPECT_EQ(split.name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Paths, SplitPathAtLastSeparator,
                         testing::Values(SplitCase{"/home/u/run.txt", "/home/u", "run.txt"},
                                         SplitCase{"/run.txt", "/", "run.txt"},
                                         SplitCase{" /a/b /c.txt ", "/a/b", "c.txt"},
                                         SplitCase{"/1/2/3/4/5/6/7/8/9/10/11/12/deep.txt",
                                                   "/1/2/3/4/5/6/7/8/9/10/11/12", "deep.txt"},
                                         SplitCase{"/データ/測定.txt", "/データ", "測定.txt"},
                                         SplitCase{"run.txt", "", "run.txt"}));

// A "/" goes between the two parts unless the folder is empty or already ends in "/", so no path
// gets a doubled separator.
TEST(JoinPath, AddsOneSeparatorOnlyWhereNeeded)
{
    EXPECT_EQ(joinPath("/home/u", "a.txt"), "/home/u/a.txt");
    EXPECT_EQ(joinPath("/", "a.txt"), "/a.txt");
    EXPECT_EQ(joinPath("", "a.txt"), "a.txt");
}

// A relative name, subfolders included, is put under the folder. An absolute name stands as given.
// An empty name gives an empty path, not the folder.
TEST(PathInFolder, ANameWithoutADriveLiesInTheShownFolder)
{
    EXPECT_EQ(pathInFolder("/home/u", "a.txt"), "/home/u/a.txt");
    EXPECT_EQ(pathInFolder("/home/u", "runs/a.txt"), "/home/u/runs/a.txt");
    EXPECT_EQ(pathInFolder("/home/u", "/tmp/a.txt"), "/tmp/a.txt");
    EXPECT_EQ(pathInFolder("/home/u", ""), "");
}

}  // namespace
