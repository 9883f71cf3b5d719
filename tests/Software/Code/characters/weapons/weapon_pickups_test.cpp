// The weapon pickups: each kind's create, the spin while moving, the glow
// and bob, the bounce off walls with the glass kinds' shatter, and the
// pane contact below and at speed 2.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/WeaponPickups.h"
#include "tests/Software/Code/characters/weapons/WeaponsWorld.h"

namespace {

using namespace weapons_test;

class WeaponPickups : public WeaponsWorld {};

// Each pickup is checked twice over, once as the instance its create event leaves behind and once
// as the row weapon_kind returns for the same object, so a number changed on one side alone fails
// here.
TEST_F(WeaponPickups, EachKindStartsWithItsRounds)
{
    struct Case {
        ObjectId kind;
        double rounds;
        // True for the kinds whose picture must not animate: their image_speed is 0 after the
        // create, where the others run at 1.
        bool stillSprite;
    } cases[] = {
        {ObjectId::objWeaponBat, 0, false},
        {ObjectId::objWeaponHammer, 0, true},
        {ObjectId::objWeaponDoubleBarrel, 2, true},
        {ObjectId::objWeaponShotgun, 6, false},
        {ObjectId::objWeaponSubmachineGun, 30, false},
        {ObjectId::objWeaponPistol, 15, false},
        {ObjectId::objWeaponNailGun, 20, false},
        {ObjectId::objWeaponBigMachineGun, 40, false},
        {ObjectId::objWeaponFlamethrower, 1000, false},
        {ObjectId::objWeaponSniperRifle, 12, false},
        {ObjectId::objWeaponMp5, 32, false},
        {ObjectId::objWeaponTaser, 6, false},
        {ObjectId::objWeaponChainsaw, 0, true},
        {ObjectId::objWeaponCarbine, 20, true},
        {ObjectId::objWeaponMachinePistol, 32, true},
        {ObjectId::objWeaponMagnum, 6, true},
        {ObjectId::objWeaponBigPipe, 20, true},
        {ObjectId::objThrownWeapon, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.kind));
        GMLInstance* weapon = Put(c.kind, 100, 100);
        EXPECT_EQ(Get(weapon, VariableId::ammo), c.rounds);
        EXPECT_EQ(Get(weapon, VariableId::aim_direction), 0);
        EXPECT_EQ(Get(weapon, Builtin::image_speed), c.stillSprite ? 0 : 1);
        const qwv2::weapons::WeaponKind kind = qwv2::weapons::weapon_kind(ToIndex(c.kind));
        EXPECT_EQ(kind.rounds, c.rounds);
        EXPECT_EQ(kind.stillSprite, c.stillSprite);
    }
    // The cases above cover only some of the 36 kinds; the loop over kWeaponKinds asks of the
    // listed kinds just that they have a row. An object without one, such as a wall, answers -1
    // rounds, which is why 0 rounds can still mean a real weapon.
    EXPECT_EQ(qwv2::weapons::weapon_kind_count(), 36);
    for (ObjectId kind : kWeaponKinds) EXPECT_GE(qwv2::weapons::weapon_kind(ToIndex(kind)).rounds, 0) << ToIndex(kind);
    EXPECT_EQ(qwv2::weapons::weapon_kind(ToIndex(ObjectId::objWall)).rounds, -1);
}

