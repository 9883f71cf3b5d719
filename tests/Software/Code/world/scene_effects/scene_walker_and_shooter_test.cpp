// The scene walker and the scene shooter that fires at it. The walker's
// route (down at once when placed left of x 348, toward (328, 320) else,
// never faster than 3.5, not steered once past the room's bottom), its
// death by an enemy bullet (the player bullets over its threefold mask
// counted, each leaving a red impact along its own angle, the corpse's
// sprite and speed by that count, along the enemy bullet), and the bounce
// off walls and doors it shares with two other objects. The shooter: a
// walker anywhere keeps the player safe, a target out of range or sight
// leaves it facing as it was, the eight pellets' fan and the spent piece's
// side, a wall at the muzzle, a full instance pool, nothing to aim at, and
// the objective done.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/kit/handlers/BounceOffSolid.h"
#include "Software/Code/world/scene_effects/SceneShooter.h"
#include "Software/Code/world/scene_effects/SceneWalker.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/events/EventTables.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
// These two are declared by hand, so the names and the namespace have to match the definitions or
// the test program does not link.
SubsystemTables scene_effects_registrations();
SubsystemTables scene_effects_shared_users_registrations();
}  // namespace qwv2

namespace scene_walker_and_shooter_test {

using namespace props_test;
using qwv2::catalogue::GlobalSlot;

// GoogleTest builds a new fixture for each test, so every test gets its own started runtime. The
// cases inside one looped test share that runtime, which is why those loops destroy what they put
// and flush before the next case.
class SceneActors : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs on a runtime that did not start.
        ASSERT_TRUE(Start({qwv2::scene_effects_shared_users_registrations(), qwv2::scene_effects_registrations()}));
        // The shooter tests need the objective open; the last one sets this to 1 itself. Starting
        // screen_shake at 0 lets the later values of 5 and 6 come from a shot.
        script::set_global(GlobalSlot::objective_done, 0);
        script::set_global(GlobalSlot::screen_shake, 0);
    }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    // Destroyed instances wait in a queue. The counts and Alive checks that expect something gone
    // are valid only after this call.
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static void Set(GMLInstance* i, Builtin v, double value) { script::set(i, v, value); }
    static void Set(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }
    // The difference of two angles in (-180, 180].
    static double Turn(double from, double to)
    {
        // fmod keeps the sign of its first argument and stays within one full turn, so a single
        // correction below is enough. Turn(0, 355) gives 355, then -5.
        double d = std::fmod(to - from, 360.0);
        if (d > 180) d -= 360;
        // The <= moves exactly -180 to 180, so a half turn has one value only.
        if (d <= -180) d += 360;
        return d;
    }
};

// ---- The walker ------------------------------------------------------------

