// The ending's lens and credits on a bare ending controller: the look
// scales' smoothing and targets, the lens centre with and without a player,
// the glow fan only with its argument, the centre's alpha and tint bounds;
// the credits' idle state, their 120-step delay, one name flash per entry,
// the 401-step last phase and the closing track's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/world/screen_effects/EndCredits.h"
#include "Software/Code/world/screen_effects/EndingWarp.h"
#include "ScreenEffectsWorld.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace endingtest {
namespace {

using namespace effectstest;

// Drives the two ending drawings, draw_scene_warp and draw_end_credits, on one controller built by
// hand. SetUp fills in the fields those drawings work from, Warp and Credits each make one call
// and close its command frame, and the tests then read back what the call left on ending_. No
// pixel is looked at, so the fields are the whole evidence. Since state carries over from call to
// call, the number and order of calls in a test matter.
class Ending : public ScreenEffectsWorld {
protected:
    // The order counts: the credits room comes first, so the room after it is room_211, which the
    // last test expects the credits to ask for.
    std::vector<int32_t> Rooms() override { return {ToIndex(RoomId::rmCreditsRoom), ToIndex(RoomId::room_211)}; }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ScreenEffectsWorld::Options();
        options.input = true;
        return options;
    }
    void SetUp() override
    {
        ScreenEffectsWorld::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // set-up would go on without its room.
        if (HasFatalFailure()) return;
        // The ending plays in the credits room, entered for real: the next
        // room is the one after it.
        EnterRoom(RoomId::rmCreditsRoom);
        gml::RoomManager::Instance()->ProcessRoomChange();
        // The view is moved off the origin so that view and room coordinates differ. Its centre
        // lies at 100 + 320 = 420 and 50 + 180 = 230, and Player adds the same 100 and 50.
        SetView(100, 50, kW, kH, 0);
        ending_ = Create(ObjectId::objCreditsRoll, 0, 0);
        ASSERT_NE(ending_, nullptr);
        Value made;
        gml::surface_create(made.out(), Value(kW), Value(kH));
        gml::value_set(Variable(ending_, VariableId::scene_surface), made.get());
        // Thirty points 12 degrees apart close a full circle of 360. The circle has radius 360
        // around (288, 162), the same 0.45 centre the lens tests expect; point 0 lies at (648,
        // 162).
        for (uint32_t i = 0; i < 30; ++i) {
            Element(ending_, VariableId::ring_x, i, 0.45 * kW + gml::lengthdir_x(360, i * 12));
            Element(ending_, VariableId::ring_y, i, 0.45 * kH + gml::lengthdir_y(360, i * 12));
        }
        for (VariableId v :
             {VariableId::wave_phase, VariableId::wobble_amount, VariableId::look_scale_x, VariableId::look_scale_y,
              VariableId::credits_running, VariableId::letterbox_height, VariableId::credit_entry,
              VariableId::credit_leaving, VariableId::credits_last_shown, VariableId::name_flash})
            Set(ending_, v, 0);
        Set(ending_, VariableId::credit_slide, 0.75 * kW);
        Set(ending_, VariableId::credit_timer, 480);
        Set(ending_, VariableId::credits_music_volume, 1);
    }
    void TearDown() override
    {
        // The surface goes first, because its id is read from the controller that is cleared
        // below.
        gml::surface_free(Variable(ending_, VariableId::scene_surface));
        Clear(ObjectId::objPlayerBaseVariant);
        Clear(ObjectId::objCreditsRoll);
        ScreenEffectsWorld::TearDown();
    }
    void Warp(double glow)
    {
        Value ignored;
        draw_scene_warp(ignored.out(), ending_, ending_, Value(glow).get());
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
    }
    void Credits()
    {
        Value ignored;
        draw_end_credits(ignored.out(), ending_, ending_);
        gml::RunekilnGraphics::Instance()->EndCommandFrame();
        // The drawing does not do this step, so the helper adds 1 per call. Whatever wave_phase
        // gains beyond the number of calls comes from the drawing itself.
        Set(ending_, VariableId::wave_phase, Get(VariableId::wave_phase) + 1);
    }
    // An active player character at the view centre plus the offset.
    gml::GMLInstance* Player(double dx, double dy, double active = 1)
    {
        gml::GMLInstance* player = Create(ObjectId::objPlayerBaseVariant, 100 + kW / 2 + dx, 50 + kH / 2 + dy);
        Set(player, VariableId::control_enabled, active);
        Set(player, VariableId::look_scale_x, 1);
        Set(player, VariableId::look_scale_y, 1);
        return player;
    }
    double Get(VariableId v) { return Own(ending_, v); }

