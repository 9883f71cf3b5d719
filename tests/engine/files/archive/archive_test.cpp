/*
 * Writes archives into a temporary content folder and reads their entries back through the
 * engine's file system. MakeArchive stores the bytes and OpenArchive creates a mount over them;
 * Open then registers that mount under "archive" and opens paths by prefix. The tests cover lookup
 * by name, reading inside an entry's bounds, a patch archive in front of the main one, damaged
 * directories and reading on several threads. Since the file system and its root table are
 * process-wide, the fixture replaces them for one test and puts the roots back afterwards.
 */
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/archive/TxArchive.h"
#include "engine/files/archive/TxArchiveFile.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/archive/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using archivetest::Archive;
using archivetest::RawArchive;
using archivetest::RawEntry;
using filetest::TempFolder;
using filetest::WriteFile;

// A file system whose content mount is a fresh temporary folder; the
// process-wide root table is restored afterwards.
class ArchiveTest : public ::testing::Test {
protected:
    // The roots are saved before the content root is changed, and that root is set before the
    // content mount is created, so the mount is made with the temporary folder as its root.
    ArchiveTest()
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountContent, TxString(folder_.Path()), true);
        TxFileSystem::Create<TxPCFileSystem>();
        fs_ = TxFileSystem::Instance();
        fs_->CreateMount(kTxMountContent);
    }
    // The file system is destroyed before the roots are restored. The folder is removed later
    // still, when the members are destroyed.
    ~ArchiveTest() override
    {
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    // Writes the bytes as content:<file> and makes an archive over it.
    TxPointer<TxArchive> MakeArchive(const std::string& file, const std::string& bytes)
    {
        WriteFile(folder_ / file, bytes);
        return OpenArchive(file);
    }

    // The downcast relies on an archive mount kind yielding a TxArchive. A missing file still
    // gives an archive object, so callers test IsReadable or the entry count, not just the
    // pointer.
    TxPointer<TxArchive> OpenArchive(const std::string& file)
    {
        TxPointer<TxMount> mount =
            fs_->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxString(("content:" + file).c_str()));
        return TxPointer<TxArchive>::FromObject(static_cast<TxArchive*>(mount.Get()));
    }

    // Registers the archive under "archive" and opens the path through the
    // file system, as the game does.
    TxPointer<TxFile> Open(const TxPointer<TxArchive>& archive, const std::string& path)
    {
        // A mount already registered under this name is kept, so a test can open many entries of
        // one archive. It also means that a second archive passed in the same test would not be
        // the one searched.
        if (!fs_->GetMount(TxStringView("archive"))) fs_->RegisterMount(TxPointer<TxMount>(archive));
        return TxFile::Open(TxString(path.c_str()), kTxFileRead, true);
    }

    // The file must be set. The small default chunk makes most entries take several reads, and a
    // read of 0 bytes marks the end.
    static std::string ReadAll(const TxPointer<TxFile>& file, uint32_t chunk = 3)
    {
        std::string out;
        std::vector<char> buffer(chunk);
        for (;;) {
            uint32_t n = file->Read(buffer.data(), chunk);
            if (n == 0) break;
            out.append(buffer.data(), n);
        }
        return out;
    }

    // Declared first and therefore destroyed last among the members.
    TempFolder folder_;
    TxFileSystem* fs_ = nullptr;
    TxString saved_[kTxMountKindCount];
};

TEST_F(ArchiveTest, EntriesReadTheirOwnBytesOnly)
{
    // The directory takes 4 + 2 * (4 + 1 + 8 + 8) = 46 bytes, followed by the data "xyzuv". Entry
    // b has offset 3 and size 2, counted from the start of the data and not of the file.
    TxPointer<TxArchive> archive = MakeArchive("g_data_desktop.wad", Archive({{"a", "xyz"}, {"b", "uv"}}));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->GetEntryCount(), 2u);

    TxPointer<TxFile> b = Open(archive, "archive:b");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->WaitUntilReady());
    EXPECT_EQ(b->GetSize(), 2u);
    // The file reports its name inside the archive, without the mount prefix.
    EXPECT_EQ(b->GetPath(), TxString("b"));
    EXPECT_EQ(ReadAll(b), "uv");

    TxPointer<TxFile> a = Open(archive, "archive:a");
    char buffer[5] = {};
    // The bytes of b follow directly, so a request for 5 must be cut to the 3 that belong to a.
    EXPECT_EQ(a->Read(buffer, 5), 3u);
    EXPECT_EQ(std::string(buffer, 3), "xyz");
    EXPECT_EQ(a->Read(buffer, 5), 0u);
    EXPECT_EQ(a->Write("q", 1), 0u);
}

