/*
 * Runs a TxPCStorageMount against a real temporary folder and checks how mount paths map to the
 * disk, what each operation answers and how listings behave. The fixture puts the mount's root one
 * level below the temporary folder, so files placed beside that root reveal a path that climbed
 * out. Tests either prepare the disk and query the mount, or act through the mount and then
 * inspect the disk with the filetest helpers. The escape tests send climbing paths through the
 * same operations, and the listing tests share three prepared entries. The table at the end checks
 * TxWildcardMatch alone, without a disk.
 */
#include "engine/files/TxDiskPath.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using filetest::Exists;
using filetest::IsDirectory;
using filetest::MakeDirectory;
using filetest::ReadFile;
using filetest::TempFolder;
using filetest::WriteFile;

class DiskMountTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order before this body runs, so folder_ and root_ are
    // ready here. The root directory is made before the mount is mounted on it.
    DiskMountTest()
    {
        MakeDirectory(folder_ / "root");
        mount_ = TxPointer<TxMount>(new TxPCStorageMount(TxString("disk"), TxString(root_), TxPointer<TxUser>()));
        mount_->Mount();
    }

    // Mode 1 is used for reading and mode 2 for writing. A refused path still gives a file object,
    // one that does not become ready, so callers test WaitUntilReady and not just the handle.
    TxPointer<TxFile> Open(const std::string& path, int32_t mode)
    {
        TxPointer<TxFile> file;
        mount_->OpenFile(file, TxString(path), mode);
        return file;
    }

    // Every entry of a listing from First to the empty entry, as name/kind.
    std::vector<std::string> List(const std::string& path, const char* pattern, int32_t flags)
    {
        TxPointer<TxDirectory> listing;
        mount_->OpenDirectory(listing, TxString(path), TxStringView(pattern), flags);
        std::vector<std::string> names;
        // A listing that was not made and one without entries both come back as an empty vector,
        // so a test that expects nothing accepts either.
        if (!listing) return names;
        for (TxDirectoryEntry entry = listing->First(); entry.found != 0; entry = listing->Next()) {
            names.push_back(entry.name.ToStdString() + (entry.kind == kTxEntryDirectory ? "/" : ""));
            // Ends a listing that never reaches its empty entry: it stops at 101 names, and the
            // comparison fails instead of the test hanging.
            if (names.size() > 100) break;
        }
        std::sort(names.begin(), names.end());  // the platform's order is not fixed
        return names;
    }

    TempFolder folder_;
    std::string root_ = folder_ / "root";
    TxPointer<TxMount> mount_;
};

TEST_F(DiskMountTest, PathsWithAndWithoutTheMountNameOpenTheSameFile)
{
    MakeDirectory(root_ + "/a");
    WriteFile(root_ + "/a/b.png", "png");
    // All five spellings must reach a/b.png under the root: the prefix is optional, a leading or
    // doubled separator adds nothing, and a backslash separates like a slash.
    for (const char* path : {"disk:a/b.png", "a/b.png", "disk:/a/b.png", "disk:a\\b.png", "disk:a//b.png"}) {
        TxPointer<TxFile> file = Open(path, 1);
        ASSERT_TRUE(file->WaitUntilReady()) << path;
        char buffer[8];
        // Read is an argument of the string's constructor, so it fills the buffer before the
        // string is built. Its result, 3 here, gives the length, so no terminator is needed.
        EXPECT_EQ(std::string(buffer, file->Read(buffer, sizeof buffer)), "png") << path;
    }
}

TEST_F(DiskMountTest, ExistenceTellsFilesFromDirectories)
{
    MakeDirectory(root_ + "/dir");
    WriteFile(root_ + "/file.txt", "x");
    EXPECT_TRUE(mount_->FileExists(TxString("disk:file.txt")));
    EXPECT_FALSE(mount_->FileExists(TxString("disk:dir")));
    EXPECT_FALSE(mount_->FileExists(TxString("disk:none")));
    EXPECT_TRUE(mount_->DirectoryExists(TxString("disk:dir")));
    EXPECT_FALSE(mount_->DirectoryExists(TxString("disk:file.txt")));
    EXPECT_FALSE(mount_->DirectoryExists(TxString("disk:none")));
    EXPECT_TRUE(mount_->DirectoryExists(TxString("disk:/")));  // the root itself
}

