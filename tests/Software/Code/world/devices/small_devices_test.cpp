// The small devices: the break by either side's projectiles and by melee,
// the chips thrown by the exact facing only, the catch of every projectile
// inside the tripled mask (also once broken), the count toward achievement
// 15 (player projectile events and melee breaks of the counted rows only),
// the scale put back to 1 and the 30 sparking steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "Software/Code/world/devices/SmallDevices.h"
#include "tests/Software/Code/world/devices/DevicesWorld.h"

namespace {

using namespace devices_test;

constexpr double kSmallIntact = ToIndex(SpriteId::sprite_3335);
constexpr double kSmallBroken = ToIndex(SpriteId::sprite_3336);

class SmallDevices : public DevicesWorld {
protected:
    static GMLInstance* Device(double angle = 0)
    {
        return Placed(ObjectId::objSmallDevice, 200, 200, kSmallIntact, angle);
    }
    static size_t Chips() { return Count(ObjectId::objSpinningFragment); }
    static size_t Impacts() { return Count(ObjectId::objShotImpactEffect); }
};

// Only the four exact facings throw the 13 chips, out of the side at
// image_angle - 90 in a fan of about 5.4 degrees either side; any other
// angle breaks the device with its sounds and sprite and throws nothing.
TEST_F(SmallDevices, OnlyTheFourExactFacingsThrowTheChips)
{
    struct Case {
        double angle;
        size_t chips;
        double centre;  // the fan's middle direction
    };
    for (const Case& c :
         {Case{0, 13, 270}, Case{90, 13, 0}, Case{180, 13, 90}, Case{270, 13, 180}, Case{45, 0, 0}, Case{90.5, 0, 0}}) {
        SCOPED_TRACE(c.angle);
        GMLInstance* device = Device(c.angle);
        GMLInstance* shot = Shot(ObjectId::objPlayerBullet, 200, 200);
        small_device_on_player_bullet(device, shot);
        Listen();
        EXPECT_EQ(Get(device, Builtin::sprite_index), kSmallBroken);
        EXPECT_EQ(Get(device, Builtin::image_speed), 0);
        EXPECT_TRUE(HeardSound(SoundId::sound_91) || HeardSound(SoundId::sound_92));
        EXPECT_TRUE(HeardSound(SoundId::sound_76));
        const std::vector<GMLInstance*> chips = All(ObjectId::objSpinningFragment);
        ASSERT_EQ(chips.size(), c.chips);
        for (size_t k = 0; k < chips.size(); ++k) {
            double off = Get(chips[k], Builtin::direction) - c.centre;
            if (off > 180) off -= 360;
            if (off < -180) off += 360;
            EXPECT_LE(std::abs(off), 5.37) << "chip " << k;
            const bool acrossX = c.angle == 0 || c.angle == 180;
            EXPECT_EQ(Get(chips[k], acrossX ? Builtin::x : Builtin::y), 200 - 6 + static_cast<double>(k));
            EXPECT_GE(Get(chips[k], Builtin::speed), 2);
            EXPECT_LT(Get(chips[k], Builtin::speed), 4);
        }
        for (GMLInstance* chip : chips) gml::instance_destroy(chip);
        gml::instance_destroy(device);
        Step();
    }
}

// Every projectile of the event's kind inside the tripled mask is caught by
// one event, each leaving its impact effect; one outside flies on; an
// enemy bullet is left to its own event. The event counts once.
TEST_F(SmallDevices, OneEventCatchesEveryProjectileInsideTheTripledMaskAndCountsOnce)
{
    GMLInstance* device = Device();
    std::vector<GMLInstance*> inside = {Shot(ObjectId::objPlayerBullet, 200, 200, 30),
                                        Shot(ObjectId::objPlayerBullet, 230, 200, 60),
                                        Shot(ObjectId::objPlayerBullet, 200, 170, 90)};
    GMLInstance* outside = Shot(ObjectId::objPlayerBullet, 241, 200);
    GMLInstance* enemy = Shot(ObjectId::objEnemyBullet, 205, 200);
    script::set(device, Builtin::image_xscale, 2);
    small_device_on_player_bullet(device, inside[0]);
    EXPECT_EQ(Impacts(), 3u);
    for (GMLInstance* shot : inside) EXPECT_FALSE(Alive(shot, ObjectId::objPlayerBullet));
    EXPECT_TRUE(Alive(outside, ObjectId::objPlayerBullet));
    EXPECT_TRUE(Alive(enemy, ObjectId::objEnemyBullet));
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Get(device, Builtin::image_xscale), 1) << "a placed scale of 2 is lost";
    EXPECT_EQ(Get(device, Builtin::image_yscale), 1);
    EXPECT_EQ(script::global_number(GlobalSlot::caller_id), Get(device, Builtin::id));
    for (GMLInstance* effect : All(ObjectId::objShotImpactEffect)) {
        EXPECT_EQ(Get(effect, VariableId::colour_start), 8421504);
        EXPECT_EQ(Get(effect, VariableId::colour_end), 4210752);
        EXPECT_LT(Get(effect, Builtin::speed), 1);
    }
}

