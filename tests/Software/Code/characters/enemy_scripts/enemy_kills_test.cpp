// The kills by the player's bullets and by a flying weapon: the corpse's
// flight and sprite by kind and by the bullets that struck at once, the
// fragments, the special sprites, the victim no row names, the kill record
// and the points; the weapon kill's gib, its corpse away from the player
// and the blood spray.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Software/Code/characters/enemy_scripts/EnemyBulletKill.h"
#include "Software/Code/characters/enemy_scripts/EnemyWeaponHitKill.h"
#include "platform/CRand.h"
#include "tests/Software/Code/characters/enemy_scripts/ScriptsWorld.h"

namespace {

using namespace attack_test;
using qwv2::catalogue::GlobalSlot;

// Adds a ready-made bullet and a lookup of the single corpse to the scripts world. A test places
// its instances, runs one kill script directly and reads the outcome from the live instances and
// the globals. The looping tests call Clear() after each round, because the counts are taken over
// the whole room and a leftover corpse or popup would be counted with the next kill.
class EnemyKills : public ScriptsWorld {
protected:
    // A bullet flying at 30 degrees.
    GMLInstance* Bullet()
    {
        // The bullet stands at (0, 0), away from the victims at (120, 90). The kill script is
        // called directly, so no collision is needed, and the tests look only for the bullet's
        // direction in the corpse.
        GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 0, 0);
        script::set(bullet, Builtin::direction, 30);
        return bullet;
    }
    GMLInstance* Corpse()
    {
        // Null stands for no corpse and also for more than one, so a non-null result means exactly
        // one corpse in the room.
        const std::vector<GMLInstance*> corpses = Live(ObjectId::objEnemyCorpse);
        return corpses.size() == 1 ? corpses[0] : nullptr;
    }
};

