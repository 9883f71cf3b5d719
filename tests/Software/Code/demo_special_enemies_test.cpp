// The second demo level (room 24) played in this process with the game's
// own handlers, scripted mouse input and the C library's generator seeded,
// the enemies a scenario does not watch taken away: one shotgun volley
// bursts the bursting fat kind into a corpse and gore; the brawler, once it
// has seen the player, runs for the bat and turns into an armed melee kind;
// the pair spawner splits into a stun attacker and a bystander, and the
// attacker stuns the player; the melee kinds that close in on the player
// swing at it and kill it; the idle smoker wakes into a gang gunner when
// it sees the player, the stationary gunner fires 24 shots and reloads, the
// player's bullets make the bulletproof kind block, and the chaser runs at
// the player, tracks it by path when it hides and kills it on contact;
// after the player's death, the chaser's kill too, R brings the level back
// from its checkpoint with its floor pictured again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <ostream>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/graphics/SurfaceTable.h"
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

class DemoSpecialEnemies : public demolevel::DemoRoomTest<kSpecialEnemiesRoom> {
protected:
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
    // The only enemy of the kind, the others taken away, and the player put
    // at (x, y).
    gml::GMLInstance* Alone(ObjectId kind, double x, double y)
    {
        gml::GMLInstance* enemy = Only(kind);
        if (enemy == nullptr) return nullptr;
        KeepOnly(enemy);
        Place(player_, x, y);
        return enemy;
    }
    static double Get(gml::GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(gml::GMLInstance* i, VariableId v) { return script::get(i, v); }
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

// A kind closing in on the player swings only from a walking picture that
// has an attack picture; the room's content gives each one such a picture.
struct MeleeKindCase {
    const char* name;
    ObjectId kind;
};

void PrintTo(const MeleeKindCase& c, std::ostream* out) { *out << c.name; }

class DemoSpecialMeleeKinds : public DemoSpecialEnemies, public testing::WithParamInterface<MeleeKindCase> {};

TEST_P(DemoSpecialMeleeKinds, ReachesThePlayerAndKillsIt)
{
    const MeleeKindCase& c = GetParam();
    gml::GMLInstance* enemy = Only(c.kind);
    ASSERT_NE(enemy, nullptr);
    KeepOnly(enemy);
    script::end_path(enemy);
    // The player in its sight in the lower room, 60 px to its left.
    Place(enemy, 320, 240);
    Place(player_, 260, 240);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objPlayerWithUseKey).empty(); }, 600))
        << c.name << " reached the player and its swing landed";
    EXPECT_TRUE(Alive(enemy, c.kind));
}

INSTANTIATE_TEST_SUITE_P(Room24, DemoSpecialMeleeKinds,
                         testing::Values(MeleeKindCase{"the bursting fat kind", ObjectId::objFatOnPath},
                                         MeleeKindCase{"the bulletproof melee kind", ObjectId::objBulletproofMelee}),
                         [](const testing::TestParamInfo<MeleeKindCase>& info) {
                             return info.param.kind == ObjectId::objFatOnPath ? "FatOnPath" : "BulletproofMelee";
                         });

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
    // The smoker hands over no weapon: the gun enemy holds the one its own
    // create chose, with that weapon's rounds.
    EXPECT_GE(Get(gunners[0], Builtin::sprite_index), 0) << "a weapon to draw";
    EXPECT_GT(Get(gunners[0], VariableId::ammo), 0) << "and rounds for it";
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
    Place(player_, 400, 120);
    ASSERT_TRUE(TickUntil([chaser] { return Get(chaser, Builtin::path_index) >= 0; }, 40)) << "a path to the player";
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objBulletproofChaser).empty(); }, 900))
        << "it reaches the player";
    EXPECT_TRUE(Instances(ObjectId::objPlayerWithUseKey).empty()) << "the player is dead";
    EXPECT_EQ(Instances(ObjectId::objDeadBodyVariant).size(), 1u);
}

// The chaser's kill leaves only the contact kill's body (no objDeadBody):
// that body is drawn where the player fell, the restart prompt comes up over
// it and R brings the level back from its checkpoint, the chaser with it.
TEST_F(DemoSpecialEnemies, AfterTheChasersKillRBringsTheLevelBack)
{
    gml::GMLInstance* chaser = Alone(ObjectId::objBulletproofChaser, 260, 240);
    ASSERT_NE(chaser, nullptr);
    ASSERT_TRUE(TickUntil([] { return tempsave_exists(); }, 600)) << "the checkpoint was written";
    Place(player_, 440, 312);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objPlayerWithUseKey).empty(); }, 600)) << "the player died";
    const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBodyVariant);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_GE(Get(bodies[0], Builtin::sprite_index), 0) << "the body has a picture to draw";
    EXPECT_TRUE(Instances(ObjectId::objDeadBody).empty());
    gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(TickUntil([controller] { return script::get(controller, VariableId::restart_ready) == 1; }, 600))
        << "the restart prompt is up";
    Input()->OnSdlKeyDown(SDL_SCANCODE_R, 0);
    Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_R, 0);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objPlayerWithUseKey).size() == 1u; }, 60))
        << "the checkpoint brought the player back";
    EXPECT_EQ(Instances(ObjectId::objBulletproofChaser).size(), 1u) << "and the chaser";
    EXPECT_TRUE(Instances(ObjectId::objDeadBodyVariant).empty());
}

// R after the player's death loads the level's checkpoint; surfaces are not
// part of a saved state, so the floor-decal controller takes the picture of
// the room's floor again (without it the floor draws black) and the load's
// `saving` mark is cleared.
TEST_F(DemoSpecialEnemies, AfterRBringsTheLevelBackItsFloorIsPicturedAgain)
{
    // The level's checkpoint is written once the player has control; then a
    // melee kind is brought in to kill it.
    KeepOnly(nullptr);
    Place(player_, 260, 240);
    ASSERT_TRUE(TickUntil([] { return tempsave_exists(); }, 600)) << "the checkpoint was written";
    ASSERT_GE(script::create(320, 240, ObjectId::objBulletproofMelee), 0);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objPlayerWithUseKey).empty(); }, 600)) << "the player died";
    gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(TickUntil([controller] { return script::get(controller, VariableId::restart_ready) == 1; }, 600));
    Input()->OnSdlKeyDown(SDL_SCANCODE_R, 0);
    Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_R, 0);
    ASSERT_TRUE(TickUntil([] { return Instances(ObjectId::objPlayerWithUseKey).size() == 1u; }, 60))
        << "the checkpoint brought the player back";
    Tick(2);
    gml::GMLInstance* decals = script::first_instance(ObjectId::objFloorDecals);
    ASSERT_NE(decals, nullptr);
    gml::SurfaceTable* surfaces = gml::SurfaceTable::Instance();
    ASSERT_NE(surfaces, nullptr);
    EXPECT_GE(surfaces->SlotOf(static_cast<int32_t>(script::get(decals, VariableId::scene_surf))), 0)
        << "the floor's picture has a surface to draw";
    EXPECT_GE(surfaces->SlotOf(static_cast<int32_t>(script::get(decals, VariableId::screen_surface))), 0)
        << "and so has the floor surface";
    EXPECT_EQ(script::global_number(qwv2::catalogue::GlobalSlot::saving), 0);
}

}  // namespace demo_special_enemies_test
