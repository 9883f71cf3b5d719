// The weapon-fetch actor's companion through the real update phases: the
// walk in with its drift down to y 368 (none at x 64 or less) and its pause,
// frame and angle kept, while the player stands 3 pixels ahead; the turn up;
// after its cue the wait of 40, the reaction to frame 9 and the wait of 20
// counted from the step that set it; the walk to the nearest submachine gun,
// taken in the first step within 16 pixels, with the route planned in that
// step; no gun: it stands; and the end at x 1215 exactly or where its
// route there ended one stride short.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace scene_weapon_taker_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kTakerSubsystems[] = {&qwv2::story_actors_registrations};

class WeaponTaker : public SceneRoom {
protected:
    WeaponTaker() : SceneRoom(kTakerSubsystems) {}

    static gml::GMLInstance* Taker(double x, double y) { return Put(ObjectId::objSceneWeaponTaker, x, y); }
    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1); }
    static gml::GMLInstance* Gun(double x, double y)
    {
        gml::GMLInstance* gun = Put(ObjectId::objPickupWeaponKind, x, y);
        gml::script::set(gun, Builtin::image_speed, 0);
        return gun;
    }
    static double State(gml::GMLInstance* a) { return Var(a, VariableId::scene_state); }
    static double Angle(gml::GMLInstance* a) { return gml::script::get(a, Builtin::image_angle); }
    static double Frame(gml::GMLInstance* a) { return gml::script::get(a, Builtin::image_index); }
    static double Sprite(gml::GMLInstance* a) { return gml::script::get(a, Builtin::sprite_index); }
};

TEST_F(WeaponTaker, TheCreateWaitsForThePlayer)
{
    gml::GMLInstance* taker = Taker(10, 300);
    EXPECT_EQ(State(taker), 0);
    EXPECT_EQ(Var(taker, VariableId::timer), 40);
    EXPECT_EQ(gml::script::get(taker, Builtin::image_speed), 0);
    EXPECT_GE(Var(taker, VariableId::grid_path), 0) << "a path of its own";
    Player(32, 100);
    UpdateStep();
    EXPECT_EQ(State(taker), 0) << "x 32 is not in yet";
}