TEST_F(SceneActors, TheWalkerHeadsForItsTwoPointsNoFasterThanThreeAndAHalf)
{
    // speed and direction are what the walker has before its step; the three last fields are what
    // one step must leave.
    struct Case {
        const char* what;
        double x, y, speed, direction;
        double stage, speedAfter, directionAfter;
    };
    // One step adds 0.5 of speed: 0 becomes 0.5, while 3.4 would become 3.9 and is held at 3.5.
    // Directions run anticlockwise from the right, so 268.727 is almost straight down with a
    // slight lean left, and 180 is level from (600, 320) to (328, 320). In the last case x 300
    // still moves the stage to 1, though speed and direction stay as set.
    const Case cases[] = {
        {"placed left of 348: down at once", 340, 100, 0, 0, 1, 0.5, 268.727},
        {"right of 348: toward (328, 320)", 600, 320, 0, 0, 0, 0.5, 180},
        {"at full speed it stays at 3.5", 600, 320, 3.4, 180, 0, 3.5, 180},
        {"past the room's bottom: not steered", 300, 480, 2, 45, 1, 2, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* walker = Put(ObjectId::objSceneBulletTarget, c.x, c.y);
        EXPECT_EQ(Get(walker, Builtin::image_speed), 0);
        // Checked before the step, so a stage of 1 later is the step's doing and not the
        // creation's.
        EXPECT_EQ(Get(walker, VariableId::stage), 0);
        Set(walker, Builtin::speed, c.speed);
        Set(walker, Builtin::direction, c.direction);
        // Handlers take the instance and the other party. An event without another party gets the
        // same instance twice; the collision handler further down gets the shot as its second
        // argument.
        scene_walker_step(walker, walker);
        EXPECT_EQ(Get(walker, VariableId::stage), c.stage);
        EXPECT_NEAR(Get(walker, Builtin::speed), c.speedAfter, 1e-9);
        EXPECT_NEAR(Get(walker, Builtin::direction), c.directionAfter, 0.1);
        EXPECT_EQ(Get(walker, Builtin::image_angle), Get(walker, Builtin::direction));
        // The animation follows the speed after the step, not before it: 0.5 gives 0.025 and 3.5
        // gives 0.175.
        EXPECT_NEAR(Get(walker, Builtin::image_speed), c.speedAfter * 0.05, 1e-12);
        gml::instance_destroy(walker);
        Flush();
    }
}

TEST_F(SceneActors, TheWalkerDrawsItsBodyOverTheSecondSpriteAtTwiceItsFrameEachShadowedFirst)
{
    GMLInstance* walker = Put(ObjectId::objSceneBulletTarget, 200, 100);
    Set(walker, Builtin::image_index, 3);
    Set(walker, Builtin::image_angle, 45);
    // 0.75 differs from the shadows' 0.5, so a figure drawn with the shadow's alpha, or a shadow
    // with the figure's, would show.
    qwv2::props::set_image_alpha(walker, 0.75);
    // The recording is set up before the draw call, so that it holds the draws made there.
    qwv2::props::DrawRecording recording;
    scene_walker_draw(walker, walker);
    std::vector<qwv2::props::SpriteDraw> sprites;
    for (const qwv2::props::RecordedDraw& d : recording.Draws())
        if (d.kind == qwv2::props::DrawKind::Sprite) sprites.push_back(d.sprite);
    ASSERT_EQ(sprites.size(), 4u);
    const double under = ToIndex(SpriteId::sprite_3600), body = Get(walker, Builtin::sprite_index);
    // The order is part of the check. Both black shadows come before both figures; a body shadow
    // drawn after the lower sprite would darken it. White leaves a sprite's own colours as they
    // are. Frame 6 is twice the walker's image_index of 3.
    const struct {
        double sprite, frame, colour, alpha;
    } expected[] = {{under, 6, 0, 0.5}, {body, 3, 0, 0.5}, {under, 6, 0xFFFFFF, 0.75}, {body, 3, 0xFFFFFF, 0.75}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sprites[i].sprite, expected[i].sprite);
        EXPECT_EQ(sprites[i].frame, expected[i].frame);
        EXPECT_EQ(sprites[i].colour, expected[i].colour);
        EXPECT_EQ(sprites[i].alpha, expected[i].alpha);
        EXPECT_EQ(sprites[i].x, 200) << "the shadows lie under the figure, not beside it";
        EXPECT_EQ(sprites[i].angle, 45);
    }
}

