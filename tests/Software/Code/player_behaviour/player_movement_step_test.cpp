// The walking step: acceleration, friction and top speeds, hard mode, the
// pad's stick, the diagonal cap, sliding past corners and walking into
// contact, the room margin, the legs, and the stop while a dialogue runs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/player_behaviour/PlayerMovementStep.h"
#include "Software/Code/player_behaviour/PlayerWorld.h"

namespace playertest {
namespace {

// Runs player_movement_step on a single player in an open 640 x 480 room and compares speed,
// position, direction and leg variables with worked values. A test sets the starting speeds, keys,
// stick or pose, calls Walk once for each step, and reads the results back from the instance. Most
// tests go through a table with the same player, so each case first resets what the one before it
// left behind. Exact comparisons are used where the arithmetic must agree to the last bit, and
// tolerances where a cosine, a power or the stick's float comes in.
class MovementStep : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        SetRoomSize(640, 480);
        player_ = Put(ObjectId::objPlayerWithUseKey, 100, 100);
        ASSERT_NE(player_, nullptr);
    }
    // One step with the player as both self and other. No event loop runs, so what changes between
    // two readings comes from this call.
    void Walk()
    {
        Value result;
        player_movement_step(result.out(), player_, player_);
    }
    double Vx() const { return Var(player_, VariableId::walk_speed_x); }
    double Vy() const { return Var(player_, VariableId::walk_speed_y); }
    // Sets the velocity the step starts from; keys or friction change it before the player moves.
    void SetSpeed(double vx, double vy)
    {
        SetVar(player_, VariableId::walk_speed_x, vx);
        SetVar(player_, VariableId::walk_speed_y, vy);
    }

    // Destroyed early by the top speed test, which works with its own walkers and does not touch
    // this pointer afterwards.
    GMLInstance* player_ = nullptr;
};

// The length of the speeds list is also the number of steps the case runs.
struct RampCase {
    const char* name;
    int32_t sprite;  // the player's pose
    double hardMode;
    char key;  // held each step (0: none)
    double startSpeed;
    std::vector<double> speeds;  // walk_speed_x after each step
};

const RampCase kRampCases[] = {
    {"top speed 3 from rest", kActorSprite, 0, 'D', 0, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.0, 3.0}},
    {"top speed 2.25 passes it once", sprite_index(SpriteId::sprite_1929), 0, 'D', 0, {0.5, 1.0, 1.5, 2.0, 2.5, 2.25}},
    {"left from rest", kActorSprite, 0, 'A', 0, {-0.5, -1.0, -1.5, -2.0, -2.5, -3.0, -3.0}},
    {"release from 2.25", kActorSprite, 0, 0, 2.25, {1.75, 1.25, 0.75, 0.25, -0.25, 0.0, 0.0}},
    {"release from -2.25", kActorSprite, 0, 0, -2.25, {-1.75, -1.25, -0.75, -0.25, 0.0, 0.0}},
    {"hard mode: the left key walks right", kActorSprite, 1, 'A', 0, {0.5, 1.0, 1.5}},
    {"hard mode: the right key walks left", kActorSprite, 1, 'D', 0, {-0.5, -1.0}},
    {"hard mode 2: a held key neither pushes nor brakes", kActorSprite, 2, 'D', 1.0, {1.0, 1.0}},
    {"hard mode 2: released keys brake", kActorSprite, 2, 0, 1.0, {0.5, 0.0, 0.0}},
    {"slow pose 3083", sprite_index(SpriteId::sprite_3083), 0, 'D', 0, {0.5, 1.0, 1.5, 1.5}},
    {"slow pose 3482", sprite_index(SpriteId::sprite_3482), 0, 'D', 0, {0.5, 1.0, 1.5, 1.5}},
};