TEST_F(ArchiveTest, SeekAndTellStayInsideTheEntry)
{
    // The neighbours hold other characters, so a position measured from the wrong base or a read
    // past the end would show in the result.
    TxPointer<TxArchive> archive =
        MakeArchive("s.wad", Archive({{"pad", "PPPP"}, {"ten", "0123456789"}, {"after", "ZZ"}}));
    TxPointer<TxFile> file = Open(archive, "archive:ten");
    ASSERT_TRUE(file);
    char buffer[8] = {};

    // A seek past the end stops at the size: 20 becomes 10.
    file->Seek(20);
    EXPECT_EQ(file->Tell(), 10u);
    EXPECT_EQ(file->Read(buffer, 8), 0u);

    file->Seek(7);
    EXPECT_EQ(file->Tell(), 7u);
    EXPECT_EQ(file->Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(file->Tell(), 10u);

    file->Seek(0);
    EXPECT_EQ(file->Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "01");
}

TEST_F(ArchiveTest, AnArchiveOfFourZeroBytesIsEmpty)
{
    TxPointer<TxArchive> archive = MakeArchive("e.wad", std::string(4, '\0'));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->GetEntryCount(), 0u);
    // The data starts right behind the 4-byte count when there are no records.
    EXPECT_EQ(archive->GetDataStart(), 4u);
    EXPECT_FALSE(Open(archive, "archive:a"));
}

TEST_F(ArchiveTest, TheFirstEntryOfANameWins)
{
    // Three records give two entries, because the repeated name is not added again.
    TxPointer<TxArchive> archive = MakeArchive("d.wad", Archive({{"x", "first"}, {"y", "Y"}, {"x", "second"}}));
    EXPECT_EQ(archive->GetEntryCount(), 2u);
    EXPECT_EQ(ReadAll(Open(archive, "archive:x")), "first");
}

TEST_F(ArchiveTest, ANulInsideAStoredNameEndsIt)
{
    // The explicit lengths keep the NULs in the stored names. The first name takes 5 bytes in the
    // record but is looked up as "ab"; the second takes 2 and becomes the empty name.
    TxPointer<TxArchive> archive =
        MakeArchive("n.wad", Archive({{std::string("ab\0cd", 5), "1"}, {std::string("\0z", 2), "2"}}));
    EXPECT_EQ(ReadAll(Open(archive, "archive:ab")), "1");
    EXPECT_TRUE(archive->Contains(TxString("")));
}

// A directory record may hold an empty name (the content tool can write
// one): it is an entry of the empty name, read without looking at name
// bytes that are not there. The smallest case: a count of 1, then a record
// of zeros (24 bytes).
TEST_F(ArchiveTest, AnEmptyFirstNameIsAnEntryOfTheEmptyName)
{
    struct Case {
        const char* name;
        std::string bytes;
        size_t entries;
    };
    const Case cases[] = {
        {"count 1 then zeros", RawArchive(1, {{"", 0, 0}}, ""), 1},
        {"empty then named", Archive({{"", "E"}, {"a", "A"}}), 2},
        {"named then empty", Archive({{"a", "A"}, {"", "E"}}), 2},
    };
    // Count 4, name length 4, no name bytes, size 8 and offset 8 make 24.
    ASSERT_EQ(cases[0].bytes.size(), 24u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxPointer<TxArchive> archive = MakeArchive("empty_name.wad", c.bytes);
        ASSERT_TRUE(archive);
        EXPECT_TRUE(archive->IsReadable());
        EXPECT_EQ(archive->GetEntryCount(), c.entries);
        EXPECT_TRUE(archive->Contains(TxString("")));
        TxPointer<TxFile> file;
        // Asks the archive directly: Open would keep using the mount registered in the first round
        // of this loop.
        archive->OpenFile(file, TxString("archive:"), kTxFileRead);
        ASSERT_TRUE(file);
        // The all-zero record has size 0; in the other two cases the empty name holds the single
        // byte "E".
        EXPECT_EQ(file->GetSize(), c.entries == 1 ? 0u : 1u);
    }
}

