// The large pair, the electronic device and the sparking device: hit
// points taken by the projectiles a catch swallows, the damage and the
// break with the instances they throw, the count of player projectile
// events and melee breaks, and a break into a full instance pool.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Software/Code/world/devices/ElectronicDevice.h"
#include "Software/Code/world/devices/LargeDevices.h"
#include "Software/Code/world/devices/LiquidContainer.h"
#include "Software/Code/world/devices/SparkingDevice.h"
#include "tests/Software/Code/world/devices/DevicesWorld.h"

namespace {

using namespace devices_test;

constexpr double kLargeIntact = ToIndex(SpriteId::sprite_1958);
constexpr double kLargeDamaged = ToIndex(SpriteId::sprite_1977);
constexpr double kLargeBroken = ToIndex(SpriteId::sprite_1979);

class LargeDevices : public DevicesWorld {
protected:
    static GMLInstance* Device() { return Placed(ObjectId::objLargeDevice, 200, 200, kLargeIntact); }
    static void Volley(GMLInstance* device, ObjectId projectile, int shots)
    {
        GMLInstance* first = nullptr;
        for (int n = 0; n < shots; ++n) {
            GMLInstance* shot = Shot(projectile, 196 + 4 * n, 200);
            if (first == nullptr) first = shot;
        }
        if (projectile == ObjectId::objPlayerBullet) large_device_on_player_bullet(device, first);
        else large_device_on_enemy_bullet(device, first);
    }
    // What a break throws, by kind.
    static size_t Thrown()
    {
        size_t made = 0;
        for (ObjectId o : {ObjectId::objShard, ObjectId::objLargeDeviceDebris, ObjectId::objLargeDeviceQuarter,
                           ObjectId::objImpactPuff, ObjectId::objFlamePuff, ObjectId::objSparkStreak})
            made += Count(o);
        return made;
    }
};

// Three bullets in one event: all swallowed, the hit points used up at
// once; the break from intact plays 97, 76 and 70, throws the 12-shard fan
// with its 64 pieces (76 in all), shakes nothing and counts once.
TEST_F(LargeDevices, ThreeBulletsInOneEventBreakItAtOnce)
{
    GMLInstance* device = Device();
    Volley(device, ObjectId::objPlayerBullet, 3);
    Listen();
    EXPECT_EQ(Count(ObjectId::objPlayerBullet), 0u);
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 3u);
    EXPECT_EQ(Get(device, VariableId::health), 0);
    EXPECT_EQ(Get(device, Builtin::sprite_index), kLargeBroken);
    EXPECT_TRUE(HeardSound(SoundId::sound_97));
    EXPECT_TRUE(HeardSound(SoundId::sound_76));
    EXPECT_TRUE(HeardSound(SoundId::sound_70));
    EXPECT_EQ(Shake(), 0);
    EXPECT_EQ(Count(ObjectId::objShard), 12u);
    EXPECT_EQ(Count(ObjectId::objLargeDeviceDebris), 32u);
    EXPECT_EQ(Thrown(), 76u);
    EXPECT_EQ(Counted(), 1);
    const double frame = Get(device, Builtin::image_index);
    EXPECT_TRUE(frame == 0 || frame == 1);

    // The quarters fly at the four diagonals with frames 0 to 3.
    std::set<std::pair<double, double>> quarters;
    for (GMLInstance* q : All(ObjectId::objLargeDeviceQuarter)) {
        quarters.insert({Get(q, Builtin::direction), Get(q, Builtin::image_index)});
        EXPECT_GE(Get(q, Builtin::speed), 1);
        EXPECT_LT(Get(q, Builtin::speed), 3);
    }
    EXPECT_EQ(quarters, (std::set<std::pair<double, double>>{{45, 0}, {225, 1}, {135, 2}, {315, 3}}));

