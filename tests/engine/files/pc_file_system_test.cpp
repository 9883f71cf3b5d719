/*
 * Checks where TxPCFileSystem roots each kind of mount on disk, which folders get made, and which
 * mounts can be found by name afterwards. The fixture points HOME at a temporary folder, so the
 * documents folder resolves inside it; tests with relative roots also make that folder the working
 * directory. Order matters: a test sets root paths first, then Start builds the singleton, whose
 * construction fills in an empty content root, and then mounts are created from those roots. Both
 * the root table and the singleton are process-wide, so the fixture restores one and destroys the
 * other.
 */
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/TxPCStorageMount.h"
#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using filetest::EnvOverride;
using filetest::IsDirectory;
using filetest::ReadFile;
using filetest::TempFolder;

struct DocumentsCase {
    // Becomes part of the generated test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    bool xdg;              // XDG_DOCUMENTS_DIR points at <tmp>/docs
    bool home;             // HOME points at <tmp>
    const char* expected;  // relative to <tmp>, or the relative result itself
    bool underTemp;
};

class MyGamesPath : public ::testing::TestWithParam<DocumentsCase> {};

TEST_P(MyGamesPath, ComesFromTheDocumentsFolder)
{
    const DocumentsCase& c = GetParam();
    TempFolder folder;
    // The docs folder is not made here; the test compares the returned path alone.
    EnvOverride xdg("XDG_DOCUMENTS_DIR", c.xdg ? std::optional<std::string>(folder / "docs") : std::nullopt);
    EnvOverride home("HOME", c.home ? std::optional<std::string>(folder.Path()) : std::nullopt);
    std::string expected = c.underTemp ? folder / c.expected : std::string(c.expected);
    EXPECT_EQ(TxPCFileSystem::GetMyGamesPath().ToStdString(), expected);
}

// The Xdg case sets both variables and so also shows that XDG_DOCUMENTS_DIR wins over HOME. With
// neither, the result is a relative path, which then depends on the working directory.
INSTANTIATE_TEST_SUITE_P(Environments, MyGamesPath,
                         ::testing::Values(DocumentsCase{"Xdg", true, true, "docs/My Games", true},
                                           DocumentsCase{"Home", false, true, "Documents/My Games", true},
                                           DocumentsCase{"Neither", false, false, "My Games", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps the process-wide root table as it was, and the singleton cleaned up.
class PCFileSystemTest : public ::testing::Test {
protected:
    PCFileSystemTest()
    {
        for (int kind = 0; kind < kTxMountKindCount; ++kind) saved_[kind] = TxFileSystem::GetRootPath(kind);
    }
    ~PCFileSystemTest() override
    {
        // The singleton goes before the roots are put back, and before the members are destroyed,
        // so it ends while the temporary folder and both overrides are still in place.
        TxFileSystem::Destroy();
        for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved_[kind], true);
    }

    // Call it after the SetRootPath calls: construction looks at the root table and replaces an
    // empty content root.
    TxFileSystem* Start()
    {
        TxFileSystem::Create<TxPCFileSystem>();
        return TxFileSystem::Instance();
    }

    // Keep this order: home_ is initialised from folder_, and since members are destroyed in
    // reverse, the environment is restored before the folder goes.
    TempFolder folder_;
    EnvOverride xdg_{"XDG_DOCUMENTS_DIR", std::nullopt};
    EnvOverride home_{"HOME", folder_.Path()};
    TxString saved_[kTxMountKindCount];
};

TEST_F(PCFileSystemTest, TheConfigMountIsMadeOnAFreshProfileAndTakesTheFirstWrite)
{
    TxFileSystem::SetRootPath(kTxMountConfig, TxString("Quillwave2"), true);
    TxFileSystem* fs = Start();
    TxPointer<TxMount> config = fs->CreateMount(kTxMountConfig);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetName(), TxString("config"));
    // Registered under the bare name: the colon in paths such as "config:window.dat" is not part
    // of it, unlike a user mount's name.
    EXPECT_EQ(fs->GetMount(TxStringView("config")).Get(), config.Get());
    EXPECT_EQ(config->IsAvailable(), 1);
    // The relative root "Quillwave2" has been placed under My Games in the documents folder, and
    // the missing folders above it have been made as well.
    std::string root = folder_ / "Documents/My Games/Quillwave2";
    EXPECT_TRUE(IsDirectory(root));

    TxPointer<TxFile> file = TxFile::Open(TxString("config:window.dat"), 2, true);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->IsReady(), 1);
    EXPECT_EQ(file->Write("1234", 4), 4u);
    file->Close();
    // Looks at the disk itself after Close, so it shows that the bytes reached the expected folder
    // and not just the file object.
    EXPECT_EQ(ReadFile(root + "/window.dat").value_or(""), "1234");
    EXPECT_TRUE(TxFile::Exists(TxString("config:window.dat")));
}

