// Every file the game writes for a player is replaced durably: a child
// process writes a new version over an old one and is killed at each step
// of the replacement (a hook of the durable replace stops it there, so no
// moment depends on timing). Whatever the step, the file must be the old
// version or the new one, whole; a next start reads it without a word and
// removes the temporary the kill left.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Software/Code/base/QWV2ActionMap.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "engine/input/TxKeyTranslation.h"
#include "platform/DurableFile.h"
#include "platform/steam/SteamLocalBoards.h"
#include "platform/steam/SteamLocalFolder.h"
#include "platform/steam/SteamLocalStats.h"
#include "runekiln/lib/graphics/WindowBuiltins.h"
#include "runekiln/lib/value/GMLValue.h"
#include "tests/support/KillAtReplaceStep.h"

namespace {

using platform::ReplaceStep;

void SetRoots()
{
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    TxFileSystem::SetRootPath(kTxMountConfig, TxString("Quillwave2"), true);
}

// The writers, each writing version 0 (the old) or 1 (the new) of its file,
// run in a child; true when the write went through.
bool WriteStore(int version)
{
    SetRoots();
    TxFileSystem::Create<TxPCFileSystem>();
    TxPointer<TxMount> store = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
    if (!store || !store->WaitUntilAvailable()) return false;
    TxPointer<TxFile> file = TxFile::Open(TxString("savedata:highscore"), kTxFileWrite, true);
    if (!file || !file->WaitUntilReady()) return false;
    const std::string lines = version == 0 ? "1\n2\n3\n" : "40\n50\n60\n70\n";
    file->Write(lines.data(), static_cast<uint32_t>(lines.size()));
    file->Close();
    auto* saveData = static_cast<TxDelayedSaveDataMount*>(store.Get());
    saveData->SetDirty(1);
    return saveData->FinishWrites(60000);
}

bool WriteControls(int version)
{
    SetRoots();
    TxFileSystem::Create<TxPCFileSystem>();
    TxPointer<TxMount> config = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
    if (!config || !config->WaitUntilAvailable()) return false;
    QWV2ActionMap::Create();
    QWV2ActionMap::Instance()->ResetToDefaults();
    QWV2ActionMap::Instance()->SetSlotKey(0, version == 0 ? kTxKeyE : 'Q');
    QWV2ActionMap::Instance()->SaveBindings();
    return true;
}

bool WriteWindow(int version)
{
    SetRoots();
    TxFileSystem::Create<TxPCFileSystem>();
    TxPointer<TxMount> config = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
    if (!config || !config->WaitUntilAvailable()) return false;
    gml::GMLValue full, borderless, width, height, vsync;
    gml::value_set_real(&full, 1);
    gml::value_set_real(&borderless, 0);
    gml::value_set_real(&width, version == 0 ? 1280 : 1920);
    gml::value_set_real(&height, version == 0 ? 720 : 1080);
    gml::value_set_real(&vsync, 1);
    gml::window_settings_save(&full, &borderless, &width, &height, &vsync);
    return true;
}

bool WriteAchievements(int version)
{
    platform::steam::LocalUserStats stats;
    stats.Unlock(version == 0 ? "ACH_OLD" : "ACH_NEW", 5);
    return stats.Save(platform::steam::UserStatsPath());
}

bool WriteBoards(int version)
{
    platform::steam::LocalBoards boards;
    bool changed = false;
    boards.Submit("B_SCORE", platform::steam::BoardOrder::Descending, 2, version == 0 ? 10 : 999, {}, false, changed);
    return boards.Save(platform::steam::BoardsPath());
}

struct Writer {
    const char* name;
    const char* file;  // under the Documents folder
    bool (*write)(int version);
};

const Writer kWriters[] = {
    {"the save store", "My Games/Quillwave2/savedata.vfs", &WriteStore},
    {"the bindings", "My Games/Quillwave2/controls.dat", &WriteControls},
    {"the window settings", "My Games/Quillwave2/window.dat", &WriteWindow},
    {"the achievements", "My Games/Steam/user_stats.bin", &WriteAchievements},
    {"the leaderboards", "My Games/Steam/leaderboards.bin", &WriteBoards},
};

// Runs the writer in a child, killed at the step when kill is set; the
// child's wait status.
int RunChild(const Writer& writer, int version, std::optional<ReplaceStep> kill)
{
    pid_t child = fork();
    if (child == 0) {
        if (kill) killtest::KillAt(writer.file + std::strlen("My Games/"), *kill);
        _exit(writer.write(version) ? 0 : 3);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

bool Exited(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

TEST(DurableWriteKill, EveryWriteKilledAtEveryStepLeavesTheOldFileOrTheNewOne)
{
    const struct {
        const char* name;
        ReplaceStep step;
        bool replaced;
    } kSteps[] = {
        {"the temporary opened", ReplaceStep::kTemporaryOpened, false},
        {"half written", ReplaceStep::kHalfWritten, false},
        {"synced", ReplaceStep::kSynced, false},
        {"renamed", ReplaceStep::kRenamed, true},
    };
    for (const Writer& writer : kWriters) {
        // What each version looks like on the disk, written without a kill.
        std::string versions[2];
        for (int version = 0; version < 2; ++version) {
            filetest::TempFolder home;
            filetest::EnvOverride xdg("XDG_DOCUMENTS_DIR", std::nullopt);
            filetest::EnvOverride homeVariable("HOME", home.Path());
            ASSERT_TRUE(Exited(RunChild(writer, version, std::nullopt))) << writer.name;
            versions[version] =
                filetest::ReadFile(home / (std::string("Documents/") + writer.file)).value_or("<missing>");
        }
        ASSERT_NE(versions[0], versions[1]) << writer.name;

        for (const auto& step : kSteps) {
            SCOPED_TRACE(std::string(writer.name) + ", killed with " + step.name);
            filetest::TempFolder home;
            filetest::EnvOverride xdg("XDG_DOCUMENTS_DIR", std::nullopt);
            filetest::EnvOverride homeVariable("HOME", home.Path());
            const std::string file = home / (std::string("Documents/") + writer.file);
            ASSERT_TRUE(Exited(RunChild(writer, 0, std::nullopt)));
            const int status = RunChild(writer, 1, step.step);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
            EXPECT_EQ(filetest::ReadFile(file), versions[step.replaced ? 1 : 0]);
            EXPECT_EQ(filetest::Exists(file + ".tmp"), !step.replaced);
            EXPECT_FALSE(filetest::Exists(file + ".damaged"));
        }
    }
}

}  // namespace
