#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <string>

#include "tests/support/ProgressRoom.h"
#include "Software/Code/state/files/CloudSave.h"
#include "catalogue/InstanceVariables.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "engine/services/TxPlayerManager.h"
#include "engine/services/TxPlayerSlot.h"
#include "engine/services/TxUser.h"
#include "engine/threads/TxWorkerPool.h"

namespace {

using progresstest::Lines;
using progresstest::ProgressRoom;
using qwv2::catalogue::GlobalSlot;
using qwv2::progress::cloud_save_merge;
using qwv2::progress::cloud_state;

// A user that may use storage (the platform's own user may not).
class StorageUser : public TxUser {
public:
    StorageUser() : TxUser(0, TxString("tester")) {}
    int32_t QueryFlag2() override { return 1; }
    int32_t QueryFlag3() override { return 1; }
};

QWV2CloudSaveData Record(std::initializer_list<std::pair<int32_t, int32_t>> values)
{
    QWV2CloudSaveData record{};
    for (auto [index, value] : values) record.values[index] = value;
    return record;
}

struct MergeCase {
    const char* what;
    int32_t index;  // of the value (a counter's base is three further on)
    int32_t cloud;
    int32_t local;
    int32_t localBase;
    int32_t merged;
};

TEST(CloudMerge, EachGroupFollowsItsRule)
{
    const MergeCase cases[] = {
        {"best time: the shorter", 158, 5000, 4000, 0, 4000},
        {"best time: cloud has none", 160, -1, 4000, 0, 4000},
        {"best time: neither has one", 212, -1, -1, 0, -1},
        {"best time: local has none", 238, 3000, -1, 0, 3000},
        {"score: the larger", 185, 100, 90, 0, 100},
        {"hard score", 265, 5, 90, 0, 90},
        {"money", 266, 1, 0, 0, 1},
        {"censorship: the local value", 157, 1, 0, 0, 0},
        {"flag set in the cloud", 0, 1, 0, 0, 1},
        {"flag set locally", 111, 0, 1, 0, 1},
        {"counter: local increments on the cloud's", 267, 10, 15, 5, 20},
        {"counter: never synced", 268, 10, 15, -1, 15},
        {"counter: base not below the cloud", 269, 10, 15, 12, 15},
        {"counter: cloud behind the local", 267, 10, 3, 0, 13},
        {"counter: never below the larger", 267, 10, 2, 8, 10},
        {"counter: kept within int32", 267, 2147483000, 2147483000, 1, 2147483647},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWV2CloudSaveData cloud = Record({{c.index, c.cloud}});
        QWV2CloudSaveData local = Record({{c.index, c.local}});
        if (c.index >= 267 && c.index <= 269) local.values[c.index + 3] = c.localBase;
        QWV2CloudSaveData merged = cloud_save_merge(cloud, local);
        EXPECT_EQ(merged.values[c.index], c.merged);
        if (c.index >= 267 && c.index <= 269) {
            EXPECT_EQ(merged.values[c.index + 3], c.merged) << "the new base";
        }
    }
}

TEST(CloudMerge, TheGroupsCoverTheRecordOnce)
{
    int covered[QWV2CloudSaveData::kCount] = {};
    for (const qwv2::progress::CloudGroup& group : qwv2::progress::cloud_groups())
        for (int32_t i = group.first; i < group.first + group.count; ++i) ++covered[i];
    for (int i = 0; i < QWV2CloudSaveData::kCount; ++i) EXPECT_EQ(covered[i], 1) << i;
}

class CloudSaveTest : public ProgressRoom {
protected:
    void SetUp() override
    {
        savedCloudRoot_ = TxFileSystem::GetRootPath(kTxMountCloud);
        TxFileSystem::SetRootPath(kTxMountCloud, TxString(""), true);
        ProgressRoom::SetUp();
        cloudMount_ = TxFileSystem::Instance()->CreateMount(kTxMountCloud);
        ASSERT_TRUE(cloudMount_);
        TxWorkerPool::Create();
        TxPlayerManager::Create();
        qwv2::progress::reset_cloud_state();
        Set(GlobalSlot::cloud_autosync, 1);
    }
    void TearDown() override
    {
        TxPlayerManager::Destroy();
        TxWorkerPool::Destroy();
        cloudMount_.Release();
        ProgressRoom::TearDown();
        TxFileSystem::SetRootPath(kTxMountCloud, savedCloudRoot_, true);
    }

    void BindUser(TxUser* user)
    {
        TxPointer<TxPlayerSlot> slot = TxPlayerManager::Instance()->AddSlot();
        slot->SetUser(TxPointer<TxUser>(user));
        TxPlayerManager::Instance()->AssignPrimaryPlayer();
    }

