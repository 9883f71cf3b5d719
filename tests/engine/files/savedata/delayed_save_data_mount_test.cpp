#include "engine/files/TxFileEvent.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/savedata/HeldMount.h"
#include "engine/files/savedata/StoreBytes.h"
#include "platform/KeptFile.h"
#include "platform/Sync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using filetest::EnvOverride;
using filetest::IsDirectory;
using filetest::ReadFile;
using filetest::TempFolder;
using storetest::BytesOf;
using storetest::Store;

TxPointer<TxFile> Open(const std::string& path, int32_t mode)
{
    return TxFile::Open(TxString(path.c_str()), mode, true);
}

void WriteSaveFile(const std::string& path, const std::string& bytes)
{
    TxPointer<TxFile> file = Open(path, kTxFileWrite);
    ASSERT_TRUE(file && file->WaitUntilReady());
    file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

std::string ReadSaveFile(const std::string& path)
{
    TxPointer<TxFile> file = Open(path, kTxFileRead);
    if (!file || !file->WaitUntilReady()) return "<failed>";
    std::string out(static_cast<size_t>(file->GetSize()), '\0');
    if (!out.empty()) file->Read(out.data(), static_cast<uint32_t>(out.size()));
    return out;
}

// Asks for the store to be saved the way the game does: a flush request on
// an open file of the mount.
void RequestFlush(const std::string& path)
{
    TxPointer<TxFile> file = Open(path, kTxFileRead);
    ASSERT_TRUE(file && file->WaitUntilReady());
    file->SetFlushPending(true);
}

// Records the file system's write and failure events as they are delivered.
struct EventLog {
    void OnWriteBegin(TxPointer<TxMount>*) { ++begins; }
    void OnWriteEnd(TxPointer<TxMount>*) { ++ends; }
    void OnFailure(TxFileEvent* event) { failures.push_back(*event); }

    int begins = 0;
    int ends = 0;
    std::vector<TxFileEvent> failures;
};

// The PC file system with HOME in a fresh folder: the store lives at
// <home>/Documents/My Games/Quillwave2/savedata.vfs.
class SaveDataMountTest : public ::testing::Test {
protected:
    SaveDataMountTest()
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
        TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    }
    ~SaveDataMountTest() override
    {
        mount_.Release();
        log_.failures.clear();
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    std::string Folder() const { return home_.Path() + "/Documents/My Games/Quillwave2"; }
    std::string StoreFile() const { return Folder() + "/savedata.vfs"; }

    void PutStore(const std::string& bytes)
    {
        std::string command = "mkdir -p '" + Folder() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        filetest::WriteFile(StoreFile(), bytes);
    }

    // Creates the save-data mount as the loader does and waits for it.
    bool Start()
    {
        TxFileSystem::Create<TxPCFileSystem>();
        fs_ = TxFileSystem::Instance();
        fs_->WriteBeginEvents().AddListener(&log_, &EventLog::OnWriteBegin);
        fs_->WriteEndEvents().AddListener(&log_, &EventLog::OnWriteEnd);
        fs_->FailureEvents().AddListener(&log_, &EventLog::OnFailure);
        mount_ = fs_->CreateMount(kTxMountSaveData);
        return mount_ && mount_->WaitUntilAvailable();
    }

    // Runs the file-system update (the game thread's part) until done()
    // holds; false after a generous deadline.
    template <class Done>
    bool UpdateUntil(Done done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            fs_->Update();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    TempFolder home_;
    EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    EnvOverride homeVariable_{"HOME", home_.Path()};
    TxString saved_[kTxMountKindCount];
    TxFileSystem* fs_ = nullptr;
    TxPointer<TxMount> mount_;
    EventLog log_;
};

TEST_F(SaveDataMountTest, TheFirstStartWritesAnEmptyStoreAndBecomesAvailable)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(IsDirectory(Folder()));
    // A store of no files says so: the terminator alone.
    EXPECT_EQ(ReadFile(StoreFile()), std::optional<std::string>(Store({})));
    EXPECT_EQ(mount_->IsFailed(), 0);
    EXPECT_FALSE(TxFile::Exists(TxString("savedata:anything")));
}

TEST_F(SaveDataMountTest, AStoredFileIsReadableOnceTheMountIsAvailable)
{
    PutStore(Store({{"/volume.dat", "vol"}, {"gamepad", std::string("\0\x01", 2)}}));
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadSaveFile("savedata:/volume.dat"), "vol");
    EXPECT_EQ(ReadSaveFile("savedata:gamepad"), std::string("\0\x01", 2));
    EXPECT_EQ(ReadSaveFile("savedata:volume.dat"), "<failed>");
}