TEST_F(DiskMountTest, RecursiveCreateMakesEveryLevelAndAnswersFalseForAnExistingDirectory)
{
    EXPECT_TRUE(mount_->CreateDirectory(TxString("x/y/z"), true));
    EXPECT_TRUE(IsDirectory(root_ + "/x/y/z"));
    // True means that a directory was made. All three levels exist by now, so the answer is false,
    // which callers must not take to mean that the directory is missing.
    EXPECT_FALSE(mount_->CreateDirectory(TxString("x/y/z"), true));
    EXPECT_TRUE(IsDirectory(root_ + "/x/y/z"));
    EXPECT_TRUE(mount_->CreateDirectory(TxString("x/y/w"), true));  // parents already there
}

TEST_F(DiskMountTest, PlainCreateMakesTheLastLevelOnly)
{
    // Without the recursive flag the missing parent p makes the call fail, and p must not be left
    // behind.
    EXPECT_FALSE(mount_->CreateDirectory(TxString("p/q"), false));
    EXPECT_FALSE(Exists(root_ + "/p"));
    EXPECT_TRUE(mount_->CreateDirectory(TxString("p"), false));
    EXPECT_TRUE(mount_->CreateDirectory(TxString("p/q"), false));
    EXPECT_FALSE(mount_->CreateDirectory(TxString("p/q"), false));
}

TEST_F(DiskMountTest, CreateUnderAFileFails)
{
    WriteFile(root_ + "/f", "x");
    // A file can neither hold a new directory nor count as one itself.
    EXPECT_FALSE(mount_->CreateDirectory(TxString("f/g"), true));
    EXPECT_FALSE(mount_->CreateDirectory(TxString("f"), true));
}

TEST_F(DiskMountTest, RelativeRootsCreateUnderTheWorkingDirectory)
{
    // Neither rel nor rel/root exists yet, so the call has to make the root's own levels as well:
    // rel, root, a and b. It also works on a mount that was not mounted first.
    filetest::WorkingDirectory here(folder_.Path());
    TxPointer<TxMount> relative(new TxPCStorageMount(TxString("rel"), TxString("rel/root"), TxPointer<TxUser>()));
    EXPECT_TRUE(relative->CreateDirectory(TxString("a/b"), true));
    EXPECT_TRUE(IsDirectory(folder_ / "rel/root/a/b"));
}

TEST_F(DiskMountTest, RemoveDirectoryRemovesOnlyEmptyDirectories)
{
    MakeDirectory(root_ + "/empty");
    MakeDirectory(root_ + "/full");
    WriteFile(root_ + "/full/f", "x");
    EXPECT_TRUE(mount_->RemoveDirectory(TxString("disk:empty")));
    EXPECT_FALSE(Exists(root_ + "/empty"));
    EXPECT_FALSE(mount_->RemoveDirectory(TxString("disk:full")));
    EXPECT_TRUE(Exists(root_ + "/full/f"));
    EXPECT_FALSE(mount_->RemoveDirectory(TxString("disk:none")));
}

TEST_F(DiskMountTest, DeleteFileIsRefusedAndLeavesTheFile)
{
    WriteFile(root_ + "/keep", "x");
    // The file exists and its mount is mounted, so the false answer is a refusal and not a failed
    // lookup.
    EXPECT_FALSE(mount_->DeleteFile(TxString("disk:keep")));
    EXPECT_TRUE(Exists(root_ + "/keep"));
}

// Paths from level names and downloaded levels must not reach outside the
// mount's root. A file beside the root shows whether they did.
class DiskMountEscape : public DiskMountTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The targets must really exist, or the false answers could come from a missing file. For
    // example, root/a/../../secret is the secret written here.
    DiskMountEscape()
    {
        WriteFile(folder_ / "secret", "secret");
        MakeDirectory(folder_ / "outside");
    }
};

