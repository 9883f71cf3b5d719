// The demo's game-over screen driven as the game loop runs it (its draw in
// the frame, then its step): the track it starts, the fade-in, the R key
// (the shared set_flag_handler) and the fade-out that ends in a restart of
// the game with the music stopped.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "tests/support/worlds/MusicWorld.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "Software/Code/kit/handlers/SetFlagHandler.h"
#include "Software/Code/menus/startup/DemoGameOver.h"

namespace {

using musictest::MusicWorld;
using musictest::Text;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

class DemoGameOver : public MusicWorld {
protected:
    void SetUp() override
    {
        MusicWorld::SetUp();
        if (HasFatalFailure()) return;
        gml::CreateSineTable();
        gml::room_array_set(gml::kViewWPort, 0, 1280);
        gml::room_array_set(gml::kViewHPort, 0, 720);
        gml::value_set_real(&gml::restart_request_global(), 0.0);
    }
    void TearDown() override
    {
        gml::DestroySineTable();
        MusicWorld::TearDown();
    }

    gml::GMLInstance* Self() { return self_.get(); }
    double Var(VariableId variable) { return gml::value_number(Own(variable)); }
    static bool RestartRequested() { return gml::value_number(&gml::restart_request_global()) == 1.0; }

    void Create()
    {
        objDemoGameOver_Create(Self(), Self());
        Tick();
    }
    // One tick of the game loop: the frame draws, then the step runs.
    void Loop()
    {
        objDemoGameOver_Draw(Self(), Self());
        objDemoGameOver_Step(Self(), Self());
    }
    void PressR() { set_flag_handler(Self(), Self()); }
};

TEST_F(DemoGameOver, TheScreenPlaysAshfallAndFadesInOver180Frames)
{
    Create();
    EXPECT_EQ(LastTrack(), "archive:Music/Ashfall.ogg");
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Text(Global(GlobalSlot::music_track)), "\\Ashfall.mp3");
    EXPECT_EQ(Var(VariableId::fade_level), 0.0);
    EXPECT_EQ(Var(VariableId::transition_pending), 0.0);

    for (int frame = 1; frame <= 400; ++frame) {
        Loop();
        const double expected = frame < 180 ? frame : 180.0;
        ASSERT_EQ(Var(VariableId::fade_level), expected) << "frame " << frame;
        ASSERT_EQ(Var(VariableId::prompt_wave), frame);
        const double grainX = Var(VariableId::grain_x), grainY = Var(VariableId::grain_y);
        ASSERT_TRUE(grainX >= 0 && grainX < 32 && grainY >= 0 && grainY < 32) << "frame " << frame;
    }
    EXPECT_FALSE(RestartRequested()) << "without R the screen stays";
    Tick();
    EXPECT_TRUE(Playing());
}

// R at any point of the fade-in starts the fade-out from there, 2.5 per
// frame; the step after the frame that reaches 0 stops the music and
// restarts the game. A second R changes nothing.
TEST_F(DemoGameOver, RFadesOutFromWhereTheFadeInIsAndThenRestarts)
{
    struct Case {
        int framesBefore;  // drawn frames before R
        bool pressTwice;   // R again halfway through the fade-out
        int ticks;         // loop ticks from R to the restart request
    };
    const Case cases[] = {{0, false, 1},  {1, false, 1},    {3, false, 2},    {60, false, 24},
                          {60, true, 24}, {179, false, 72}, {180, false, 72}, {300, true, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesBefore << " frames before R" << (c.pressTwice ? ", twice" : ""));
        Create();
        ASSERT_TRUE(Playing());
        gml::value_set_real(&gml::restart_request_global(), 0.0);
        for (int i = 0; i < c.framesBefore; ++i) Loop();
        const double start = Var(VariableId::fade_level);
        ASSERT_EQ(start, c.framesBefore < 180 ? c.framesBefore : 180);

        PressR();
        EXPECT_EQ(Var(VariableId::transition_pending), 1.0);
        int ticks = 0;
        while (!RestartRequested() && ticks < 500) {
            Loop();
            ++ticks;
            if (c.pressTwice && ticks == c.ticks / 2) PressR();
            if (!RestartRequested()) {
                ASSERT_EQ(Var(VariableId::fade_level), start - 2.5 * ticks) << "tick " << ticks;
                ASSERT_TRUE(Playing()) << "the music plays until the restart";
            }
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_LE(Var(VariableId::fade_level), 0.0);
        EXPECT_GT(Var(VariableId::fade_level), -2.5) << "the fade stops once it is at 0 or below";
        Tick();
        EXPECT_FALSE(Playing()) << "all music stops with the restart";
    }
}

// The overlay's colours (blend mode 2: white blacks out, black covers
// nothing): almost white at the start of the fade-in, with the lower
// colour white up to 90; black at its end.
TEST_F(DemoGameOver, TheOverlayGoesFromWhiteToBlack)
{
    auto channels = [](double colour) {
        const auto packed = static_cast<uint32_t>(colour);
        return std::array<uint32_t, 3>{packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF};
    };
    Create();
    Loop();
    for (uint32_t channel : channels(Var(VariableId::text_colour))) EXPECT_GE(channel, 250u);
    EXPECT_EQ(Var(VariableId::text_shade), 0xFFFFFF);
    for (int i = 1; i < 180; ++i) Loop();
    ASSERT_EQ(Var(VariableId::fade_level), 180.0);
    for (uint32_t channel : channels(Var(VariableId::text_colour))) EXPECT_LE(channel, 1u);
    for (uint32_t channel : channels(Var(VariableId::text_shade))) EXPECT_LE(channel, 1u);
}

}  // namespace