    // A broken device swallows nothing and counts nothing.
    GMLInstance* late = Shot(ObjectId::objPlayerBullet, 200, 200);
    large_device_on_player_bullet(device, late);
    EXPECT_TRUE(Alive(late, ObjectId::objPlayerBullet));
    EXPECT_EQ(Counted(), 1);
}

// One bullet per event: damage (sprite, shake 3, sounds 70 and 76, the fan
// at 315 to 37.5 degrees), then a quiet hit, then the break without a
// second fan; three events count three.
TEST_F(LargeDevices, OneBulletPerEventDamagesThenBreaksOnTheThirdAndCountsThree)
{
    GMLInstance* device = Device();
    Volley(device, ObjectId::objPlayerBullet, 1);
    Listen();
    EXPECT_EQ(Get(device, Builtin::sprite_index), kLargeDamaged);
    EXPECT_EQ(Shake(), 3);
    EXPECT_TRUE(HeardSound(SoundId::sound_70));
    EXPECT_TRUE(HeardSound(SoundId::sound_76));
    std::set<double> fan;
    for (GMLInstance* shard : All(ObjectId::objShard)) fan.insert(Get(shard, Builtin::direction));
    std::set<double> expected;
    for (int k = 0; k < 12; ++k) expected.insert(std::fmod(315 + 7.5 * k, 360.0));
    EXPECT_EQ(fan, expected) << "no shard at +45";

    Volley(device, ObjectId::objPlayerBullet, 1);
    Listen();
    EXPECT_EQ(Get(device, VariableId::health), 1);
    EXPECT_TRUE(heard_.empty());
    EXPECT_EQ(Count(ObjectId::objShard), 12u);

    Volley(device, ObjectId::objPlayerBullet, 1);
    EXPECT_EQ(Get(device, Builtin::sprite_index), kLargeBroken);
    EXPECT_EQ(Count(ObjectId::objShard), 12u) << "a damaged device throws no second fan";
    EXPECT_EQ(Counted(), 3);
}

// Enemy bullets damage and break it and never count; a melee strike on a
// damaged device breaks it and counts once.
TEST_F(LargeDevices, EnemyBulletsNeverCountAndAStrikeBreaksADamagedDevice)
{
    GMLInstance* device = Device();
    Volley(device, ObjectId::objEnemyBullet, 1);
    EXPECT_EQ(Get(device, Builtin::sprite_index), kLargeDamaged);
    EXPECT_EQ(Counted(), 0);
    Player(210, 200, 180, kStrikePose);
    Step();
    EXPECT_EQ(Get(device, Builtin::sprite_index), kLargeBroken);
    EXPECT_EQ(Get(device, VariableId::health), 2) << "the strike leaves the hit points";
    EXPECT_EQ(Counted(), 1);
    Step(3);
    EXPECT_EQ(Counted(), 1);
}

// A break that makes 59 to 76 instances into a full pool writes through no
// missing instance and completes: the large device, the electronic device
// and the liquid container each end broken all the same.
TEST_F(LargeDevices, ABreakIntoAFullPoolCompletes)
{
    struct Case {
        const char* name;
        ObjectId object;
        double intact, broken;
        void (*hit)(GMLInstance*, GMLInstance*);
    };
    const Case cases[] = {
        {"large device", ObjectId::objLargeDevice, kLargeIntact, kLargeBroken, large_device_on_player_bullet},
        {"electronic device", ObjectId::objElectronicDevice, ToIndex(SpriteId::sprite_374),
         ToIndex(SpriteId::sprite_1967), electronic_device_on_player_bullet},
        {"liquid container", ObjectId::objLiquidContainer, ToIndex(SpriteId::sprite_1509),
         ToIndex(SpriteId::sprite_1975), liquid_container_on_player_bullet},
    };
    for (const Case& c : cases) {
        for (size_t spare : {size_t{0}, size_t{10}}) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(spare) + " spare");
            GMLInstance* device = Placed(c.object, 200, 200, c.intact);
            std::vector<GMLInstance*> shots;
            for (int n = 0; n < 3; ++n) shots.push_back(Shot(ObjectId::objPlayerBullet, 196 + 4 * n, 200));
            std::vector<GMLInstance*> fillers = FillPool(spare);
            c.hit(device, shots[0]);
            EXPECT_EQ(Get(device, Builtin::sprite_index), c.broken);
            for (GMLInstance* shot : shots) EXPECT_FALSE(Alive(shot, ObjectId::objPlayerBullet));
            for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
            for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
                script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
            Step();
        }
    }
}

