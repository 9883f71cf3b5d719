// The second demo level's idle smoker, stationary gunner, bulletproof
// melee kind and bulletproof chaser, run in this process with the game's
// own handlers and a seeded generator, each with the level's other enemies
// taken away: the smoker wakes into a gang gunner when it sees the player,
// the gunner fires 24 shots and reloads, the player's bullets make the
// bulletproof kind block, and the chaser runs at the player, tracks it by
// path when it hides and kills it on contact.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_special_first {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kSpecialRoom = 24;

class DemoSpecialEnemies : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_));
        ASSERT_TRUE(StartInRoom(kSpecialRoom)) << "every loader stage ran and the level was entered";
        const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
        ASSERT_EQ(players.size(), 1u);
        player_ = players[0];
    }
    void TearDown() override
    {
        if (app_) Close();
    }
    // The one enemy of the kind, the level's others taken away, and the
    // player put at (x, y).
    gml::GMLInstance* Alone(ObjectId kind, double x, double y)
    {
        const std::vector<gml::GMLInstance*> enemies = Instances(kind);
        if (enemies.size() != 1u) return nullptr;
        demolevel::take_away_enemies(enemies[0]);
        Place(x, y);
        return enemies[0];
    }
    void Place(double x, double y)
    {
        script::set(player_, Builtin::x, x);
        script::set(player_, Builtin::y, y);
    }
    static double Get(gml::GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(gml::GMLInstance* i, VariableId v) { return script::get(i, v); }

    gml::GMLInstance* player_ = nullptr;
    filetest::TempFolder folder_;
};

TEST_F(DemoSpecialEnemies, TheIdleSmokerWakesIntoAGangGunner)
{
    gml::GMLInstance* smoker = Alone(ObjectId::objGangGunIdleSmoker, 200, 96);
    ASSERT_NE(smoker, nullptr);
    const double x = X(smoker), y = Y(smoker);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objGangGunIdleSmoker).empty(); }, 20))
        << "its first test comes within 16 steps";
    const std::vector<gml::GMLInstance*> gunners = Instances(ObjectId::objGangGunRandom);
    ASSERT_EQ(gunners.size(), 1u);
    EXPECT_NEAR(X(gunners[0]), x, 8);
    EXPECT_NEAR(Y(gunners[0]), y, 8);
    EXPECT_GT(Get(gunners[0], VariableId::alert_state), 0) << "alerted";
}

TEST_F(DemoSpecialEnemies, TheStationaryGunnerFires24ShotsAndReloads)
{
    gml::GMLInstance* gunner = Alone(ObjectId::objStationaryGunner, 400, 48);
    ASSERT_NE(gunner, nullptr);
    // Its bullets are taken out of the room as they leave the gun, so the
    // player lives to be shot at again.
    int32_t shots = 0, reloadSteps = 0;
    double ammo = Get(gunner, VariableId::ammo);
    for (int32_t tick = 0; tick < 400 && reloadSteps == 0; ++tick) {
        Tick();
        shots += static_cast<int32_t>(Instances(ObjectId::objEnemyBullet).size());
        for (gml::GMLInstance* bullet : Instances(ObjectId::objEnemyBullet)) gml::instance_destroy(bullet);
        if (Get(gunner, VariableId::ammo) < ammo) ammo = Get(gunner, VariableId::ammo);
        if (Get(gunner, Builtin::sprite_index) == 3012) reloadSteps = tick;
    }
    EXPECT_EQ(shots, 24);
    EXPECT_EQ(ammo, 0);
    ASSERT_GT(reloadSteps, 0) << "the reload starts";
    EXPECT_TRUE(TickUntil([gunner] { return Get(gunner, Builtin::sprite_index) == 3009; }, 60));
    EXPECT_EQ(Get(gunner, VariableId::ammo), 24) << "a full magazine";
    EXPECT_FALSE(Instances(ObjectId::objPlayerWithUseKey).empty()) << "the player is still standing";
}

TEST_F(DemoSpecialEnemies, BulletsMakeTheBulletproofKindBlock)
{
    gml::GMLInstance* enemy = Alone(ObjectId::objBulletproofMelee, 88, 184);
    ASSERT_NE(enemy, nullptr);
    script::set(enemy, VariableId::sight_countdown, 1000);
    const double x = X(enemy), y = Y(enemy);
    const double id = script::create(x - 40, y, ObjectId::objPlayerBullet);
    script::set_direction(id, 0);
    script::set_speed(id, 16);
    ASSERT_TRUE(TickUntil([enemy] { return Get(enemy, Builtin::sprite_index) == 3286; }, 10)) << "it blocks";
    EXPECT_EQ(Instances(ObjectId::objBulletproofMelee).size(), 1u) << "unhurt";
    EXPECT_EQ(Get(enemy, Builtin::speed), 0);
    EXPECT_TRUE(TickUntil([enemy] { return Get(enemy, Builtin::sprite_index) != 3286; }, 120))
        << "the block plays out once the bullets stop";
}

TEST_F(DemoSpecialEnemies, TheChaserRunsTracksByPathAndKillsOnContact)
{
    gml::GMLInstance* chaser = Alone(ObjectId::objBulletproofChaser, 440, 312);
    ASSERT_NE(chaser, nullptr);
    ASSERT_TRUE(TickUntil([chaser] { return Get(chaser, VariableId::alert_state) == 1; }, 20)) << "it sees the player";
    Tick();
    EXPECT_NEAR(Get(chaser, Builtin::speed), 4, 1e-9) << "and runs";
    // The player hides in the upper room, behind the dividing wall.
    Place(400, 120);
    ASSERT_TRUE(TickUntil([chaser] { return Get(chaser, Builtin::path_index) >= 0; }, 40)) << "a path to the player";
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objBulletproofChaser).empty(); }, 900))
        << "it reaches the player";
    EXPECT_TRUE(Instances(ObjectId::objPlayerWithUseKey).empty()) << "the player is dead";
    EXPECT_EQ(Instances(ObjectId::objDeadBodyVariant).size(), 1u);
}

}  // namespace demo_special_first