TEST_F(PCFileSystemTest, WithoutADocumentsFolderTheConfigRootIsRelative)
{
    // Hides the fixture's HOME until this test ends.
    EnvOverride noHome("HOME", std::nullopt);
    // With no documents folder the root is relative, so this decides where "My Games" is made and
    // keeps it inside the temporary folder.
    filetest::WorkingDirectory here(folder_.Path());
    TxFileSystem::SetRootPath(kTxMountConfig, TxString("Quillwave2"), true);
    TxPointer<TxMount> config = Start()->CreateMount(kTxMountConfig);
    ASSERT_TRUE(config);
    // GetRoot belongs to the disk mount class, not to TxMount, hence the cast; it holds because
    // the config mount is a disk mount.
    EXPECT_EQ(static_cast<TxPCStorageMount*>(config.Get())->GetRoot(), TxString("My Games/Quillwave2"));
    EXPECT_TRUE(IsDirectory(folder_ / "My Games/Quillwave2"));
}

TEST_F(PCFileSystemTest, ConstructionSetsTheContentAndSaveDataRootsOnlyWhenEmpty)
{
    TxFileSystem::SetRootPath(kTxMountContent, TxString(""), true);
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    Start();
    // The empty root got the default "Content", while the save-data root, already set, was left as
    // it was.
    EXPECT_EQ(TxFileSystem::GetRootPath(kTxMountContent), TxString("Content"));
    EXPECT_EQ(TxFileSystem::GetRootPath(kTxMountSaveData), TxString("Quillwave2"));
}

TEST_F(PCFileSystemTest, DiskKindsUseTheirRootsAndOnlyWritableRootsAreMade)
{
    filetest::WorkingDirectory here(folder_.Path());
    TxFileSystem::SetRootPath(kTxMountContent, TxString("content_root"), true);
    TxFileSystem::SetRootPath(kTxMountSystem, TxString("levels"), true);
    // Left empty on purpose: the cloud mount then takes its root from the save-data root set
    // below.
    TxFileSystem::SetRootPath(kTxMountCloud, TxString(""), true);
    TxFileSystem::SetRootPath(kTxMountInternal, TxString("internal"), true);
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    EnvOverride xdg("XDG_DOCUMENTS_DIR", std::nullopt);
    EnvOverride home("HOME", folder_.Path());
    TxFileSystem* fs = Start();

    TxPointer<TxMount> content = fs->CreateMount(kTxMountContent);
    TxPointer<TxMount> system = fs->CreateMount(kTxMountSystem);
    TxPointer<TxMount> cloud = fs->CreateMount(kTxMountCloud);
    TxPointer<TxMount> internal = fs->CreateMount(kTxMountInternal);
    ASSERT_TRUE(content && system && cloud && internal);
    EXPECT_EQ(content->GetName(), TxString("content"));
    EXPECT_EQ(system->GetName(), TxString("system"));
    EXPECT_EQ(cloud->GetName(), TxString("cloud"));
    // Find gives a position, so 0 means that the name starts with this prefix; the rest of the
    // name is left open.
    EXPECT_EQ(internal->GetName().Find(TxStringView("__internal_")), 0);
    EXPECT_FALSE(filetest::Exists(folder_ / "content_root"));  // content is only read
    EXPECT_TRUE(IsDirectory(folder_ / "levels"));
    EXPECT_TRUE(IsDirectory(folder_ / "internal"));
    // Kinds 0 and 7 have no mount here and yield an empty handle, so callers must test the result.
    EXPECT_FALSE(fs->CreateMount(0));
    EXPECT_FALSE(fs->CreateMount(7));

    // Without a root of its own the cloud copy has a folder beside the save
    // data, not the working directory.
    TxPointer<TxFile> save = TxFile::Open(TxString("cloud:/save.dat"), 7, true);
    ASSERT_TRUE(save && save->IsReady());
    save->Write("x", 1);
    save->Close();
    // The slash after "cloud:" does not lead to the root of the disk: "/save.dat" ends up inside
    // the mount's own folder, here Quillwave2/cloud.
    EXPECT_EQ(ReadFile(folder_ / "Documents/My Games/Quillwave2/cloud/save.dat").value_or(""), "x");
    EXPECT_FALSE(filetest::Exists(folder_ / "save.dat"));
    EXPECT_TRUE(TxDirectory::Exists(TxString("cloud:/")));
}