TEST_F(SceneActors, TheWalkerDiesByTheEnemyBulletWithACorpseByThePlayerBulletsOverIt)
{
    struct Case {
        int overlapping;
        int32_t corpse;
        double slowest, fastest;
    };
    // The corpse's speed starts from 1 to 2 and gains 0.5 for each player bullet, with 4.5 as the
    // ceiling: 3 bullets give 2.5 to 3.5, 4 give 3 to 4, and 7 would give 4.5 to 5.5 but end at
    // 4.5 exactly. The sprite changes between 3 and 4 bullets, hence a case on each side.
    const Case cases[] = {
        {0, ToIndex(SpriteId::sprite_3588), 1, 2},
        {3, ToIndex(SpriteId::sprite_3588), 2.5, 3.5},
        {4, ToIndex(SpriteId::sprite_3589), 3, 4},
        {7, ToIndex(SpriteId::sprite_3589), 4.5, 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overlapping << " player bullets over it");
        GMLInstance* walker = Put(ObjectId::objSceneBulletTarget, 200, 200);
        // The enemy bullet lies closer to the walker than the player bullets do, so counting it by
        // mistake would raise pellet_hits above the expected number.
        GMLInstance* shot = Put(ObjectId::objEnemyBullet, 190, 200);
        Set(shot, Builtin::direction, 30);
        std::vector<GMLInstance*> near;
        // Inside the threefold mask (48 pixels square) but not the plain one.
        for (int i = 0; i < c.overlapping; ++i) {
            near.push_back(Put(ObjectId::objPlayerBullet, 218, 190 + i * 3));
            // Each bullet gets its own angle (100, 110, 120 and so on), none equal to the enemy
            // bullet's 30, so an impact that took its angle from the wrong bullet would fail.
            Set(near.back(), Builtin::image_angle, 100 + i * 10);
        }
        // This one is 60 pixels away against 18 for the others, beyond the widened mask. It must
        // be neither counted nor spent.
        GMLInstance* far = Put(ObjectId::objPlayerBullet, 260, 200);
        scene_walker_shot(walker, shot);
        EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 5);
        EXPECT_EQ(Get(walker, VariableId::pellet_hits), c.overlapping);
        // The handler widens the mask through the walker's own scale for the count, so it has to
        // put the scale back afterwards.
        EXPECT_EQ(Get(walker, Builtin::image_xscale), 1) << "the mask is back to its size";
        EXPECT_EQ(Get(walker, VariableId::ammo), 0);
        for (GMLInstance* bullet : near) {
            // These reads come before the flush, while the spent bullets can still be looked at.
            EXPECT_EQ(Get(bullet, VariableId::spent), 1);
            // new_inst on the player bullet holds the id of its impact, which instance_of turns
            // into a pointer. The ASSERT below keeps a missing impact from being read.
            GMLInstance* impact = script::instance_of(Get(bullet, VariableId::new_inst));
            ASSERT_NE(impact, nullptr) << "the impact belongs to the player bullet";
            // Colours are stored with red in the lowest byte, so 0x0000FF is full red and 0x000080
            // a darker red.
            EXPECT_EQ(Get(impact, VariableId::colour_start), 0x0000FF);
            EXPECT_EQ(Get(impact, VariableId::colour_end), 0x000080);
            EXPECT_EQ(Get(impact, Builtin::image_angle), Get(bullet, Builtin::image_angle));
            EXPECT_EQ(Get(impact, Builtin::direction), Get(bullet, Builtin::image_angle));
            EXPECT_LT(Get(impact, Builtin::speed), 1);
        }
        const std::vector<GMLInstance*> corpses = All(ObjectId::objEnemyCorpse);
        ASSERT_EQ(corpses.size(), 1u);
        GMLInstance* corpse = corpses[0];
        EXPECT_EQ(Get(corpse, Builtin::sprite_index), c.corpse);
        EXPECT_GE(Get(corpse, Builtin::speed), c.slowest);
        EXPECT_LE(Get(corpse, Builtin::speed), c.fastest);
        EXPECT_EQ(Get(corpse, Builtin::direction), 30) << "it flies along the enemy bullet";
        EXPECT_EQ(Get(corpse, Builtin::image_angle), 30);
        EXPECT_NEAR(corpse->core->friction, 0.15, 1e-12);
        Flush();
        EXPECT_FALSE(Alive(walker, ObjectId::objSceneBulletTarget));
        EXPECT_EQ(Count(ObjectId::objPlayerBullet), 1u) << "only the bullets over the walker are spent";
        EXPECT_TRUE(Alive(far, ObjectId::objPlayerBullet));
        EXPECT_TRUE(Alive(shot, ObjectId::objEnemyBullet)) << "the enemy bullet is neither counted nor destroyed";
        EXPECT_EQ(Count(ObjectId::objShotImpactEffect), static_cast<size_t>(c.overlapping));
        // Everything a case leaves must go, since the next one expects exactly one corpse, one
        // remaining player bullet and as many impacts as it has bullets of its own.
        for (ObjectId o : {ObjectId::objEnemyBullet, ObjectId::objPlayerBullet, ObjectId::objShotImpactEffect,
                           ObjectId::objEnemyCorpse})
            for (GMLInstance* i : All(o)) gml::instance_destroy(i);
        Flush();
    }
}

