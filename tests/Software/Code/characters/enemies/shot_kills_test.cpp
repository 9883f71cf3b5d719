// The secondary shot's and the mouse-gun shot's hits: the mafia fat kind
// that only loses health, every other kind killed with its corpse along the
// shot, the tally, the points and the sound; one mouse-gun shot through
// three troopers, the fat troopers' burning body, the police fat kind as a
// slim one, the two idle troopers reached through their parent, the flame
// burst, and the kinds the shot passes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Software/Code/characters/enemies/ShotKills.h"
#include "tests/support/worlds/EnemyHitWorld.h"

namespace {

using namespace enemy_hit_test;

class ShotKills : public EnemyHitWorld {
protected:
    void ResetTallies()
    {
        for (GlobalSlot slot :
             {GlobalSlot::kill_count, GlobalSlot::score, GlobalSlot::kill_points, GlobalSlot::factor_points})
            script::set_global(slot, 0);
        // Both flags start at 1 because a kill can only lower them: from 0, a kill that cleared
        // its flag would look like one that did nothing.
        script::set_global(GlobalSlot::no_kill_flag, 1);
        script::set_global(GlobalSlot::common_kills_only, 1);
        script::set_global(GlobalSlot::kill_bonus_factor, 2);
    }
    // The flags are one global array indexed by weapon number. The tests read 31 after the
    // secondary shot and 26 after the mouse-gun shot.
    static double Flag(uint32_t weapon)
    {
        return gml::value_number(gml::value_element(script::global(GlobalSlot::weapon_kill_flags), weapon));
    }
};

TEST_F(ShotKills, TheMafiaFatKindOnlyLosesHealth)
{
    ResetTallies();
    GMLInstance* fat = Enemy(ObjectId::objMafiaFat, 200, 200, 5);
    // Five shots take the health from 5 to 0, one point each, and the fat kind still lives. Each
    // round needs a new shot, as the hit destroys it.
    for (int32_t shot = 0; shot < 5; ++shot) {
        GMLInstance* secondary = Shot(ObjectId::objPlayerSecondaryShot, 210, 190, 135, 8);
        Touch(fat, secondary, ObjectId::objPlayerSecondaryShot);
        EXPECT_FALSE(Alive(secondary));
    }
    EXPECT_TRUE(Alive(fat));
    EXPECT_EQ(Get(fat, VariableId::health), 0);
    // Each hit leaves three particles and three sprays, so five hits make 15 of both.
    EXPECT_EQ(Count(ObjectId::objHitParticle), 15u);
    EXPECT_EQ(Count(ObjectId::objHitSpray), 15u);
    for (GMLInstance* spray : All(ObjectId::objHitSpray)) {
        EXPECT_EQ(Get(spray, Builtin::x), 210) << "at the shot";
        const double direction = Get(spray, Builtin::direction);
        // Directions wrap at 360, so a spread of 20 degrees around 0 covers both 0 to 20 and 340
        // to 360. The shot itself flies at 135, far outside that range.
        EXPECT_TRUE(direction <= 20 || direction >= 340) << "toward 0 whatever the shot's direction: " << direction;
    }
    // The weapon's flag is set by the hit alone, while the count, the score and the popup need a
    // kill and stay untouched.
    EXPECT_EQ(Flag(31), 1);
    EXPECT_EQ(Global(GlobalSlot::kill_count), 0);
    EXPECT_EQ(Global(GlobalSlot::score), 0);
    EXPECT_EQ(Count(ObjectId::objComboScorePopup), 0u);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ShotKills, TheSecondaryShotKillsAnyOtherKind)
{
    struct Case {
        const char* name;
        ObjectId kind;
        double health;
        std::set<double> corpseSprites;
        // Killing the common kind leaves common_kills_only at 1, while any other kind in the table
        // clears it.
        double commonOnly;
    } cases[] = {
        {"a gang gunner", ObjectId::objGangGunRandom, 1, {3861}, 0},
        {"a fat kind with all its health", ObjectId::objGangFat, 5, {3861}, 0},
        {"the common kind", ObjectId::objEnemyCommonKind, 1, {1771}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTallies();
        // Starting at 4 tells the old count from the new one: the kill's position is stored at
        // index 4, the count before it, and the count then becomes 5.
        script::set_global(GlobalSlot::kill_count, 4);
        Put(ObjectId::objPlayerParent, 20, 20);
        GMLInstance* enemy = Enemy(c.kind, 200, 200, c.health, 201);
        GMLInstance* secondary = Shot(ObjectId::objPlayerSecondaryShot, 200, 200, 60, 8);
        Heard();
        // The height is read before the hit, which destroys the enemy. The popup is then measured
        // from it, 24 pixels higher up the screen.
        const double enemyY = Get(enemy, Builtin::y);
        Touch(enemy, secondary, ObjectId::objPlayerSecondaryShot);
        EXPECT_FALSE(Alive(enemy));
        EXPECT_FALSE(Alive(secondary));
        const std::vector<GMLInstance*> corpses = All(ObjectId::objEnemyCorpse);
        ASSERT_EQ(corpses.size(), 1u);
        // Corpse sprites are compared as a set, so a row could allow several sprites for one kind.
        EXPECT_EQ(c.corpseSprites.count(Get(corpses[0], Builtin::sprite_index)), 1u);
        EXPECT_EQ(Get(corpses[0], Builtin::direction), 60);
        EXPECT_EQ(Get(corpses[0], Builtin::image_angle), 60);
        const double speed = Get(corpses[0], Builtin::speed);
        EXPECT_TRUE(speed >= 1 && speed < 1.5) << speed;
        if (c.kind == ObjectId::objEnemyCommonKind) {
            EXPECT_LT(Get(corpses[0], Builtin::image_index), 2);
        }
        EXPECT_EQ(Count(ObjectId::objWeaponPistol), 1u) << "the pistol it held";
        EXPECT_EQ(Global(GlobalSlot::kill_count), 5);
        EXPECT_EQ(gml::value_number(gml::value_element(script::global(GlobalSlot::kill_x), 4)), 200);
        EXPECT_EQ(Global(GlobalSlot::score), 500);
        EXPECT_EQ(Global(GlobalSlot::kill_points), 500);
        // This amount holds for the bonus factor of 2 set in ResetTallies, and it is kept apart
        // from the 500 points of the score.
        EXPECT_EQ(Global(GlobalSlot::factor_points), 160);
        EXPECT_EQ(Global(GlobalSlot::no_kill_flag), 0);
        EXPECT_EQ(Global(GlobalSlot::common_kills_only), c.commonOnly);
        EXPECT_EQ(Global(GlobalSlot::screen_shake), 5);
        EXPECT_EQ(Flag(31), 1);
        const std::vector<GMLInstance*> popups = All(ObjectId::objComboScorePopup);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(Text(popups[0], VariableId::popup_text), "500pts");
        EXPECT_EQ(Get(popups[0], Builtin::y), enemyY - 24) << enemyY;
        EXPECT_EQ(Heard(), std::vector<int32_t>{149});
        // Everything is cleared between rows, since the counts of corpses, pistols and popups
        // above expect exactly one of each.
        Clear();
    }
}

TEST_F(ShotKills, OneMouseGunShotSetsThreeTroopersOnFire)
{
    ResetTallies();
    Put(ObjectId::objPlayerParent, 20, 20);
    GMLInstance* shot = Shot(ObjectId::objMouseGunShot, 100, 300, 0, 6);
    std::vector<GMLInstance*> troopers;
    for (double x : {200.0, 300.0, 400.0}) troopers.push_back(Enemy(ObjectId::objTrooperGunRandom, x, 300, 1));
    // The same shot touches all three in turn. Unlike the secondary shot it is not used up, so its
    // hits must not destroy it.
    for (GMLInstance* trooper : troopers) Touch(trooper, shot, ObjectId::objMouseGunShot);
    for (GMLInstance* trooper : troopers) EXPECT_FALSE(Alive(trooper));
    EXPECT_TRUE(Alive(shot)) << "the shot flies on";
    // What a trooper turns into is partly chance, so only the sum of the three kinds is fixed: one
    // for each kill.
    const size_t remains =
        Count(ObjectId::objBurningTrooper) + Count(ObjectId::objBurningBody) + Count(ObjectId::objCharredBody);
    EXPECT_EQ(remains, 3u);
    EXPECT_EQ(Count(ObjectId::objComboScorePopup), 3u);
    // Each trooper is worth 400 here, so three make 1200.
    EXPECT_EQ(Global(GlobalSlot::score), 1200);
    EXPECT_EQ(Global(GlobalSlot::kill_points), 1200);
    EXPECT_EQ(Global(GlobalSlot::kill_count), 3);
    EXPECT_EQ(Flag(26), 1);
    EXPECT_EQ(KillSprites(), 3u);
    EXPECT_EQ(Count(ObjectId::objEnemyCorpse), 0u) << "no corpse and no weapon drop";
}

TEST_F(ShotKills, WhatATrooperLeavesByKind)
{
    struct Case {
        const char* name;
        ObjectId kind;
        bool fat;
        bool byParent;  // the handler is the trooper parent's
    } cases[] = {
        {"the fat trooper", ObjectId::objTrooperFat, true, true},
        {"the other fat trooper", ObjectId::objTrooperFatAlt, true, true},
        {"the police fat kind, as a slim one", ObjectId::objPoliceFat, false, false},
        {"the idle smoking trooper", ObjectId::objTrooperGunIdleSmoker, false, true},
        {"the idle trooper", ObjectId::objTrooperGunIdle, false, true},
        {"the stationary trooper gunner", ObjectId::objStationaryGunnerTrooper, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(script::object_parent(ToIndex(c.kind)) == ToIndex(ObjectId::objEnemyTrooperParent), c.byParent);
        // The set gathers what was seen over all rounds: 0 for a running trooper, 1 for a burning
        // body, 2 when neither of them is there.
        std::set<int32_t> outcomes;
        // The outcome is drawn anew for each trooper, so one round could not show the variety.
        // With 45 rounds a slim kind is very likely to show more than one result.
        for (int32_t round = 0; round < 45; ++round) {
            GMLInstance* trooper = Enemy(c.kind, 200, 200, 1, 77);
            GMLInstance* shot = Shot(ObjectId::objMouseGunShot, 150, 200, 10, 6);
            Heard();
            Touch(trooper, shot, ObjectId::objMouseGunShot);
            ASSERT_FALSE(Alive(trooper));
            // The kind is read from the trooper after its death. The police fat kind must give 0
            // here, so it burns like a slim one.
            EXPECT_EQ(Get(trooper, VariableId::fat_kind), c.fat ? 1 : 0);
            const bool running = Count(ObjectId::objBurningTrooper) == 1;
            const std::vector<GMLInstance*> bodies = All(ObjectId::objBurningBody);
            if (running) {
                outcomes.insert(0);
                EXPECT_EQ(Count(ObjectId::objEmberSpark), 0u) << "no burst with a running trooper";
            } else {
                outcomes.insert(bodies.empty() ? 2 : 1);
                EXPECT_EQ(Count(ObjectId::objEmberSpark), 15u);
                EXPECT_EQ(Count(ObjectId::objShotSpark), 15u);
                // Every piece of the burst starts within 8 pixels of the trooper on each axis and
                // moves slower than 2.
                for (ObjectId kind : {ObjectId::objEmberSpark, ObjectId::objShotSpark})
                    for (GMLInstance* piece : All(kind)) {
                        EXPECT_LE(std::abs(Get(piece, Builtin::x) - 200), 8);
                        EXPECT_LE(std::abs(Get(piece, Builtin::y) - 200), 8);
                        EXPECT_LT(Get(piece, Builtin::speed), 2);
                    }
            }
            if (!bodies.empty()) {
                EXPECT_EQ(Get(bodies[0], Builtin::sprite_index), c.fat ? 3873 : kHitActorSprite);
                // The body lies along the shot, which was fired at 10 degrees.
                EXPECT_EQ(Get(bodies[0], Builtin::image_angle), 10);
            }
            // A running trooper and the other remains get their sound from different places, so
            // this also checks that the two never sound together.
            EXPECT_EQ(Heard(), std::vector<int32_t>{143}) << "once, from the handler or the running trooper";
            Clear();
        }
        // For a fat trooper the result is fixed, so all 45 rounds must agree. A slim one has to
        // leave a burning body at least once and something else at least once.
        if (c.fat) {
            EXPECT_EQ(outcomes, std::set<int32_t>{1}) << "always the burning body";
        } else {
            EXPECT_EQ(outcomes.count(1), 1u);
            EXPECT_GT(outcomes.size(), 1u) << "now and then a running trooper or a charred body";
        }
    }
}

TEST_F(ShotKills, OtherKindsLetTheMouseGunShotPass)
{
    GMLInstance* enemy = Enemy(ObjectId::objGangGunRandom, 200, 200, 1);
    GMLInstance* shot = Shot(ObjectId::objMouseGunShot, 200, 200, 0, 6);
    // Enemy and shot lie on the same spot, so it is the kind of the enemy that lets the shot pass
    // and not a miss.
    Touch(enemy, shot, ObjectId::objMouseGunShot);
    EXPECT_TRUE(Alive(enemy));
    EXPECT_TRUE(Alive(shot));
    EXPECT_EQ(Count(ObjectId::objBurningBody), 0u);
}

TEST_F(ShotKills, TheCollisionPassReachesTheIdleTroopersThroughTheirParent)
{
    Put(ObjectId::objPlayerParent, 20, 20);
    GMLInstance* idle = Enemy(ObjectId::objTrooperGunIdle, 300, 200, 1);
    GMLInstance* smoker = Enemy(ObjectId::objTrooperGunIdleSmoker, 300, 100, 1);
    // The shots have speed 0 and lie exactly on their targets, so a single step must find both
    // overlaps.
    Shot(ObjectId::objMouseGunShot, 300, 200, 0, 0);
    Shot(ObjectId::objMouseGunShot, 300, 100, 0, 0);
    // Here the world's own collision pass chooses the handler, where the other tests name the pair
    // through Touch. It has to find the one these two kinds inherit from their parent.
    Step();
    EXPECT_FALSE(Alive(idle));
    EXPECT_FALSE(Alive(smoker));
    EXPECT_EQ(Count(ObjectId::objComboScorePopup), 2u);
}

}  // namespace
