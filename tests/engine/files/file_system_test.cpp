/*
 * Checks how TxFileSystem routes calls to registered mounts, queues events until Update, names its
 * mounts and roots, and reacts to failed file operations. RecordingMount stands in for real
 * storage: it logs what it receives and answers yes, so a false result comes from the file system
 * itself. The fixture creates the file system singleton with two such mounts and destroys it after
 * each test. The failure tests add a player and a dialog manager, post a failure, let Update
 * deliver it, and then complete the dialogs by hand to follow the retry, remount and reset paths.
 */
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "engine/services/TxCallbackDialog.h"
#include "engine/services/TxDialogManager.h"
#include "engine/services/TxPlayerManager.h"
#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A mount that records what it is asked, and answers yes.
class RecordingMount : public TxMount {
public:
    explicit RecordingMount(const char* name) : TxMount(TxString(name), TxPointer<TxUser>()) {}
    ~RecordingMount() override { ++destroyed; }

    void Update() override { updates.push_back(GetName().ToStdString()); }
    // RegisterMount calls this, so a registered mount starts with a count of 1, and a remount
    // shows as 2.
    void Mount() override
    {
        ++mounts;
        SetAvailable(1);
    }
    void RetryFileEvent(TxFileEvent* event) override { retried.push_back(event->path.ToStdString()); }
    // The out handle is left as it came, so tests judge the routing by the recorded call and not
    // by a returned file.
    void OpenFile(TxPointer<TxFile>& out, const TxString& path, int32_t mode) override
    {
        calls.push_back("open " + path.ToStdString());
    }
    bool DeleteFile(const TxString& path) override { return Record("delete", path); }
    bool FileExists(const TxString& path) override { return Record("exists", path); }
    void OpenDirectory(TxPointer<TxDirectory>& out, const TxString& path, TxStringView pattern, int32_t) override
    {
        calls.push_back("list " + path.ToStdString() + " " + TxString(pattern).ToStdString());
    }
    bool CreateDirectory(const TxString& path, bool) override { return Record("mkdir", path); }
    bool RemoveDirectory(const TxString& path) override { return Record("rmdir", path); }
    bool DirectoryExists(const TxString& path) override { return Record("isdir", path); }

    bool Record(const char* what, const TxString& path)
    {
        calls.push_back(std::string(what) + " " + path.ToStdString());
        return true;
    }

    std::vector<std::string> calls;
    std::vector<std::string> retried;
    int mounts = 0;
    // Shared by all instances, so that the order of updates across several mounts can be seen. It
    // outlives a test and has to be cleared before use.
    static inline std::vector<std::string> updates;
    // Runs on through all tests, so compare it with an earlier reading and not with a fixed
    // number.
    static inline int destroyed = 0;
};

// A file system whose mounts are made by the tests.
class TestFileSystem : public TxFileSystem {
public:
    // Both factories return empty handles, so the mounts present are those that a test registers
    // itself.
    TxPointer<TxMount> CreateMount(int32_t) override { return TxPointer<TxMount>(); }
    TxPointer<TxMount> CreateUserMount(const TxPointer<TxUser>&) override { return TxPointer<TxMount>(); }
};

class FileSystemTest : public ::testing::Test {
protected:
    // The two registrations also queue an available event each. These stay pending until a test
    // calls Update.
    FileSystemTest()
    {
        TxFileSystem::Create<TestFileSystem>();
        fs_ = TxFileSystem::Instance();
        content_ = Register("content");
        config_ = Register("config");
    }
    // The file system is a singleton, so it has to go before the next test creates its own.
    ~FileSystemTest() override { TxFileSystem::Destroy(); }

    // The file system owns the mount and the returned pointer is a plain one. It is good until the
    // mount is replaced under its name or the file system lets it go, unless the test holds a
    // handle of its own.
    RecordingMount* Register(const char* name)
    {
        auto* mount = new RecordingMount(name);
        fs_->RegisterMount(TxPointer<TxMount>(mount));
        return mount;
    }