// The sign of the spin follows the way of travel: right and down turn by +12 in a step at speed 4,
// left and up by -12. The big pipe differs, as sliding right leaves its angle alone while sliding
// down turns it like the bat.
TEST_F(WeaponPickups, MovingWeaponsSpinAndSlow)
{
    struct Case {
        const char* name;
        ObjectId kind;
        double direction, speed;
        double turn;  // image_angle after one step
    } cases[] = {
        {"sliding down", ObjectId::objWeaponBat, 270, 4, 12},
        {"sliding up", ObjectId::objWeaponBat, 90, 4, -12},
        {"sliding right", ObjectId::objWeaponBat, 0, 4, 12},
        {"sliding left", ObjectId::objWeaponBat, 180, 4, -12},
        {"at rest", ObjectId::objWeaponBat, 0, 0, 0},
        {"the big pipe sideways", ObjectId::objWeaponBigPipe, 0, 4, 0},
        {"the big pipe down", ObjectId::objWeaponBigPipe, 270, 4, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* weapon = Throw(c.kind, 300, 300, c.direction, c.speed);
        // Zeroed after the throw, so that the angle read after the step is that step's turn alone.
        script::set(weapon, Builtin::image_angle, 0);
        Step();
        EXPECT_NEAR(Get(weapon, Builtin::image_angle), c.turn, 1e-9);
        // Friction is read after the step: 0.25 even for the bat at rest, but 0 for the big pipe
        // whichever way it slides.
        const double friction = gml::value_number(weapon->Slot(gml::kVarFriction));
        EXPECT_EQ(friction, c.kind == ObjectId::objWeaponBigPipe ? 0 : 0.25);
        gml::instance_destroy(weapon);
        Flush();
    }
    GMLInstance* thrown = Throw(ObjectId::objWeaponPistol, 300, 300, 0, 12);
    int32_t steps = 0;
    // The cap of 100 steps ends the loop should the weapon never come to rest; the count of 48
    // then fails instead of the test hanging.
    while (Get(thrown, Builtin::speed) > 0 && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 48) << "12 / 0.25 steps to rest";
}

TEST_F(WeaponPickups, GlowAndBobFollowThePhase)
{
    // The radii fit 16 + 3 * cos(phase / 2), so the glow takes 720 degrees to come round: 19 at 0,
    // 16 at 180, 13 at 360, 19 again at 720. The bob fits cos(phase) - 1 and repeats every 360: 0
    // at 0, -1 at 90, -2 at 180. Negative is up, as y grows downwards.
    struct Case {
        double phase, radius, bob;
    } cases[] = {{0, 19, 0}, {90, 16 + 3 * 0.7071067811865476, -1}, {180, 16, -2}, {360, 13, 0}, {720, 19, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        EXPECT_NEAR(qwv2::weapons::weapon_glow_radius(c.phase), c.radius, 0.01);
        EXPECT_NEAR(qwv2::weapons::weapon_bob_y(100, c.phase) - 100, c.bob, 0.01);
    }
    EXPECT_NEAR(qwv2::weapons::weapon_bob_y(100, 270), 99, 0.01) << "1 px above at 90 and 270";
}

// A wall contact leaves a fifth of the speed, so 10 becomes 2. Glass kinds also break into 12
// pieces at any of the speeds tried, even at rest, while the bat only bounces.
TEST_F(WeaponPickups, WallsBounceAndGlassShatters)
{
    struct Case {
        const char* name;
        ObjectId kind;
        ObjectId wall;
        double speed;
        size_t pieces;
        int32_t pieceSprite;
    } cases[] = {
        {"a bat at a wall", ObjectId::objWeaponBat, ObjectId::objWall, 10, 0, 0},
        {"a bat at a secondary wall", ObjectId::objWeaponBat, ObjectId::objWallSecondary, 10, 0, 0},
        {"a bat at a door", ObjectId::objWeaponBat, ObjectId::objSwingDoorB, 10, 0, 0},
        {"a bat at the exit", ObjectId::objWeaponBat, ObjectId::objExitVehicle, 10, 0, 0},
        {"a resting bat", ObjectId::objWeaponBat, ObjectId::objWall, 0, 0, 0},
        {"a slow bottle", ObjectId::objWeaponBottle, ObjectId::objWall, 0.3, 12, 1475},
        {"a resting bottle", ObjectId::objWeaponBottleB, ObjectId::objWall, 0, 12, 1475},
        {"a shard", ObjectId::objWeaponShard, ObjectId::objWallSecondary, 6, 12, 3998},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* wall = Put(c.wall, 300, 300);
        // Set by hand on whichever object stands in as the wall, so the cases do not differ in
        // this flag.
        script::set(wall, Builtin::solid, 1);
        GMLInstance* weapon = Throw(c.kind, 300, 300, 0, c.speed);
        Touch(weapon, wall, c.wall);
        // This holds for the glass kinds too: a shattered weapon no longer counts as alive, yet
        // its speed is still read, 0.06 for the bottle thrown at 0.3.
        EXPECT_NEAR(Get(weapon, Builtin::speed), c.speed * 0.2, 1e-9);
        const std::vector<GMLInstance*> pieces = All(ObjectId::objShard);
        ASSERT_EQ(pieces.size(), c.pieces);
        EXPECT_EQ(Alive(weapon), c.pieces == 0);
        for (GMLInstance* piece : pieces) {
            EXPECT_EQ(Get(piece, Builtin::sprite_index), c.pieceSprite);
            EXPECT_GE(Get(piece, Builtin::speed), 1);
            EXPECT_LT(Get(piece, Builtin::speed), 5);
            EXPECT_LE(std::abs(Get(piece, Builtin::x) - 300), 4);
        }
        // One sound for the whole shatter, not one for each piece, and none for a plain bounce.
        EXPECT_EQ(Heard(), c.pieces == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{70});
        // Pieces left standing would be counted by the next case, which would find 24 in place of
        // 12.
        for (GMLInstance* piece : pieces) gml::instance_destroy(piece);
        gml::instance_destroy(wall);
        gml::instance_destroy(weapon);
        Flush();
    }
}

// The threshold includes 2 itself, and only a pane still at frame 0 breaks. A pane that holds
// sends the weapon back at full speed, unlike a wall, which takes four fifths of it.
TEST_F(WeaponPickups, PanesBreakFromSpeedTwo)
{
    struct Case {
        const char* name;
        double speed;
        double paneFrame;  // before
        bool breaks;
    } cases[] = {
        {"1.9 at an intact pane", 1.9, 0, false},
        {"1.9 at a broken pane", 1.9, 1, false},
        {"2 at an intact pane", 2, 0, true},
        {"2 at a broken pane", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* pane = Put(ObjectId::objPaneVertical, 300, 300);
        script::set(pane, Builtin::image_index, c.paneFrame);
        GMLInstance* weapon = Throw(ObjectId::objWeaponBat, 300, 300, 0, c.speed);
        // The contact is raised as one with objSolidObstacle, although the pane itself is an
        // objPaneVertical.
        Touch(weapon, pane, ObjectId::objSolidObstacle);
        // A pane already broken shows frame 1 before and after, so for it the empty sound list
        // below is what proves that it did not break a second time.
        EXPECT_EQ(Get(pane, Builtin::image_index), c.breaks ? 1 : c.paneFrame);
        const std::vector<int32_t> heard = Heard();
        EXPECT_EQ(heard.size(), c.breaks ? 1u : 0u);
        if (c.breaks) {
            EXPECT_TRUE(heard[0] == 91 || heard[0] == 92);
            EXPECT_EQ(Get(pane, VariableId::hit_by), Get(weapon, Builtin::id));
            EXPECT_EQ(Get(weapon, Builtin::speed), 2) << "flies on through";
            EXPECT_EQ(Get(weapon, Builtin::direction), 0);
        } else {
            EXPECT_NEAR(Get(weapon, Builtin::speed), c.speed, 1e-9) << "bounced, not slowed";
        }
        gml::instance_destroy(pane);
        gml::instance_destroy(weapon);
        Flush();
    }
}

}  // namespace
