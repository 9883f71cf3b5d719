// The second demo level (room 24) played in this process with the game's
// own handlers, scripted mouse input and the C library's generator seeded,
// the enemies a scenario does not watch taken away: one shotgun volley
// bursts the bursting fat kind into a corpse and gore; the brawler, once it
// has seen the player, runs for the bat and turns into an armed melee kind;
// the pair spawner splits into a stun attacker and a bystander, and the
// attacker stuns the player.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_special_enemies_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kSpecialEnemiesRoom = 24;
constexpr int32_t kShootButton = 0;
constexpr int32_t kTakeButton = 2;

class DemoSpecialEnemies : public ::testing::Test, protected demoapp::DemoApp {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDemo(folder_));
        ASSERT_TRUE(StartInRoom(kSpecialEnemiesRoom)) << "every loader stage ran and the room was entered";
        const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
        ASSERT_EQ(players.size(), 1u);
        player_ = players[0];
    }
    void TearDown() override
    {
        if (app_) Close();
    }

    // The only instance of the kind in the room (null when not one).
    static gml::GMLInstance* Only(ObjectId kind)
    {
        const std::vector<gml::GMLInstance*> found = Instances(kind);
        return found.size() == 1u ? found[0] : nullptr;
    }
    // The room's enemies but the one kept taken away, and its pair spawner
    // unless kept.
    static void KeepOnly(gml::GMLInstance* kept)
    {
        demolevel::take_away_enemies(kept);
        for (gml::GMLInstance* spawner : Instances(ObjectId::objPairSpawner))
            if (spawner != kept) gml::instance_destroy(spawner);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static bool Alive(gml::GMLInstance* instance, ObjectId kind)
    {
        for (gml::GMLInstance* i : Instances(kind))
            if (i == instance) return true;
        return false;
    }

    gml::GMLInstance* player_ = nullptr;
    filetest::TempFolder folder_;
};

TEST_F(DemoSpecialEnemies, OneShotgunVolleyBurstsTheBurstingFatKind)
{
    gml::GMLInstance* fat = Only(ObjectId::objFatOnPath);
    gml::GMLInstance* shotgun = Only(ObjectId::objWeaponShotgun);
    ASSERT_NE(fat, nullptr);
    ASSERT_NE(shotgun, nullptr);
    KeepOnly(fat);
    Place(player_, X(shotgun), Y(shotgun));
    Press(kTakeButton);
    Tick();
    // In the lower room, the fat kind 40 px to the right along the aim.
    Place(player_, 232, 240);
    script::set(player_, VariableId::can_aim, 0);
    script::set(player_, VariableId::aim_direction, 0);
    script::end_path(fat);
    script::set(fat, Builtin::speed, 0);
    Place(fat, 272, 240);
    Press(kShootButton);
    ASSERT_TRUE(TickUntil([fat] { return script::get(fat, Builtin::sprite_index) == 3228; }, 20))
        << "four or more pellets in one sweep start the burst";
    EXPECT_FALSE(Instances(ObjectId::objGorePiece).empty() && Instances(ObjectId::objGorePieceAlt).empty())
        << "the first shower of gore";
    ASSERT_TRUE(TickUntil([fat] { return !Alive(fat, ObjectId::objFatOnPath); }, 40)) << "it bursts";
    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(script::get(corpses[0], Builtin::sprite_index), 3175);
    EXPECT_GE(Instances(ObjectId::objGorePiece).size() + Instances(ObjectId::objGorePieceAlt).size(), 40u)
        << "both showers lie in the room";
    ASSERT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 1u) << "the player lives";
}

TEST_F(DemoSpecialEnemies, TheBrawlerFetchesTheBatOnceItHasSeenThePlayer)
{
    gml::GMLInstance* brawler = Only(ObjectId::objUnarmedBrawler);
    gml::GMLInstance* bat = Only(ObjectId::objWeaponBat);
    ASSERT_NE(brawler, nullptr);
    ASSERT_NE(bat, nullptr);
    KeepOnly(brawler);
    // The brawler has not seen the player in the west room: it stands.
    const double x = X(brawler);
    for (int32_t i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(X(brawler), x);
    EXPECT_EQ(script::get(brawler, VariableId::player_seen), 0);
    // The player steps into the lower room's doorway, in its sight.
    Place(player_, 232, 296);
    ASSERT_TRUE(TickUntil([brawler] { return script::get(brawler, VariableId::player_seen) == 1; }, 10));
    ASSERT_TRUE(TickUntil([brawler] { return !Alive(brawler, ObjectId::objUnarmedBrawler); }, 120))
        << "it reached the bat";
    EXPECT_TRUE(Instances(ObjectId::objWeaponBat).empty()) << "it took the bat";
    const std::vector<gml::GMLInstance*> armed = Instances(ObjectId::objSoloMeleeRandom);
    ASSERT_EQ(armed.size(), 1u) << "an armed melee kind in its place";
    EXPECT_NEAR(X(armed[0]), 456, 24);
}

TEST_F(DemoSpecialEnemies, ThePairSpawnerSplitsAndItsAttackerStunsThePlayer)
{
    gml::GMLInstance* spawner = Only(ObjectId::objPairSpawner);
    ASSERT_NE(spawner, nullptr);
    KeepOnly(spawner);
    const double sx = X(spawner), sy = Y(spawner);
    // In its sight from the start: it still waits its 100 steps.
    Place(player_, sx - 120, sy);
    for (int32_t i = 0; i < 95; ++i) Tick();
    ASSERT_TRUE(Alive(spawner, ObjectId::objPairSpawner)) << "still waiting";
    ASSERT_TRUE(TickUntil([] { return !Instances(ObjectId::objStunAttacker).empty(); }, 15)) << "it split";
    EXPECT_TRUE(Instances(ObjectId::objPairSpawner).empty());
    gml::GMLInstance* attacker = Only(ObjectId::objStunAttacker);
    gml::GMLInstance* bystander = Only(ObjectId::objBystander);
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(bystander, nullptr);
    EXPECT_EQ(script::get(attacker, VariableId::home_y), sy - 12);
    EXPECT_EQ(script::get(bystander, VariableId::home_y), sy + 12);
    ASSERT_TRUE(TickUntil([this] { return script::get(player_, Builtin::sprite_index) == 249; }, 120))
        << "the attacker ran at the player and stunned it";
    EXPECT_EQ(script::get(player_, VariableId::player_control), 0);
    EXPECT_EQ(script::get(attacker, VariableId::shot_cooldown), 30);
}

}  // namespace demo_special_enemies_test
