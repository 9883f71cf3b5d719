#include "engine/files/TxPCStorageMount.h"
#include "engine/files/TxPCStorageStream.h"
#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

using filetest::ReadFile;
using filetest::TempFolder;
using filetest::WriteFile;

class StorageStreamTest : public ::testing::Test {
protected:
    TxPointer<TxFile> Open(const std::string& name, int32_t mode)
    {
        TxPointer<TxFile> file;
        mount_->OpenFile(file, TxString(name), mode);
        return file;
    }

    TempFolder folder_;
    TxPointer<TxMount> mount_{new TxPCStorageMount(TxString("disk"), TxString(folder_.Path()), TxPointer<TxUser>())};
};

struct OpenCase {
    const char* name;
    bool existing;  // the file holds "old" before the open
    int32_t mode;
    bool ready;        // the open succeeds
    const char* read;  // what reading from the start gives after the open
    const char* disk;  // the file on disk after the open (null: absent)
};

class StorageStreamOpen : public StorageStreamTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(StorageStreamOpen, ModePicksHowTheDiskFileIsOpened)
{
    const OpenCase& c = GetParam();
    std::string path = folder_ / "f.bin";
    if (c.existing) WriteFile(path, "old");
    TxPointer<TxFile> file = Open("disk:f.bin", c.mode);
    ASSERT_TRUE(file);  // a handle comes back even when the open failed
    EXPECT_EQ(file->WaitUntilReady(), c.ready);
    EXPECT_EQ(file->IsFailed() != 0, !c.ready);
    char buffer[8] = {};
    uint32_t n = file->Read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), c.read);
    std::optional<std::string> disk = ReadFile(path);
    if (c.disk == nullptr) EXPECT_FALSE(disk);
    else EXPECT_EQ(disk.value_or("<absent>"), c.disk);
}

INSTANTIATE_TEST_SUITE_P(Modes, StorageStreamOpen,
                         ::testing::Values(OpenCase{"ReadExisting", true, 1, true, "old", "old"},
                                           OpenCase{"ReadMissing", false, 1, false, "", nullptr},
                                           OpenCase{"WriteEmptiesExisting", true, 2, true, "", ""},
                                           OpenCase{"WriteCreates", false, 2, true, "", ""},
                                           OpenCase{"ReadWriteEmptiesExisting", true, 3, true, "", ""},
                                           OpenCase{"OtherBitsPassThrough", true, 7, true, "", ""},
                                           OpenCase{"NeitherBitOpensNothing", true, 4, false, "", "old"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageStreamTest, ReadWriteFileReadsBackWhatWasWritten)
{
    TxPointer<TxFile> file = Open("disk:rw.bin", 3);
    ASSERT_TRUE(file->WaitUntilReady());
    EXPECT_EQ(file->Write("hello world", 11), 11u);
    EXPECT_EQ(file->Tell(), 11u);
    file->Seek(6);
    EXPECT_EQ(file->GetSize(), 11u);
    EXPECT_EQ(file->Tell(), 6u);  // GetSize leaves the position where it was
    char buffer[16];
    uint32_t n = file->Read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), "world");
    file->Flush();
    EXPECT_EQ(file->IsBusy(), 0);
    EXPECT_EQ(ReadFile(folder_ / "rw.bin").value_or(""), "hello world");
}

TEST_F(StorageStreamTest, ClosedOrFailedFilesDoNothing)
{
    WriteFile(folder_ / "c.bin", "abc");
    TxPointer<TxFile> file = Open("disk:c.bin", 1);
    ASSERT_TRUE(file->WaitUntilReady());
    file->Close();
    EXPECT_EQ(file->IsReady(), 0);
    char buffer[4];
    EXPECT_EQ(file->Read(buffer, 4), 0u);
    EXPECT_EQ(file->Write("x", 1), 0u);
    EXPECT_EQ(file->GetSize(), 0u);
    EXPECT_EQ(file->Tell(), 0u);
    file->Seek(1);
    file->Flush();
    file->Close();  // closing twice is harmless

    TxPointer<TxFile> missing = Open("disk:none.bin", 1);
    EXPECT_EQ(missing->Read(buffer, 4), 0u);
    EXPECT_EQ(missing->Write("x", 1), 0u);
    EXPECT_EQ(missing->GetSize(), 0u);
}

TEST_F(StorageStreamTest, ADirectoryIsNotOpenedAsAFile)
{
    filetest::MakeDirectory(folder_ / "dir");
    TxPointer<TxFile> file = Open("disk:dir", 1);
    EXPECT_FALSE(file->WaitUntilReady());
    EXPECT_EQ(file->IsFailed(), 1);
}

TEST_F(StorageStreamTest, PositionsAndSizesPastTwoGibibytesAreExact)
{
    // A sparse file costs no disk space.
    const uint64_t size = 3ull << 30;
    std::string path = folder_ / "big.bin";
    WriteFile(path, "");
    if (truncate(path.c_str(), static_cast<off_t>(size)) != 0) GTEST_SKIP() << "no sparse files here";
    TxPointer<TxFile> file = Open("disk:big.bin", 1);
    ASSERT_TRUE(file->WaitUntilReady());
    EXPECT_EQ(file->GetSize(), size);
    file->Seek(size - 2);
    EXPECT_EQ(file->Tell(), size - 2);
    char buffer[4];
    EXPECT_EQ(file->Read(buffer, 4), 2u);
}

TEST_F(StorageStreamTest, TheFileKeepsItsMountAndResolvedPath)
{
    TxPointer<TxFile> kept = Open("disk:x.bin", 2);
    EXPECT_TRUE(kept->WaitUntilReady());
    EXPECT_EQ(kept->GetMount().Get(), mount_.Get());
    EXPECT_EQ(kept->GetPath(), TxString(folder_ / "x.bin"));
    EXPECT_EQ(kept->GetLock(), &mount_->GetLock());
}

}  // namespace