    gml::GMLInstance* ending_ = nullptr;
};

// The player stands at the view centre, so both targets are 1. The x scale is there by the fifth
// call. The y scale stops at 0.96 in the eighth, which fits steps of 0.12: one more would pass the
// target, to 1.08. The readings of the twelfth call show that neither drifts afterwards.
TEST_F(Ending, TheLookScalesClimbByWholeStepsAndStayWithinOneOfTheirTarget)
{
    Player(0, 0);
    std::vector<double> xs, ys;
    for (int step = 0; step < 12; ++step) {
        Warp(1);
        xs.push_back(Get(VariableId::look_scale_x));
        ys.push_back(Get(VariableId::look_scale_y));
    }
    EXPECT_NEAR(xs[4], 1.0, 1e-12);
    EXPECT_NEAR(xs[11], 1.0, 1e-12);
    EXPECT_NEAR(ys[7], 0.96, 1e-12);
    EXPECT_NEAR(ys[11], 0.96, 1e-12);
    // At the view centre with look scales 1 the lens centre is the middle
    // of the projection.
    Set(ending_, VariableId::look_scale_x, 1);
    // The y scale came to rest at 0.96, so both are put at exactly 1 before the centre is
    // compared.
    Set(ending_, VariableId::look_scale_y, 1);
    Warp(0);
    EXPECT_NEAR(Get(VariableId::fan_centre_x), 0.45 * kW, 1e-9);
    EXPECT_NEAR(Get(VariableId::fan_centre_y), 0.45 * kH, 1e-9);
}

// The expected target is one more than the whole tens in the distance: 9.9 gives 0 + 1 = 1, 10
// gives 1 + 1 = 2 and 50 gives 5 + 1 = 6. The offset is along x only, yet both axes get the same
// target. A player without control counts as none, even at the centre.
TEST_F(Ending, TheTargetsFollowTheActivePlayersDistanceOrRestAtTen)
{
    struct Case {
        const char* name;
        bool player;
        double dx, active;
        double target;
    } const cases[] = {
        {"at the centre", true, 0, 1, 1}, {"9.9 away", true, 9.9, 1, 1},  {"10 away", true, 10, 1, 2},
        {"50 away", true, 50, 1, 6},      {"not active", true, 0, 0, 10}, {"nobody", false, 0, 1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.player) Player(c.dx, 0, c.active);
        Warp(0);
        EXPECT_NEAR(Get(VariableId::look_scale_x_target), c.target, 1e-9);
        EXPECT_NEAR(Get(VariableId::look_scale_y_target), c.target, 1e-9);
        // Each case must start with no player, above all the last one, which tests exactly that.
        Clear(ObjectId::objPlayerBaseVariant);
    }
}

TEST_F(Ending, WithNoPlayerInstanceTheLensCentresOnTheView)
{
    // Unequal scales other than 1 would show up as a shifted centre if they were applied without a
    // player.
    Set(ending_, VariableId::look_scale_x, 2);
    Set(ending_, VariableId::look_scale_y, 3);
    Warp(0);
    EXPECT_NEAR(Get(VariableId::fan_centre_x), 0.45 * kW, 1e-9);
    EXPECT_NEAR(Get(VariableId::fan_centre_y), 0.45 * kH, 1e-9);
    EXPECT_EQ(Get(VariableId::ring_index), 0);
}