TEST_F(MovementStep, HeldKeysRampByHalfAndReleasedOnesBrake)
{
    for (const RampCase& c : kRampCases) {
        SCOPED_TRACE(c.name);
        // Without this the key of the case before would still be held in the release cases.
        ReleaseAllKeys();
        script::set(player_, Builtin::sprite_index, c.sprite);
        script::set(player_, Builtin::x, 100);
        script::set(player_, Builtin::y, 100);
        script::set_global(GlobalSlot::hard_mode, c.hardMode);
        SetSpeed(c.startSpeed, 0);
        if (c.key != 0) HoldKey(c.key);
        double x = X(player_);
        for (double expected : c.speeds) {
            Walk();
            EXPECT_DOUBLE_EQ(Vx(), expected);
            // The player moves by the speed after the push, not before it: the first step from
            // rest goes from 100 to 100.5.
            EXPECT_DOUBLE_EQ(X(player_), x + expected) << "the open room lets every step through";
            x = X(player_);
        }
        EXPECT_EQ(Vy(), 0.0);
    }
}

TEST_F(MovementStep, BothKeysOfAnAxisApplyOneAfterTheOther)
{
    HoldKey('A');
    HoldKey('D');
    Walk();
    EXPECT_EQ(Vx(), 0.0) << "-0.5 then +0.5";
    // This start shows which key comes first. If D were applied first, 3 would already be at the
    // top and A would then leave 2.5.
    SetSpeed(3.0, 0);
    Walk();
    EXPECT_EQ(Vx(), 3.0) << "above -3: lowered to 2.5; below 3: raised to 3";
}

struct TopSpeedCase {
    const char* name;
    ObjectId object;
    int32_t sprite;
    double frame;
    double wobblePhase;
    double top;
};

// The dash pose runs at 4.5 from frame 15 to frame 135, both included, and stands still outside
// them. The wobble values fit 2.5 + 0.5 * cos(phase) in degrees: 3.0 at 0, 2.5 at 90 and 2.0 at
// 180.
const TopSpeedCase kTopSpeedCases[] = {
    {"plain pose", ObjectId::objPlayerWithUseKey, kActorSprite, 0, 0, 3.0},
    {"dash at frame 14", ObjectId::objPlayerWithUseKey, sprite_index(SpriteId::sprite_3871), 14, 0, 0.0},
    {"dash at frame 15", ObjectId::objPlayerWithUseKey, sprite_index(SpriteId::sprite_3871), 15, 0, 4.5},
    {"dash at frame 135", ObjectId::objPlayerWithUseKey, sprite_index(SpriteId::sprite_3871), 135, 0, 4.5},
    {"dash at frame 136", ObjectId::objPlayerWithUseKey, sprite_index(SpriteId::sprite_3871), 136, 0, 0.0},
    {"wobble at phase 0", ObjectId::objPlayerTinted, kActorSprite, 0, 0, 3.0},
    {"wobble at phase 90", ObjectId::objPlayerTinted, kActorSprite, 0, 90, 2.5},
    {"wobble at phase 180", ObjectId::objPlayerTinted, kActorSprite, 0, 180, 2.0},
    {"the dash overrides the wobble", ObjectId::objPlayerTinted, sprite_index(SpriteId::sprite_3871), 20, 180, 4.5},
};

TEST_F(MovementStep, TheTopSpeedFollowsThePlayersPoseAndObject)
{
    // The fixture's player goes, so that each case has only its own walker.
    gml::instance_destroy(player_);
    for (const TopSpeedCase& c : kTopSpeedCases) {
        SCOPED_TRACE(c.name);
        GMLInstance* walker = Put(c.object, 100, 100);
        script::set(walker, Builtin::sprite_index, c.sprite);
        script::set(walker, Builtin::image_index, c.frame);
        SetVar(walker, VariableId::speed_wobble_phase, c.wobblePhase);
        Value result;
        player_movement_step(result.out(), walker, walker);
        EXPECT_NEAR(Var(walker, VariableId::walk_speed_max), c.top, 1e-3);
        EXPECT_EQ(Var(walker, VariableId::leg_cycle_rate), 1.0);
        gml::instance_destroy(walker);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(MovementStep, TheSumOfBothSpeedsIsCappedAtTheTopSpeedPlusTwo)
{
    HoldKey('D');
    HoldKey('S');
    // Both axes are at the top and the held keys keep them there, so the cap starts from 3 + 3 = 6
    // against a limit of 3 + 2 = 5.
    SetSpeed(3.0, 3.0);
    Walk();
    // Ten passes of 0.98: nine leave 2.5012 each, still above 5 together.
    EXPECT_NEAR(Vx(), 3.0 * std::pow(0.98, 10), 1e-12);
    EXPECT_NEAR(Vy(), 3.0 * std::pow(0.98, 10), 1e-12);
    EXPECT_NEAR(Vx(), 2.4512, 1e-4);
    // Right and down at equal speed: angles run counterclockwise from the right, and y grows
    // downwards.
    EXPECT_NEAR(Var(player_, VariableId::walk_direction), 315.0, 1e-9);
}

TEST_F(MovementStep, AnEndlessSpeedIsNotShrunkForever)
{
    // Infinity times 0.98 is still infinity, so a loop that only waits for the sum to fall to the
    // limit would never end. That Walk returns at all is the main check.
    SetSpeed(INFINITY, 0.0);
    Walk();
    EXPECT_TRUE(std::isinf(Vx())) << "the step returns";
}

TEST_F(MovementStep, TheStickSetsTheVelocityAndTheKeysAndFrictionRest)
{
    // The stick is read in gamepad mode. A is held as well, to show that a deflected stick leaves
    // the keys without effect.
    SetDevice(QWV2ActionMap::kDeviceGamepad);
    SetLeftStick(1.0f, 0.0f);
    HoldKey('A');
    Walk();
    EXPECT_NEAR(Vx(), 3.0, 1e-6) << "top speed times the full stick";
    EXPECT_EQ(Vy(), 0.0);
    SetLeftStick(0.0f, 0.0f);
    SetSpeed(2.0, 0.0);
    Walk();
    EXPECT_EQ(Vx(), 1.5) << "a stick at rest hands over to the keys: A pulls";
}

// The end speeds tell the outcomes apart: a slide keeps the blocked speed, while walking into
// contact sets it to 0.
struct CornerCase {
    const char* name;
    std::vector<std::pair<double, double>> walls;  // objWall corners
    double vx, vy;
    double x, y;  // where the player ends (x -1: in contact with the wall on its right)
    double endVx, endVy;
};

// The player stands at (100, 100), its box 16 pixels wide around it; a wall
// cell at x 109 blocks a step of 3 to the right. Hard mode 2 with the keys
// of the moving axes held keeps the speeds as they are set.
const CornerCase kCornerCases[] = {
    {"free corner above: slides up by the top speed", {{109, 104}}, 3, 0, 100, 97, 3, 0},
    {"free corner below: slides down", {{109, 80}}, 3, 0, 100, 103, 3, 0},
    {"no room: walks into contact and stops", {{109, 80}, {109, 96}, {109, 112}}, 3, 0, -1, 100, 0, 0},
    {"diagonal: no slide, the free axis still moves", {{109, 80}, {109, 96}, {109, 112}}, 3, 2, 100, 102, 3, 2},
    {"up into a wall with a free side: slides left", {{100, 76}}, 0, -3, 97, 100, 0, -3},
    {"free space: both axes move, x first", {}, 3, -2, 103, 98, 3, -2},
};

TEST_F(MovementStep, ABlockedWalkerSlidesPastCornersOrWalksIntoContact)
{
    script::set_global(GlobalSlot::hard_mode, 2.0);
    for (const CornerCase& c : kCornerCases) {
        SCOPED_TRACE(c.name);
        std::vector<GMLInstance*> walls;
        for (auto [wx, wy] : c.walls) walls.push_back(Put(ObjectId::objWall, wx, wy));
        script::set(player_, Builtin::x, 100);
        script::set(player_, Builtin::y, 100);
        ReleaseAllKeys();
        // In hard mode 2 a held key only keeps friction off its axis, whichever way it points, so
        // S serves for the upward speed of -3 too. An axis at zero needs no key, since braking
        // leaves 0 as it is.
        if (c.vx != 0) HoldKey('D');
        if (c.vy != 0) HoldKey('S');
        SetSpeed(c.vx, c.vy);
        Walk();
        // The place of contact is not given exactly: the player must have moved, but by no more
        // than the step of 3.
        if (c.x < 0) {
            EXPECT_GT(X(player_), 100.0);
            EXPECT_LE(X(player_), 103.0);
            // Accepts a wall one pixel further right as well as one already overlapped.
            EXPECT_TRUE(script::place_meeting_at(player_, X(player_) + 1, Y(player_), ObjectId::objWall) ||
                        script::place_meeting_at(player_, X(player_), Y(player_), ObjectId::objWall))
                << "up against the wall";
        } else {
            EXPECT_DOUBLE_EQ(X(player_), c.x);
        }
        EXPECT_DOUBLE_EQ(Y(player_), c.y);
        EXPECT_DOUBLE_EQ(Vx(), c.endVx);
        EXPECT_DOUBLE_EQ(Vy(), c.endVy);
        for (GMLInstance* wall : walls) {
            // A solid flag left on a wall would outlast the step and act on whatever collides with
            // it later.
            EXPECT_EQ(script::get(wall, Builtin::solid), 0.0) << "the walls are passable after the step";
            gml::instance_destroy(wall);
        }
        // Removes the walls for good, so they cannot block the next case.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

struct ClampCase {
    const char* name;
    double x, y;
    double endX, endY;
};

const ClampCase kClampCases[] = {
    {"left of the margin", -70, 100, -64, 100},
    {"right of the margin", 640 + 80, 100, 640 + 64, 100},
    {"above the margin", 100, -65, 100, -64},
    {"below the margin", 100, 480 + 64.5, 100, 480 + 64},
    {"inside the margin", -63, 480 + 63, -63, 480 + 63},
};

TEST_F(MovementStep, TheWalkerStaysWithin64PixelsOfTheRoom)
{
    for (const ClampCase& c : kClampCases) {
        SCOPED_TRACE(c.name);
        script::set(player_, Builtin::x, c.x);
        script::set(player_, Builtin::y, c.y);
        // No key is held and no speed set, so a change of place is the clamp's alone.
        Walk();
        EXPECT_EQ(X(player_), c.endX);
        EXPECT_EQ(Y(player_), c.endY);
    }
}

TEST_F(MovementStep, TheLegsAdvanceWithThePaceAndTheWalkPoseFrame)
{
    // The sprites are bound before the tables are built, and both come before the step, which has
    // to tell a walk pose such as 9 from another such as 13.
    BindSpritesExcept({});
    sprite_tables_build();
    script::set(player_, Builtin::sprite_index, 9);  // a walk pose
    SetVar(player_, VariableId::leg_cycle, 14.9);
    SetSpeed(2.0, 0.0);
    HoldKey('D');
    Walk();  // 2.5 this step
    // The cycle grows by a tenth of the pace: 14.9 + 0.25 = 15.15, which wraps to 0.15.
    EXPECT_NEAR(Var(player_, VariableId::leg_cycle), 14.9 + 0.25 - 15.0, 1e-12) << "15 taken off once";
    EXPECT_NEAR(script::get(player_, Builtin::image_index), 2.5 * 0.05, 1e-12);

    script::set(player_, Builtin::sprite_index, 13);  // not a walk pose
    // Put back to 0, as the walk pose left it at 0.125; the player still moves in the next step,
    // so a frame that advanced would show.
    script::set(player_, Builtin::image_index, 0);
    Walk();
    EXPECT_EQ(script::get(player_, Builtin::image_index), 0.0);

    ReleaseAllKeys();
    // With no speed and no key the pace is 0, which resets the cycle instead of holding it.
    SetSpeed(0.0, 0.0);
    Walk();
    EXPECT_EQ(Var(player_, VariableId::leg_cycle), 0.0) << "standing";
    EXPECT_EQ(Var(player_, VariableId::walk_direction), 0.0);
}

// Speeds whose magnitudes are not single-precision values: the pace is the
// sum of the scripts' abs, each magnitude rounded to single precision.
struct PaceCase {
    const char* name;
    double vx, vy;     // before the step
    const char* keys;  // held during it
};

// The speeds after the step add up to less than 5 in each case, so the diagonal cap does not scale
// them: 1.3 and 1.9 become 1.8 and 2.4, together 4.2.
const PaceCase kPaceCases[] = {
    {"a released axis brakes to 0.1", 0.6, 0.0, ""},
    {"both axes pushed", 1.3, 1.9, "DS"},
    {"both axes pulled", -0.7, -1.1, "AW"},
    {"one pushed, one braking", 2.2, -0.9, "D"},
};

// Rounds to float first and widens afterwards, so 1.8 comes back as about 1.79999995.
double single_precision_abs(double v) { return static_cast<double>(std::fabs(static_cast<float>(v))); }

TEST_F(MovementStep, TheLegsPaceIsASumOfSinglePrecisionMagnitudes)
{
    BindSpritesExcept({});
    sprite_tables_build();
    for (const PaceCase& c : kPaceCases) {
        SCOPED_TRACE(c.name);
        ReleaseAllKeys();
        for (const char* key = c.keys; *key != 0; ++key) HoldKey(*key);
        script::set(player_, Builtin::x, 100);
        script::set(player_, Builtin::y, 100);
        script::set(player_, Builtin::sprite_index, 9);  // a walk pose
        script::set(player_, Builtin::image_index, 0);
        SetVar(player_, VariableId::leg_cycle, 0.0);
        SetSpeed(c.vx, c.vy);
        Walk();
        const double pace = single_precision_abs(Vx()) + single_precision_abs(Vy());
        // With speeds that a float holds exactly, such as 2.5, both sums would be equal and the
        // checks below would prove nothing.
        ASSERT_NE(pace, std::fabs(Vx()) + std::fabs(Vy())) << "the case tells the precisions apart";
        // Compared exactly, because a tolerance could hide the rounding. The cycle starts at 0 and
        // stays far below 15, so no wrap disturbs the value.
        EXPECT_EQ(Var(player_, VariableId::leg_cycle), pace * 0.1);
        EXPECT_EQ(script::get(player_, Builtin::image_index), pace * 0.05);
    }
}

TEST_F(MovementStep, ADialogueOnlyStopsTheWalker)
{
    Put(ObjectId::objDialogueController, 0, 0);
    HoldKey('D');
    SetSpeed(2.0, -1.0);
    // Not zero, so that a reset of the cycle, as happens when standing, would show.
    SetVar(player_, VariableId::leg_cycle, 4.0);
    script::set_global(GlobalSlot::action_taken, 1.0);
    // Beyond the margin of -64, so a clamp would show as a move to -64.
    script::set(player_, Builtin::x, -70);
    Walk();
    EXPECT_EQ(Vx(), 0.0);
    EXPECT_EQ(Vy(), 0.0);
    EXPECT_EQ(X(player_), -70.0) << "no move and no clamp";
    EXPECT_EQ(Var(player_, VariableId::leg_cycle), 4.0);
    // The step leaves before it clears the flag; without a dialogue it clears it, as the next test
    // shows.
    EXPECT_EQ(script::global_number(GlobalSlot::action_taken), 1.0);
}

TEST_F(MovementStep, EveryStepClearsTheActionFlag)
{
    script::set_global(GlobalSlot::action_taken, 1.0);
    Walk();
    EXPECT_EQ(script::global_number(GlobalSlot::action_taken), 0.0);
}

}  // namespace
}  // namespace playertest
