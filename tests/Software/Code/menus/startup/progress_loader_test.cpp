// The progress loader object: its game start on the first start of the
// process and after a restart, and its splash driven frame by frame as the
// game loop runs it (draw in Frame, then the alarms in Step), over the real
// save-data store and a room manager with a room order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ProgressRoom.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/menus/startup/ProgressLoader.h"

namespace {

using progresstest::Lines;
using progresstest::ProgressRoom;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// The splash room, the room after it in the order, and the room a restart
// goes to.
constexpr int32_t kSplashRoom = 10;
constexpr int32_t kNextRoom = 11;
const int32_t kRestartRoom = ToIndex(qwv2::catalogue::RoomId::room_384);

class ProgressLoaderTest : public ProgressRoom {
protected:
    void SetUp() override
    {
        ProgressRoom::SetUp();
        gml::ResourceDatabase::Create(gml::ResourceCounts{0, 0, 0, kRestartRoom + 1, 0, 0});
        std::vector<gml::RoomRecord> rooms(3);
        const int32_t indexes[] = {kSplashRoom, kNextRoom, kRestartRoom};
        for (size_t i = 0; i < rooms.size(); ++i) {
            rooms[i].roomIndex = static_cast<int16_t>(indexes[i]);
            rooms[i].width = 960;
            rooms[i].height = 540;
            rooms[i].speed = 60;
        }
        gml::ResourceDatabase::Instance()->SetRoomTable(std::move(rooms), {kSplashRoom, kNextRoom});
        // The room handles are made from the database's rooms.
        gml::HandleRegistry::Destroy();
        gml::HandleRegistry::Create();
        gml::RoomManager::Create();
        gml::RoomManager::Instance()->SetCurrentRoom(&current_);
        gml::value_set_real(&gml::room_width_global(), 960);
        gml::value_set_real(&gml::room_height_global(), 540);
        self_->alarms = gml::instance_alarms_create(-1);
    }

    void TearDown() override
    {
        gml::instance_alarms_destroy(self_->alarms);
        self_->alarms = nullptr;
        gml::RoomManager::Instance()->SetCurrentRoom(nullptr);
        gml::RoomManager::Destroy();
        gml::ResourceDatabase::Destroy();
        ProgressRoom::TearDown();
    }

    gml::GMLInstance* Self() { return self_.get(); }
    double Var(VariableId id) { return SelfNumber(ToIndex(id)); }
    void SetVar(VariableId id, double value) { gml::value_set_real(self_->UserSlot(ToIndex(id)), value); }
    static int32_t RoomRequest() { return gml::RoomManager::Instance()->RoomRequest(); }
    int32_t Alarm0() { return gml::instance_alarm_steps(self_->alarms, 0); }

    // Entering the room: create, then game start.
    void Enter()
    {
        objProgressLoader_Create(Self(), Self());
        objProgressLoader_GameStart(Self(), Self());
    }

    // One tick of the game loop: the frame draws, then the step counts the
    // alarms down and fires the one that runs out.
    void Tick()
    {
        objProgressLoader_Draw(Self(), Self());
        const int32_t before = Alarm0();
        if (before < 0) return;
        gml::instance_alarm_set_steps(self_->alarms, 0, before - 1);
        if (before == 1) objProgressLoader_Alarm0(Self(), Self());
    }

    static bool FirstLoad()
    {
        gml::GMLValue result;
        first_load_flag_get(&result);
        return gml::value_number(&result) > 0;
    }