TEST_F(SaveDataMountTest, FlushRequestsWithinOneFrameProduceOneWrite)
{
    PutStore(Store({}));
    ASSERT_TRUE(Start());
    WriteSaveFile("savedata:a", "A");
    WriteSaveFile("savedata:b", "B");
    fs_->Update();
    EXPECT_EQ(log_.begins, 0);  // writing alone never saves

    RequestFlush("savedata:a");
    RequestFlush("savedata:b");
    RequestFlush("savedata:a");
    ASSERT_TRUE(UpdateUntil([&] { return log_.ends == 1; }));
    for (int frame = 0; frame < 5; ++frame) fs_->Update();
    EXPECT_EQ(log_.begins, 1);
    EXPECT_EQ(log_.ends, 1);
    EXPECT_TRUE(log_.failures.empty());
    EXPECT_EQ(ReadFile(StoreFile()), Store({{"a", "A"}, {"b", "B"}}));
    EXPECT_FALSE(filetest::Exists(StoreFile() + ".tmp"));
}

// Puts a damaged store at path, and tells whether what was put there is
// unchanged at another path (where it was set aside); how many of the whole
// store's files (in name order) it holds read whole, and what the line says
// the game does.
struct DamagedStore {
    const char* name;
    bool (*make)(const std::string& path);
    bool (*unchanged)(const std::string& path);
    size_t kept;
    const char* outcome;
};

const std::map<std::string, std::string>& WholeStoreFiles()
{
    static const std::map<std::string, std::string> files = {
        {"/volume.dat", "vol"}, {"highscore", "1\n2\n3\n"}, {"gamepad", "1"}};
    return files;
}
const std::string& WholeStore()
{
    static const std::string bytes = Store(WholeStoreFiles());
    return bytes;
}
// The first count files of the whole store.
std::map<std::string, std::string> FirstFiles(size_t count)
{
    std::map<std::string, std::string> files;
    for (const auto& [name, data] : WholeStoreFiles())
        if (files.size() < count) files[name] = data;
    return files;
}
const char* const kStartsWithout = "the game starts without its saved progress and writes a new store";
const char* const kKeepsAll =
    "the game keeps the 3 files read whole before the damage and writes them into a new store";
// Random bytes, the same at every run.
const std::string& RandomBytes()
{
    static const std::string bytes = [] {
        std::string out(4096, '\0');
        uint32_t state = 20261230;
        for (char& c : out) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        return out;
    }();
    return bytes;
}
constexpr size_t kHugeStoreBytes = size_t(100) << 20;

bool Holds(const std::string& path, const std::string& bytes) { return ReadFile(path) == bytes; }

bool MakeZeroed(const std::string& path)
{
    filetest::WriteFile(path, std::string(WholeStore().size(), '\0'));
    return true;
}
bool ZeroedUnchanged(const std::string& path) { return Holds(path, std::string(WholeStore().size(), '\0')); }
bool MakeRandom(const std::string& path)
{
    filetest::WriteFile(path, RandomBytes());
    return true;
}
bool RandomUnchanged(const std::string& path) { return Holds(path, RandomBytes()); }
bool MakeCut(const std::string& path)
{
    filetest::WriteFile(path, WholeStore().substr(0, WholeStore().size() / 2));
    return true;
}
bool CutUnchanged(const std::string& path) { return Holds(path, WholeStore().substr(0, WholeStore().size() / 2)); }
// Whole records, but the terminator cut off.
bool MakeWithoutEnd(const std::string& path)
{
    filetest::WriteFile(path, WholeStore().substr(0, WholeStore().size() - 4));
    return true;
}
bool WithoutEndUnchanged(const std::string& path)
{
    return Holds(path, WholeStore().substr(0, WholeStore().size() - 4));
}
bool MakeTrailing(const std::string& path)
{
    filetest::WriteFile(path, WholeStore() + "x");
    return true;
}
bool TrailingUnchanged(const std::string& path) { return Holds(path, WholeStore() + "x"); }
bool MakeEmpty(const std::string& path)
{
    filetest::WriteFile(path, "");
    return true;
}
bool EmptyUnchanged(const std::string& path) { return Holds(path, ""); }
// A whole store followed by 100 MB of zeros.
bool MakeHuge(const std::string& path)
{
    filetest::WriteFile(path, WholeStore());
    return truncate(path.c_str(), static_cast<off_t>(kHugeStoreBytes)) == 0;
}
bool HugeUnchanged(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && static_cast<size_t>(info.st_size) == kHugeStoreBytes;
}
bool MakeFolder(const std::string& path)
{
    return mkdir(path.c_str(), 0777) == 0 && mkdir((path + "/inside").c_str(), 0777) == 0;
}
bool FolderUnchanged(const std::string& path) { return IsDirectory(path + "/inside"); }

