/*
 * Checks the in-memory file mount through its public calls: files go in and out through TxFile
 * handles, and the whole set of files goes in and out as one byte string through Load and
 * Serialized. Expected bytes are built separately with Store, Record and Le32, so the layout is
 * compared byte for byte as well as round-tripped. A handle and the mount share a file's buffer,
 * which is why several tests keep a handle open while the file is emptied or deleted. The dirty
 * flag is followed too: a flush request on a ready handle sets it, and serialising or loading
 * clears it.
 */
#include "engine/files/savedata/TxVirtualFileStream.h"
#include "engine/files/savedata/TxVirtualMount.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/savedata/StoreBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

using storetest::BufferOf;
using storetest::BytesOf;
using storetest::Le32;
using storetest::Load;
using storetest::Record;
using storetest::Serialized;
using storetest::Store;

// The test framework builds a new fixture for each test, so each one begins with its own mount.
// Cases looped over inside one test share that mount and have to clear or replace what the case
// before left behind.
class VirtualMountTest : public ::testing::Test {
protected:
    // A refused open still gives a handle for a file; the refusal shows when WaitUntilReady
    // returns false, so callers check both.
    TxPointer<TxFile> Open(const std::string& path, int32_t mode)
    {
        TxPointer<TxFile> file;
        mount_->OpenFile(file, TxString(path.c_str()), mode);
        return file;
    }

    // Opening for writing empties the file, so this replaces the contents instead of appending. A
    // failed ASSERT here returns from the helper only, and the calling test carries on.
    void WriteFile(const std::string& path, const std::string& bytes)
    {
        TxPointer<TxFile> file = Open(path, kTxFileWrite);
        ASSERT_TRUE(file && file->WaitUntilReady());
        ASSERT_EQ(file->Write(bytes.data(), static_cast<uint32_t>(bytes.size())), bytes.size());
    }

    // Returns "<failed>" for a file that cannot be opened and "" for one that exists but is empty,
    // so the two can be told apart.
    std::string ReadFile(const std::string& path)
    {
        TxPointer<TxFile> file = Open(path, kTxFileRead);
        if (!file || !file->WaitUntilReady()) return "<failed>";
        std::string out(static_cast<size_t>(file->GetSize()), '\0');
        if (!out.empty()) {
            EXPECT_EQ(file->Read(out.data(), static_cast<uint32_t>(out.size())), out.size());
        }
        return out;
    }

    TxPointer<TxVirtualMount> mount_{new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>())};
};

TEST_F(VirtualMountTest, WrittenBytesAreReadBackAndReopeningForWritingEmptiesTheFile)
{
    WriteFile("savedata:a", "xyz");
    EXPECT_EQ(ReadFile("savedata:a"), "xyz");

    // The reader is opened while the file still holds 3 bytes. Opening the writer empties the
    // buffer both share, so the reader then gets 0 bytes, not the old "xyz".
    TxPointer<TxFile> reader = Open("savedata:a", kTxFileRead);
    TxPointer<TxFile> writer = Open("savedata:a", kTxFileWrite);
    ASSERT_TRUE(writer->WaitUntilReady());
    char byte;
    EXPECT_EQ(reader->Read(&byte, 1), 0u);
    EXPECT_EQ(ReadFile("savedata:a"), "");
    EXPECT_TRUE(mount_->FileExists(TxString("savedata:a")));
}

// Only the write bit of the mode is examined.
TEST_F(VirtualMountTest, OpenModes)
{
    struct Case {
        int32_t mode;
        bool createsAndEmpties;
    };
    // Modes 2, 3 and 7 contain the bit of value 2 and modes 1, 4 and 5 do not, so only the first
    // three create a missing file or empty an existing one.
    const Case cases[] = {{1, false}, {2, true}, {3, true}, {7, true}, {4, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        mount_->DeleteFile(TxString("savedata:f"));
        TxPointer<TxFile> missing = Open("savedata:f", c.mode);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->WaitUntilReady(), c.createsAndEmpties);
        EXPECT_EQ(mount_->FileExists(TxString("savedata:f")), c.createsAndEmpties);

        // For the creating modes the file is already there but empty; it needs contents again, or
        // the emptying by the next open would not be visible.
        WriteFile("savedata:f", "old");
        TxPointer<TxFile> existing = Open("savedata:f", c.mode);
        EXPECT_TRUE(existing->WaitUntilReady());
        EXPECT_EQ(ReadFile("savedata:f"), c.createsAndEmpties ? "" : "old");
    }
}