TEST_F(SceneActors, TheWalkerBouncesOffAWallAndADoor)
{
    // The bounce itself is the runtime's move_bounce_solid (tested with the
    // collision built-ins); here: each contact runs it, and no other. (The
    // prop's and the dragger's are checked with the game's own tests.)
    struct Case {
        const char* what;
        ObjectId mover, solid;
    };
    const Case cases[] = {
        {"walker at a wall", ObjectId::objSceneBulletTarget, ObjectId::objWall},
        {"walker at a door", ObjectId::objSceneBulletTarget, ObjectId::objSwingDoorB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dispatcher table is indexed by object and gives the handler for a collision partner,
        // or null if there is none. Comparing function addresses checks the wiring without running
        // a bounce.
        const gml::EventDispatcher* events = gml::object_event_dispatchers[ToIndex(c.mover)];
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(events->Collision(ToIndex(c.solid)), &bounce_off_solid);
    }
    const gml::EventDispatcher* walker = gml::object_event_dispatchers[ToIndex(ObjectId::objSceneBulletTarget)];
    EXPECT_EQ(walker->Collision(ToIndex(ObjectId::objEnemyBullet)), &scene_walker_shot);
    EXPECT_EQ(walker->Collision(ToIndex(ObjectId::objPlayerBullet)), nullptr) << "only the enemy bullet kills it";
}

// ---- The shooter -------------------------------------------------------------

class SceneShooter : public SceneActors {
protected:
    // A shooter at (100, 200) facing down, ready to look and to fire.
    static GMLInstance* Shooter(double yscale = 1)
    {
        // Creation draws random counters, so they are set to 0 here to make the very next step
        // look and fire. An angle of 90 differs from the 0 of a target level on the right, so a
        // turn can be seen. The -1 in sight_blocked is neither of the results 0 (clear) and 1
        // (blocked), so it survives only if no sight test ran.
        GMLInstance* s = Put(ObjectId::objSceneShooter2170, 100, 200);
        Set(s, VariableId::aim_delay, 0);
        Set(s, VariableId::reload, 0);
        Set(s, Builtin::image_angle, 90);
        Set(s, Builtin::image_yscale, yscale);
        Set(s, VariableId::sight_blocked, -1);
        return s;
    }
};

TEST_F(SceneShooter, ItsCreateStartsItsCountersAndFacingAtRandom)
{
    // The start values are random, so twenty shooters are made to try the ranges more than once.
    for (int i = 0; i < 20; ++i) {
        GMLInstance* s = Put(ObjectId::objSceneShooter2170, 100, 200);
        EXPECT_EQ(Get(s, Builtin::image_speed), 0);
        EXPECT_LT(Get(s, VariableId::aim_delay), 30);
        EXPECT_LT(Get(s, VariableId::reload), 15);
        EXPECT_GE(Get(s, Builtin::image_angle), 87);
        EXPECT_LT(Get(s, Builtin::image_angle), 93);
    }
}

TEST_F(SceneShooter, ItTurnsToAndShootsOnlyATargetInRangeAndSightAndNeverThePlayerWhileAWalkerIsLeft)
{
    // The shooter stands at x 100, so a player at 420 is exactly 320 away and not looked at, while
    // one at 400 is 300 away, gets the sight test and fails it. In the fifth case the walker is
    // 400 away and the player only 50, yet nothing is fired: the target is chosen before its range
    // is tested, with no falling back to the player.
    struct Case {
        const char* what;
        bool player;
        double playerX;  // level with the shooter
        bool walker;
        double walkerX;
        double reload;
        double angle, sight;  // sight -1: no sight test made
        size_t bullets;
    } cases[] = {
        {"player 200 pixels on", true, 300, false, 0, 0, 0, 0, 8},
        {"weapon not ready: it turns only", true, 300, false, 0, 5, 0, 0, 0},
        {"player exactly 320 pixels on: not looked at", true, 420, false, 0, 0, 90, -1, 0},
        {"player 300 pixels on: out of sight", true, 400, false, 0, 0, 90, 1, 0},
        {"a walker out of range keeps the near player safe", true, 150, true, 500, 0, 90, -1, 0},
        {"the walker in range is the target", true, 150, true, 250, 0, 0, 0, 8},
        {"nothing to aim at", false, 0, false, 0, 0, 90, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.player) Put(ObjectId::objPlayerWithUseKey, c.playerX, 200);
        GMLInstance* walker = c.walker ? Put(ObjectId::objSceneBulletTarget, c.walkerX, 200) : nullptr;
        GMLInstance* s = Shooter();
        // This replaces the 0 that Shooter() set, so it has to come after that call.
        Set(s, VariableId::reload, c.reload);
        scene_shooter_step(s, s);
        EXPECT_EQ(Get(s, Builtin::image_angle), c.angle);
        EXPECT_EQ(Get(s, VariableId::sight_blocked), c.sight);
        EXPECT_EQ(Count(ObjectId::objEnemyBullet), c.bullets);
        // The delay is drawn anew in every case, even with nothing to aim at or a target out of
        // range.
        EXPECT_GE(Get(s, VariableId::aim_delay), 15) << "the next look is 15 to 30 steps away";
        EXPECT_LT(Get(s, VariableId::aim_delay), 30);
        if (walker != nullptr) {
            // The walker is stored as the target even when it is too far away to be shot.
            EXPECT_EQ(Get(s, VariableId::target), Get(walker, Builtin::id));
        }
        if (c.reload > 0) {
            // The countdown runs once a step whether or not the shooter may fire: 5 becomes 4.
            EXPECT_EQ(Get(s, VariableId::reload), c.reload - 1);
        }
        for (ObjectId o : {ObjectId::objPlayerWithUseKey, ObjectId::objSceneBulletTarget, ObjectId::objEnemyBullet,
                           ObjectId::objEjectedCasing, ObjectId::objSceneShooter2170})
            for (GMLInstance* i : All(o)) gml::instance_destroy(i);
        Flush();
    }
}

TEST_F(SceneShooter, TheEightPelletsFanOverTwelveDegreesAndTheSpentPieceFliesToItsSide)
{
    for (double side : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << "image_yscale " << side);
        // The player is level with the shooter on the right, so the facing becomes 0 and the
        // directions below can be measured from 0.
        Put(ObjectId::objPlayerWithUseKey, 300, 200);
        GMLInstance* s = Shooter(side);
        scene_shooter_step(s, s);
        // The reload drops by one a step, so a shot sets the wait for the next one to about 60
        // steps.
        EXPECT_EQ(Get(s, VariableId::reload), 60);
        EXPECT_EQ(Get(s, VariableId::shot_flash), 20);
        EXPECT_EQ(Get(s, Builtin::mask_index), ToIndex(SpriteId::sprite_219));
        EXPECT_EQ(script::global_number(GlobalSlot::screen_shake), 6);
        const std::vector<GMLInstance*> pellets = All(ObjectId::objEnemyBullet);
        ASSERT_EQ(pellets.size(), 8u);
        for (GMLInstance* p : pellets) {
            EXPECT_NEAR(Get(p, Builtin::x), 126, 1e-9) << "26 pixels along the facing";
            // A pellet may hold its direction as 355 instead of -5; Turn brings both to -5, so one
            // range check covers either side of 0.
            const double off = Turn(0, Get(p, Builtin::direction));
            EXPECT_GE(off, -6);
            EXPECT_LT(off, 6);
            EXPECT_GE(Get(p, Builtin::speed), 12);
            EXPECT_LT(Get(p, Builtin::speed), 16);
            EXPECT_EQ(Get(p, Builtin::image_angle), Get(p, Builtin::direction));
        }
        const std::vector<GMLInstance*> casings = All(ObjectId::objEjectedCasing);
        ASSERT_EQ(casings.size(), 1u);
        GMLInstance* casing = casings[0];
        EXPECT_EQ(Get(casing, Builtin::sprite_index), ToIndex(SpriteId::sprite_311));
        EXPECT_EQ(Get(casing, Builtin::image_angle), 0);
        // 5 pixels out, 5 degrees to the side the mirror sign picks.
        EXPECT_NEAR(Get(casing, Builtin::y), 200 + 5 * std::sin(5 * side * M_PI / 180), 0.02);
        // The base direction is -90 (down) for a scale of 1 and 90 (up) for -1. The spread of -20
        // to 10 is not mirrored with it: the piece flies between 250 and 280 degrees in the first
        // case, and between 70 and 100 in the second.
        const double off = Turn(-90 * side, Get(casing, Builtin::direction));
        EXPECT_GE(off, -20);
        EXPECT_LT(off, 10);
        EXPECT_GE(Get(casing, Builtin::speed), 1);
        EXPECT_LT(Get(casing, Builtin::speed), 4);
        for (ObjectId o : {ObjectId::objPlayerWithUseKey, ObjectId::objEnemyBullet, ObjectId::objEjectedCasing,
                           ObjectId::objSceneShooter2170})
            for (GMLInstance* i : All(o)) gml::instance_destroy(i);
        Flush();
    }
}

