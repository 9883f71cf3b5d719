// The timed splash screen, ticked as the loop does (its draw, then the
// alarms and steps): the next room asked for once the fade out after step
// 300 has closed, whatever is pressed; the frames in which each stage starts,
// each sound plays and each part of the picture settles; the fade out from wherever the fade
// in had reached.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/MenuRoom.h"
#include "Software/Code/menus/startup/SplashScreen.h"
#include "Software/Code/base/Registration.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "tests/support/HeardSounds.h"

namespace qwv2 {
SubsystemTables startup_registrations();
}  // namespace qwv2

namespace splashtest {

namespace {

using namespace choicetest;

constexpr double kScreenWidth = 480;
constexpr double kScreenHeight = 270;

// A screen of 480 x 270 with the startup screens' events and the mouse state
// of the input manager.
class SplashScreen : public MenuRoom {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::startup_registrations(); }
    // The world's room, then the room that follows it in the order.
    std::vector<int32_t> Rooms() override { return {kRoomIndex, ToIndex(RoomId::rmFirstLevelRoom)}; }
    double Width() override { return kScreenWidth; }
    double Height() override { return kScreenHeight; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.input = true;
        return options;
    }
    void SetUp() override
    {
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        SetView(0, 0, kScreenWidth, kScreenHeight, 0);
        // The world's audio manager gives way to one with the splash sounds.
        gml::AudioManager::Destroy();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({136, 137, 138, 139, 140}));
        // The room the world holds is the current one, so that the instances
        // update.
        EnterRoom(kRoomIndex);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        splash_ = Create(ObjectId::objSplashScreen, 0, 0);
        ASSERT_NE(splash_, nullptr);
    }
    void TearDown() override
    {
        gml::RoomManager::Instance()->SetRoomRequest(-1);
        Clear(ObjectId::objSplashScreen);
        sounds_.Unload();
        gml::InputManager::Instance()->SetMouseButtonState(0, 0);
        MenuRoom::TearDown();
    }
    // One tick: the screen's draw, then every instance's alarms and steps,
    // then the frame's commands; the splash sounds that started in it.
    std::vector<int32_t> Tick()
    {
        Perform(splash_, gml::kEventDraw, 0);
        gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
        return sounds_.TakeHeard();
    }
    double Var(VariableId variable) const { return Own(splash_, variable); }
    double Turn(int piece) const
    {
        return gml::value_number(
            gml::value_element_get(gml::script::slot(splash_, VariableId::piece_turn), static_cast<uint32_t>(piece)));
    }

    shared_test::HeardSounds sounds_;
    gml::GMLInstance* splash_ = nullptr;
};

TEST_F(SplashScreen, StartsAsCreatedWithItsAlarmAt300)
{
    const std::pair<VariableId, double> created[] = {
        {VariableId::wave_time, 280},    {VariableId::splash_stage, 0},
        {VariableId::slide_offset, 256}, {VariableId::shake_amount, 7.5},
        {VariableId::emblem_frame, 12},  {VariableId::emblem_anim_frame, 0},
        {VariableId::base_frame, 0},     {VariableId::band_frame, 0},
        {VariableId::fan_scale, 0},      {VariableId::pair_scale, 0},
        {VariableId::vignette_level, 1}, {VariableId::curtain_angle, 0},
        {VariableId::exit_requested, 0}, {VariableId::i, 4},
    };
    for (const auto& [variable, value] : created) EXPECT_EQ(Var(variable), value) << ToIndex(variable);
    for (int piece = 0; piece < 4; ++piece) EXPECT_EQ(Turn(piece), 180);
    EXPECT_EQ(gml::instance_alarm_steps(splash_->alarms, 0), 300);
}

// Keys and clicks change nothing: the fade out starts after step 300, takes
// 12 frames, and the next room is asked for in the 313th tick and every one
// after it.
TEST_F(SplashScreen, GoesToTheNextRoomAfterItsFadeOutWhateverIsPressed)
{
    int exitAt = -1, firstRequest = -1, fadedIn = -1;
    for (int tick = 1; tick <= 320; ++tick) {
        for (int32_t key : {gml::script::kVkEnter, gml::script::kVkEscape, gml::script::kVkSpace}) Press(splash_, key);
        Click(splash_);
        Tick();
        if (fadedIn < 0 && Var(VariableId::curtain_angle) == 180) fadedIn = tick;
        if (exitAt < 0 && Var(VariableId::exit_requested) == 1) exitAt = tick;
        if (firstRequest < 0 && RoomRequest() >= 0) firstRequest = tick;
        if (firstRequest > 0 && tick > firstRequest) {
            EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmFirstLevelRoom)) << "asked again in tick " << tick;
        }
        gml::RoomManager::Instance()->SetRoomRequest(-1);
    }
    EXPECT_EQ(fadedIn, 36);
    EXPECT_EQ(exitAt, 300);
    EXPECT_EQ(firstRequest, 313);
}

