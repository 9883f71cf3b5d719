// The lookout taken out by bullets (every overlapping bullet caught, three
// or more giving the far-sliding corpse, never faster than 4.5, "1000pts",
// the kill credited to the counting character)
// and by a thrown weapon (knocked down at speed 2, not below); the alert
// figure's zone, strict on all three bounds, and its spoiling only while up.
#include <gtest/gtest.h>

#include "Software/Code/characters/downed_enemies/LookoutTakedown.h"
#include "Software/Code/characters/downed_enemies/ShootableFigures.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace setpieces_test {
namespace {

// These tests call the lookout's and the figure's collision handlers directly with a chosen bullet
// or weapon, then compare sprites, counts and scores. What a handler creates is there at once,
// while destroyed instances are checked after Step(). The tables run several cases in one world,
// so each pass has to clear what it made or the next pass would count it too. Long-lived
// instances, such as the counting character and the controller, carry their values from case to
// case.
class TakedownAndFigures : public ::testing::Test, public SetPieceRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    static GMLInstance* Lookout()
    {
        GMLInstance* lookout = Put(ObjectId::objPatrolLookout, 300, 200);
        Set(lookout, Builtin::sprite_index, ToIndex(SpriteId::sprite_3272));
        return lookout;
    }
};

TEST_F(TakedownAndFigures, EveryOverlappingBulletIsCaughtAndTheCorpseSlidesByTheirNumber)
{
    struct Case {
        int bullets;
        double sprite, slowest, fastest;
    };
    // The ranges rise by half a pixel per bullet: one gives 1.5 to 2.5, three give 2.5 to 3.5.
    // Eight would reach 5 to 6 at that rate, so the exact 4.5 shows the cap at work.
    const Case cases[] = {
        {1, ToIndex(SpriteId::sprite_3275), 1.5, 2.5},
        {3, ToIndex(SpriteId::sprite_3276), 2.5, 3.5},
        {8, ToIndex(SpriteId::sprite_3276), 4.5, 4.5},
    };
    Put(ObjectId::objPlayerWithUseKey, 600, 440);
    // Both are placed once, outside the loop, so their variables survive from one case to the
    // next.
    GMLInstance* counting = Put(ObjectId::objPlayableCharacter1048, 620, 440);
    GMLInstance* level = Put(ObjectId::objGameController, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullets);
        GMLInstance* lookout = Lookout();
        std::vector<GMLInstance*> bullets;
        // The bullets stand one pixel apart from x 296; eight of them reach 303, all close round
        // the lookout at 300.
        for (int n = 0; n < c.bullets; ++n) bullets.push_back(Put(ObjectId::objPlayerBullet, 296 + n, 200));
        GMLInstance* away = Put(ObjectId::objPlayerBullet, 500, 400);
        const double score = script::global_number(GlobalSlot::level_score);
        // Only the first bullet is handed over. The others must be found by the handler's own
        // search for overlaps.
        objPatrolLookout_Shot(lookout, bullets[0]);
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        // The speed is read before Step(), so that the corpse's own motion can't have changed it
        // yet.
        const double slide = Get(All(ObjectId::objEnemyCorpse)[0], Builtin::speed);
        EXPECT_GE(slide, c.slowest);
        EXPECT_LE(slide, c.fastest);
        Step();
        EXPECT_FALSE(Alive(lookout));
        for (GMLInstance* b : bullets) EXPECT_FALSE(Alive(b));
        EXPECT_TRUE(Alive(away)) << "a bullet elsewhere flies on";
        // One effect per caught bullet: this fails if a bullet is counted twice, or if the one at
        // 500, 400 is included.
        EXPECT_EQ(Count(ObjectId::objShotImpactEffect), static_cast<size_t>(c.bullets));
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        GMLInstance* corpse = All(ObjectId::objEnemyCorpse)[0];
        EXPECT_EQ(Get(corpse, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(script::global_number(GlobalSlot::level_score) - score, 1000);
        // The character is kept through the loop, so its count builds up: the position in the
        // table plus one gives 1, 2 and 3.
        EXPECT_EQ(Get(counting, VariableId::special_stage), &c - cases + 1) << "the kill credited to the character";
        // The controller is kept as well but is expected at 1 after each case, so this isn't a
        // running total like the character's.
        EXPECT_EQ(Get(level, VariableId::kill_made), 1);
        // The two kinds are added because only their total of 2 is fixed here, not how many of
        // each appear.
        EXPECT_EQ(Count(ObjectId::objLookoutPieceA) + Count(ObjectId::objLookoutPieceB), 2u);
        // The corpse, effects and pieces have to go, since the next case expects exactly one
        // corpse and reads the first in the list.
        for (ObjectId gone : {ObjectId::objEnemyCorpse, ObjectId::objShotImpactEffect, ObjectId::objPlayerBullet,
                              ObjectId::objLookoutPieceA, ObjectId::objLookoutPieceB, ObjectId::objComboScorePopup})
            for (GMLInstance* i : All(gone)) gml::instance_destroy(i);
        Step();
    }
}

TEST_F(TakedownAndFigures, AThrownWeaponKnocksTheLookoutDownFromSpeed2)
{
    // The two speeds sit on either side of the limit, and 2.0 itself must already knock the
    // lookout down.
    for (double speed : {1.9, 2.0}) {
        SCOPED_TRACE(speed);
        GMLInstance* lookout = Lookout();
        // The weapon lies 10 pixels to the left and flies at 0 degrees, toward the lookout.
        GMLInstance* weapon = Put(ObjectId::objWeaponParent, 290, 200);
        Set(weapon, Builtin::direction, 0);
        Set(weapon, Builtin::speed, speed);
        objPatrolLookout_MeetsWeapon(lookout, weapon);
        Step();
        const bool down = speed >= 2;
        EXPECT_EQ(Alive(lookout), !down);
        EXPECT_EQ(Count(ObjectId::objEnemyDowned), down ? 1u : 0u);
        if (down) {
            EXPECT_EQ(Get(All(ObjectId::objEnemyDowned)[0], Builtin::sprite_index), ToIndex(SpriteId::sprite_3270));
        }
        for (GMLInstance* i : All(ObjectId::objWeaponParent)) gml::instance_destroy(i);
        // At speed 1.9 the lookout survives and must be removed by hand; at 2.0 the list is
        // already empty and the loop does nothing.
        for (GMLInstance* i : All(ObjectId::objPatrolLookout)) gml::instance_destroy(i);
        Step();
    }
}

TEST_F(TakedownAndFigures, TheAlertFiguresZoneIsStrictAndOnlyAnUpFigureIsSpoiled)
{
    struct Case {
        const char* what;
        double x, y;
        bool up;
    };
    // Each failing row changes one coordinate of the passing row and puts it exactly on a bound,
    // so a comparison that let equality through would fail that row alone.
    const Case cases[] = {
        {"inside", 400, 150, true},
        {"on the left bound", 384, 150, false},
        {"on the right bound", 416, 150, false},
        {"on the bottom bound", 400, 200, false},
    };
    GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* figure = Put(ObjectId::objAlertFigure, 100, 100);
        // Every case starts from sprite 1518, so 1519 after the step can only come from the zone
        // check.
        Set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprite_1518));
        Set(player, Builtin::x, c.x);
        Set(player, Builtin::y, c.y);
        objAlertFigure_Step(figure, figure);
        EXPECT_EQ(Get(figure, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1519), c.up);
        GMLInstance* bullet = Put(ObjectId::objPlayerBullet, 100, 100);
        objAlertFigure_Shot(figure, bullet);
        // The shot is tried in all four cases. Only the figure that rose to 1519 may turn to 1520;
        // the others must ignore the hit.
        EXPECT_EQ(Get(figure, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1520), c.up);
        EXPECT_TRUE(Alive(bullet)) << "the figure leaves the bullet alone";
        gml::instance_destroy(figure);
        gml::instance_destroy(bullet);
        Step();
    }
}

}  // namespace
}  // namespace setpieces_test