    TxFileSystem* fs_ = nullptr;
    RecordingMount* content_ = nullptr;
    RecordingMount* config_ = nullptr;
};

struct ResolveCase {
    const char* path;
    const char* mount;     // which mount answers
    const char* received;  // what it receives
};

class MountResolution : public FileSystemTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(MountResolution, EveryOperationGoesToTheNamedMountWithTheFullPath)
{
    const ResolveCase& c = GetParam();
    TxString path(c.path);
    TxPointer<TxFile> file;
    TxPointer<TxDirectory> listing;
    fs_->OpenFile(file, path, 1);
    EXPECT_TRUE(fs_->FileExists(path));
    EXPECT_TRUE(fs_->DeleteFile(path));
    EXPECT_TRUE(fs_->DirectoryExists(path));
    fs_->OpenDirectory(listing, path, TxStringView("*.x"), 1);
    std::string full = c.received;
    // The list follows the order of the calls above. OpenDirectory passes its pattern on apart
    // from the path.
    std::vector<std::string> expected{"open " + full, "exists " + full, "delete " + full, "isdir " + full,
                                      "list " + full + " *.x"};
    RecordingMount* mount = std::string(c.mount) == "content" ? content_ : config_;
    RecordingMount* other = mount == content_ ? config_ : content_;
    EXPECT_EQ(mount->calls, expected);
    EXPECT_TRUE(other->calls.empty());
}

// A path without a mount name, or with an empty one as in ":x.bin", goes to content. The path
// arrives unchanged, prefix included, so mounts have to cope with both forms.
INSTANTIATE_TEST_SUITE_P(Paths, MountResolution,
                         ::testing::Values(ResolveCase{"foo/bar.png", "content", "foo/bar.png"},
                                           ResolveCase{"config:window.dat", "config", "config:window.dat"},
                                           ResolveCase{":x.bin", "content", ":x.bin"},
                                           ResolveCase{"content:a", "content", "content:a"}));

TEST_F(FileSystemTest, CreateDirectoryGetsThePathWithoutItsMountPrefix)
{
    // Unlike the other operations, this one strips the prefix and turns backslashes into slashes:
    // "config:a\b" arrives as "a/b".
    EXPECT_TRUE(fs_->CreateDirectory(TxString("config:a\\b"), true));
    EXPECT_EQ(config_->calls, (std::vector<std::string>{"mkdir a/b"}));
}

TEST_F(FileSystemTest, AnUnregisteredMountAnswersEmptyAndFalse)
{
    TxString path("nowhere:x");
    TxPointer<TxFile> file;
    TxPointer<TxDirectory> listing;
    fs_->OpenFile(file, path, 1);
    fs_->OpenDirectory(listing, path, TxStringView("*"), 1);
    EXPECT_FALSE(file);
    EXPECT_FALSE(listing);
    EXPECT_FALSE(fs_->FileExists(path));
    EXPECT_FALSE(fs_->DeleteFile(path));
    EXPECT_FALSE(fs_->DirectoryExists(path));
    EXPECT_FALSE(fs_->CreateDirectory(path, true));
    EXPECT_FALSE(TxFile::Open(path, 1, true));  // returns without waiting
    // An unknown mount name does not fall back to content, which serves just the paths that name
    // no mount.
    EXPECT_TRUE(content_->calls.empty());
}

TEST_F(FileSystemTest, RegisteringUnderATakenNameReleasesTheOldMountWithoutUnmountingIt)
{
    // Holds the old mount across the replacement so that its state can still be read. From here
    // on, config_ points to a mount that this handle keeps alive.
    TxPointer<TxMount> old = fs_->GetMount(TxStringView("config"));
    auto* replacement = new RecordingMount("config");
    fs_->RegisterMount(TxPointer<TxMount>(replacement));
    EXPECT_EQ(fs_->GetMount(TxStringView("config")).Get(), replacement);
    EXPECT_EQ(replacement->mounts, 1);
    EXPECT_EQ(old->IsAvailable(), 1);  // not unmounted
    fs_->Update();                     // delivered events drop their handles
    // The queued available event for the old mount held a handle too. Without the Update above,
    // releasing old would not destroy the mount and the count below would not move.
    int destroyedBefore = RecordingMount::destroyed;
    old.Release();  // the file system no longer held it
    EXPECT_EQ(RecordingMount::destroyed, destroyedBefore + 1);
}

