// A child process saves progress over and over (the progress writers, the
// store written out, the cloud copy replaced) and is killed at moments
// chosen by a seeded generator. Whatever moment the kill hits, savedata.vfs
// must load with every progress file whole, and the cloud copy must be
// absent, empty or one whole record.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "tests/support/ProgressRuntime.h"
#include "catalogue/InstanceVariables.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxFile.h"
#include "engine/files/TxFileSystem.h"
#include "engine/files/TxPCFileSystem.h"
#include "engine/files/savedata/TxDelayedSaveDataMount.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxPlayerSlot.h"
#include "engine/services/TxUser.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/FileHandleTable.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace {

using qwv2::catalogue::GlobalSlot;

class StorageUser : public TxUser {
public:
    StorageUser() : TxUser(0, TxString("tester")) {}
    int32_t QueryFlag2() override { return 1; }
    int32_t QueryFlag3() override { return 1; }
};

void set_roots()
{
    TxFileSystem::SetRootPath(kTxMountSaveData, TxString("Quillwave2"), true);
    TxFileSystem::SetRootPath(kTxMountCloud, TxString(""), true);
}

void set_at(GlobalSlot slot, int32_t index, double value)
{
    gml::value_set_real(qwv2::progress::progress_element(slot, index), value);
}

// The child: saves until it is killed, writing one byte to `report` after
// each whole round.
[[noreturn]] void save_until_killed(int report, uint32_t seed)
{
    set_roots();
    // The child ends by being killed: the runtime is never stopped.
    gml::HeadlessRuntime runtime;
    if (!runtime.Start(progresstest::progress_runtime())) _exit(2);
    TxFileSystem::Create<TxPCFileSystem>();
    TxPointer<TxMount> store = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
    if (!store || !store->WaitUntilAvailable()) _exit(3);
    TxPointer<TxMount> cloud = TxFileSystem::Instance()->CreateMount(kTxMountCloud);
    TxPlayerManager::Create();
    TxPointer<TxPlayerSlot> slot = TxPlayerManager::Instance()->AddSlot();
    slot->SetUser(TxPointer<TxUser>(new StorageUser()));
    TxPlayerManager::Instance()->AssignPrimaryPlayer();

    auto* self = new gml::GMLInstance();
    gml::GMLValue result;
    std::mt19937 random(seed);
    for (uint32_t round = 0;; ++round) {
        for (GlobalSlot array : {GlobalSlot::high_scores, GlobalSlot::hard_high_scores, GlobalSlot::best_times,
                                 GlobalSlot::hard_best_times})
            for (int32_t i = 0; i < 27; ++i) set_at(array, i, static_cast<double>(random() % 3000000));
        gml::value_set_real(self->UserSlot(qwv2::catalogue::ToIndex(qwv2::catalogue::VariableId::level_score)),
                            static_cast<double>(random()));
        gml::value_set_real(gml::script::global(GlobalSlot::current_level), random() % 27);
        gml::value_set_real(gml::script::global(GlobalSlot::hard_mode), random() % 2);
        gml::value_set_real(gml::script::global(GlobalSlot::level_time), random() % 100000);
        for (const qwv2::progress::ProgressFileSpec& file : qwv2::progress::progress_files())
            qwv2::progress::progress_file_rewrite(self, file);
        highscores_save(&result, self, self);
        besttimes_save(&result, self, self);
        level_unlocks_save(&result, self, self);
        character_unlocks_save(&result, self, self);
        auto* saveData = static_cast<TxDelayedSaveDataMount*>(store.Get());
        saveData->SetDirty(1);  // as a flush request leaves it
        if (!saveData->FinishWrites(60000)) _exit(4);
        QWV2CloudSaveData record;
        qwv2::progress::cloud_save_files_list(record);
        qwv2::progress::cloud_save_write(record, round % 3 == 2);
        char done = 1;
        if (write(report, &done, 1) != 1) _exit(5);
    }
}

// A child's check of what a killed saver left: savedata.vfs loads, and every
// progress file is in it whole. Problems go to standard error; the exit
// status says whether there were any.
[[noreturn]] void check_store()
{
    set_roots();
    TxFileSystem::Create<TxPCFileSystem>();
    TxPointer<TxMount> store = TxFileSystem::Instance()->CreateMount(kTxMountSaveData);
    if (!store || !store->WaitUntilAvailable() || store->IsFailed() != 0) {
        std::fprintf(stderr, "savedata.vfs did not load\n");
        _exit(1);
    }
    int problems = 0;
    for (const qwv2::progress::ProgressFileSpec& file : qwv2::progress::progress_files()) {
        std::string name = std::string("savedata:") + file.name;
        for (char& c : name)
            if (c == '\\') c = '/';
        TxPointer<TxFile> opened = TxFile::Open(TxString(name.c_str()), kTxFileRead, true);
        if (!opened || !opened->IsReady()) {
            std::fprintf(stderr, "%s is missing\n", file.name);
            ++problems;
            continue;
        }
        std::string bytes(static_cast<size_t>(opened->GetSize()), '\0');
        if (!bytes.empty()) bytes.resize(opened->Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
        if (!qwv2::progress::progress_file_is_whole(file, bytes)) {
            std::fprintf(stderr, "%s is not whole: %s\n", file.name, bytes.c_str());
            ++problems;
        }
    }
    _exit(problems == 0 ? 0 : 1);
}

TEST(CloudSaveKill, AKilledSaveLeavesWholeFilesAndAWholeCloudCopy)
{
    filetest::TempFolder home;
    filetest::EnvOverride xdg("XDG_DOCUMENTS_DIR", std::nullopt);
    filetest::EnvOverride homeVariable("HOME", home.Path());
    TxString saved[kTxMountKindCount];
    for (int kind = 0; kind < kTxMountKindCount; ++kind) saved[kind] = TxFileSystem::GetRootPath(kind);
    const std::string folder = home.Path() + "/Documents/My Games/Quillwave2";

    std::mt19937 random(20261217);
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        uint32_t childSeed = random();
        int roundsBeforeKill = 1 + static_cast<int>(random() % 4);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            save_until_killed(pipeEnds[1], childSeed);
        }
        close(pipeEnds[1]);
        // The child reports each finished round; the kill lands somewhere in
        // the round after the chosen one.
        int rounds = 0;
        char byte;
        while (rounds < roundsBeforeKill && read(pipeEnds[0], &byte, 1) == 1) ++rounds;
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);
        ASSERT_EQ(rounds, roundsBeforeKill) << "the child stopped on its own, status " << status;

        // The store is loaded and checked in a child of its own, so that this
        // process never has a thread running when it forks the next saver.
        pid_t checker = fork();
        ASSERT_GE(checker, 0);
        if (checker == 0) check_store();
        int checked = 0;
        ASSERT_EQ(waitpid(checker, &checked, 0), checker);
        EXPECT_TRUE(WIFEXITED(checked) && WEXITSTATUS(checked) == 0) << "the store check failed, status " << checked;
        std::optional<std::string> cloud = filetest::ReadFile(folder + "/cloud/save.dat");
        ASSERT_TRUE(cloud.has_value());
        EXPECT_TRUE(cloud->size() == 0 || cloud->size() == sizeof(QWV2CloudSaveData)) << cloud->size();
    }
    for (int kind = 0; kind < kTxMountKindCount; ++kind) TxFileSystem::SetRootPath(kind, saved[kind], true);
}

}  // namespace