// A broken device still catches and still counts player projectiles, with
// no sound and no chips; enemy projectiles never count, intact or broken.
TEST_F(SmallDevices, ABrokenDeviceCatchesAndCountsAndEnemyBulletsNeverCount)
{
    GMLInstance* device = Device();
    small_device_on_enemy_bullet(device, Shot(ObjectId::objEnemyBullet, 200, 200));
    EXPECT_EQ(Get(device, Builtin::sprite_index), kSmallBroken) << "an enemy bullet breaks it as a player's does";
    EXPECT_EQ(Counted(), 0);
    const size_t chips = Chips();
    Heard();

    GMLInstance* late = Shot(ObjectId::objPlayerBullet, 205, 200);
    small_device_on_player_bullet(device, late);
    EXPECT_FALSE(Alive(late, ObjectId::objPlayerBullet));
    EXPECT_EQ(Impacts(), 2u);
    EXPECT_EQ(Counted(), 1);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Chips(), chips);

    small_device_on_enemy_bullet(device, Shot(ObjectId::objEnemyBullet, 200, 200));
    EXPECT_EQ(Counted(), 1);
}

// The uncounted device never counts, and destroys the colliding projectile
// that its catch did not reach.
TEST_F(SmallDevices, TheUncountedDeviceNeverCountsAndDestroysTheColliderTheCatchMissed)
{
    GMLInstance* device = Placed(ObjectId::objUncountedDevice, 200, 200, ToIndex(SpriteId::sprite_3053));
    GMLInstance* far = Shot(ObjectId::objPlayerBullet, 300, 300);
    small_device_on_player_bullet(device, far);
    EXPECT_FALSE(Alive(far, ObjectId::objPlayerBullet));
    EXPECT_EQ(Get(device, Builtin::sprite_index), ToIndex(SpriteId::sprite_3065));
    EXPECT_EQ(Counted(), 0);
    Player(210, 200, 180, kStrikePose);
    Step();
    EXPECT_EQ(Counted(), 0);
}

// A player character 10 px in front and facing the device breaks it in a
// strike pose (counted once), not in a pose of kind 0; a strike at a broken
// device does nothing. The melee break sparks in its own step.
TEST_F(SmallDevices, AStrikeFromTenPixelsBreaksItOnceAndAPoseOfKindZeroDoesNot)
{
    GMLInstance* device = Device();
    GMLInstance* player = Player(210, 200, 180, kWalkPose);
    Step();
    EXPECT_EQ(Get(device, Builtin::sprite_index), kSmallIntact);

    script::set(player, Builtin::sprite_index, kStrikePose);
    Step();
    EXPECT_EQ(Get(device, Builtin::sprite_index), kSmallBroken);
    EXPECT_EQ(Counted(), 1);
    EXPECT_EQ(Get(device, VariableId::spark_timer), 29);
    Step(5);
    EXPECT_EQ(Counted(), 1) << "a strike at a broken device counts nothing";
}

// A projectile break sparks from the next step on, 30 steps, then holds
// frame 0 with no more sparks.
TEST_F(SmallDevices, ItSparksThirtyStepsThenHoldsFrameZero)
{
    GMLInstance* device = Device();
    small_device_on_player_bullet(device, Shot(ObjectId::objPlayerBullet, 200, 200));
    EXPECT_EQ(Get(device, VariableId::spark_timer), 30);
    Step(30);
    EXPECT_EQ(Get(device, VariableId::spark_timer), 0);
    EXPECT_GT(Count(ObjectId::objSparkFlash) + Count(ObjectId::objBlueSparkStreak), 0u);
    for (ObjectId spark : {ObjectId::objSparkFlash, ObjectId::objBlueSparkStreak})
        for (GMLInstance* s : All(spark)) gml::instance_destroy(s);
    script::set(device, Builtin::image_index, 0.5);
    Step(3);
    EXPECT_EQ(Count(ObjectId::objSparkFlash) + Count(ObjectId::objBlueSparkStreak), 0u);
    EXPECT_EQ(Get(device, Builtin::image_index), 0);
    EXPECT_EQ(Get(device, Builtin::image_speed), 0);
}

// Through the collision pass: every member of the family breaks on a
// bullet that meets it, by the content's collision lists.
TEST_F(SmallDevices, EveryMemberBreaksInTheCollisionPass)
{
    struct Member {
        ObjectId object;
        SpriteId intact, broken;
    };
    const Member members[] = {
        {ObjectId::objSmallDevice, SpriteId::sprite_3335, SpriteId::sprite_3336},
        {ObjectId::object_273, SpriteId::sprite_431, SpriteId::sprite_1994},
        {ObjectId::object_1931, SpriteId::sprite_3339, SpriteId::sprite_3340},
        {ObjectId::object_260, SpriteId::sprite_417, SpriteId::sprite_1992},
        {ObjectId::object_272, SpriteId::sprite_430, SpriteId::sprite_1993},
        {ObjectId::object_1932, SpriteId::sprite_3341, SpriteId::sprite_3342},
        {ObjectId::object_1867, SpriteId::sprite_3246, SpriteId::sprite_3247},
        {ObjectId::objUncountedDevice, SpriteId::sprite_3053, SpriteId::sprite_3065},
        {ObjectId::objSmallDeviceB, SpriteId::sprite_3337, SpriteId::sprite_3338},
    };
    std::vector<GMLInstance*> placed;
    double x = 40;
    for (const Member& m : members) {
        placed.push_back(Placed(m.object, x, 100, Sprite(m.intact)));
        Shot(ObjectId::objPlayerBullet, x + 4, 100);
        x += 64;
    }
    Step();
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(Get(placed[i], Builtin::sprite_index), Sprite(members[i].broken)) << "member " << i;
    EXPECT_EQ(Counted(), 8) << "every member but the uncounted device counts";
}

}  // namespace