bool MakeSocket(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}
bool SocketUnchanged(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// A file whose reads fail even for root: a link to this process's memory,
// whose first page is never mapped (the read fails with EIO).
bool MakeUnreadable(const std::string& path) { return symlink("/proc/self/mem", path.c_str()) == 0; }
bool UnreadableUnchanged(const std::string& path)
{
    char target[64] = {};
    return readlink(path.c_str(), target, sizeof target - 1) > 0 && std::string(target) == "/proc/self/mem";
}

// Larger than the disk streams can position (sparse: takes no room).
constexpr off_t kBeyondStreams = off_t(3) << 30;
bool MakeBeyondStreams(const std::string& path)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    bool sized = fd >= 0 && ftruncate(fd, kBeyondStreams) == 0;
    if (fd >= 0) close(fd);
    return sized;
}
bool BeyondStreamsUnchanged(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == kBeyondStreams;
}

void PrintTo(const DamagedStore& store, std::ostream* out) { *out << store.name; }

class DamagedStoreTest : public SaveDataMountTest, public ::testing::WithParamInterface<DamagedStore> {};

// A store that cannot be read whole is named in one line and set aside with
// its bytes before anything is written; the game starts with the files read
// whole before the damage (none: as on a first start), which are at once
// the new store, and the next save writes them with the new file and leaves
// the copy alone.
TEST_P(DamagedStoreTest, IsNamedSetAsideAndTheGameKeepsWhatWasReadWhole)
{
    const DamagedStore& store = GetParam();
    std::string command = "mkdir -p '" + Folder() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    filetest::WriteFile(Folder() + "/window.dat", "beside");
    ASSERT_TRUE(store.make(StoreFile()));
    platform::TakeDamageNotices();

    testing::internal::CaptureStderr();
    const bool started = Start();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    EXPECT_EQ(err, "qwv2: the save store \"Quillwave2/savedata.vfs\" is damaged: " + std::string(store.outcome) +
                       "; its bytes are kept in \"savedata.vfs.damaged\"\n");
    EXPECT_TRUE(store.unchanged(StoreFile() + ".damaged"));
    std::map<std::string, std::string> files = FirstFiles(store.kept);
    for (const auto& [name, data] : WholeStoreFiles())
        EXPECT_EQ(ReadSaveFile("savedata:" + name), files.count(name) != 0 ? data : "<failed>") << name;
    EXPECT_EQ(ReadFile(StoreFile()), std::optional<std::string>(Store(files)));
    // The player is told of it too, once.
    const std::vector<platform::DamageNotice> notices = platform::TakeDamageNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].file, "savedata.vfs");
    EXPECT_EQ(platform::FileNameOf(notices[0].keptAs), "savedata.vfs.damaged");
    EXPECT_EQ(notices[0].partlyKept, store.kept != 0);

    WriteSaveFile("savedata:a", "A");
    RequestFlush("savedata:a");
    ASSERT_TRUE(UpdateUntil([&] { return log_.ends == 2; }));
    files["a"] = "A";
    EXPECT_EQ(ReadFile(StoreFile()), Store(files));
    EXPECT_TRUE(store.unchanged(StoreFile() + ".damaged"));
    EXPECT_EQ(ReadFile(Folder() + "/window.dat"), std::optional<std::string>("beside"));
    EXPECT_TRUE(log_.failures.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(DamagedStore{"Zeroed", &MakeZeroed, &ZeroedUnchanged, 0, kStartsWithout},
                      DamagedStore{"Random", &MakeRandom, &RandomUnchanged, 0, kStartsWithout},
                      DamagedStore{
                          "CutInHalf", &MakeCut, &CutUnchanged, 1,
                          "the game keeps the file read whole before the damage, drops a file cut short, and writes it "
                          "into a new store"},
                      DamagedStore{"WithoutItsEnd", &MakeWithoutEnd, &WithoutEndUnchanged, 3, kKeepsAll},
                      DamagedStore{"BytesAfterItsEnd", &MakeTrailing, &TrailingUnchanged, 3, kKeepsAll},
                      DamagedStore{"Empty", &MakeEmpty, &EmptyUnchanged, 0, kStartsWithout},
                      DamagedStore{"Huge", &MakeHuge, &HugeUnchanged, 3, kKeepsAll},
                      DamagedStore{"BeyondTheStreams", &MakeBeyondStreams, &BeyondStreamsUnchanged, 0, kStartsWithout},
                      DamagedStore{"Folder", &MakeFolder, &FolderUnchanged, 0, kStartsWithout},
                      DamagedStore{"Socket", &MakeSocket, &SocketUnchanged, 0, kStartsWithout},
                      DamagedStore{"Unreadable", &MakeUnreadable, &UnreadableUnchanged, 0, kStartsWithout}),
    [](const auto& info) { return std::string(info.param.name); });