TEST_F(FileSystemTest, UpdateDeliversEventsOnceAndUpdatesMountsInNameOrder)
{
    struct Listener {
        std::vector<std::string> seen;
        void Available(TxPointer<TxMount>* m) { seen.push_back("up " + (*m)->GetName().ToStdString()); }
        void Unavailable(TxPointer<TxMount>* m) { seen.push_back("down " + (*m)->GetName().ToStdString()); }
        void Begin(TxPointer<TxMount>* m) { seen.push_back("begin " + (*m)->GetName().ToStdString()); }
        void End(TxPointer<TxMount>* m) { seen.push_back("end " + (*m)->GetName().ToStdString()); }
    } listener;
    // The fixture's two mounts were registered before these listeners, yet their events still
    // arrive, because events wait in a queue until Update.
    fs_->MountAvailableEvents().AddListener(&listener, &Listener::Available);
    fs_->MountUnavailableEvents().AddListener(&listener, &Listener::Unavailable);
    fs_->WriteBeginEvents().AddListener(&listener, &Listener::Begin);
    fs_->WriteEndEvents().AddListener(&listener, &Listener::End);
    Register("archive");
    fs_->GetMount(TxStringView("config"))->Unmount();
    // The end is posted before the begin on purpose: delivery goes by kind of event, so the
    // listener still sees the begin first.
    fs_->PostWriteEnd(fs_->GetMount(TxStringView("content")));
    fs_->PostWriteBegin(fs_->GetMount(TxStringView("content")));

    RecordingMount::updates.clear();
    fs_->Update();
    // The kinds come as available, unavailable, write begin, write end. Within the available
    // events the order is that of registration, with archive last.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"up content", "up config", "up archive", "down config",
                                                       "begin content", "end content"}));
    // Mount updates follow the names instead, and config is updated although it was unmounted.
    EXPECT_EQ(RecordingMount::updates, (std::vector<std::string>{"archive", "config", "content"}));
    listener.seen.clear();
    fs_->Update();
    EXPECT_TRUE(listener.seen.empty());
}

TEST_F(FileSystemTest, AMountRegisteredByAListenerDuringUpdateIsSafe)
{
    struct Registrar {
        TxFileSystem* fs;
        int count = 0;
        void Available(TxPointer<TxMount>*)
        {
            // The guard registers one mount in total. Without it each available event, the new
            // mount's own included, would register another.
            if (count++ == 0) fs->RegisterMount(TxPointer<TxMount>(new RecordingMount("late")));
        }
    } registrar{fs_};
    fs_->MountAvailableEvents().AddListener(&registrar, &Registrar::Available);
    fs_->Update();
    EXPECT_TRUE(fs_->GetMount(TxStringView("late")));
    fs_->Update();  // the late mount's own event
    // One call each for content, config and late.
    EXPECT_EQ(registrar.count, 3);
}

TEST_F(FileSystemTest, ShutdownReleasesMountsWithoutUnmounting)
{
    // The extra handle keeps the mount alive after the file system drops it, so that its
    // availability can be checked.
    TxPointer<TxMount> kept = fs_->GetMount(TxStringView("content"));
    EXPECT_TRUE(fs_->Shutdown());
    EXPECT_FALSE(fs_->GetMount(TxStringView("content")));
    EXPECT_EQ(kept->IsAvailable(), 1);
}