TEST_F(SceneShooter, AWallAtTheMuzzleTakesEightImpactsInsteadOfPellets)
{
    Put(ObjectId::objPlayerWithUseKey, 300, 200);
    // The wall stands at x 108, between the shooter at 100 and the point 26 pixels out where
    // pellets start. The shooter still turns and fires, so this wall does not stop the sight test.
    Put(ObjectId::objWallSecondary, 108, 200);
    GMLInstance* s = Shooter();
    scene_shooter_step(s, s);
    EXPECT_EQ(Get(s, Builtin::image_angle), 0);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0u);
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 8u);
    EXPECT_EQ(Count(ObjectId::objEjectedCasing), 1u);
    EXPECT_EQ(script::global_number(GlobalSlot::with_dir), 0);
}

TEST_F(SceneShooter, AFullInstancePoolSkipsThePelletsAndThePieceWithoutFault)
{
    Put(ObjectId::objPlayerWithUseKey, 300, 200);
    GMLInstance* s = Shooter();
    // The player and the shooter are put first, because a full pool has no room for them
    // afterwards.
    const std::vector<GMLInstance*> fillers = FillPool(0);
    scene_shooter_step(s, s);
    EXPECT_EQ(Get(s, Builtin::image_angle), 0);
    // Without this check the missing bullets could also mean that the shooter never got as far as
    // firing.
    EXPECT_EQ(Get(s, VariableId::reload), 60) << "it fired";
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0u);
    for (GMLInstance* f : fillers) gml::instance_destroy(f);
    Flush();
}