// One walking step from a position, with or without the player 3 pixels
// ahead.
TEST_F(WeaponTaker, TheWalkInDriftsDownToY368AndPausesForThePlayer)
{
    struct Case {
        const char* name;
        double x, y;
        bool playerAhead;
        double x1, y1, angle1;
        double state1;
    };
    const Case cases[] = {
        {"left of the drift", 62, 300, false, 63.5, 300, 0, 1},
        {"drifting", 100, 300, false, 101.5, 300.5, -22.5, 1},
        {"at the drift's end", 100, 368, false, 101.5, 368, 0, 1},
        {"just above it", 100, 367.75, false, 101.5, 368.25, -22.5, 1},
        // The turn snaps -22.5 to 359 before it turns 10 toward 90.
        {"reaching x 768: the drift, then the turn", 768, 360, false, 768, 360.5, 369, 2},
        {"the player ahead", 100, 300, true, 100, 300, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* taker = Taker(c.x, c.y);
        SetVar(taker, VariableId::scene_state, 1);
        gml::script::set(taker, Builtin::image_angle, 5);
        gml::script::set(taker, Builtin::image_index, 0.5);
        gml::GMLInstance* player = Player(c.playerAhead ? c.x + 16 : 40, c.playerAhead ? c.y : 100);
        UpdateStep();
        EXPECT_EQ(X(taker), c.x1);
        EXPECT_EQ(Y(taker), c.y1);
        EXPECT_EQ(State(taker), c.state1);
        EXPECT_EQ(Angle(taker), c.angle1);
        if (c.state1 == 2) {
            EXPECT_EQ(Frame(taker), 0) << "the turn stands still";
        } else {
            EXPECT_DOUBLE_EQ(Frame(taker), c.playerAhead ? 0.5 : 0.6);
        }
        gml::instance_destroy(taker);
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(WeaponTaker, TheTurnFacesUpAndWaitsForTheCue)
{
    gml::GMLInstance* taker = Taker(768, 368);
    Player(40, 100);
    SetVar(taker, VariableId::scene_state, 2);
    gml::script::set(taker, Builtin::image_angle, -22.5);
    for (int step = 0; step < 100; ++step) UpdateStep();
    EXPECT_EQ(Angle(taker), 90);
    EXPECT_EQ(State(taker), 2) << "only the cue moves it on";
}

// From the cue to the route: the wait of 40, frames 0 to 9 at 0.15, the wait
// of 20 begun in the switching step, the walk at 3 pixels a step to the
// nearer gun, taken within 16 pixels without stepping onto it.
TEST_F(WeaponTaker, TheCueLeadsToTheNearestGunAndTheRoute)
{
    gml::GMLInstance* taker = Taker(768, 368);
    Player(40, 100);
    // Their ids: the nearer gun's record goes back to the pool once taken.
    const int32_t far = Gun(768, 100)->id;
    const int32_t near = Gun(700, 368)->id;
    SetVar(taker, VariableId::scene_state, 4);
    for (int step = 0; step < 40; ++step) UpdateStep();
    EXPECT_NE(Sprite(taker), ToIndex(SpriteId::sprite_2714)) << "still waiting";
    int steps = 0;
    while (State(taker) == 4 && steps < 200) {
        UpdateStep();
        ++steps;
    }
    EXPECT_EQ(Sprite(taker), ToIndex(SpriteId::sprite_2714));
    EXPECT_EQ(steps, 61) << "frames 0 to 9, the switch in the step that reaches 9";
    EXPECT_EQ(Var(taker, VariableId::timer), 19) << "the wait counts down in the step that set it";
    for (int step = 0; step < 19; ++step) UpdateStep();
    EXPECT_EQ(X(taker), 768) << "the wait of 20 is not over";
    UpdateStep();
    EXPECT_EQ(Sprite(taker), ToIndex(SpriteId::sprite_2712));
    EXPECT_EQ(X(taker), 765) << "toward the nearer gun";
    EXPECT_EQ(Var(taker, VariableId::target), near);
    double lastX = X(taker);
    while (State(taker) == 5 && X(taker) > 0) {
        lastX = X(taker);
        UpdateStep();
    }
    EXPECT_FALSE(gml::script::exists(near));
    EXPECT_TRUE(gml::script::exists(far));
    EXPECT_EQ(lastX, 714) << "taken in the first step within 16 pixels (14), not stepped onto";
    EXPECT_EQ(Sprite(taker), ToIndex(SpriteId::sprite_2713));
    EXPECT_EQ(State(taker), 7) << "the route is planned in the step the gun is taken";
    EXPECT_EQ(gml::script::get(taker, Builtin::solid), 0);
}

// Without a gun it stands in its walking sprite; on the route it is removed
// only at x 1215 exactly.
TEST_F(WeaponTaker, NoGunLeavesItStandingAndOnlyX1215EndsIt)
{
    gml::GMLInstance* taker = Taker(500, 300);
    SetVar(taker, VariableId::scene_state, 5);
    SetVar(taker, VariableId::timer, 0);
    for (int step = 0; step < 10; ++step) UpdateStep();
    EXPECT_EQ(State(taker), 5);
    EXPECT_EQ(Sprite(taker), ToIndex(SpriteId::sprite_2712));
    EXPECT_EQ(X(taker), 500);
    SetVar(taker, VariableId::scene_state, 7);
    MoveTo(taker, 1214.5, 112);
    UpdateStep();
    EXPECT_TRUE(gml::script::exists(taker->id));
    MoveTo(taker, 1215, 300);
    UpdateStep();
    EXPECT_FALSE(gml::script::exists(ObjectId::objSceneWeaponTaker));
}

// Its route ends where the next 3-pixel step would run past (1215, 112):
// ended within a stride of it, the companion is removed; a route that ended
// farther away, or one still being walked, leaves it.
TEST_F(WeaponTaker, ARouteEndedWithinAStrideOfTheExitEndsIt)
{
    struct Case {
        const char* name;
        double x, y, pathPosition;
        bool removed;
    };
    const Case cases[] = {
        {"EndedTwoAndAHalfPixelsShort", 1212.5, 112, 1, true},
        {"EndedThreePixelsAbove", 1215, 109, 1, true},
        {"EndedFourPixelsShort", 1211, 112, 1, false},
        {"ItsRouteNotAtItsEnd", 1214, 112, 0.99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* taker = Taker(c.x, c.y);
        const auto id = taker->id;
        SetVar(taker, VariableId::scene_state, 7);
        gml::script::set(taker, Builtin::path_position, c.pathPosition);
        UpdateStep();
        EXPECT_EQ(!gml::script::exists(id), c.removed);
        if (gml::script::exists(id)) gml::instance_destroy(taker);
    }
}

}  // namespace scene_weapon_taker_test