TEST_F(Ending, OnlyTheGlowArgumentDrawsTheGlowAndItsTintsStayInBounds)
{
    // -7 lies outside the 0 to 1 range of both tints, so finding it unchanged proves that a call
    // without glow never wrote them.
    Set(ending_, VariableId::ring_mix, -7);
    Set(ending_, VariableId::centre_swing, -7);
    Warp(0);
    EXPECT_EQ(Get(VariableId::ring_mix), -7);
    EXPECT_EQ(Get(VariableId::centre_swing), -7);
    double lowestAlpha = 1;
    for (double phase = 0; phase < 1800; phase += 7) {
        Set(ending_, VariableId::wave_phase, phase);
        Warp(1);
        const double alpha = Get(VariableId::centre_alpha);
        lowestAlpha = std::min(lowestAlpha, alpha);
        EXPECT_LE(alpha, 1);
        EXPECT_GE(Get(VariableId::centre_swing), 0);
        EXPECT_LE(Get(VariableId::centre_swing), 1);
        EXPECT_GE(Get(VariableId::ring_mix), 0);
        EXPECT_LE(Get(VariableId::ring_mix), 1);
    }
    EXPECT_GE(lowestAlpha, 0.25 - 1e-9);
    // Together with the bound above, this shows that the alpha really comes down to its floor of
    // 0.25 somewhere in the sweep, and does not merely stay over it.
    EXPECT_LT(lowestAlpha, 0.26);
}

TEST_F(Ending, IdleCreditsChangeNothing)
{
    // 200 calls outlast the 120-step delay, so credits that were only waiting would be caught. The
    // 200 in wave_phase is the helper's own count.
    for (int step = 0; step < 200; ++step) Credits();
    EXPECT_EQ(Get(VariableId::letterbox_height), 0);
    EXPECT_EQ(Get(VariableId::credit_slide), 0.75 * kW);
    EXPECT_EQ(Get(VariableId::credit_timer), 480);
    EXPECT_EQ(Get(VariableId::wave_phase), 200);
}

TEST_F(Ending, TheCreditsRunTheirDelayEveryEntryWithOneFlashAndTheLastPhase)
{
    Set(ending_, VariableId::credits_running, 1);
    for (int step = 0; step < 120; ++step) Credits();
    // The two bounds take only a sum that rounding has left a hair above 40.
    EXPECT_GT(Get(VariableId::letterbox_height), 40);
    EXPECT_LT(Get(VariableId::letterbox_height), 40 + 1e-9);
    EXPECT_EQ(Get(VariableId::wave_phase), 120) << "no texts yet";
    Credits();
    // 120 + 1 from the helper + 2 from the drawing, which moves the phase on only once texts are
    // shown.
    EXPECT_EQ(Get(VariableId::wave_phase), 123) << "the texts start in the next step";

    int flashes[7] = {};
    std::vector<int> starts = {121};
    int lastPhaseStart = -1;
    int step = 121;
    double entry = 0;
    // A request for a room ends the run. The seventh entry starts at step 121 + 6 * 602 = 3733, so
    // 8000 is reached only if the credits hang.
    while (RoomRequest() < 0 && step < 8000) {
        if (Get(VariableId::name_flash) == 1) ++flashes[static_cast<int>(entry)];
        // Read before the call, which may change both fields; it marks the coming call as the
        // first of the last phase.
        const bool wasLast = Get(VariableId::credits_last_shown) == 1 && Get(VariableId::credit_timer) == 0;
        Credits();
        ++step;
        if (Get(VariableId::credit_entry) != entry) {
            entry = Get(VariableId::credit_entry);
            // The change is seen after the call that made it, so the new entry's first step is the
            // next one: a change in step 722 gives a start at 723.
            starts.push_back(step + 1);
        }
        if (wasLast && lastPhaseStart < 0) lastPhaseStart = step;
    }
    ASSERT_GE(RoomRequest(), 0);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::room_211));
    for (int e = 0; e < 7; ++e) EXPECT_EQ(flashes[e], 1) << e;
    ASSERT_EQ(starts.size(), 7u);
    // An entry's first step shows it; it starts to leave in its 481st, leaves
    // over 80 steps, waits 40 and gives way in the next: 602 steps apart.
    for (size_t e = 1; e < starts.size(); ++e) EXPECT_EQ(starts[e] - starts[e - 1], 602) << e;
    // Both ends count: a phase from step 1000 to step 1400 has 401 steps.
    EXPECT_EQ(step - lastPhaseStart + 1, 401);
    Value folder;
    gml::value_set(folder.out(), &gml::working_directory_global());
    EXPECT_EQ(GlobalText(GlobalSlot::music_track), folder.Text() + "\\Orbit.mp3");
}

}  // namespace
}  // namespace endingtest