TEST(FileSystemNames, MountKindNames)
{
    const char* expected[] = {"", "content", "config", "savedata", "system", "cloud"};
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(TxFileSystem::MountKindName(kind), TxString(expected[kind]));
    // Numbers outside the known kinds give an empty name, on both sides of the range.
    EXPECT_EQ(TxFileSystem::MountKindName(7), TxString(""));
    EXPECT_EQ(TxFileSystem::MountKindName(-1), TxString(""));
    // Kind 6 makes a new name on each call from a running number. Other code may have used it
    // before, so the test reads the first number and expects the next: after "__internal_4" comes
    // "__internal_5".
    TxString first = TxFileSystem::MountKindName(6);
    TxString second = TxFileSystem::MountKindName(6);
    ASSERT_EQ(first.Find(TxStringView("__internal_")), 0);
    // The prefix "__internal_" is 11 characters long, so the number starts at index 11.
    int n = std::stoi(TxString(first.Substr(11)).ToStdString());
    EXPECT_EQ(second, TxString("__internal_") + TxString(n + 1));
}

TEST(FileSystemNames, UserMountNameAndRoot)
{
    TxPointer<TxUser> user(new TxUser(42, TxString("u")));
    EXPECT_EQ(TxFileSystem::UserMountName(user), TxString("user-42:"));
    // The largest unsigned 64-bit id. Passing through a signed type would print it as -1.
    TxPointer<TxUser> big(new TxUser(18446744073709551615ull, TxString("u")));
    EXPECT_EQ(TxFileSystem::UserMountName(big), TxString("user-18446744073709551615:"));
    // Root paths are static and outlast the test, so the old one is kept and put back for the
    // tests that follow.
    TxString saved = TxFileSystem::GetRootPath(kTxMountSaveData);
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Save\\Data"), true);
    // The root is the save data path with the id as its last level. The backslash in "Save\Data"
    // has become a slash.
    TxString root = TxFileSystem::UserRootPath(user);
    TxFileSystem::SetRootPath(kTxMountSaveData, saved, true);
    EXPECT_EQ(root, TxString("Save/Data/42"));
}

TEST(FileSystemNames, RootPathsAreOnlyOverwrittenWhenAsked)
{
    TxString saved = TxFileSystem::GetRootPath(kTxMountSaveData);
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    // With false, a root that is already set stays as it is, so "Quillwave2" survives this call.
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("SaveData"), false);
    EXPECT_EQ(TxFileSystem::GetRootPath(kTxMountSaveData), TxString("Quillwave2"));
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Other"), true);
    EXPECT_EQ(TxFileSystem::GetRootPath(kTxMountSaveData), TxString("Other"));
    TxFileSystem::SetRootPath(kTxMountSaveData, saved, true);
    // A kind out of range reads as an empty path, and setting one has no effect.
    EXPECT_EQ(TxFileSystem::GetRootPath(99), TxString(""));
    TxFileSystem::SetRootPath(99, TxString("x"), true);  // ignored
}

TEST_F(FileSystemTest, FileMountsAreOnlyMadeForTheArchiveKindAndTheExactExtension)
{
    // Each call breaks one condition: the case of the extension, the mount kind, then the
    // extension itself.
    EXPECT_FALSE(fs_->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxStringView("content:data.WAD")));
    EXPECT_FALSE(fs_->CreateFileMount(TxString("archive"), 2, TxStringView("content:data.wad")));
    EXPECT_FALSE(fs_->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxStringView("content:data.zip")));
}

TEST_F(FileSystemTest, DiskWritesPostWriteBeginAndEndForTheirMount)
{
    filetest::TempFolder folder;
    TxPointer<TxMount> disk(new TxPCStorageMount(TxString("system"), TxString(folder.Path()), TxPointer<TxUser>()));
    fs_->RegisterMount(disk);
    struct Counter {
        int begins = 0, ends = 0;
        TxMount* mount = nullptr;
        void Begin(TxPointer<TxMount>* m) { ++begins, mount = m->Get(); }
        void End(TxPointer<TxMount>*) { ++ends; }
    } counter;
    fs_->WriteBeginEvents().AddListener(&counter, &Counter::Begin);
    fs_->WriteEndEvents().AddListener(&counter, &Counter::End);
    // Mode 2 opens for writing, and the last argument waits, so the file is ready when the call
    // returns.
    TxPointer<TxFile> file = TxFile::Open(TxString("system:level.obj"), 2, true);
    ASSERT_TRUE(file && file->IsReady());
    file->Write("ab", 2);
    file->Write("c", 1);
    fs_->Update();
    // Each Write posts one pair, so two writes give two begins and two ends. The listeners see
    // them at Update and not during the write.
    EXPECT_EQ(counter.begins, 2);
    EXPECT_EQ(counter.ends, 2);
    EXPECT_EQ(counter.mount, disk.Get());
}