    // Runs the game thread's part until the sync and its follow-ups are over.
    void Finish()
    {
        for (int round = 0; round < 8 && cloud_state().jobRunning; ++round) {
            TxWorkerPool::Instance()->GetPool().WaitForAll();
            TxWorkerPool::Instance()->Update();
        }
        EXPECT_FALSE(cloud_state().jobRunning);
    }

    std::string CloudFolder() const { return home_.Path() + "/Documents/My Games/Quillwave2/cloud"; }
    std::optional<std::string> CloudBytes(const char* name = "save.dat") const
    {
        return filetest::ReadFile(CloudFolder() + "/" + name);
    }
    void PutCloud(const std::string& bytes) const { filetest::WriteFile(CloudFolder() + "/save.dat", bytes); }
    static std::string Bytes(const QWV2CloudSaveData& record)
    {
        return std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }
    static QWV2CloudSaveData Parse(const std::string& bytes)
    {
        QWV2CloudSaveData record{};
        if (bytes.size() == sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }
    QWV2CloudSaveData Local()
    {
        QWV2CloudSaveData record;
        qwv2::progress::cloud_save_files_list(record);
        return record;
    }

    TxString savedCloudRoot_;
    TxPointer<TxMount> cloudMount_;
};

TEST_F(CloudSaveTest, TheGatherReadsTheFilesAndMissingTimesAreNone)
{
    Write("highscore", "7\n1234567\n");
    Write("besttime", "300\nx\n");
    Write("crew.dat", "1\n5\n0\n");
    Write("achievements\\achievement15", "42");
    QWV2CloudSaveData record = Local();
    EXPECT_EQ(record.values[185], 7);
    EXPECT_EQ(record.values[186], 1234567);
    EXPECT_EQ(record.values[187], 0);
    EXPECT_EQ(record.values[158], 300);
    EXPECT_EQ(record.values[159], -1) << "an unreadable time is no time";
    EXPECT_EQ(record.values[160], -1);
    EXPECT_EQ(record.values[212], -1) << "a missing time file holds no times";
    EXPECT_EQ(record.values[238], -1);
    EXPECT_EQ(record.values[143], 1) << "flags are 0 or 1";
    EXPECT_EQ(record.values[267], 42);
    EXPECT_EQ(record.values[270], -1) << "never synced";
}

TEST_F(CloudSaveTest, WithoutACloudCopyTheLocalRecordIsWrittenAndTheFilesReloaded)
{
    BindUser(new StorageUser());
    Write("highscore", Lines(27, "55"));
    cloud_save_sync_start(0);
    Finish();
    std::optional<std::string> cloud = CloudBytes();
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(cloud->size(), 1092u);
    EXPECT_EQ(Parse(*cloud).values[185], 55);
    EXPECT_EQ(Number(GlobalSlot::high_scores, 26), 55.0) << "the completion reloads the progress files";
}

TEST_F(CloudSaveTest, APlatformUserThatCannotUseStorageLeavesTheCloudAlone)
{
    BindUser(new TxDefaultUser());
    PutCloud("keep");
    cloud_save_sync_start(0);
    Finish();
    EXPECT_EQ(CloudBytes(), "keep");
    EXPECT_EQ(Number(GlobalSlot::levels_unlocked, 1), 1.0) << "the reload still runs";
}

TEST_F(CloudSaveTest, AMergeGoesToTheCloudAndIntoTheLocalFiles)
{
    BindUser(new StorageUser());
    QWV2CloudSaveData cloud = Record({{185, 100}, {158, 5000}, {267, 10}, {157, 1}, {90, 1}});
    PutCloud(Bytes(cloud));
    Write("highscore", "90\n");
    Write("besttime", "4000\n");
    Write("achievements\\achievement15", "15");
    Write("achievements\\_achievement15", "5\n");
    Write("censorship", "0");
    cloud_save_sync_start(0);
    Finish();
    QWV2CloudSaveData merged = Parse(*CloudBytes());
    EXPECT_EQ(merged.values[185], 100);
    EXPECT_EQ(merged.values[158], 4000);
    EXPECT_EQ(merged.values[267], 20);
    EXPECT_EQ(merged.values[270], 20);
    EXPECT_EQ(merged.values[157], 0);
    EXPECT_EQ(merged.values[90], 1);
    EXPECT_EQ(Read("achievements\\achievement15"), "20\n");
    EXPECT_EQ(Read("achievements\\_achievement15"), "20\n");
    EXPECT_EQ(Number(GlobalSlot::high_scores, 0), 100.0);
    EXPECT_EQ(Number(GlobalSlot::best_times, 0), 4000.0);
    EXPECT_EQ(Number(GlobalSlot::levels_unlocked, 5), 1.0);
    // A second sync counts nothing twice.
    cloud_save_sync_start(0);
    Finish();
    EXPECT_EQ(Parse(*CloudBytes()).values[267], 20);
}

TEST_F(CloudSaveTest, WhatChangedLocallyDuringTheJobIsKept)
{
    BindUser(new StorageUser());
    PutCloud(Bytes(Record({{185, 100}, {267, 10}})));
    Write("highscore", "90\n");
    Write("achievements\\achievement15", "15");
    Write("achievements\\_achievement15", "5\n");
    cloud_save_sync_start(0);
    // The game goes on while the job runs: a better score and two more counts.
    Write("highscore", "500\n");
    Write("achievements\\achievement15", "17");
    Write("crew.dat", "1\n1\n0\n0\n");
    Finish();
    EXPECT_EQ(Number(GlobalSlot::high_scores, 0), 500.0);
    EXPECT_EQ(Read("achievements\\achievement15"), "22\n");
    EXPECT_EQ(Read("achievements\\_achievement15"), "20\n");
    EXPECT_EQ(Number(GlobalSlot::crew_unlocks, 1), 1.0);
    // The next sync brings exactly those changes to the cloud.
    cloud_save_sync_start(0);
    Finish();
    QWV2CloudSaveData cloud = Parse(*CloudBytes());
    EXPECT_EQ(cloud.values[185], 500);
    EXPECT_EQ(cloud.values[267], 22);
    EXPECT_EQ(cloud.values[143], 1);
}

struct DamagedCase {
    const char* what;
    std::string cloud;
    bool forced;
    bool keptAsDamaged;
};

TEST_F(CloudSaveTest, AShortOrForcedCopyIsReplacedByTheLocalRecord)
{
    const DamagedCase cases[] = {
        {"1091 bytes", std::string(1091, '\x07'), false, true},
        {"1093 bytes", std::string(1093, '\x07'), false, true},
        {"empty", "", false, true},
        {"forced over a whole copy", Bytes(Record({{185, 999}})), true, false},
    };
    BindUser(new StorageUser());
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove((CloudFolder() + "/save.dat.damaged").c_str());
        Write("highscore", "3\n");
        PutCloud(c.cloud);
        cloud_save_sync_start(c.forced ? 1 : 0);
        Finish();
        EXPECT_EQ(Parse(*CloudBytes()).values[185], 3);
        EXPECT_EQ(CloudBytes("save.dat.damaged"), c.keptAsDamaged ? std::optional<std::string>(c.cloud) : std::nullopt);
    }
}

// The job's reader fed every truncation of a whole cloud copy: each is kept
// aside and replaced by the local record; only the whole copy is merged.
TEST_F(CloudSaveTest, EveryTruncatedCloudCopyIsKeptAsideAndReplaced)
{
    BindUser(new StorageUser());
    const std::string whole = Bytes(Record({{185, 999}, {0, 1}}));
    QWV2CloudSaveData local = Record({{185, 3}, {212, -1}});
    for (size_t length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        std::remove((CloudFolder() + "/save.dat.damaged").c_str());
        cloud_state().mergedReady = 0;
        PutCloud(whole.substr(0, length));
        qwv2::progress::cloud_save_write(local, false);
        QWV2CloudSaveData written = Parse(*CloudBytes());
        bool merged = length == whole.size();
        EXPECT_EQ(written.values[185], merged ? 999 : 3);
        EXPECT_EQ(written.values[0], merged ? 1 : 0);
        EXPECT_EQ(cloud_state().mergedReady, merged ? 1 : 0);
        bool kept = !merged;
        EXPECT_EQ(CloudBytes("save.dat.damaged"),
                  kept ? std::optional<std::string>(whole.substr(0, length)) : std::nullopt);
    }
}

// What no read could take for a record, as the reader meets it: each is
// named in its line when the job reads it, set aside with its bytes, and
// the local record takes its place.
TEST_F(CloudSaveTest, ACopyThatDoesNotReadIsNamedAndSetAside)
{
    BindUser(new StorageUser());
    const QWV2CloudSaveData local = Record({{185, 3}});
    const std::string path = CloudFolder() + "/save.dat";
    struct Case {
        const char* what;
        bool (*make)(const std::string& path);
        bool (*kept)(const std::string& copy);
    };
    const Case cases[] = {
        {"cut",
         [](const std::string& at) {
             filetest::WriteFile(at, std::string(500, '\x01'));
             return true;
         },
         [](const std::string& copy) { return filetest::ReadFile(copy) == std::string(500, '\x01'); }},
        {"100 MB",
         [](const std::string& at) {
             filetest::WriteFile(at, "");
             return ::truncate(at.c_str(), 100 << 20) == 0;
         },
         [](const std::string& copy) {
             struct stat info;
             return ::stat(copy.c_str(), &info) == 0 && info.st_size == (100 << 20);
         }},
        {"a folder", [](const std::string& at) { return ::mkdir(at.c_str(), 0777) == 0; },
         [](const std::string& copy) {
             struct stat info;
             return ::stat(copy.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
         }},
        // Reads of this process's memory at its first page fail, even for root.
        {"unreadable", [](const std::string& at) { return ::symlink("/proc/self/mem", at.c_str()) == 0; },
         [](const std::string& copy) {
             char target[32] = {};
             return ::readlink(copy.c_str(), target, sizeof target - 1) > 0 && std::string(target) == "/proc/self/mem";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(path.c_str());
        ::unlink((path + ".damaged").c_str());
        ::rmdir((path + ".damaged").c_str());
        ASSERT_TRUE(c.make(path));
        testing::internal::CaptureStderr();
        qwv2::progress::cloud_save_write(local, false);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the cloud save \"cloud:/save.dat\" is damaged: the local progress takes its place; its bytes "
                  "are kept in \"save.dat.damaged\"\n");
        EXPECT_TRUE(c.kept(path + ".damaged"));
        EXPECT_EQ(Parse(CloudBytes().value_or("")).values[185], 3) << "the local record in its place";
    }
}

// A temporary left beside the copy by a replacement that was stopped goes
// once the copy reads whole.
TEST_F(CloudSaveTest, AStaleTemporaryGoesOnceTheCopyReadsWhole)
{
    BindUser(new StorageUser());
    PutCloud(Bytes(Record({{185, 7}})));
    const std::string temporary = CloudFolder() + "/save.dat.tmp";
    filetest::WriteFile(temporary, "half a record");
    testing::internal::CaptureStderr();
    qwv2::progress::cloud_save_write(Record({{185, 5}}), false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(filetest::Exists(temporary));
    EXPECT_FALSE(filetest::Exists(CloudFolder() + "/save.dat.damaged"));
    EXPECT_EQ(Parse(*CloudBytes()).values[185], 7) << "merged: the larger score";
}

// A second damaged copy never takes the place of the first: each is kept
// under a name of its own and named on standard error.
TEST_F(CloudSaveTest, AnEarlierDamagedCloudCopyIsNeverReplaced)
{
    BindUser(new StorageUser());
    const QWV2CloudSaveData local = Record({{185, 3}});
    const std::string first = "cut", second = "also cut";
    for (const std::string* copy : {&first, &second}) {
        PutCloud(*copy);
        testing::internal::CaptureStderr();
        qwv2::progress::cloud_save_write(local, false);
        const std::string kept = copy == &first ? "save.dat.damaged" : "save.dat.damaged.2";
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "qwv2: the cloud save \"cloud:/save.dat\" is damaged: the local progress takes its place; its "
                  "bytes are kept in \"" +
                      kept + "\"\n");
        EXPECT_EQ(Parse(*CloudBytes()).values[185], 3);
    }
    EXPECT_EQ(CloudBytes("save.dat.damaged"), first);
    EXPECT_EQ(CloudBytes("save.dat.damaged.2"), second);
}

TEST_F(CloudSaveTest, RequestsDuringAJobLeadToOneFollowUp)
{
    BindUser(new StorageUser());
    cloud_save_sync_start(0);
    ASSERT_TRUE(cloud_state().jobRunning);
    cloud_save_sync_start(0);
    cloud_save_sync_start(1);
    cloud_save_sync_start(0);
    EXPECT_EQ(cloud_state().jobsQueued, 1);
    Finish();
    EXPECT_EQ(cloud_state().jobsQueued, 2);
    EXPECT_TRUE(cloud_state().lastJobForced);
}

TEST_F(CloudSaveTest, TheAutomaticSyncRunsOncePerProcessAndOnlyWhenSwitchedOn)
{
    BindUser(new StorageUser());
    gml::GMLValue result, force;
    gml::value_init_real(&force, 0);
    Set(GlobalSlot::cloud_autosync, 0);
    cloud_save_sync_once(&result, self_.get(), self_.get(), &force);
    EXPECT_EQ(cloud_state().jobsQueued, 0);
    EXPECT_EQ(SelfNumber(qwv2::catalogue::ToIndex(qwv2::catalogue::VariableId::cloud_sync_state)), -1.0);
    Set(GlobalSlot::cloud_autosync, 1);
    cloud_save_sync_once(&result, self_.get(), self_.get(), &force);
    EXPECT_EQ(cloud_state().jobsQueued, 0) << "the first call used the once";
    cloud_sync_ready_mark(&result, self_.get());
    EXPECT_EQ(SelfNumber(qwv2::catalogue::ToIndex(qwv2::catalogue::VariableId::cloud_sync_state)), 1.0);
}

}  // namespace