// Requests are matched byte for byte after the mount prefix is removed and
// their slashes normalised; stored names are taken as they are.
TEST_F(ArchiveTest, NamesMatchExactlyAfterSlashNormalisation)
{
    TxPointer<TxArchive> archive = MakeArchive("m.wad", Archive({{"Assets/x.png", "png"}}));
    struct Case {
        const char* path;
        bool found;
    };
    // Backslashes and doubled slashes become one slash, but a leading slash stays part of the
    // name. Letter case counts, and a name one character shorter or longer does not match.
    const Case cases[] = {
        {"archive:Assets/x.png", true},   {"archive:Assets\\x.png", true},  {"archive:Assets//x.png", true},
        {"archive:assets/x.png", false},  {"archive:/Assets/x.png", false}, {"archive:Assets/x.pn", false},
        {"archive:Assets/x.png.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TxPointer<TxFile> file = Open(archive, c.path);
        EXPECT_EQ(static_cast<bool>(file), c.found);
        if (file) {
            EXPECT_EQ(ReadAll(file), "png");
        }
    }
    // Archives answer opening by name and nothing else here: the entry that was just read is still
    // reported as not existing, cannot be listed and cannot be deleted.
    EXPECT_FALSE(TxFile::Exists(TxString("archive:Assets/x.png")));
    EXPECT_FALSE(fs_->DirectoryExists(TxString("archive:Assets")));
    TxPointer<TxDirectory> listing;
    fs_->OpenDirectory(listing, TxString("archive:Assets"), TxStringView("*"), kTxListFiles);
    EXPECT_FALSE(listing);
    EXPECT_FALSE(TxFile::Delete(TxString("archive:Assets/x.png")));
}

TEST_F(ArchiveTest, ThePatchArchiveIsSearchedFirst)
{
    TxPointer<TxArchive> main = MakeArchive("g_data_desktop.wad", Archive({{"both", "main"}, {"main-only", "M"}}));
    TxPointer<TxArchive> patch = MakeArchive("g_patch_desktop.wad", Archive({{"both", "patched"}, {"new", "N"}}));
    ASSERT_TRUE(main && patch);
    // Registered up front, so the later calls to Open find this mount and add none.
    fs_->RegisterMount(TxPointer<TxMount>(main));
    // The patch goes in front of the archive it is added to. "both" comes from the patch, while
    // "main-only" falls through to the main archive.
    main->AddChainedArchive(patch);

    EXPECT_EQ(ReadAll(Open(main, "archive:both")), "patched");
    EXPECT_EQ(ReadAll(Open(main, "archive:main-only")), "M");
    EXPECT_EQ(ReadAll(Open(main, "archive:new")), "N");
    EXPECT_TRUE(main->Contains(TxString("new")));
    EXPECT_FALSE(main->Contains(TxString("none")));
    // The patch itself is never registered.
    EXPECT_EQ(fs_->GetMount(TxStringView("archive")).Get(), main.Get());
}

// An archive written by the content tool from a folder reads back entry for
// entry, and the patch archive it names goes in front.
TEST_F(ArchiveTest, ArchivesWrittenByTheContentToolReadBack)
{
    // The set holds bytes with a NUL among them, an empty file, nested folders and a file of 70003
    // bytes, which takes 17 full reads of 4096 and a last one of 371.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Assets/qwv2_localization.bin", std::string("\x01\x00\x02", 3)},
        {"Assets/sub/big.bin", std::string(70000, 'b') + "end"},
        {"empty.txt", ""},
        {"Z.dat", "zz"},
    };
    std::string source = folder_ / "source";
    // Parents come before children, since MakeDirectory creates a single level.
    for (const char* folder : {"", "/Assets", "/Assets/sub"}) filetest::MakeDirectory(source + folder);
    for (const auto& [name, bytes] : files) WriteFile(source + "/" + name, bytes);
    // RK_PYTHON and RK_SOURCE_DIR must be defined as string literals when the test is compiled.
    // The paths are quoted for the shell.
    std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/wad.py wad --out '" +
                          (folder_ / "qwv2_data_desktop.wad") + "' --dir '" + source + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    TxPointer<TxArchive> archive = OpenArchive("qwv2_data_desktop.wad");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->GetEntryCount(), files.size());
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        TxPointer<TxFile> file = Open(archive, "archive:" + name);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->GetSize(), bytes.size());
        EXPECT_EQ(ReadAll(file, 4096), bytes);
    }
}

// A damaged directory (cut short, or naming bytes the file does not hold)
// never reads out of bounds and gives an archive without entries.
TEST_F(ArchiveTest, EveryTruncationOfAnArchiveGivesNoEntries)
{
    // The whole is 4 + 25 + 26 + 8 = 63 bytes. At length 62 the directory is complete and just the
    // last byte of "second" is missing, yet "first" must be gone too: one bad record empties the
    // archive.
    std::string whole = Archive({{"first", "12345"}, {"second", "678"}});
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        TxPointer<TxArchive> archive = MakeArchive("t.wad", whole.substr(0, length));
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive->GetEntryCount(), 0u);
        EXPECT_FALSE(archive->Contains(TxString("first")));
        // Only the empty file is an archive (without entries); the rest is
        // damage, which the program reports.
        EXPECT_EQ(archive->IsReadable(), length == 0);
    }
    EXPECT_EQ(MakeArchive("t.wad", whole)->GetEntryCount(), 2u);
    EXPECT_TRUE(MakeArchive("t.wad", whole)->IsReadable());
}