TEST_F(SceneShooter, OnceTheObjectiveIsDoneItStandsInItsOtherPoseAndDoesNothing)
{
    Put(ObjectId::objPlayerWithUseKey, 300, 200);
    GMLInstance* s = Shooter();
    // Ten steps follow, more than enough for counters of 4 to run out and for the player 200
    // pixels away to be shot at. Finding them still at 4 shows that the step leaves before it
    // counts.
    Set(s, VariableId::aim_delay, 4);
    Set(s, VariableId::reload, 4);
    const double pose = Get(s, Builtin::sprite_index);
    // The room start is run twice, with the objective open and then done, so the change of sprite
    // can be laid to the global alone.
    scene_shooter_room_start(s, s);
    EXPECT_EQ(Get(s, Builtin::sprite_index), pose) << "objective not done: its own pose";
    script::set_global(GlobalSlot::objective_done, 1);
    scene_shooter_room_start(s, s);
    EXPECT_EQ(Get(s, Builtin::sprite_index), ToIndex(SpriteId::sprite_3394));
    for (int i = 0; i < 10; ++i) scene_shooter_step(s, s);
    EXPECT_EQ(Get(s, VariableId::aim_delay), 4) << "its counters stop";
    EXPECT_EQ(Get(s, VariableId::reload), 4);
    EXPECT_EQ(Get(s, Builtin::image_angle), 90);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0u);
}

}  // namespace scene_walker_and_shooter_test