// Each row is killed 40 times because the special sprite is random. The sprites met are gathered
// in a set, while speed, direction, friction and fragments are checked after every single kill.
TEST_F(EnemyKills, TheBulletKillsCorpseByKindAndHits)
{
    using enum ObjectId;
    struct Case {
        const char* name;
        ObjectId enemy;
        // Number of bullets that strike at once. The rows of the gang enemy show the steps: 1 and
        // 2 give the light sprite 214, 3 and 7 the heavy 215, and 12 gives 215 or the special
        // 2741.
        double hits;
        // The exact set of corpse sprites over all rounds. With two entries, both must turn up at
        // least once and nothing else may.
        std::set<double> sprites;
        size_t fragments;
    } cases[] = {
        {"one bullet, gang", objGangGunRandom, 1, {214}, 0},
        {"two bullets stay light", objGangGunRandom, 2, {214}, 0},
        {"three bullets, gang: heavy, never special", objGangGunRandom, 3, {215}, 0},
        {"seven bullets still never special", objGangGunRandom, 7, {215}, 0},
        {"twelve bullets, gang", objGangGunRandom, 12, {215, 2741}, 0},
        {"mafia", objMafiaGunRandom, 1, {1462}, 0},
        {"trooper sheds a fragment", objTrooperGunRandom, 1, {1123}, 1},
        {"trooper, heavy", objTrooperGunRandom, 4, {1124}, 1},
        {"police", objPoliceGunRandom, 2, {1562}, 1},
        {"guard, heavy", objGuardGunRandom, 5, {2692}, 1},
        {"common kind", objEnemyCommonKind, 9, {1771}, 0},
        {"cartel", objCartelGunRandom, 1, {2308}, 0},
        {"unlisted faction, heavy", objUnlistedGunRandom, 3, {3589}, 0},
        {"fleeing enemy", objFleeingEnemy, 1, {43}, 0},
        {"idle enemy", objIdleEnemy, 3, {390}, 0},
        {"grabbing melee", objWeaponGrabberMelee, 1, {3971}, 0},
        {"returning melee, heavy", objMeleeReturnerA, 3, {2309}, 0},
        {"a stationary gunner no row names", objStationaryGunner, 1, {3861}, 0},
        {"a stationary gunner, heavy", objStationaryGunner, 5, {3861}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<double> seen;
        for (int32_t round = 0; round < 40; ++round) {
            GMLInstance* enemy = Put(c.enemy, 120, 90);
            // This script destroys the enemy itself, as the Alive() check below shows. The weapon
            // kill leaves that to its caller, so the two are not interchangeable at a call site.
            enemy_kill_by_bullet(enemy, Bullet(), c.hits);
            GMLInstance* corpse = Corpse();
            ASSERT_NE(corpse, nullptr);
            const double sprite = script::get(corpse, Builtin::sprite_index);
            seen.insert(sprite);
            EXPECT_EQ(Live(ObjectId::objFlungFragment).size(), c.fragments);
            const double speed = script::get(corpse, Builtin::speed);
            // The speed is drawn from a range one wide that starts at 1 + hits / 2 and is capped
            // at 4.5. One hit gives 1.5 up to 2.5 and five hits 3.5 up to 4.5. From seven hits on
            // the lower end has reached the cap, so the speed must be 4.5 itself; the added 1e-9
            // lets that value pass the strict upper comparison.
            const double least = 1 + c.hits * 0.5;
            EXPECT_TRUE(speed >= std::min(least, 4.5) && speed < std::min(least + 1, 4.5 + 1e-9)) << speed;
            EXPECT_EQ(script::get(corpse, Builtin::direction), 30) << "along the bullet";
            EXPECT_EQ(script::get(corpse, Builtin::image_angle), 30);
            EXPECT_EQ(corpse->core->friction, 0.15);
            if (sprite == 2741) {
                EXPECT_EQ(script::get(corpse, Builtin::image_index), 0) << "special sprites at frame 0";
            }
            EXPECT_FALSE(Alive(enemy));
            Clear();
        }
        // Comparing whole sets fails on an unexpected sprite as well as on an expected one that
        // never came up.
        EXPECT_EQ(seen, c.sprites);
    }
}

// One kill by one bullet, with the instances that keep a tally or a flag present in the room, so
// that the globals, the enemy, the bystanders and the popup can be checked together.
TEST_F(EnemyKills, TheBulletKillIsRecordedAndScored)
{
    struct Case {
        const char* name;
        ObjectId enemy;
        bool playable;
        // Expected after the kill: the global no_kill, the dead enemy's status_flag and the
        // controller's playable_kill_flag.
        double noKill, statusFlag, playableFlag;
    } cases[] = {
        {"a gang enemy clears no_kill", ObjectId::objGangGunRandom, false, 0, 0, 0},
        {"the common kind keeps it and is flagged", ObjectId::objEnemyCommonKind, false, 1, 1, 0},
        {"a tallying character flags the controller", ObjectId::objGangGunRandom, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters start from zero, so the numbers expected below are what a single kill adds.
        for (GlobalSlot slot : {GlobalSlot::kill_count, GlobalSlot::score, GlobalSlot::kill_score,
                                GlobalSlot::combo_bonus, GlobalSlot::screen_shake})
            script::set_global(slot, 0);
        // Both flags start at 1, since a kill that clears them could not be told from one that
        // ignores them if they began at 0.
        script::set_global(GlobalSlot::no_kill, 1);
        script::set_global(GlobalSlot::no_gun_use, 1);
        // The combo bonus grows with this count: 3 gives the 240 expected below, and in the weapon
        // test 2 gives 160 and 0 gives nothing, which is 80 for each active enemy.
        script::set_global(GlobalSlot::active_enemy_count, 3);
        GMLInstance* player = Put(ObjectId::objPlayerParent, 10, 10);
        script::set(player, Builtin::sprite_index, 77);
        GMLInstance* controller = Put(ObjectId::objGameController, 0, 0);
        GMLInstance* fighter = Put(ObjectId::objFightingSceneCharacter, 0, 0);
        // Present in the last row only. The controller's flag is expected to be set there and to
        // stay 0 when no such character is in the room.
        GMLInstance* playable = c.playable ? Put(ObjectId::objKillCountPlayable, 0, 0) : nullptr;
        // The size is taken just before the kill, because the check is for growth by one and not
        // for a fixed size.
        const size_t sprites = KillSprites();
        GMLInstance* enemy = Put(c.enemy, 120, 90);
        enemy_kill_by_bullet(enemy, Bullet(), 1);

        EXPECT_EQ(Global(GlobalSlot::kill_count), 1);
        // The kill positions are arrays. With kill_count reset to 0, this kill is expected in
        // element 0, at the place where the victim stood.
        EXPECT_EQ(gml::value_number(gml::value_element(script::global(GlobalSlot::kill_x), 0)), 120);
        EXPECT_EQ(gml::value_number(gml::value_element(script::global(GlobalSlot::kill_y), 0)), 90);
        EXPECT_EQ(Global(GlobalSlot::score), 600);
        EXPECT_EQ(Global(GlobalSlot::kill_score), 600);
        EXPECT_EQ(Global(GlobalSlot::combo_bonus), 240);
        EXPECT_EQ(Global(GlobalSlot::screen_shake), 5);
        EXPECT_EQ(Global(GlobalSlot::no_gun_use), 0);
        EXPECT_EQ(Global(GlobalSlot::no_kill), c.noKill);
        // The enemy is already destroyed here, yet its variables are still read, so these reads
        // belong before Clear().
        EXPECT_EQ(Var(enemy, VariableId::status_flag), c.statusFlag);
        EXPECT_EQ(KillSprites(), sprites + 1);
        EXPECT_EQ(Var(fighter, VariableId::kill_tally), 1);
        if (playable != nullptr) {
            EXPECT_EQ(Var(playable, VariableId::kill_tally), 1);
        }
        EXPECT_EQ(Var(controller, VariableId::playable_kill_flag), c.playableFlag);
        const std::vector<GMLInstance*> popups = Live(ObjectId::objComboScorePopup);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(Var(enemy, VariableId::spawned), script::get(popups[0], Builtin::id));
        // The popup stands 24 above the victim: 90 - 24 = 66.
        EXPECT_EQ(Y(popups[0]), 66);
        script::Value text;
        gml::value_set(text.out(), script::slot(popups[0], VariableId::popup_text));
        EXPECT_EQ(text.Text(), "600pts");
        Clear();
    }
}

// A weapon hit leaves either a flying gib or a corpse, chosen at random, so each victim is killed
// 120 times and both outcomes are counted. Whichever comes, it must fly straight away from the
// player.
TEST_F(EnemyKills, TheWeaponKillThrowsACorpseOrAGib)
{
    using enum ObjectId;
    struct Case {
        ObjectId enemy;
        double corpse, gib;
        // Fragments are expected only in the rounds that leave a corpse. The trooper sheds none
        // here although its bullet kill sheds one, so borrowing that kill's corpse sprite does not
        // bring its fragment along.
        size_t fragments;
    } cases[] =
        {
            {objGangGunRandom, 213, 3812, 0},
            {objTrooperGunRandom, 1123, 3815, 0},  // no row of its own: its bullet kill's corpse
            {objPoliceGunRandom, 1561, 3817, 1},
            {objMafiaGunRandom, 1460, 3813, 0},
            {objCartelGunRandom, 2306, 3819, 0},
            {objGuardGunRandom, 2689, 3822, 1},
            {objEnemyCommonKind, 1769, 3812, 0},
            {objStationaryGunner, 3861, 3812, 0},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.enemy));
        size_t gibs = 0, corpses = 0;
        for (int32_t round = 0; round < 120; ++round) {
            // The y axis points down, so a player at y 190 is below a victim at y 90, and straight
            // up is direction 90.
            Put(ObjectId::objPlayerParent, 120, 190);  // below the victim: away is 90
            GMLInstance* enemy = Put(c.enemy, 120, 90);
            enemy_kill_by_weapon_hit(enemy, nullptr);
            EXPECT_TRUE(Alive(enemy)) << "the caller destroys the enemy";
            for (GMLInstance* gib : Live(objFlyingGib)) {
                ++gibs;
                EXPECT_EQ(script::get(gib, Builtin::sprite_index), c.gib);
                EXPECT_EQ(script::get(gib, Builtin::direction), 90);
            }
            if (GMLInstance* corpse = Corpse()) {
                ++corpses;
                EXPECT_EQ(script::get(corpse, Builtin::sprite_index), c.corpse);
                EXPECT_EQ(script::get(corpse, Builtin::direction), 90);
                const double speed = script::get(corpse, Builtin::speed);
                // The range is the same for every victim, from 2 up to but not including 4; no
                // number of hits enters into it as it does for bullets.
                EXPECT_TRUE(speed >= 2 && speed < 4) << speed;
                EXPECT_EQ(Live(ObjectId::objFlungFragment).size(), c.fragments);
            }
            // The points popup appears once whether the round gave a gib or a corpse.
            EXPECT_EQ(Live(ObjectId::objComboScorePopup).size(), 1u);
            Clear();
        }
        EXPECT_EQ(gibs + corpses, 120u) << "one or the other each time";
        // The odds are not pinned to a number. The test asks only that gibs do occur within 120
        // rounds and that corpses are the more frequent outcome.
        EXPECT_GT(gibs, 0u);
        EXPECT_GT(corpses, gibs);
    }
}