// A store cut inside a record: the records before it are kept, and the one
// cut short is dropped and named in the line.
TEST_F(SaveDataMountTest, ARecordCutShortIsDroppedAndNamed)
{
    const std::string whole = storetest::Record("censorship", "0") + storetest::Record("highscore", "1\n2\n");
    const struct {
        const char* what;
        std::string bytes;
        const char* outcome;
    } kCases[] = {
        {"in its data", whole + storetest::Record("levels.dat", "1\n1\n0\n").substr(0, 20),
         "the game keeps the 2 files read whole before the damage, drops \"savedata:levels.dat\", cut short, and "
         "writes them into a new store"},
        {"after its name", whole + storetest::Record("levels.dat", "").substr(0, 16),
         "the game keeps the 2 files read whole before the damage, drops \"savedata:levels.dat\", cut short, and "
         "writes them into a new store"},
        {"in its name", whole + storetest::Record("levels.dat", "").substr(0, 9),
         "the game keeps the 2 files read whole before the damage, drops a file cut short, and writes them into "
         "a new store"},
        {"the first one", storetest::Record("bad\x01name\"", "0123").substr(0, 20),
         "the game starts without its saved progress, drops \"savedata:bad?name?\", cut short, and writes a new "
         "store"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        PutStore(c.bytes);
        std::remove((StoreFile() + ".damaged").c_str());
        testing::internal::CaptureStderr();
        ASSERT_TRUE(Start());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the save store \"Quillwave2/savedata.vfs\" is damaged: " + std::string(c.outcome) +
                      "; its bytes are kept in \"savedata.vfs.damaged\"\n");
        EXPECT_EQ(ReadFile(StoreFile() + ".damaged"), std::optional<std::string>(c.bytes));
        EXPECT_FALSE(TxFile::Exists(TxString("savedata:levels.dat")));
        mount_.Release();
        TxFileSystem::Destroy();
    }
}

// Two whole records and no terminator: both are the player's progress. The
// store's bytes are kept as they were, and the next save point writes both
// records with what it saves.
TEST_F(SaveDataMountTest, AStoreWithoutItsTerminatorKeepsBothRecords)
{
    const std::string cut = storetest::Record("censorship", "0") + storetest::Record("highscore", "1\n2\n");
    PutStore(cut);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Start());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qwv2: the save store \"Quillwave2/savedata.vfs\" is damaged: the game keeps the 2 files read whole "
              "before the damage and writes them into a new store; its bytes are kept in \"savedata.vfs.damaged\"\n");
    EXPECT_EQ(ReadSaveFile("savedata:censorship"), "0");
    EXPECT_EQ(ReadSaveFile("savedata:highscore"), "1\n2\n");
    WriteSaveFile("savedata:levels.dat", "1\n");
    RequestFlush("savedata:levels.dat");
    ASSERT_TRUE(UpdateUntil([&] { return log_.ends == 2; }));
    EXPECT_EQ(ReadFile(StoreFile()), Store({{"censorship", "0"}, {"highscore", "1\n2\n"}, {"levels.dat", "1\n"}}));
    EXPECT_EQ(ReadFile(StoreFile() + ".damaged"), std::optional<std::string>(cut)) << "byte for byte";
}

