// The restart key's load as a player meets it: a checkpoint, an award won
// after it, the restart (the music stopped and its flag file written), the
// load, and the floor-decal controller's first step after it. That step
// reads the award statistics back from their file, so the next award keeps
// the earlier one on disk; it plays the track the flag file names (or
// keeps the music off for an empty file) and deletes the file; and it asks
// for the floor picture again 5 steps later.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/worlds/MusicWorld.h"
#include "tests/support/PlacedRooms.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/state/music/MusicNatives.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Objects.h"
#include "engine/render/RenderTestDoubles.h"
#include "runekiln/lib/graphics/BrasswingRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/state/GameState.h"

namespace qwv2 {
SubsystemTables gore_registrations();
}  // namespace qwv2

namespace {

using musictest::Value;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::kObjectIdCount;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;

// Room 0 is the level; its floor-decal controller is placed instance 100002.
constexpr int32_t kLevel = 0;
constexpr int32_t kDecals = 100002;

void fill_level_tables(gml::ResourceDatabase& database)
{
    std::vector<gml::ObjectRecord> records(static_cast<size_t>(kObjectIdCount));
    for (int32_t i = 0; i < kObjectIdCount; ++i) {
        records[static_cast<size_t>(i)].objectIndex = i;
        records[static_cast<size_t>(i)].spriteIndex = -1;
        records[static_cast<size_t>(i)].maskIndex = -1;
    }
    database.SetObjects(records);
    database.SetSprites({{1, 16, 16}});
    const auto decals = static_cast<int16_t>(ToIndex(ObjectId::objFloorDecals));
    database.SetRoomTable({progresstest::placed_room(kLevel, 320, 240, {{kDecals, 0, decals, 0, 0}}),
                           progresstest::placed_room(1, 320, 240, {})},
                          {kLevel, 1});
}

class RestartLoad : public musictest::MusicWorld {
protected:
    gml::HeadlessOptions Options() override
    {
        for (const qwv2::EventEntry& entry : qwv2::gore_registrations().events) events_.push_back(entry.registration);
        lists_[0] = {"restart load test", events_, {}};
        gml::HeadlessOptions options =
            progresstest::with_placed_rooms(MusicWorld::Options(), kObjectIdCount, fill_level_tables);
        options.graphics = options.surfaces = true;
        options.sineTable = true;
        options.events = lists_;
        return options;
    }

    void SetUp() override
    {
        MusicWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(gml::BrasswingRenderer::Create(TxPointer<TxRenderContext>()));
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), 1 << 20));
        ASSERT_TRUE(progresstest::enter_placed_room(kLevel));
        ASSERT_NE(Decals(), nullptr);
        Value ignored;
        achievement_stats_load(ignored.out(), self_.get(), self_.get());  // as the game's start does
    }

    void TearDown() override
    {
        gml::RunekilnGraphics::Instance()->WaitUntilDrained();
        MusicWorld::TearDown();
    }

    static gml::GMLInstance* Decals() { return progresstest::find_placed(kDecals); }

    void Change(const char* name)
    {
        Value track(name), result;
        music_change_track(result.out(), self_.get(), self_.get(), track.get());
        Tick();
    }
    void Award(int32_t n)
    {
        Value ignored;
        achievement_unlock(ignored.out(), self_.get(), self_.get(), Value(n));
    }
    static double Held(int32_t n) { return qwv2::progress::progress_number(GlobalSlot::achievements, n); }
    // The lines of "achievements.dat" that read 1.
    static std::vector<int32_t> AwardsOnDisk()
    {
        std::vector<int32_t> held;
        std::istringstream lines(ReadSave("achievements.dat").value_or(""));
        std::string line;
        for (int32_t n = 0; std::getline(lines, line); ++n)
            if (line.rfind('1', 0) == 0) held.push_back(n);
        return held;
    }

    void Checkpoint()
    {
        Value result;
        tempsave_write(result.out(), self_.get(), self_.get());
        ASSERT_EQ(result.Number(), 1.0);
    }
    // R after a death: the music stops and the flag file is written, then
    // the checkpoint is loaded as the application carries out the request.
    void Restart(const std::optional<std::string>& flagLine)
    {
        Value result;
        restart_music_mark(result.out(), self_.get(), self_.get());
        if (flagLine) WriteSave("restartmusic", *flagLine);
        else {
            Value name("restartmusic"), ignored;
            gml::file_delete(ignored.out(), name.get());
        }
        Tick();
        tempsave_load(result.out(), self_.get(), self_.get());
        ASSERT_EQ(result.Number(), 1.0);
        ASSERT_TRUE(gml::LoadGameState());
    }
    void FirstStepAfterTheLoad()
    {
        gml::GMLInstance* decals = Decals();
        ASSERT_NE(decals, nullptr);
        gml::event_perform(decals, decals, Value(gml::kEventStep).get(), Value(gml::kStepNormal).get());
        Tick();
    }

    rendertest::FakeBackEndScope backEnd_;
    std::vector<gml::EventRegistration> events_;
    gml::RegistrationList lists_[1];
};

struct RestartCase {
    const char* name;
    std::optional<std::string> flagLine;  // the flag file's line; none: no file
    const char* track;                    // what plays after the step; null: nothing
};

const RestartCase kRestartCases[] = {
    {"the flag file names a track", "\\malice.mp3", "archive:Music/malice.ogg"},
    {"an empty flag file", "", nullptr},
};

TEST_F(RestartLoad, TheFirstStepAfterTheLoadKeepsTheAwardsAndTheMusic)
{
    int32_t award = 1;
    for (const RestartCase& c : kRestartCases) {
        SCOPED_TRACE(c.name);
        Change("\\Ashfall.mp3");
        ASSERT_NO_FATAL_FAILURE(Checkpoint());
        const int32_t afterCheckpoint = award++, afterRestart = award++;
        Award(afterCheckpoint);
        ASSERT_NO_FATAL_FAILURE(Restart(c.flagLine));
        ASSERT_EQ(Held(afterCheckpoint), 0.0) << "the load took the array back to the checkpoint";
        ASSERT_FALSE(Channel()) << "the restart stopped the music";

        ASSERT_NO_FATAL_FAILURE(FirstStepAfterTheLoad());
        EXPECT_EQ(Held(afterCheckpoint), 1.0) << "read back from the file";
        EXPECT_EQ(gml::instance_alarm_steps(Decals()->alarms, 1), 5) << "the picture is taken again later";
        EXPECT_FALSE(ReadSave("restartmusic").has_value()) << "the flag file is gone";
        if (c.track) {
            EXPECT_EQ(LastTrack(), c.track);
            EXPECT_TRUE(Playing());
        } else {
            EXPECT_FALSE(Channel()) << "the music stays off";
        }

        Award(afterRestart);
        const std::vector<int32_t> disk = AwardsOnDisk();
        for (int32_t n = 1; n <= afterRestart; ++n)
            EXPECT_NE(std::find(disk.begin(), disk.end(), n), disk.end()) << "award " << n << " is kept on disk";
    }
}

}  // namespace