TEST_F(VirtualMountTest, NamesAreTheNormalisedPathAfterTheMountPrefix)
{
    WriteFile("savedata:/volume.dat", "1");
    WriteFile("savedata:volume.dat", "2");
    // The path holds two backslashes in a row and a double slash; each run becomes a single "/". A
    // leading slash is kept, which is why "/volume.dat" and "volume.dat" above are two different
    // files.
    WriteFile("savedata:dir\\\\sub//x", "3");
    EXPECT_EQ(ReadFile("savedata:/volume.dat"), "1");
    EXPECT_EQ(ReadFile("savedata:volume.dat"), "2");
    EXPECT_EQ(ReadFile("savedata:dir/sub/x"), "3");
    EXPECT_EQ(Serialized(*mount_), Store({{"/volume.dat", "1"}, {"dir/sub/x", "3"}, {"volume.dat", "2"}}));
}

// A record name must be 1 to 256 bytes, or the store could not be read back
// past it; such files are refused when they would be created.
TEST_F(VirtualMountTest, NamesTheStoreCannotHoldAreRefusedOnCreation)
{
    struct Case {
        const char* label;
        std::string path;
        bool accepted;
    };
    const Case cases[] = {
        {"empty name", "savedata:", false},
        {"257 bytes", "savedata:" + std::string(257, 'n'), false},
        {"256 bytes", "savedata:" + std::string(256, 'n'), true},
        {"one byte", "savedata:n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TxPointer<TxFile> file = Open(c.path, kTxFileWrite);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->WaitUntilReady(), c.accepted);
        EXPECT_EQ(file->Write("x", 1), c.accepted ? 1u : 0u);
        EXPECT_EQ(mount_->FileExists(TxString(c.path.c_str())), c.accepted);
    }
    // What was stored reads back completely.
    TxPointer<TxVirtualMount> copy(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    // A name length the loader rejects would end loading there and lose the records after it, so
    // the round trip shows that both accepted names, at the limits of 1 and 256 bytes, can be read
    // back.
    std::string store = Serialized(*mount_);
    Load(*copy, store);
    EXPECT_EQ(Serialized(*copy), store);
    EXPECT_EQ(store, Store({{std::string(256, 'n'), "x"}, {"n", "x"}}));
}

TEST_F(VirtualMountTest, DeletingAFileKeepsOpenStreamsOnItsBuffer)
{
    WriteFile("savedata:x", "keep");
    TxPointer<TxFile> open = Open("savedata:x", kTxFileRead);
    EXPECT_TRUE(mount_->DeleteFile(TxString("savedata:x")));
    EXPECT_FALSE(mount_->DeleteFile(TxString("savedata:x")));
    EXPECT_FALSE(mount_->FileExists(TxString("savedata:x")));
    // Deleting does not mark the store for saving; the removal reaches a saved store only with a
    // later flush request.
    EXPECT_EQ(mount_->IsDirty(), 0);
    char out[4];
    EXPECT_EQ(open->Read(out, 4), 4u);
    EXPECT_EQ(std::string(out, 4), "keep");
    EXPECT_TRUE(open->WaitUntilReady());
}

TEST_F(VirtualMountTest, TheStoreCannotBeListedButDirectoryCallsSucceed)
{
    TxPointer<TxDirectory> listing;
    mount_->OpenDirectory(listing, TxString("savedata:/"), TxStringView("*"), kTxListFiles);
    EXPECT_FALSE(listing);
    EXPECT_TRUE(mount_->CreateDirectory(TxString("/"), true));
    EXPECT_TRUE(mount_->RemoveDirectory(TxString("savedata:/")));
    EXPECT_FALSE(mount_->DirectoryExists(TxString("savedata:/")));
}

// Only an explicit flush request on an open, ready file marks the store for
// saving; writing alone never does.
TEST_F(VirtualMountTest, AFlushRequestMarksTheWholeStoreDirty)
{
    TxPointer<TxFile> file = Open("savedata:a", kTxFileWrite);
    file->Write("1", 1);
    EXPECT_EQ(file->IsFlushRequestedInMemory(), 1);
    EXPECT_EQ(mount_->IsDirty(), 0);

    TxPointer<TxFile> missing = Open("savedata:missing", kTxFileRead);
    // This handle never became ready because the file does not exist, so its request is ignored.
    missing->SetFlushPending(true);
    EXPECT_EQ(mount_->IsDirty(), 0);

    // A handle opened only for reading can ask for the save, and the request covers what the other
    // handle wrote.
    TxPointer<TxFile> reader = Open("savedata:a", kTxFileRead);
    reader->SetFlushPending(true);
    EXPECT_EQ(mount_->IsDirty(), 1);
    EXPECT_EQ(reader->IsFlushRequested(), 0);
    EXPECT_EQ(reader->IsFlushRequestedInMemory(), 0);

    // Taking the bytes clears the flag, so a request made afterwards counts as a new one.
    Serialized(*mount_);
    EXPECT_EQ(mount_->IsDirty(), 0);
}

TEST_F(VirtualMountTest, SerialisingGivesRecordsInNameOrderThenTheTerminator)
{
    WriteFile("savedata:b", std::string("\x01\x02", 2));
    // The handle is dropped at once; opening for writing is enough to create an empty file. It is
    // created after "b" to show that the order comes from the names.
    Open("savedata:a", kTxFileWrite);
    // Each record is name length, name, data length, data, with lengths as four little-endian
    // bytes: 9 bytes for "a", 11 for "b", then the 4 of the terminator, 24 in all.
    const std::string expected = Le32(1) + "a" + Le32(0) + Le32(1) + "b" + Le32(2) + std::string("\x01\x02", 2) +
                                 std::string("\xEF\xBE\xAD\xDE", 4);
    EXPECT_EQ(Serialized(*mount_), expected);

    TxPointer<TxVirtualMount> loaded(new TxVirtualMount(TxString("savedata"), TxPointer<TxUser>()));
    Load(*loaded, expected);
    // The helpers work on mount_, so the loaded copy takes its place for the checks below.
    mount_ = loaded;
    EXPECT_TRUE(mount_->FileExists(TxString("savedata:a")));
    EXPECT_EQ(ReadFile("savedata:a"), "");
    EXPECT_EQ(ReadFile("savedata:b"), std::string("\x01\x02", 2));
}

// Loading stops at the terminator, at a zero name length and where the data
// ends; a record that is cut short, or whose name the format cannot hold, is
// dropped, and the records before it are kept. Only a store read to its
// terminator, with nothing after it, counts as whole; a record the end of
// the data cut short is reported, with its name when the name was whole.
TEST_F(VirtualMountTest, LoadingDamagedOrUnusualStores)
{
    const std::string a = Record("a", "A");
    const std::string b = Record("b", "BB");
    // Null means no record was cut, while "" means one was cut before its name was complete; the
    // checks compare the pointer to keep these apart.
    constexpr const char* kNoCut = nullptr;
    struct Case {
        const char* label;
        std::string bytes;
        std::map<std::string, std::string> files;
        bool whole;
        const char* cut;  // the record cut short: none, "" (its name cut too) or its name
    };
    const std::string end = Le32(0xDEADBEEF);
    // A length above 256 is a name the format cannot hold, so 0x7FFFFFFF is not reported as a cut,
    // but a length of 5 followed by "ab" is. Two stray bytes are too few for a length and count as
    // a cut without a name. The record for "x\\y" cut at 11 bytes keeps its 8 bytes of length and
    // name and 3 of the 4 data length bytes, so its name is known.
    const Case cases[] = {
        {"a whole store", a + b + end, {{"a", "A"}, {"b", "BB"}}, true, kNoCut},
        {"the terminator alone", end, {}, true, kNoCut},
        {"no terminator", a + b, {{"a", "A"}, {"b", "BB"}}, false, kNoCut},
        {"four zero bytes", Le32(0), {}, false, kNoCut},
        {"nothing at all", "", {}, false, kNoCut},
        {"data after the terminator", a + end + b, {{"a", "A"}}, false, kNoCut},
        {"zero name length ends loading", a + Le32(0) + b, {{"a", "A"}}, false, kNoCut},
        {"name of 257 bytes", a + Record(std::string(257, 'n'), "x") + b, {{"a", "A"}}, false, kNoCut},
        {"name length beyond the data", a + Le32(0x7FFFFFFF) + "abc", {{"a", "A"}}, false, kNoCut},
        {"data length beyond the data", a + Le32(1) + "c" + Le32(1000) + "short", {{"a", "A"}}, false, "c"},
        {"data length cut short", a + Le32(2) + "cd" + "\x01", {{"a", "A"}}, false, "cd"},
        {"name cut short", a + Le32(5) + "ab", {{"a", "A"}}, false, ""},
        {"negative data length is an empty file",
         Le32(1) + "e" + Le32(0xFFFFFFFF) + a + end,
         {{"a", "A"}, {"e", ""}},
         false,
         kNoCut},
        {"a later record replaces an earlier one", a + Record("a", "second") + end, {{"a", "second"}}, true, kNoCut},
        {"names are normalised", Record("x\\\\y", "1"), {{"x/y", "1"}}, false, kNoCut},
        {"a cut name is named normalised", Record("x\\\\y", "12").substr(0, 11), {}, false, "x/y"},
        {"stray bytes after the records", a + "xy", {{"a", "A"}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Loading must replace the old files, not add to them, and must reset the report, so both
        // start with leftovers that would show.
        WriteFile("savedata:old", "gone after loading");
        TxVirtualMount::LoadReport report;
        report.cutName = "stale";
        EXPECT_EQ(mount_->Deserialize(TxPointer<TxStream>(new TxBufferStream(BufferOf(c.bytes))), &report), c.whole);
        EXPECT_EQ(report.whole, c.whole);
        EXPECT_EQ(report.recordCut, c.cut != kNoCut);
        EXPECT_EQ(report.cutName, c.cut != kNoCut ? c.cut : "");
        EXPECT_EQ(Serialized(*mount_), Store(c.files));
        EXPECT_EQ(mount_->FileCount(), c.files.size());
    }
}

TEST_F(VirtualMountTest, EveryTruncationKeepsExactlyTheCompleteRecords)
{
    const std::map<std::string, std::string> files = {{"first", "111"}, {"second", ""}, {"third", "33333"}};
    const std::string whole = Store(files);
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        std::map<std::string, std::string> expected;
        size_t end = 0;
        for (const auto& [name, data] : files) {
            end += Record(name, data).size();
            // The records take 16, 14 and 18 bytes, so they end at 16, 30 and 48. A cut at 29
            // keeps only "first"; at 30 "second" is complete as well, though it has no data.
            if (end <= length) expected[name] = data;
        }
        Load(*mount_, whole.substr(0, length));
        EXPECT_EQ(Serialized(*mount_), Store(expected));
    }
}

TEST_F(VirtualMountTest, LoadingAStoreOfTheTerminatorClearsDirty)
{
    Open("savedata:a", kTxFileWrite);
    // Set by hand, because opening a file for writing does not mark the store dirty.
    mount_->SetDirty(1);
    Load(*mount_, std::string("\xEF\xBE\xAD\xDE", 4));
    EXPECT_EQ(mount_->IsDirty(), 0);
    EXPECT_FALSE(mount_->FileExists(TxString("savedata:a")));
}

// A store written by the content tool loads file for file.
TEST_F(VirtualMountTest, StoresWrittenByTheContentToolLoad)
{
    filetest::TempFolder folder;
    filetest::WriteFile(folder / "one", "first file");
    // The length is given because the data begins with a zero byte, which would otherwise end the
    // string.
    filetest::WriteFile(folder / "two", std::string("\0\x01\x02", 3));
    std::string store = folder / "savedata.vfs";
    std::string command = std::string(RK_PYTHON) + " " + RK_SOURCE_DIR + "/tools/content/wad.py vfs --out '" + store +
                          "' --file /volume.dat='" + (folder / "one") + "' --file gamepad='" + (folder / "two") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::optional<std::string> bytes = filetest::ReadFile(store);
    ASSERT_TRUE(bytes);
    Load(*mount_, *bytes);
    EXPECT_EQ(ReadFile("savedata:/volume.dat"), "first file");
    EXPECT_EQ(ReadFile("savedata:gamepad"), std::string("\0\x01\x02", 3));
    // Writing the loaded files out again must give the tool's exact bytes, so both sides agree on
    // record order, names and terminator.
    EXPECT_EQ(Serialized(*mount_), *bytes);
}

}  // namespace