// A second damage is set aside beside the first copy, which stays as it was.
TEST_F(SaveDataMountTest, ASecondDamageKeepsTheFirstCopy)
{
    PutStore("first damage");
    filetest::WriteFile(StoreFile() + ".damaged", "first damage");
    PutStore("second damage");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Start());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("its bytes are kept in \"savedata.vfs.damaged.2\""), std::string::npos) << err;
    EXPECT_EQ(ReadFile(StoreFile() + ".damaged"), std::optional<std::string>("first damage"));
    EXPECT_EQ(ReadFile(StoreFile() + ".damaged.2"), std::optional<std::string>("second damage"));
}

// A damaged store that cannot be set aside (every copy's name taken) is
// never written over: the mount gives up, so the loader's wait ends, and
// later saves are refused. The records read whole before the damage are
// the game's for that run.
TEST_F(SaveDataMountTest, ADamagedStoreThatCannotBeSetAsideIsLeftAlone)
{
    const std::string damaged = storetest::Record("censorship", "0") + "damaged";
    PutStore(damaged);
    filetest::WriteFile(StoreFile() + ".damaged", "older");
    for (int copy = 2; copy <= 9; ++copy)
        filetest::WriteFile(StoreFile() + ".damaged." + std::to_string(copy), "older");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Start());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "qwv2: the save store \"Quillwave2/savedata.vfs\" is damaged: it cannot be set aside, so it is left as "
              "it is and nothing is written over it\n");
    EXPECT_EQ(mount_->IsFailed(), 1);
    EXPECT_EQ(ReadSaveFile("savedata:censorship"), "0");

    WriteSaveFile("savedata:a", "A");
    RequestFlush("savedata:a");
    ASSERT_TRUE(UpdateUntil([&] { return !log_.failures.empty(); }));
    EXPECT_EQ(log_.failures[0].operation, kTxFileOperationWrite);
    EXPECT_EQ(ReadFile(StoreFile()), std::optional<std::string>(damaged));
    EXPECT_EQ(ReadFile(StoreFile() + ".damaged"), std::optional<std::string>("older"));
    EXPECT_FALSE(filetest::Exists(StoreFile() + ".tmp"));
}

// A sound store is never copied or rewritten, and a temporary left by a
// write that was stopped goes once the store has been read whole.
TEST_F(SaveDataMountTest, AStaleTemporaryGoesOnlyOnceTheStoreReadsWhole)
{
    PutStore(WholeStore());
    filetest::WriteFile(StoreFile() + ".tmp", "half a store");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Start());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(filetest::Exists(StoreFile() + ".tmp"));
    EXPECT_FALSE(filetest::Exists(StoreFile() + ".damaged"));
    EXPECT_EQ(ReadFile(StoreFile()), WholeStore());
    EXPECT_EQ(ReadSaveFile("savedata:highscore"), "1\n2\n3\n");
}

// When the store's folder cannot be made (the home folder is unusable) the
// mount is marked failed instead of leaving the loader waiting for ever.
TEST_F(SaveDataMountTest, AnUnusableHomeFolderFailsTheMount)
{
    filetest::WriteFile(home_ / "plain-file", "x");
    EnvOverride home("HOME", home_ / "plain-file");
    EXPECT_FALSE(Start());
    EXPECT_EQ(mount_->IsFailed(), 1);
    ASSERT_TRUE(UpdateUntil([&] { return !log_.failures.empty(); }));
    EXPECT_EQ(log_.failures[0].operation, kTxFileOperationWrite);
    EXPECT_EQ(log_.failures[0].path, TxString("Quillwave2/savedata.vfs"));
}