TEST_F(ArchiveTest, CorruptDirectoriesGiveNoEntries)
{
    const uint64_t kMax = UINT64_MAX;
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;  // a count of 0 or less is an archive without entries
    };
    // Size UINT64_MAX plus offset 1 wraps to 0, so a check that simply adds the two would accept
    // it. The later duplicate would be dropped anyway, but its size of 9 over one byte of data
    // still makes the archive unreadable.
    const Case cases[] = {
        {"count far beyond the file", RawArchive(0x7FFFFFFF, {{"a", 1, 0}}, "x"), false},
        {"negative count", RawArchive(-3, {{"a", 1, 0}}, "x"), true},
        {"name length beyond the file", RawArchive(1, {}, std::string("\xFF\xFF\xFF\xFF", 4) + "abc"), false},
        {"offset beyond the file", RawArchive(1, {{"a", 1, 5}}, "x"), false},
        {"size beyond the file", RawArchive(1, {{"a", 2, 0}}, "x"), false},
        {"huge size", RawArchive(1, {{"a", kMax, 0}}, "x"), false},
        {"offset and size overflow", RawArchive(1, {{"a", kMax, 1}}, "xy"), false},
        {"bad later duplicate", RawArchive(2, {{"a", 1, 0}, {"a", 9, 0}}, "x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TxPointer<TxArchive> archive = MakeArchive("c.wad", c.bytes);
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive->GetEntryCount(), 0u);
        EXPECT_EQ(archive->IsReadable(), c.readable);
    }
    // A negative count is treated like 0, so the data starts behind the count.
    EXPECT_EQ(MakeArchive("c.wad", RawArchive(-3, {}, ""))->GetDataStart(), 4u);
}

TEST_F(ArchiveTest, AMissingArchiveFileHasNoEntries)
{
    // The mount is created even though the file is absent. Unlike an empty file, a missing one is
    // reported as not readable.
    TxPointer<TxArchive> archive = OpenArchive("absent.wad");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->GetEntryCount(), 0u);
    EXPECT_FALSE(archive->IsReadable());
    EXPECT_FALSE(Open(archive, "archive:a"));
}

TEST_F(ArchiveTest, OnlyTheExactWadExtensionMakesAnArchive)
{
    // The content is a well-formed archive, so the upper-case extension alone is the reason for
    // the refusal.
    WriteFile(folder_ / "x.WAD", Archive({{"a", "1"}}));
    EXPECT_FALSE(fs_->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxStringView("content:x.WAD")));
}

// An entry opened after its archive file vanished reports the failure
// instead of pretending to be ready.
TEST_F(ArchiveTest, AnEntryWhoseArchiveFileIsGoneIsFailed)
{
    TxPointer<TxArchive> archive = MakeArchive("gone.wad", Archive({{"a", "abc"}}));
    // Opened while the file still exists. On POSIX systems removing the name leaves the data
    // available to handles that are already open.
    TxPointer<TxFile> before = Open(archive, "archive:a");
    ASSERT_EQ(std::remove((folder_ / "gone.wad").c_str()), 0);

    // The entry is still found because the directory was read when the archive was created. The
    // failure shows when waiting for the file, and reads then give 0 without moving the position.
    TxPointer<TxFile> after = Open(archive, "archive:a");
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->WaitUntilReady());
    char buffer[4];
    EXPECT_EQ(after->Read(buffer, 4), 0u);
    EXPECT_EQ(after->Tell(), 0u);
    // An entry opened earlier keeps its own handle on the file.
    EXPECT_EQ(ReadAll(before), "abc");
}

// Entries opened on several threads at once read through handles of their
// own and never see each other's positions.
TEST_F(ArchiveTest, EntriesReadConcurrentlyFromSeveralThreads)
{
    std::vector<std::pair<std::string, std::string>> entries;
    // Each entry has its own letter and its own length, 20000 to 20003, so bytes or sizes taken
    // from another entry make the comparison fail.
    for (int i = 0; i < 4; ++i) entries.push_back({"e" + std::to_string(i), std::string(20000 + i, 'a' + i)});
    TxPointer<TxArchive> archive = MakeArchive("p.wad", Archive(entries));
    // Registered before the threads start, and the threads call TxFile::Open directly, so no two
    // of them try to register the mount.
    fs_->RegisterMount(TxPointer<TxMount>(archive));

    // Sized in advance so that each thread writes its own element without a lock and the vector
    // does not move.
    std::vector<std::string> results(entries.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The index is captured by value because the loop changes it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            for (int round = 0; round < 5; ++round) {
                TxPointer<TxFile> file = TxFile::Open(TxString(("archive:" + entries[i].first).c_str()), 1, true);
                results[i] = file ? ReadAll(file, 777) : std::string();
                // Stops at the first mismatch, so a later good round cannot overwrite the wrong
                // result before it is checked.
                if (results[i] != entries[i].second) return;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(results[i], entries[i].second) << entries[i].first;
}

}  // namespace