TEST_P(DiskMountEscape, IsRefused)
{
    std::string rest = GetParam();
    for (const std::string& path : {"disk:" + rest, rest}) {
        TxPointer<TxFile> reader = Open(path + "secret", 1);
        ASSERT_TRUE(reader) << path;
        EXPECT_FALSE(reader->WaitUntilReady()) << path;
        char buffer[8];
        EXPECT_EQ(reader->Read(buffer, sizeof buffer), 0u) << path;
        EXPECT_FALSE(mount_->FileExists(TxString(path + "secret"))) << path;
        EXPECT_FALSE(mount_->DirectoryExists(TxString(path + "outside"))) << path;
        // This takes rest in both turns because the file system hands CreateDirectory a path
        // without its mount prefix.
        EXPECT_FALSE(mount_->CreateDirectory(TxString(rest + "made"), true)) << path;
        EXPECT_FALSE(mount_->RemoveDirectory(TxString(path + "outside"))) << path;
        EXPECT_TRUE(List(path, "*", kTxListFiles | kTxListDirectories).empty()) << path;
        // Opening for writing could empty or replace the file even without a Write, so its content
        // is compared after the loop.
        TxPointer<TxFile> writer = Open(path + "secret", 2);
        EXPECT_FALSE(writer->WaitUntilReady()) << path;
    }
    EXPECT_EQ(ReadFile(folder_ / "secret").value_or(""), "secret");
    EXPECT_TRUE(IsDirectory(folder_ / "outside"));
    EXPECT_FALSE(Exists(folder_ / "made"));
}

INSTANTIATE_TEST_SUITE_P(Remainders, DiskMountEscape,
                         ::testing::Values("../", "/../", "a/../../", "..\\", "a\\..\\..\\", "./../"));

// "disk:..\0/x" passes a check that only looks for ".." components, and the
// system calls then see "<root>/..": the mount root's parent.
TEST_F(DiskMountTest, ANameHoldingANulByteIsRefused)
{
    // The explicit lengths keep the bytes behind the NUL. Built from the pointer alone, the first
    // string would end as "disk:..", a plain climb that other tests cover.
    const std::string names[] = {std::string("disk:..\0/outside", 17), std::string("..\0/outside", 12),
                                 std::string("disk:a\0/../../outside", 22)};
    MakeDirectory(folder_ / "outside");
    WriteFile(folder_ / "secret", "secret");
    for (const std::string& name : names) {
        const TxString path(name.data(), static_cast<int32_t>(name.size()));
        // Guards the test itself: if TxString cut the name at the NUL, the calls below would check
        // a shorter path.
        ASSERT_EQ(path.Length(), static_cast<int32_t>(name.size()));
        EXPECT_FALSE(mount_->DirectoryExists(path)) << name.size();
        EXPECT_FALSE(mount_->CreateDirectory(path, true)) << name.size();
        TxPointer<TxFile> reader;
        mount_->OpenFile(reader, path, 1);
        ASSERT_TRUE(reader);
        EXPECT_FALSE(reader->WaitUntilReady());
    }
    EXPECT_TRUE(IsDirectory(folder_ / "outside"));
}

TEST_F(DiskMountTest, APatternCannotLeaveTheRootEither)
{
    WriteFile(folder_ / "secret", "x");
    // Joined to the root unchecked, this pattern would search folder_ and return "secret".
    EXPECT_TRUE(List("disk:", "../*", kTxListFiles).empty());
}

TEST_F(DiskMountTest, LeadingSeparatorsMeanTheRootEvenWhenTheRootIsEmpty)
{
    filetest::WorkingDirectory here(root_);
    // With an empty root, keeping the separator would turn "/save.dat" into a path at the top of
    // the disk. It has to be dropped, so that the file lands in the working directory, which is
    // root_ here.
    TxPointer<TxMount> cloud(new TxPCStorageMount(TxString("cloud"), TxString(""), TxPointer<TxUser>()));
    TxPointer<TxFile> file;
    cloud->OpenFile(file, TxString("cloud:/save.dat"), 2);
    ASSERT_TRUE(file->WaitUntilReady());
    file->Write("s", 1);
    file->Close();
    EXPECT_EQ(ReadFile(root_ + "/save.dat").value_or(""), "s");
    EXPECT_TRUE(cloud->DirectoryExists(TxString("cloud:/")));
}

class ListingTest : public DiskMountTest {
protected:
    ListingTest()
    {
        WriteFile(root_ + "/a", "1");
        WriteFile(root_ + "/b", "2");
        MakeDirectory(root_ + "/c");
    }
};