TEST_F(EnemyKills, TheWeaponKillIsRecordedAndScored)
{
    struct Case {
        const char* name;
        ObjectId enemy;
        // The first value is put into active_enemy_count, the other two are expected after the
        // kill. Two active enemies give 2 * 80 = 160, and with none the bonus is 0 while the 400
        // points are still paid.
        double activeEnemies, noKill, bonus;
    } cases[] = {
        {"a gang enemy", ObjectId::objGangGunRandom, 2, 0, 160},
        {"the common kind keeps no_kill", ObjectId::objEnemyCommonKind, 2, 1, 160},
        {"no active enemies: no bonus", ObjectId::objGangGunRandom, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GlobalSlot slot :
             {GlobalSlot::kill_count, GlobalSlot::score, GlobalSlot::kill_score, GlobalSlot::combo_bonus})
            script::set_global(slot, 0);
        script::set_global(GlobalSlot::no_kill, 1);
        // The weapon kill clears no_melee_kill where the bullet kill clears no_gun_use. The flag
        // starts at 1 so that the change can be seen.
        script::set_global(GlobalSlot::no_melee_kill, 1);
        script::set_global(GlobalSlot::active_enemy_count, c.activeEnemies);
        Put(ObjectId::objPlayerParent, 10, 10);
        enemy_kill_by_weapon_hit(Put(c.enemy, 120, 90), nullptr);
        EXPECT_EQ(Global(GlobalSlot::score), 400);
        EXPECT_EQ(Global(GlobalSlot::kill_score), 400);
        EXPECT_EQ(Global(GlobalSlot::kill_count), 1);
        EXPECT_EQ(Global(GlobalSlot::combo_bonus), c.bonus);
        EXPECT_EQ(Global(GlobalSlot::no_kill), c.noKill);
        EXPECT_EQ(Global(GlobalSlot::no_melee_kill), 0);
        EXPECT_EQ(Global(GlobalSlot::screen_shake), 8);
        Clear();
    }
}