// A dialog manager that makes dialogs, so that the completions can run.
class ShowingDialogManager : public TxDialogManager {
public:
    TxPointer<TxDialog> CreateCallbackDialog(TxPointer<TxUser> user, const TxFileEvent* record, void* context,
                                             TxDialogCallback callback) override
    {
        users.push_back(user);
        auto* dialog = new TxCallbackDialog(*record, context, callback);
        // Keeps the dialog alive so that a test can complete it later. Two handles are made from
        // the same raw pointer, which requires the count to live in the dialog itself.
        made.push_back(TxPointer<TxCallbackDialog>(dialog));
        return TxPointer<TxDialog>(dialog);
    }
    std::vector<TxPointer<TxCallbackDialog>> made;
    std::vector<TxPointer<TxUser>> users;
};

class FailureTest : public FileSystemTest {
protected:
    // The failure listener has to be registered before a failure is delivered, and the slot needs
    // its user before the primary player is assigned. user_ is already set, since members are
    // initialised before this body.
    FailureTest()
    {
        fs_->RegisterFailureListener();
        saveData_ = Register("savedata");
        TxPlayerManager::Create();
        TxPlayerManager::Instance()->AddSlot()->SetUser(user_);
        TxPlayerManager::Instance()->AssignPrimaryPlayer();
    }
    // Runs before the base destructor, so dialogs and players are gone while the file system still
    // exists.
    ~FailureTest() override
    {
        TxDialogManager::Destroy();
        TxPlayerManager::Destroy();
    }

    // Delivers the failure at once: PostFailure queues it, and Update hands it to the listener.
    // Create the dialog manager first, or the failure has no manager to go to.
    void Fail(RecordingMount* mount, int32_t reason)
    {
        TxFileEvent event;
        if (mount != nullptr) event.mount = fs_->GetMount(mount->GetName());
        event.path = TxString("savedata.vfs");
        event.operation = kTxFileOperationWrite;
        event.reason = reason;
        event.size = 3;
        // An arbitrary marker that a test looks for in the dialog's record to see that the event
        // came through whole.
        event.value = 77;
        fs_->PostFailure(event);
        fs_->Update();
    }

    ShowingDialogManager* Dialogs()
    {
        TxDialogManager::Create<ShowingDialogManager>();
        return static_cast<ShowingDialogManager*>(TxDialogManager::Instance());
    }

    TxPointer<TxUser> user_{new TxDefaultUser()};
    RecordingMount* saveData_ = nullptr;
};

TEST_F(FailureTest, AFailingMountOutsideSaveDataIsMarkedFailedSilently)
{
    ShowingDialogManager* dialogs = Dialogs();
    Fail(config_, 0);
    EXPECT_EQ(config_->IsFailed(), 1);
    EXPECT_TRUE(dialogs->made.empty());
}

TEST_F(FailureTest, WithTheDefaultDialogManagerASaveFailureShowsNothing)
{
    TxDialogManager::Create<TxDefaultDialogManager>();
    Fail(saveData_, 0);
    // Save data is handled through dialogs and not by the failed mark, so the mount stays unmarked
    // even when no dialog could be made.
    EXPECT_EQ(saveData_->IsFailed(), 0);
    EXPECT_FALSE(TxDialogManager::Instance()->HasCurrentDialog());
    EXPECT_EQ(TxDialogManager::Instance()->WaitingCount(), 0u);
}