// The electronic device: one bullet damages it (24 shards 12 px out, shake
// 3), three in one event break it with the fan and its 16 sliding shards
// (shake 6); broken, it still swallows and counts player bullets.
TEST_F(LargeDevices, TheElectronicDeviceDamagesBreaksAndStillSwallowsOnceBroken)
{
    GMLInstance* device = Placed(ObjectId::objElectronicDevice, 200, 200, ToIndex(SpriteId::sprite_374));
    electronic_device_on_player_bullet(device, Shot(ObjectId::objPlayerBullet, 200, 200));
    EXPECT_EQ(Get(device, Builtin::sprite_index), ToIndex(SpriteId::sprite_1966));
    EXPECT_EQ(Get(device, VariableId::health), 2);
    EXPECT_EQ(Shake(), 3);
    EXPECT_EQ(Count(ObjectId::objShard), 24u);
    for (GMLInstance* shard : All(ObjectId::objShard))
        EXPECT_NEAR(std::hypot(Get(shard, Builtin::x) - 200, Get(shard, Builtin::y) - 200), 12, 0.05)
            << "lengthdir reads a sine table";

    GMLInstance* other = Placed(ObjectId::objElectronicDevice, 400, 200, ToIndex(SpriteId::sprite_374));
    GMLInstance* first = Shot(ObjectId::objPlayerBullet, 396, 200);
    Shot(ObjectId::objPlayerBullet, 400, 200);
    Shot(ObjectId::objPlayerBullet, 404, 200);
    electronic_device_on_player_bullet(other, first);
    EXPECT_EQ(Get(other, Builtin::sprite_index), ToIndex(SpriteId::sprite_1967));
    EXPECT_EQ(Shake(), 6);
    EXPECT_EQ(Count(ObjectId::objShard), 48u);
    EXPECT_EQ(Count(ObjectId::objSlidingShard), 16u);
    const long counted = Counted();
    GMLInstance* late = Shot(ObjectId::objPlayerBullet, 400, 200);
    electronic_device_on_player_bullet(other, late);
    EXPECT_FALSE(Alive(late, ObjectId::objPlayerBullet));
    EXPECT_EQ(Counted(), counted + 1);
}

// The sparking device breaks once; broken, it lets bullets fly through
// uncounted; its sparks last 20 steps.
TEST_F(LargeDevices, TheSparkingDeviceBreaksOnceAndThenLetsBulletsThrough)
{
    GMLInstance* device = Placed(ObjectId::objSparkingDevice, 200, 200, ToIndex(SpriteId::sprite_2876));
    EXPECT_EQ(Get(device, VariableId::spark_timer), 20);
    sparking_device_on_player_bullet(device, Shot(ObjectId::objPlayerBullet, 200, 200));
    EXPECT_EQ(Get(device, Builtin::sprite_index), ToIndex(SpriteId::sprite_2877));
    EXPECT_EQ(Count(ObjectId::objShard), 12u);
    EXPECT_EQ(Shake(), 3);
    EXPECT_EQ(Counted(), 1);
    GMLInstance* late = Shot(ObjectId::objPlayerBullet, 200, 200);
    sparking_device_on_player_bullet(device, late);
    EXPECT_TRUE(Alive(late, ObjectId::objPlayerBullet));
    EXPECT_EQ(Counted(), 1);
    gml::instance_destroy(late);
    Step(20);
    EXPECT_EQ(Get(device, VariableId::spark_timer), 0);
}

}  // namespace