// The seven are three particles, three sprays and one impact effect.
TEST_F(EnemyKills, TheBloodSprayIsSevenInstances)
{
    GMLInstance* weapon = Put(ObjectId::objWeaponBat, 0, 0);
    spawn_blood_spray(weapon, 50, 60, 100);
    EXPECT_EQ(Live(ObjectId::objHitParticle).size(), 3u);
    const std::vector<GMLInstance*> sprays = Live(ObjectId::objHitSpray);
    ASSERT_EQ(sprays.size(), 3u);
    for (GMLInstance* spray : sprays) {
        const double direction = script::get(spray, Builtin::direction);
        // Each spray leaves within 20 degrees of the direction passed in: 100 - 20 = 80 up to 100
        // + 20 = 120. The impact effect below takes the 100 unchanged.
        EXPECT_TRUE(direction >= 80 && direction < 120) << direction;
        EXPECT_EQ(script::get(spray, Builtin::image_angle), direction);
    }
    const std::vector<GMLInstance*> effects = Live(ObjectId::objShotImpactEffect);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(Var(effects[0], VariableId::colour_start), 255);
    EXPECT_EQ(Var(effects[0], VariableId::colour_end), 128);
    EXPECT_EQ(script::get(effects[0], Builtin::direction), 100);
    EXPECT_LT(script::get(effects[0], Builtin::speed), 1);
    // The weapon that called the script holds the impact effect's id in spawned, not that of a
    // particle or a spray.
    EXPECT_EQ(Var(weapon, VariableId::spawned), script::get(effects[0], Builtin::id));
}

}  // namespace