TEST_F(FailureTest, ASaveFailureAsksThePrimaryPlayerAndRetriesWhenTheDialogCloses)
{
    ShowingDialogManager* dialogs = Dialogs();
    Fail(saveData_, 0);
    ASSERT_EQ(dialogs->made.size(), 1u);
    EXPECT_EQ(dialogs->users[0].Get(), user_.Get());
    const TxFileEvent& record = dialogs->made[0]->GetRecord();
    EXPECT_EQ(record.path, TxString("savedata.vfs"));
    EXPECT_EQ(record.value, 77u);
    // Ending the dialog runs its completion, which passes the event back to its mount. The mount
    // is still available, so it is retried and its mount count stays at 1.
    dialogs->made[0]->Complete(kTxDialogEnded, 0);
    EXPECT_EQ(saveData_->retried, (std::vector<std::string>{"savedata.vfs"}));
    EXPECT_EQ(saveData_->mounts, 1);
}

TEST_F(FailureTest, AnUnavailableMountIsMountedAgainInsteadOfRetried)
{
    ShowingDialogManager* dialogs = Dialogs();
    saveData_->Unmount();
    Fail(saveData_, 0);
    dialogs->made[0]->Complete(kTxDialogEnded, 0);
    EXPECT_TRUE(saveData_->retried.empty());
    // One mount comes from the registration and one from closing the dialog. The event itself is
    // not sent again.
    EXPECT_EQ(saveData_->mounts, 2);
}

TEST_F(FailureTest, AFailureWhileADialogShowsIsDropped)
{
    ShowingDialogManager* dialogs = Dialogs();
    Fail(saveData_, 0);
    Fail(saveData_, 0);
    Fail(config_, 0);
    EXPECT_EQ(dialogs->made.size(), 1u);
    // The whole event is dropped, not just its dialog: config would otherwise be marked failed, as
    // it is when no dialog shows.
    EXPECT_EQ(config_->IsFailed(), 0);
}

class ResetQuestion : public FailureTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ResetQuestion, CorruptStoresLeadToTheResetQuestionAndAConfirmedResetWipesTheStore)
{
    ShowingDialogManager* dialogs = Dialogs();
    Fail(saveData_, GetParam());
    // Closing the first dialog for these reasons opens a second one instead of retrying the write.
    dialogs->made[0]->Complete(kTxDialogEnded, 0);
    ASSERT_EQ(dialogs->made.size(), 2u);
    const TxFileEvent& question = dialogs->made[1]->GetRecord();
    EXPECT_EQ(question.operation, kTxFileOperationReset);
    EXPECT_EQ(question.reason, kTxFileReasonReset);
    EXPECT_EQ(question.mount.Get(), static_cast<TxMount*>(saveData_));
    // The first dialog's Complete ran its callback without removing it from the manager, so the
    // question has to wait behind it.
    EXPECT_EQ(dialogs->WaitingCount(), 1u);  // the first dialog is still current
    // Ended together with the answer 1 confirms the reset. The store is removed from its root and
    // then mounted again, which raises the count from 1 to 2.
    dialogs->made[1]->Complete(kTxDialogEnded, 1);
    EXPECT_EQ(saveData_->calls, (std::vector<std::string>{"rmdir /"}));
    EXPECT_EQ(saveData_->mounts, 2);
    EXPECT_TRUE(saveData_->retried.empty());
}

INSTANTIATE_TEST_SUITE_P(Reasons, ResetQuestion, ::testing::Values(kTxFileReasonCorrupt, kTxFileReasonInvalid));

TEST_F(FailureTest, ADeclinedResetKeepsTheStoreAndMountsAgain)
{
    ShowingDialogManager* dialogs = Dialogs();
    Fail(saveData_, kTxFileReasonCorrupt);
    dialogs->made[0]->Complete(kTxDialogEnded, 0);
    // The answer is 1 here as well, but the dialog was cancelled, so the answer alone does not
    // confirm a reset. The mount is mounted again without anything being removed.
    dialogs->made[1]->Complete(kTxDialogCancelled, 1);
    EXPECT_TRUE(saveData_->calls.empty());
    EXPECT_EQ(saveData_->mounts, 2);
}

}  // namespace