// A write the disk does not take completely (here: the temporary file is the
// full device) keeps the old store, reports the failure with the data, and
// the retry of that record writes it.
TEST_F(SaveDataMountTest, AFailedWriteKeepsTheOldStoreAndCanBeRetried)
{
    const std::string old = Store({{"a", "old"}});
    PutStore(old);
    ASSERT_EQ(symlink("/dev/full", (StoreFile() + ".tmp").c_str()), 0);
    ASSERT_TRUE(Start());

    WriteSaveFile("savedata:a", "new");
    RequestFlush("savedata:a");
    ASSERT_TRUE(UpdateUntil([&] { return !log_.failures.empty() && log_.ends == 1; }));
    EXPECT_EQ(ReadFile(StoreFile()), old);
    const TxFileEvent& failure = log_.failures[0];
    EXPECT_EQ(failure.mount.Get(), mount_.Get());
    EXPECT_EQ(failure.operation, kTxFileOperationWrite);
    EXPECT_EQ(failure.path, TxString("Quillwave2/savedata.vfs"));
    EXPECT_EQ(BytesOf(failure.data), Store({{"a", "new"}}));
    EXPECT_EQ(failure.size, static_cast<int32_t>(Store({{"a", "new"}}).size()));
    EXPECT_EQ(mount_->IsAvailable(), 1);
    EXPECT_EQ(mount_->IsFailed(), 0);

    TxFileEvent retry = failure;
    mount_->RetryFileEvent(&retry);
    ASSERT_TRUE(UpdateUntil([&] { return log_.ends == 2; }));
    EXPECT_EQ(ReadFile(StoreFile()), Store({{"a", "new"}}));
}

TEST_F(SaveDataMountTest, RemovingTheWholeStoreKeepsTheFilesInMemory)
{
    PutStore(Store({{"a", "A"}}));
    ASSERT_TRUE(Start());
    EXPECT_TRUE(mount_->RemoveDirectory(TxString("savedata:/")));
    EXPECT_TRUE(mount_->RemoveDirectory(TxString("savedata:/x")));
    // The disk mount refuses to delete files, so the store file stays.
    EXPECT_EQ(ReadFile(StoreFile()), Store({{"a", "A"}}));
    EXPECT_EQ(ReadSaveFile("savedata:a"), "A");
}

// Without a file system, driving the mount by hand: a flush request while
// the writer is busy leads to a second write with the newer state.
TEST(SaveDataMountWriter, AFlushDuringAWriteLeadsToASecondWriteWithTheNewerState)
{
    TxPointer<storetest::HeldMount> gate(new storetest::HeldMount());
    TxPointer<TxDelayedSaveDataMount> mount(new TxDelayedSaveDataMount(
        TxString("savedata"), TxPointer<TxMount>(gate), TxString("Q/savedata.vfs"), TxPointer<TxUser>()));
    mount->Mount();
    gate->WaitUntilWriting();  // the first write (an empty store) is held open
    EXPECT_EQ(mount->IsAvailable(), 0);

    TxPointer<TxFile> file;
    mount->OpenFile(file, TxString("savedata:a"), kTxFileWrite);
    file->Write("1", 1);
    file->SetFlushPending(true);
    mount->Update();
    mount->Update();
    gate->Let(2);
    EXPECT_TRUE(mount->WaitUntilAvailable());
    gate->WaitUntilWriting();
    file.Release();
    mount.Release();  // waits for the writer, which finishes the second write first

    std::vector<std::string> writes = gate->Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], Store({}));
    EXPECT_EQ(writes[1], Store({{"a", "1"}}));
}

TEST(SaveDataMountWriter, DestroyingTheMountWaitsForTheWriteInProgress)
{
    TxPointer<storetest::HeldMount> gate(new storetest::HeldMount());
    TxPointer<TxMount> mount(new TxDelayedSaveDataMount(TxString("savedata"), TxPointer<TxMount>(gate),
                                                        TxString("Q/savedata.vfs"), TxPointer<TxUser>()));
    mount->Mount();
    gate->WaitUntilWriting();
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate->Let(1);
    });
    mount.Release();
    EXPECT_EQ(gate->Writes().size(), 1u);
    opener.join();
}

TEST(SaveDataMountWriter, AMountThatIsNeverMountedWritesNothing)
{
    TxPointer<storetest::HeldMount> gate(new storetest::HeldMount());
    TxPointer<TxDelayedSaveDataMount> mount(new TxDelayedSaveDataMount(
        TxString("savedata"), TxPointer<TxMount>(gate), TxString("Q/savedata.vfs"), TxPointer<TxUser>()));
    TxPointer<TxFile> file;
    mount->OpenFile(file, TxString("savedata:a"), kTxFileWrite);
    file->Write("1", 1);
    file->SetFlushPending(true);
    mount->Update();
    file.Release();
    mount.Release();
    EXPECT_TRUE(gate->Writes().empty());
}

}  // namespace