// The frame (tick) in which each thing happens, as the picture builds up.
TEST_F(SplashScreen, BuildsThePictureFrameByFrame)
{
    std::vector<double> offsets;
    std::map<double, int> stageAt;
    std::map<int32_t, std::vector<int>> heardAt;
    int fanGrown = -1, pairGrown = -1;
    int pieceDone[4] = {-1, -1, -1, -1};
    double pairBeforeStage3 = -1;
    for (int tick = 1; tick <= 120; ++tick) {
        const double pairBefore = Var(VariableId::pair_scale);
        for (int32_t sound : Tick()) heardAt[sound].push_back(tick);
        if (Var(VariableId::splash_stage) == 0) offsets.push_back(Var(VariableId::slide_offset));
        if (!stageAt.count(Var(VariableId::splash_stage))) {
            stageAt[Var(VariableId::splash_stage)] = tick;
            if (Var(VariableId::splash_stage) == 3) pairBeforeStage3 = pairBefore;
        }
        if (fanGrown < 0 && Var(VariableId::fan_scale) >= 1) fanGrown = tick;
        if (pairGrown < 0 && Var(VariableId::pair_scale) >= 1) pairGrown = tick;
        for (int piece = 0; piece < 4; ++piece)
            if (pieceDone[piece] < 0 && Turn(piece) == 0) pieceDone[piece] = tick;
    }
    // The halves at 240, 224, ..., 16 in frames 1 to 15, never at 256 or 0.
    std::vector<double> halves;
    for (double offset = 240; offset >= 16; offset -= 16) halves.push_back(offset);
    EXPECT_EQ(offsets, halves);
    // Stages 1 and 2 both in frame 16 with sounds 136 and 138 together.
    EXPECT_EQ(stageAt.count(1), 0u) << "stage 1 lasts only within its frame";
    EXPECT_EQ(stageAt[2], 16);
    EXPECT_EQ(heardAt[136], std::vector<int>{16});
    EXPECT_EQ(heardAt[138], std::vector<int>{16});
    // The shake settles over 15 frames (16 to 30); the pair then grows by
    // 0.05 a frame, and stage 3 starts in the frame after the 14th addition
    // (the 13th gives 0.65, which is not above 0.65).
    EXPECT_EQ(stageAt[3], 45);
    EXPECT_NEAR(pairBeforeStage3, 0.70, 1e-9);
    EXPECT_EQ(heardAt[139], std::vector<int>{45});
    // The 20th addition (frame 50) passes 1; stage 4 in the next frame.
    EXPECT_EQ(pairGrown, 50);
    EXPECT_EQ(stageAt[4], 51);
    EXPECT_EQ(heardAt[137], std::vector<int>{51});
    // The fan's 34th addition of 0.03 (frame 49) ends its growth just above
    // 1.02; the pieces then turn one after another, 9 frames apart, over 37
    // frames, each with sound 140 as it reaches its place.
    EXPECT_EQ(fanGrown, 49);
    EXPECT_NEAR(Var(VariableId::fan_scale), 1.02, 1e-9);
    EXPECT_EQ(std::vector<int>(pieceDone, pieceDone + 4), (std::vector<int>{59, 68, 77, 86}));
    EXPECT_EQ(heardAt[140], (std::vector<int>{59, 68, 77, 86}));
    // After the pair: the emblem counts down from 12 to 0, the base frame up
    // to 16, the band just above 37.8 after 54 rises.
    EXPECT_EQ(Var(VariableId::emblem_frame), 0);
    EXPECT_EQ(Var(VariableId::base_frame), 16);
    EXPECT_NEAR(Var(VariableId::band_frame), 37.8, 1e-9);
    EXPECT_EQ(Var(VariableId::shake_amount), 0);
    EXPECT_EQ(Var(VariableId::wave_time), 400);
}

// An alarm that comes before the fade in has finished: the fade out starts
// from the angle reached.
TEST_F(SplashScreen, AnEarlyExitFadesOutFromTheAngleReached)
{
    for (int tick = 0; tick < 10; ++tick) Tick();
    ASSERT_EQ(Var(VariableId::curtain_angle), 50);
    gml::instance_alarm_set_steps(splash_->alarms, 0, 1);
    Tick();
    ASSERT_EQ(Var(VariableId::exit_requested), 1);
    std::vector<double> angles;
    while (RoomRequest() < 0 && angles.size() < 10) {
        Tick();
        angles.push_back(Var(VariableId::curtain_angle));
    }
    EXPECT_EQ(angles, (std::vector<double>{40, 25, 10, -5, -5}));
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmFirstLevelRoom));
}

}  // namespace

}  // namespace splashtest
