// The companion gunner's own step and draw over rooms drawn as maps: the
// follow (braking at 40 pixels, pushed beyond, capped at 4), the ten blocked
// steps before its first grid path, the stand with no player at all, the
// firearm it takes up once it runs dry, the reaction to a dead body, and the
// aim the draw gives the body.
#include <gtest/gtest.h>

#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/scenes/story_actors/CompanionGunner.h"
#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "tests/support/worlds/ShootWorld.h"

namespace companion_gunner_test {

using namespace shared_test;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using Builtin = gml::script::Builtin;

// Checks the companion's Create, Step and Draw handlers one call at a time. The fixture places a
// companion and runs its Create, after which a test changes the few variables it cares about. Its
// Step calls only the companion's own handler and not the world's, so speed and friction are seen
// as the handler left them, before any movement uses them. Tests that loop over cases clear their
// instances and flush the destroy queue each time, so that one case's player or gun cannot answer
// for the next.
class CompanionGunner : public ShootWorld {
protected:
    // Create is called by hand on the placed instance, so values a test wants to differ, such as
    // ammo or the sprite, must be written after this returns or Create would overwrite them.
    GMLInstance* Companion(double x, double y)
    {
        GMLInstance* c = Put(ObjectId::objCompanionGunner, x, y);
        objCompanionGunner_Create(c, c);
        return c;
    }
    static void Step(GMLInstance* c) { objCompanionGunner_Step(c, c); }
    static double Get(GMLInstance* i, Builtin b) { return script::get(i, b); }
    // Friction is read from the instance's core, unlike the other values, which go through the
    // script builtins.
    static double FrictionOf(GMLInstance* i) { return i->core->friction; }
};

TEST_F(CompanionGunner, TheCreateArmsItWithFifteenShotsAndAPathOfItsOwn)
{
    GMLInstance* c = Companion(100, 100);
    EXPECT_EQ(Var(c, VariableId::ammo), 15);
    EXPECT_EQ(Var(c, VariableId::repath_delay), 10);
    EXPECT_EQ(Var(c, VariableId::body_reaction_delay), 60);
    EXPECT_EQ(Var(c, VariableId::control_enabled), 1);
    EXPECT_EQ(Var(c, VariableId::body_flip), 1);
    // path_exists writes its answer into this value; a number above 0 means that owned_path names
    // a path that really exists.
    script::Value live;
    gml::path_exists(live.out(), script::Value(Var(c, VariableId::owned_path)).get());
    EXPECT_GT(live.Number(), 0);
}

TEST_F(CompanionGunner, ItBrakesWithinFortyPixelsAndIsPushedBeyond)
{
    // The limit of 40 belongs to the braking side. Beyond it each step adds 0.5 and then caps: 3.8
    // + 0.5 = 4.3 becomes 4. Braking only sets the friction to 0.5, so the case at 20 pixels still
    // reads speed 2 after the step.
    struct Case {
        const char* name;
        double playerX;  // the companion stands at (100, 100), the player level with it
        double speed0;
        double speed1, friction1;
    } cases[] = {
        {"exactly 40 pixels: it brakes", 140, 0, 0, 0.5},
        {"just beyond: pushed by 0.5", 140.5, 0, 0.5, 0},
        {"at top speed it stays at 4", 300, 3.8, 4, 0},
        {"near it keeps its speed and brakes", 120, 2, 2, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRoomSize(640, 480);
        GMLInstance* player = Put(ObjectId::objPlayerParent, c.playerX, 100);
        GMLInstance* companion = Companion(100, 100);
        // Direction 0 points right, straight at the player, so the push adds its full 0.5 to the
        // speed.
        script::set(companion, Builtin::direction, 0);
        script::set(companion, Builtin::speed, c.speed0);
        Step(companion);
        EXPECT_NEAR(Get(companion, Builtin::speed), c.speed1, 1e-9);
        EXPECT_EQ(FrictionOf(companion), c.friction1);
        // A companion at rest has no heading to check, which leaves out the case at exactly 40
        // pixels.
        if (c.speed1 > 0) {
            EXPECT_NEAR(Get(companion, Builtin::direction), 0, 1e-9);
        }
        gml::instance_destroy(companion);
        gml::instance_destroy(player);
        // The queue is flushed so that the old player is gone before the next case measures its
        // distance to a new one.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(CompanionGunner, ABlockedLineHoldsItTenStepsThenEveryStepPlansAPath)
{
    // C and P share a row with a wall between them, so the straight line is blocked, while the
    // open rows above and below leave a way round.
    Actors actors = Draw({
        "....................",
        "....................",
        "..C......#......P...",
        ".........#..........",
        "....................",
    });
    // The grid is built once the walls stand, since paths are planned on it.
    path_grid_build();
    // The map's C places a chaser; the companion takes over its position, which must be read
    // before the chaser is destroyed.
    GMLInstance* companion = Companion(X(actors.chasers[0]), Y(actors.chasers[0]));
    gml::instance_destroy(actors.chasers[0]);
    for (int step = 1; step <= 10; ++step) {
        Step(companion);
        // A negative path_index means that no path is being followed.
        EXPECT_LT(Get(companion, Builtin::path_index), 0) << "step " << step;
        EXPECT_EQ(Get(companion, Builtin::speed), 0) << "step " << step;
    }
    // The delay of 10 set by Create has lost one in each blocked step, so the next step is the
    // first that may plan.
    EXPECT_EQ(Var(companion, VariableId::repath_delay), 0);
    Step(companion);
    EXPECT_EQ(Get(companion, Builtin::path_index), Var(companion, VariableId::owned_path)) << "the 11th plans its path";
    EXPECT_EQ(Var(companion, VariableId::repath_delay), 0) << "never restored";
}

TEST_F(CompanionGunner, WithNoPlayerItStandsInsteadOfFollowing)
{
    GMLInstance* companion = Companion(100, 100);
    script::set(companion, Builtin::speed, 2);
    Step(companion);
    EXPECT_EQ(FrictionOf(companion), 0.5) << "it brakes where it is";
    // The speed stays 2 and x stays 100 because only the handler ran; friction takes effect when
    // the instance is moved.
    EXPECT_EQ(Get(companion, Builtin::speed), 2);
    EXPECT_EQ(X(companion), 100);
}

TEST_F(CompanionGunner, ItTakesUpOnlyALoadedFirearmWithinTwentyFourPixelsOnceDry)
{
    // The reach is strict: 23.9 pixels is near enough and 24 is not. A gun taken hands over its
    // own ammo, so the shotgun case goes from 0 to 2 shots and changes to sprite 1742, while the
    // case with 3 shots left keeps its 3 and leaves the pistol lying.
    struct Case {
        const char* name;
        ObjectId weapon;
        double weaponAmmo, distance, companionAmmo;
        bool taken;
        double sprite;  // the companion's sprite after the step
    } cases[] = {
        {"a loaded pistol close by", ObjectId::objWeaponPistol, 5, 10, 0, true, ToIndex(SpriteId::sprite_1740)},
        {"a shotgun", ObjectId::objWeaponShotgun, 2, 23.9, 0, true, ToIndex(SpriteId::sprite_1742)},
        {"a magnum keeps the sprite", ObjectId::objWeaponMagnum, 6, 10, 0, true, ToIndex(SpriteId::sprite_423)},
        {"at 24 pixels", ObjectId::objWeaponPistol, 5, 24, 0, false, ToIndex(SpriteId::sprite_423)},
        {"an empty pistol", ObjectId::objWeaponPistol, 0, 10, 0, false, ToIndex(SpriteId::sprite_423)},
        {"a bat is no firearm", ObjectId::objWeaponBat, 5, 10, 0, false, ToIndex(SpriteId::sprite_423)},
        {"still armed: ignored", ObjectId::objWeaponPistol, 5, 10, 3, false, ToIndex(SpriteId::sprite_423)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player stands on the companion's own spot, so the follow has no distance to cover
        // and the gap to the gun stays as given.
        GMLInstance* player = Put(ObjectId::objPlayerParent, 100, 100);
        GMLInstance* companion = Companion(100, 100);
        // Sprite 423 drops nothing, so the gun on the floor is the only one.
        script::set(companion, Builtin::sprite_index, ToIndex(SpriteId::sprite_423));
        SetVar(companion, VariableId::ammo, c.companionAmmo);
        GMLInstance* gun = Put(c.weapon, 100 + c.distance, 100);
        SetVar(gun, VariableId::ammo, c.weaponAmmo);
        // The id is read before the step, because a gun that is taken no longer exists afterwards
        // to be asked for it.
        const double gunId = script::get(gun, Builtin::id);
        Step(companion);
        EXPECT_EQ(Get(companion, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(Var(companion, VariableId::ammo), c.taken ? c.weaponAmmo : c.companionAmmo);
        EXPECT_EQ(script::exists(static_cast<int32_t>(gunId)), !c.taken);
        gml::instance_destroy(companion);
        // A gun that was taken has already been removed by the step, so only one left lying is
        // destroyed here.
        if (!c.taken) gml::instance_destroy(gun);
        gml::instance_destroy(player);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(CompanionGunner, ADeadBodyStopsItAfterSixtyStepsAndPlaysItsReaction)
{
    Put(ObjectId::objPlayerParent, 300, 100);
    GMLInstance* companion = Companion(100, 100);
    // The body lies about 424 pixels away, so the reaction does not depend on standing close to
    // it.
    Put(ObjectId::objDeadBody, 400, 400);
    // Sixty steps only run the delay from 60 down to 0; the reaction sprite must not appear until
    // the 61st.
    for (int step = 0; step < 60; ++step) Step(companion);
    EXPECT_EQ(Var(companion, VariableId::body_reaction_delay), 0);
    EXPECT_NE(Get(companion, Builtin::sprite_index), ToIndex(SpriteId::sprite_1746));
    // A speed is given first, so that the 0 read after the step shows the reaction stopping it.
    // The player is 200 pixels off, where the follow would have pushed it instead.
    script::set(companion, Builtin::speed, 3);
    Step(companion);
    EXPECT_EQ(Get(companion, Builtin::sprite_index), ToIndex(SpriteId::sprite_1746));
    EXPECT_EQ(Get(companion, Builtin::speed), 0);
    // Forty steps are far more than five frames need if it advances steadily, so an animation that
    // looped would be likely to show another frame than 4.
    for (int step = 0; step < 40; ++step) Step(companion);
    EXPECT_EQ(Get(companion, Builtin::image_index), 4) << "frames 0 to 4 play, then it holds";
}

TEST_F(CompanionGunner, TheDrawAimsAtTheLockedTargetOverTheAimHold)
{
    GMLInstance* companion = Companion(100, 100);
    // The target is below the companion because y grows downwards, while the aim point set next
    // lies to its right at angle 0; the angle therefore tells which of the two was used.
    GMLInstance* target = Put(ObjectId::objEnemyParent, 100, 200);  // straight down: 270
    script::set(companion, Builtin::direction, 0);
    script::set_global(GlobalSlot::aim_x, 200);
    script::set_global(GlobalSlot::aim_y, 100);
    SetVar(companion, VariableId::attack_delay, 3);
    // -4 is GameMaker's noone, so no target is locked and the aim point decides.
    script::set_global(GlobalSlot::aim_lock_target, -4);
    objCompanionGunner_Draw(companion, companion);
    EXPECT_EQ(Var(companion, VariableId::aim_direction), 0) << "toward the aim point";
    EXPECT_EQ(Var(companion, VariableId::wait_steps), 99);
    // The draw itself counts attack_delay down, from 3 to 2, so each extra draw call also shortens
    // the delay.
    EXPECT_EQ(Var(companion, VariableId::attack_delay), 2);
    script::set_global(GlobalSlot::aim_lock_target, script::get(target, Builtin::id));
    objCompanionGunner_Draw(companion, companion);
    EXPECT_EQ(Var(companion, VariableId::aim_direction), 270) << "the locked target wins";
    // The lock is still set here, so an unchanged 45 shows that control_enabled at 0 overrides the
    // locked target as well.
    SetVar(companion, VariableId::control_enabled, 0);
    SetVar(companion, VariableId::aim_direction, 45);
    objCompanionGunner_Draw(companion, companion);
    EXPECT_EQ(Var(companion, VariableId::aim_direction), 45) << "a scene keeps the angle it set";
}

}  // namespace companion_gunner_test