    gml::ResidentRoom current_{kSplashRoom};
};

// What the splash looked like on each frame, counted from 1 (the frame the
// room is entered).
struct Splash {
    std::vector<double> logo;   // logo_index after the frame
    std::vector<double> white;  // white_level after the frame
    std::vector<double> black;  // black_level after the frame
    int32_t leaveFrame = 0;     // the frame that requested the next room
};

// The splash from the first start: every phase has its exact length, and
// the next room is requested 490 frames after the one the room was entered.
TEST_F(ProgressLoaderTest, FirstStartShowsBothLogosAndLeavesAfter490Frames)
{
    ASSERT_TRUE(FirstLoad());
    Enter();
    EXPECT_FALSE(FirstLoad()) << "the first start is used up";
    EXPECT_EQ(RoomRequest(), -1) << "the splash plays in this room";
    EXPECT_EQ(Alarm0(), 240);
    gml::GMLValue* sprites = self_->UserSlot(ToIndex(VariableId::logo_sprites));
    EXPECT_EQ(gml::value_number(gml::value_element_get(sprites, 0)), 4054);
    EXPECT_EQ(gml::value_number(gml::value_element_get(sprites, 1)), 4055);

    Splash s;
    s.logo.push_back(0);
    s.white.push_back(1);
    s.black.push_back(0);
    for (int32_t frame = 1; frame <= 600 && s.leaveFrame == 0; ++frame) {
        Tick();
        s.logo.push_back(Var(VariableId::logo_index));
        s.white.push_back(Var(VariableId::white_level));
        s.black.push_back(Var(VariableId::black_level));
        if (RoomRequest() != -1) s.leaveFrame = frame;
        if (frame == 240) {
            EXPECT_EQ(Alarm0(), 180) << "the second logo's time";
        }
        if (frame == 420) {
            EXPECT_EQ(Var(VariableId::finishing), 1);
            EXPECT_EQ(Alarm0(), 0) << "no further alarm";
        }
    }
    ASSERT_EQ(s.leaveFrame, 491) << "490 frames after the room was entered";
    EXPECT_EQ(RoomRequest(), kNextRoom);

    // The first logo comes out of white in 50 frames, ending a hair below 0.
    EXPECT_GT(s.white[49], 0);
    EXPECT_LE(s.white[50], 0);
    EXPECT_GT(s.white[50], -1e-9);
    // It stays until the alarm at step 240, then turns white in 21 frames,
    // the last put back to exactly 1.
    EXPECT_EQ(s.white[240], s.white[50]);
    EXPECT_LT(s.white[260], 1);
    EXPECT_EQ(s.white[261], 1);
    // The second logo starts once the first has been all white for a frame.
    EXPECT_EQ(s.logo[261], 0);
    EXPECT_EQ(s.logo[262], 1);
    EXPECT_EQ(s.white[262], 1) << "the switching frame does not fade";
    EXPECT_LE(s.white[312], 0);
    EXPECT_GT(s.white[311], 0);
    // Its alarm at step 420; white again in 21 frames, the last of which
    // starts the fade to black.
    EXPECT_EQ(s.white[420], s.white[312]);
    EXPECT_LT(s.white[440], 1);
    EXPECT_EQ(s.white[441], 1);
    EXPECT_EQ(s.black[440], 0);
    EXPECT_DOUBLE_EQ(s.black[441], 0.02);
    EXPECT_LT(s.black[489], 1);
    EXPECT_EQ(s.black[490], 1) << "50 frames to black";
    EXPECT_EQ(s.logo[491], 1);
}

// A restart runs game start again: the start globals go back, every file is
// loaded again, the settings too, and the game goes to room 384 at once.
TEST_F(ProgressLoaderTest, RestartResetsAndLoadsAndGoesToRoom384)
{
    Enter();
    ASSERT_EQ(RoomRequest(), -1);

    struct Start {
        GlobalSlot global;
        double changed;
        double start;
    };
    const Start starts[] = {
        {GlobalSlot::hard_mode, 1, 0},
        {GlobalSlot::restart_prompt_enabled, 0, 1},
        {GlobalSlot::dynamic_sprite_count, 7, 0},
        {GlobalSlot::paused, 1, 0},
        {GlobalSlot::scene_flag, 1, 0},
        {GlobalSlot::scene_title_flag, 1, 0},
        {GlobalSlot::colour_effect_strength, 0.5, 0},
        {GlobalSlot::room_character_flag, 1, 0},
        {GlobalSlot::character_variant_a, 2, 0},
        {GlobalSlot::character_variant_b, 3, 0},
        {GlobalSlot::player_character, 4, 0},
        {GlobalSlot::current_level, 142, 0},
        {GlobalSlot::test_play, 1, 0},
        {GlobalSlot::startup_screen_done, 1, 0},
    };
    for (const Start& s : starts) Set(s.global, s.changed);
    // Files changed since the first start: they are read again.
    Write("highscore", "1234567\n" + Lines(26, "0"));
    Write("/volume.dat", std::string("\x32\0\0\0\x1c\0\0\0", 8));
    SetAt(GlobalSlot::high_scores, 0, 5);

    objProgressLoader_Create(Self(), Self());
    objProgressLoader_GameStart(Self(), Self());
    EXPECT_EQ(RoomRequest(), kRestartRoom);
    EXPECT_FALSE(FirstLoad()) << "a restart does not bring the first start back";
    for (const Start& s : starts) EXPECT_EQ(Number(s.global), s.start) << "global slot " << ToIndex(s.global);
    EXPECT_EQ(Number(GlobalSlot::high_scores, 0), 1234567);
    EXPECT_DOUBLE_EQ(Number(GlobalSlot::sound_volume), 0.5) << "the settings are loaded all the same";
    EXPECT_DOUBLE_EQ(Number(GlobalSlot::music_volume), 0.28);
}

// The cover's leading corners reach white at half its strength, before the
// others; its strength and greys are kept on the instance.
TEST_F(ProgressLoaderTest, TheLeadingColourOfTheCoverReachesWhiteAtHalfStrength)
{
    struct Case {
        double white;
        double amount, lead;
        double colour, leadColour;
    };
    const Case cases[] = {
        {0.5, 0.5, 1, 0x7F7F7F, 0xFFFFFF},
        {0.25, 0.25, 0.5, 0x3F3F3F, 0x7F7F7F},
        {0.75, 0.75, 1, 0xBFBFBF, 0xFFFFFF},
        {1, 1, 1, 0xFFFFFF, 0xFFFFFF},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.white);
        SetVar(VariableId::white_level, c.white);
        objProgressLoader_Draw(Self(), Self());
        EXPECT_EQ(Var(VariableId::fade_amount), c.amount);
        EXPECT_EQ(Var(VariableId::fade_amount_lead), c.lead);
        EXPECT_EQ(Var(VariableId::fade_colour), c.colour);
        EXPECT_EQ(Var(VariableId::fade_colour_lead), c.leadColour);
    }
}

// A fade to white from wherever the fall stopped ends on exactly 1, so the
// fade to black can start; a cover that is gone is not drawn.
TEST_F(ProgressLoaderTest, AFadeToWhiteEndsOnExactlyOne)
{
    struct Case {
        double start;
        int32_t frames;
    };
    double hairBelowZero = 1;
    for (int i = 0; i < 50; ++i) hairBelowZero -= 0.02;
    ASSERT_LT(hairBelowZero, 0);
    const Case cases[] = {{hairBelowZero, 21}, {0.5, 10}, {0.97, 1}};
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SetVar(VariableId::white_level, c.start);
        SetVar(VariableId::fading_out, 1);
        SetVar(VariableId::logo_index, 1);
        SetVar(VariableId::finishing, 1);
        SetVar(VariableId::black_level, 0);
        int32_t frames = 0;
        while (Var(VariableId::white_level) != 1 && frames < 100) {
            objProgressLoader_Draw(Self(), Self());
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_GT(Var(VariableId::black_level), 0) << "the last frame starts the fade to black";
    }
}

}  // namespace
