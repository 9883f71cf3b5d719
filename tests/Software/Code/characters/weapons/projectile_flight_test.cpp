// How the projectiles fly and end: through the open, out of the room (the
// player's shots more than 100 pixels out, the enemy bullet more than 60
// pixels beyond the view), the spreading shot's wander, and the secondary
// shot's stuck copy.
#include <cmath>

#include "Software/Code/characters/weapons/EnemyBullet.h"
#include "Software/Code/characters/weapons/PlayerBullet.h"
#include "Software/Code/characters/weapons/SecondaryShot.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/Software/Code/characters/weapons/ProjectileWorld.h"

namespace {

using namespace projectile_test;

// Drives shots in three ways, depending on what is measured: the instance update alone for the
// edges of the room, full steps for flight and wander, and direct handler calls for the stuck
// copy. Shots that must stay on an exact spot are fired at speed 0. Rows share one world, so each
// destroys what it made and flushes the queue before the next.
class ProjectileFlight : public ProjectileWorld {};

// The limits are strict: exactly 100 pixels outside still lives, and half a pixel more does not.
// With a right edge at 640 and a bottom edge at 480, the limits are x 740 and y 580, so 740.5 and
// 580.5 are gone.
TEST_F(ProjectileFlight, PlayerShotsGoOnlyWhenMoreThanAHundredPixelsOutside)
{
    struct Case {
        const char* name;
        double x, y;
        bool gone;
    } cases[] = {
        {"at the right edge plus 100", 740, 100, false},
        {"just past it", 740.5, 100, true},
        {"at -100 on the left", -100, 100, false},
        {"just past it", -100.5, 100, true},
        {"at -100 above", 100, -100, false},
        {"below by 100.5", 100, 580.5, true},
        {"in the room", 320, 240, false},
    };
    for (ObjectId shot : {ObjectId::objPlayerBullet, ObjectId::objPlayerSecondaryShot}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            GMLInstance* bullet = Fire(shot, c.x, c.y, 0, 0);
            // Runs the update phase without a full step, so no flight or collision pass comes
            // between the row's position and the check.
            gml::events_update_instances(1.0);
            EXPECT_EQ(!Alive(bullet, shot), c.gone);
            EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 0u) << "no impact out there";
            // A shot that has already gone must not be destroyed a second time.
            if (Alive(bullet, shot)) gml::instance_destroy(bullet);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
    EXPECT_EQ(Global(GlobalSlot::no_shot_missed), 1) << "leaving the room is no miss";
}

// Two conditions must both hold before the bullet goes: it is outside the room and more than 60
// pixels beyond the view. The first row is 280 pixels right of the view but inside the room, so it
// lives; x -60 is on the limit and lives, x -60.5 does not.
TEST_F(ProjectileFlight, TheEnemyBulletOutsideTheRoomLivesWithinSixtyPixelsOfTheView)
{
    // Places a 320 by 240 view at the room's corner, so the room's left and top edges are the
    // view's as well and the last three rows measure from 0.
    gml::room_array_set(gml::kViewXView, 0, 0);
    gml::room_array_set(gml::kViewYView, 0, 0);
    gml::room_array_set(gml::kViewWView, 0, 320);
    gml::room_array_set(gml::kViewHView, 0, 240);
    struct Case {
        const char* name;
        double x, y;
        bool gone;
    } cases[] = {
        {"in the room, far from the view", 600, 400, false},
        {"left of the room, 60 beyond the view", -60, 100, false},
        {"60.5 beyond it", -60.5, 100, true},
        {"above, 60.5 beyond", 100, -60.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* bullet = Fire(ObjectId::objEnemyBullet, c.x, c.y, 0, 0);
        gml::events_update_instances(1.0);
        EXPECT_EQ(!Alive(bullet, ObjectId::objEnemyBullet), c.gone);
        if (Alive(bullet, ObjectId::objEnemyBullet)) gml::instance_destroy(bullet);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(ProjectileFlight, NothingStopsAShotInTheOpen)
{
    GMLInstance* open = Fire(ObjectId::objPlayerBullet, 100, 200, 0, 12);
    for (int32_t i = 0; i < 10; ++i) Step();
    // Ten steps of 12 from x 100.
    EXPECT_EQ(X(open), 220);
    EXPECT_EQ(script::get(open, Builtin::direction), 0);
}

TEST_F(ProjectileFlight, TheSpreadingShotWandersAndWidens)
{
    GMLInstance* shot = Fire(ObjectId::objPlayerBullet, 100, 200, 90, 0);
    // This sprite is what makes a player bullet spread. The other bullet keeps its own sprite and
    // serves as the control, which must neither turn nor widen.
    script::set(shot, Builtin::sprite_index, ToIndex(SpriteId::sprite_2061));
    GMLInstance* plain = Fire(ObjectId::objPlayerBullet, 100, 300, 90, 0);
    double before = 90;
    for (int32_t i = 1; i <= 25; ++i) {
        Step();
        const double now = script::get(shot, Builtin::direction);
        // Brings the turn into the range from -180 up to 180, so crossing 0 does not look like a
        // near full circle. From 358 to 2: 2 - 358 + 540 is 184, and less 180 that is a turn of 4.
        const double turn = std::fmod(now - before + 540, 360) - 180;
        EXPECT_GE(turn, -5);
        EXPECT_LT(turn, 5);
        EXPECT_EQ(script::get(shot, Builtin::image_angle), now);
        before = now;
    }
    // Starts at 1, and 25 times 0.04 adds 1.
    EXPECT_NEAR(script::get(shot, Builtin::image_yscale), 2.0, 1e-9) << "0.04 a step, 25 steps";
    EXPECT_EQ(script::get(plain, Builtin::image_yscale), 1);
    EXPECT_EQ(script::get(plain, Builtin::direction), 90);
}

TEST_F(ProjectileFlight, TheSecondaryShotLeavesItsStuckCopyAtWallsOnly)
{
    struct Case {
        const char* name;
        ObjectId struck;
        bool stuck;
        // Measured against the flight: the shot flies at 0 degrees from x 100, so 1 puts the copy
        // at x 99 and 0 leaves it at x 100.
        double back;  // how far short of the shot the copy sits
    } cases[] = {
        {"objWall: 1 pixel short", ObjectId::objWall, true, 1},
        {"objWallSecondary: where the shot was", ObjectId::objWallSecondary, true, 0},
        {"a door: none", ObjectId::objSwingDoorB, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands far from the shot, which is fine because the handler is called directly below
        // with both instances.
        GMLInstance* struck = Put(c.struck, 300, 300);
        GMLInstance* shot = Fire(ObjectId::objPlayerSecondaryShot, 100, 100, 0, 12);
        gml::events_update_instances(1.0);
        if (c.struck == ObjectId::objWall) objPlayerSecondaryShot_Collision_objWall(shot, struck);
        if (c.struck == ObjectId::objWallSecondary) objPlayerSecondaryShot_Collision_objWallSecondary(shot, struck);
        if (c.struck == ObjectId::objSwingDoorB) player_projectile_door_b(shot, struck);
        EXPECT_FALSE(Alive(shot, ObjectId::objPlayerSecondaryShot));
        EXPECT_EQ(Global(GlobalSlot::no_shot_missed), 0);
        const std::vector<GMLInstance*> stuck = All(ObjectId::objSecondaryShotStuck);
        // Asserted because stuck[0] is read next and would be out of range in an empty list.
        ASSERT_EQ(stuck.size(), c.stuck ? 1u : 0u);
        if (c.stuck) {
            EXPECT_NEAR(X(stuck[0]), 100 - c.back, 1e-9);
            EXPECT_EQ(Y(stuck[0]), 100);
            EXPECT_EQ(script::get(stuck[0], Builtin::image_angle), 0);
            gml::instance_destroy(stuck[0]);
        }
        gml::instance_destroy(struck);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace
