// A level is saved as one unit: a child process saves a new version of a
// level over the old one and is killed at each step of the save (a hook of
// the durable writes stops it there, so no moment depends on timing). No
// file is ever cut to nothing, and whatever the step, what comes next (a
// load, the editor's start, or a save of another floor) finds the old level
// or the new one, every file of the same version, and leaves no temporary
// and no record behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/editor/tools/LevelRecords.h"
#include "Software/Code/editor/tools/LevelSaveUnit.h"
#include "catalogue/Globals.h"
#include "platform/DurableFile.h"
#include "runekiln/lib/resources/TileBuiltins.h"
#include "tests/support/EditorRoom.h"
#include "tests/support/KillAtReplaceStep.h"

namespace {

using namespace leveltest;
using platform::ReplaceStep;
using qwv2::catalogue::GlobalSlot;

struct Kill {
    const char* file;
    ReplaceStep step;
};

// The level's files in the order the save writes them, its record, and
// every step of the save in order with the version it leaves: until the
// record is in place the old level, from then on the new one.
const char* const kLevelFiles[] = {"LEVEL.qwv", "LEVEL_0.tls", "LEVEL_0.obj", "LEVEL_0.wll"};
const char* const kFloorFiles[] = {"LEVEL_0.tls", "LEVEL_0.obj", "LEVEL_0.wll"};
constexpr const char* kRecord = "LEVEL.qwv.renames";

struct SaveStep {
    std::string name;
    Kill kill;
    int leaves;
};

std::vector<SaveStep> SaveSteps()
{
    const std::pair<const char*, ReplaceStep> writes[] = {{"the temporary opened", ReplaceStep::kTemporaryOpened},
                                                          {"half written", ReplaceStep::kHalfWritten},
                                                          {"synced", ReplaceStep::kSynced}};
    std::vector<SaveStep> steps;
    for (const char* file : kLevelFiles)
        for (const auto& [name, step] : writes) steps.push_back({std::string(file) + " " + name, {file, step}, 0});
    for (const auto& [name, step] : writes) steps.push_back({std::string("the record ") + name, {kRecord, step}, 0});
    steps.push_back({"the record renamed", {kRecord, ReplaceStep::kRenamed}, 1});
    for (const char* file : kLevelFiles)
        steps.push_back({std::string(file) + " renamed", {file, ReplaceStep::kRenamed}, 1});
    return steps;
}

class LevelSaveKill : public EditorRoom {
protected:
    // Version 0 (the old) or 1 (the new): every one of the four files
    // differs between them.
    void BuildVersion(int version)
    {
        ClearRoom();
        gml::value_set_string(global(GlobalSlot::level_name), TxString(version == 0 ? "OLD" : "NEW"));
        set_global(GlobalSlot::level_character, version == 0 ? 1 : 2);
        set(editor_, VariableId::top_floor, 1);
        Value tile, added;
        gml::tile_add(tile.out(), Value(version == 0 ? 2 : 3), Value(16), Value(32), Value(16), Value(16), Value(64),
                      Value(80), Value(1001));
        gml::ds_list_add(added.out(), slot(editor_, VariableId::tile_list), tile);
        gml::GMLInstance* marker = instance_of(create(version == 0 ? 200 : 260, 210, ObjectId::objEditorEnemyMarker));
        set(marker, Builtin::sprite_index, 20);
        set(marker, VariableId::spawn_object, 50);
        for (int wall = 0; wall <= version * 3; ++wall) {
            gml::GMLInstance* piece = instance_of(create(32.0 * wall, 64, ObjectId::objWallHorizontalA));
            set(piece, Builtin::sprite_index, 5);
        }
    }

    void ClearRoom()
    {
        with_all([&](gml::GMLInstance* instance) {
            if (instance != editor_) gml::instance_destroy(instance);
        });
        gml::events_update_instances(1.0);
        Value done, list;
        gml::tile_layer_delete(done.out(), Value(1001));
        gml::ds_list_create(list.out());
        gml::value_set(slot(editor_, VariableId::tile_list), list.get());
        gml::value_set_string(global(GlobalSlot::level_name), TxString("UNTITLED"));
        set_global(GlobalSlot::level_character, 0);
        set(editor_, VariableId::current_floor, 0);
    }

    // The level as the editor shows it: its settings, instances and tiles.
    std::vector<std::string> Shown()
    {
        const TxString* name = gml::value_text(global(GlobalSlot::level_name));
        std::vector<std::string> lines{name ? std::string(name->Data(), static_cast<size_t>(name->Length())) : "",
                                       qwv2::editor::level_number_text(global_number(GlobalSlot::level_character)),
                                       qwv2::editor::level_tiles_text(editor_)};
        with_all([&](gml::GMLInstance* instance) {
            if (instance == editor_) return;
            std::string line;
            for (Builtin b : {Builtin::object_index, Builtin::x, Builtin::y, Builtin::sprite_index})
                line += qwv2::editor::level_number_text(get(instance, b)) + " ";
            lines.push_back(line);
        });
        return lines;
    }