TEST_F(PCFileSystemTest, UserMountsAreNamedAndRootedByTheUser)
{
    filetest::WorkingDirectory here(folder_.Path());
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("SaveData"), true);
    TxFileSystem* fs = Start();
    TxPointer<TxUser> user(new TxUser(42, TxString("someone")));
    TxPointer<TxMount> mount = fs->CreateUserMount(user);
    ASSERT_TRUE(mount);
    // The colon is part of this name, so a lookup has to include it, as the one below does.
    EXPECT_EQ(mount->GetName(), TxString("user-42:"));
    EXPECT_EQ(mount->GetOwner().Get(), user.Get());
    EXPECT_EQ(fs->GetMount(TxStringView("user-42:")).Get(), mount.Get());
    // The root is the save-data root plus the user's id, 42. Unlike the config root it is not
    // moved under My Games but stays relative to the working directory.
    EXPECT_EQ(static_cast<TxPCStorageMount*>(mount.Get())->GetRoot(), TxString("SaveData/42"));
    EXPECT_TRUE(IsDirectory(folder_ / "SaveData/42"));
    // With no user there is no id to build a name or root from, and the result is an empty handle.
    EXPECT_FALSE(fs->CreateUserMount(TxPointer<TxUser>()));
}

}  // namespace

namespace {

TEST_F(PCFileSystemTest, TheSaveDataStoreLivesUnderMyGamesAndBecomesAvailableOnAFreshProfile)
{
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    TxFileSystem* fs = Start();
    TxPointer<TxMount> saveData = fs->CreateMount(kTxMountSaveData);
    ASSERT_TRUE(saveData);
    EXPECT_EQ(saveData->GetName(), TxString("savedata"));
    EXPECT_EQ(fs->GetMount(TxStringView("savedata")).Get(), saveData.Get());
    // Creating the mount does not promise that it is available yet, so the test waits here before
    // it looks for the store's file.
    ASSERT_TRUE(saveData->WaitUntilAvailable());
    EXPECT_TRUE(filetest::Exists(folder_ / "Documents/My Games/Quillwave2/savedata.vfs"));
    // The disk mount under the store is never registered.
    EXPECT_FALSE(fs->GetMount(TxStringView("config")));
}

TEST_F(PCFileSystemTest, AnArchiveFileMountIsMadeButNotRegistered)
{
    filetest::WorkingDirectory here(folder_.Path());
    // Makes "content:" paths resolve in the working directory, which is the temporary folder.
    TxFileSystem::SetRootPath(kTxMountContent, TxString("./"), true);
    TxFileSystem* fs = Start();
    fs->CreateMount(kTxMountContent);
    TxPointer<TxMount> archive =
        fs->CreateFileMount(TxString("archive"), kTxFileMountArchive, TxStringView("content:qwv2_data_desktop.wad"));
    // The test puts no such archive in the folder, so a non-empty handle does not mean that the
    // archive was found or opened.
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->GetName(), TxString("archive"));
    EXPECT_FALSE(fs->GetMount(TxStringView("archive")));
}

}  // namespace