TEST_F(ListingTest, FlagsChooseFilesDirectoriesOrBoth)
{
    EXPECT_EQ(List("disk:", "*", kTxListFiles), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(List("disk:", "*", kTxListDirectories), (std::vector<std::string>{"c/"}));
    EXPECT_EQ(List("disk:", "*", kTxListFiles | kTxListDirectories), (std::vector<std::string>{"a", "b", "c/"}));
    // Neither kind is asked for, so entries that match the pattern are still left out.
    EXPECT_TRUE(List("disk:", "*", 0).empty());
}

TEST_F(ListingTest, EndsWithTheEmptyEntryAndStartsOverOnFirst)
{
    TxPointer<TxDirectory> listing;
    mount_->OpenDirectory(listing, TxString("disk:"), TxStringView("*"), kTxListFiles | kTxListDirectories);
    ASSERT_TRUE(listing);
    TxDirectoryEntry end = listing->Next();  // no search open before First
    EXPECT_EQ(end.found, 0);
    int count = 0;
    for (TxDirectoryEntry entry = listing->First(); entry.found != 0; entry = listing->Next()) {
        EXPECT_NE(entry.name, TxString("."));
        EXPECT_NE(entry.name, TxString(".."));
        ++count;
    }
    // These are a, b and c. The "." and ".." entries that a platform search can report must not be
    // counted.
    EXPECT_EQ(count, 3);
    end = listing->Next();
    EXPECT_EQ(end.found, 0);
    EXPECT_EQ(end.kind, kTxEntryNothing);
    EXPECT_TRUE(end.name.IsEmpty());
    EXPECT_EQ(listing->First().found, 1);  // starts again from the first item
}

TEST_F(ListingTest, ListsSubDirectoriesAndMissingOnes)
{
    WriteFile(root_ + "/c/inner.lvl", "x");
    WriteFile(root_ + "/c/other.txt", "x");
    EXPECT_EQ(List("disk:c", "*.lvl", kTxListFiles), (std::vector<std::string>{"inner.lvl"}));
    // A pattern may lead into a subdirectory, but the entry's name holds just the last part.
    EXPECT_EQ(List("disk:", "c/*.txt", kTxListFiles), (std::vector<std::string>{"other.txt"}));
    EXPECT_TRUE(List("disk:none", "*", kTxListFiles).empty());
    EXPECT_TRUE(List("disk:", "", kTxListFiles).empty());
}

TEST_F(ListingTest, AListingDoesNotKeepItsMountAlive)
{
    TxPointer<TxDirectory> listing;
    mount_->OpenDirectory(listing, TxString("disk:"), TxStringView("*"), kTxListFiles);
    EXPECT_EQ(listing->GetMount().Get(), mount_.Get());
    // The listing's reference to the mount turns empty here, so it does not count as an owner.
    // First still finds entries afterwards because it needs the root path and not the mount.
    mount_.Release();
    EXPECT_FALSE(listing->GetMount());
    EXPECT_EQ(listing->First().found, 1);  // the root was copied
}

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, MatchesLikeTheOriginalPlatform)
{
    const WildcardCase& c = GetParam();
    EXPECT_EQ(TxWildcardMatch(TxStringView(c.pattern), TxStringView(c.name)), c.matches)
        << c.pattern << " vs " << c.name;
}

// A star may match nothing or run across dots, while a question mark takes exactly one character,
// so "lvl?.obj" rejects "lvl.obj". Case counts. A trailing ".*" also accepts a name without a dot,
// which is why "*.*" matches "nodot" and "name.*" matches "name", yet "names" fails because its s
// is not a dot.
INSTANTIATE_TEST_SUITE_P(Patterns, Wildcard,
                         ::testing::Values(WildcardCase{"*", "anything.at.all", true}, WildcardCase{"*.*", "a.b", true},
                                           WildcardCase{"*.*", "nodot", true}, WildcardCase{"*.lvl", "x.lvl", true},
                                           WildcardCase{"*.lvl", "x.lvl2", false},
                                           WildcardCase{"*.lvl", "x.LVL", false},
                                           WildcardCase{"lvl?.obj", "lvl1.obj", true},
                                           WildcardCase{"lvl?.obj", "lvl.obj", false},
                                           WildcardCase{"a*b*c", "aXbYc", true}, WildcardCase{"a*b*c", "aXbY", false},
                                           WildcardCase{"name.*", "name", true}, WildcardCase{"name.*", "name.x", true},
                                           WildcardCase{"name.*", "names", false}, WildcardCase{"exact", "exact", true},
                                           WildcardCase{"exact", "exactly", false}, WildcardCase{"", "x", false}));

}  // namespace