    std::vector<std::string> Files(std::span<const char* const> names)
    {
        std::vector<std::string> bytes;
        for (const char* name : names) bytes.push_back(Exists(System(name)) ? Read(System(name)) : "<missing>");
        return bytes;
    }

    void EmptyFolder()
    {
        for (const std::string& name : SystemNames()) ASSERT_EQ(std::remove(System(name).c_str()), 0) << name;
    }

    // Saves the version in a child, killed at the step when kill is set; the
    // child's wait status. The runtime has no thread but this one, so the
    // child holds all of it.
    int RunSave(int version, std::optional<Kill> kill)
    {
        pid_t child = fork();
        if (child == 0) {
            BuildVersion(version);
            if (kill) killtest::KillAt(kill->file, kill->step);
            level_save(editor_, "LEVEL");
            _exit(0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    static size_t Threads()
    {
        size_t count = 0;
        if (DIR* tasks = opendir("/proc/self/task")) {
            while (dirent* entry = readdir(tasks))
                if (entry->d_name[0] != '.') ++count;
            closedir(tasks);
        }
        return count;
    }

    // What each version looks like on the disk and in the editor once loaded.
    void TakeVersions()
    {
        ASSERT_EQ(Threads(), 1u) << "the child of a fork would lack the other threads";
        for (int version = 0; version < 2; ++version) {
            EmptyFolder();
            const int status = RunSave(version, std::nullopt);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            files_[version] = Files(kLevelFiles);
            ClearRoom();
            ASSERT_TRUE(level_load(editor_, "LEVEL"));
            shown_[version] = Shown();
        }
        for (size_t file = 0; file < 4; ++file) ASSERT_NE(files_[0][file], files_[1][file]) << kLevelFiles[file];
        ASSERT_NE(shown_[0], shown_[1]);
    }

    // The old level saved whole, then the new one saved by a child killed at
    // the step: no file of the level is empty or missing.
    void SaveKilled(const SaveStep& step)
    {
        EmptyFolder();
        int status = RunSave(0, std::nullopt);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        status = RunSave(1, step.kill);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        for (const char* file : kLevelFiles) EXPECT_GT(Read(System(file)).size(), 0u) << file;
    }

    void ExpectLevelLoads(int version)
    {
        ClearRoom();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(level_load(editor_, "LEVEL"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Shown(), shown_[version]);
        EXPECT_EQ(Files(kLevelFiles), files_[version]);
    }

    std::vector<std::string> files_[2];
    std::vector<std::string> shown_[2];
};

const std::vector<std::string> kWholeLevel = {"LEVEL.qwv", "LEVEL_0.obj", "LEVEL_0.tls", "LEVEL_0.wll"};

TEST_F(LevelSaveKill, ASaveKilledAtEveryStepLoadsAsTheOldLevelOrTheNewOneWhole)
{
    TakeVersions();
    for (const SaveStep& step : SaveSteps()) {
        SCOPED_TRACE("killed with " + step.name);
        SaveKilled(step);
        ExpectLevelLoads(step.leaves);
        EXPECT_EQ(SystemNames(), kWholeLevel) << "no temporary and no record left";
    }
}

TEST_F(LevelSaveKill, TheEditorsStartFinishesAKilledSaveBeforeAnythingReadsTheLevel)
{
    TakeVersions();
    for (const SaveStep& step : SaveSteps()) {
        SCOPED_TRACE("killed with " + step.name);
        SaveKilled(step);
        qwv2::editor::level_finish_stopped_saves();
        EXPECT_EQ(SystemNames(), kWholeLevel) << "no temporary and no record left";
        EXPECT_EQ(Files(kLevelFiles), files_[step.leaves]);
        ExpectLevelLoads(step.leaves);
    }
}

TEST_F(LevelSaveKill, ASaveOfAnotherFloorFinishesAKilledSaveFirst)
{
    TakeVersions();
    for (const SaveStep& step : SaveSteps()) {
        SCOPED_TRACE("killed with " + step.name);
        SaveKilled(step);
        // Floor 1 saved over the level: floor 0 keeps the version the kill
        // left, whole, and the header is the new save's.
        BuildVersion(0);
        set(editor_, VariableId::current_floor, 1);
        testing::internal::CaptureStderr();
        level_save(editor_, "LEVEL");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const std::vector<std::string> floor0 = Files(kFloorFiles);
        EXPECT_EQ(floor0, std::vector<std::string>(files_[step.leaves].begin() + 1, files_[step.leaves].end()));
        EXPECT_EQ(Read(System("LEVEL.qwv")), files_[0][0]);
        EXPECT_EQ(SystemNames(), (std::vector<std::string>{"LEVEL.qwv", "LEVEL_0.obj", "LEVEL_0.tls", "LEVEL_0.wll",
                                                           "LEVEL_1.obj", "LEVEL_1.tls", "LEVEL_1.wll"}));
    }
}

}  // namespace
