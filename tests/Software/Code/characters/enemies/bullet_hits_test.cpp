// The enemies' hits by the player's bullets: the sweep of one and of five
// bullets, the bullet met only by the threefold mask, the scales left at
// 1, the impact effect along the bullet's angle, the death with its corpse
// and points, and a step of the collision pass in which five bullets fell
// one enemy once. The fat kinds' health, falls and blasts, the fast bullet,
// the fat kind on a path, the stationary gunners' raised gun and the idle
// figure's body.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/characters/enemies/FatHits.h"
#include "tests/support/worlds/EnemyHitWorld.h"

namespace {

using namespace enemy_hit_test;

// Most tests here place an enemy and some bullets, then deliver a single collision with Touch and
// check how many bullets that one event used up. The expected numbers follow from the sweep: the
// enemy takes the other overlapping bullets along with the one it was handed, so damage and
// effects go by the whole group. One test runs a full Step() instead, to show that the later
// collisions of the same step add nothing. Cases that share a world end with Clear(), because
// effects, corpses and particles are counted from zero.
class BulletHits : public EnemyHitWorld {
protected:
    // count bullets at (x0 + 2i, y) flying at 0 degrees, drawn at angle.
    std::vector<GMLInstance*> Bullets(int32_t count, double x0, double y, double angle = 0, double speed = 10)
    {
        std::vector<GMLInstance*> bullets;
        for (int32_t i = 0; i < count; ++i) {
            // The flight direction stays 0 whatever angle is passed, so a test can tell which of
            // the two the code uses.
            GMLInstance* bullet = Shot(ObjectId::objPlayerBullet, x0 + 2 * i, y, 0, speed);
            script::set(bullet, Builtin::image_angle, angle);
            bullets.push_back(bullet);
        }
        return bullets;
    }
};

TEST_F(BulletHits, TheSweepTakesEveryBulletTheThreefoldMaskMeets)
{
    // The hits are the touching bullets plus the far one, if there is one. In the last row 3
    // health less 2 hits leaves 1, so the enemy lives.
    struct Case {
        const char* name;
        double health;
        int32_t touching;  // bullets on the normal mask
        bool farBullet;    // one more meeting only the threefold mask
        double hits;
        bool dies;
    } cases[] = {
        {"one bullet kills a standard enemy", 1, 1, false, 1, true},
        {"five bullets in one sweep", 1, 5, false, 5, true},
        {"the far bullet is taken with the near one", 1, 1, true, 2, true},
        {"a tougher enemy survives two", 3, 1, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Enemy(ObjectId::objGangGunRandom, 200, 200, c.health);
        // Starting from 2 makes the reset to 1 visible; a scale already at 1 would prove nothing.
        script::set(enemy, Builtin::image_xscale, 2);
        // Five bullets cover x 196 to 204, close round the enemy at 200.
        std::vector<GMLInstance*> bullets = Bullets(c.touching, 196, 200, 33);
        // This bullet is 21 pixels from the enemy's centre, so it is taken only through the wider
        // mask.
        if (c.farBullet) bullets.push_back(Shot(ObjectId::objPlayerBullet, 221, 200, 0, 10));  // 92..108 normal
        // A single collision is delivered, for the first bullet; the rest must come from the
        // sweep.
        Touch(enemy, bullets[0], ObjectId::objPlayerBullet);

        EXPECT_EQ(Get(enemy, VariableId::bullet_hits), c.hits);
        for (GMLInstance* bullet : bullets) EXPECT_FALSE(Alive(bullet));
        const std::vector<GMLInstance*> effects = All(ObjectId::objShotImpactEffect);
        EXPECT_EQ(effects.size(), static_cast<size_t>(c.hits));
        // The bullet is dead by now but still readable, so the link to its effect is checked
        // before Clear().
        EXPECT_EQ(Get(bullets[0], VariableId::spawned), Get(effects[0], Builtin::id));
        EXPECT_EQ(Get(effects[0], Builtin::direction), 33) << "along the bullet's angle, not its direction";
        EXPECT_LT(Get(effects[0], Builtin::speed), 1);
        EXPECT_EQ(Get(effects[0], VariableId::colour_start), 255);
        EXPECT_EQ(Get(effects[0], VariableId::colour_end), 128);
        EXPECT_EQ(Global(GlobalSlot::bullet_target), Get(enemy, Builtin::id));
        EXPECT_EQ(Get(enemy, Builtin::image_xscale), 1) << "not the 2 it had";
        EXPECT_EQ(Get(enemy, Builtin::image_yscale), 1);
        EXPECT_EQ(Alive(enemy), !c.dies);
        EXPECT_EQ(Count(ObjectId::objEnemyCorpse), c.dies ? 1u : 0u);
        if (!c.dies) {
            EXPECT_EQ(Get(enemy, VariableId::health), c.health - c.hits);
        }
        Clear();
    }
}

// The bullet lies at 202, between enemies at 200 and 204, and both are touched with it in turn.
// The first goes from 2 health to 1; the second must see that the bullet is used up and count no
// hit. The health of 2 keeps the first enemy alive, so its loss can be read.
TEST_F(BulletHits, ABulletAlreadyTakenLeavesTheHealth)
{
    GMLInstance* first = Enemy(ObjectId::objGangGunRandom, 200, 200, 2);
    GMLInstance* second = Enemy(ObjectId::objGangGunRandom, 204, 200, 2);
    GMLInstance* bullet = Bullets(1, 202, 200)[0];
    Touch(first, bullet, ObjectId::objPlayerBullet);
    Touch(second, bullet, ObjectId::objPlayerBullet);
    EXPECT_EQ(Get(first, VariableId::health), 1);
    EXPECT_EQ(Get(second, VariableId::bullet_hits), 0);
    EXPECT_EQ(Get(second, VariableId::health), 2);
}

TEST_F(BulletHits, FiveBulletsInOneStepFellTheEnemyOnce)
{
    // The score is compared as a whole number below, not as a difference, so it has to start at 0.
    script::set_global(GlobalSlot::score, 0);
    Put(ObjectId::objPlayerParent, 20, 20);
    GMLInstance* enemy = Enemy(ObjectId::objGangGunRandom, 300, 200, 1);
    // At half a pixel per step the bullets move only from 290..298 to 290.5..298.5, so they don't
    // fly past the enemy within the step.
    Bullets(5, 290, 200, 0, 0.5);
    // The real collision pass may offer all five pairs, yet there must be one corpse, one popup
    // and 600 points, not five times that.
    Step();
    EXPECT_FALSE(Alive(enemy));
    EXPECT_EQ(Count(ObjectId::objPlayerBullet), 0u);
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 5u);
    ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
    EXPECT_EQ(Get(All(ObjectId::objEnemyCorpse)[0], Builtin::sprite_index), 215) << "five bullets: the heavy corpse";
    ASSERT_EQ(Count(ObjectId::objComboScorePopup), 1u);
    EXPECT_EQ(Text(All(ObjectId::objComboScorePopup)[0], VariableId::popup_text), "600pts");
    EXPECT_EQ(Global(GlobalSlot::score), 600);
}

TEST_F(BulletHits, TheFatKindsFallWhenTheirHealthIsGone)
{
    using enum ObjectId;
    // A 0 in sprite or spriteAfter stands for the standing sprite. Standing kinds lose one health
    // per bullet, as in 5 less 3 leaving 2. The two already falling keep their 1 health under four
    // bullets and are only marked blasted.
    struct Case {
        const char* name;
        ObjectId kind;
        double health;
        int32_t bullets;
        double sprite;  // 0: the kind's standing sprite
        double healthAfter, blasted, spriteAfter;
    } cases[] = {
        {"one bullet", objGangFat, 5, 1, 0, 4, 0, 0},
        {"the fifth single bullet", objGangFat, 1, 1, 0, 0, 0, 2190},
        {"three in one sweep", objMafiaFat, 5, 3, 0, 2, 0, 0},
        {"five in one sweep", objPoliceFat, 5, 5, 0, 0, 1, 1573},
        {"four while falling", objFatAlt, 1, 4, 3684, 1, 1, 3684},
        {"four while falling fast", objTrooperFat, 1, 4, 1266, 1, 1, 1266},
        {"the trooper kinds' dying sprite", objTrooperFatAlt, 2, 2, 0, 0, 0, 1166},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* fat = Enemy(c.kind, 200, 200, c.health, c.sprite == 0 ? kHitActorSprite : c.sprite);
        // Frame 2 and speed 0.1 differ from the 1 and 0 expected after a fall, so the change can
        // be seen.
        script::set(fat, Builtin::image_index, 2);
        script::set(fat, Builtin::image_speed, 0.1);
        std::vector<GMLInstance*> bullets = Bullets(c.bullets, 198, 200);
        Touch(fat, bullets[0], ObjectId::objPlayerBullet);
        EXPECT_TRUE(Alive(fat)) << "the fall is the step's";
        EXPECT_EQ(Count(objShotImpactEffect), static_cast<size_t>(c.bullets));
        // Three particles come on top of one per bullet: one bullet gives 4, five give 8.
        EXPECT_EQ(Count(objHitParticle), static_cast<size_t>(c.bullets + 3));
        EXPECT_EQ(Get(fat, VariableId::health), c.healthAfter);
        EXPECT_EQ(Get(fat, VariableId::blasted), c.blasted);
        EXPECT_EQ(Get(fat, Builtin::image_xscale), 1);
        const double spriteAfter = c.spriteAfter == 0 ? kHitActorSprite : c.spriteAfter;
        EXPECT_EQ(Get(fat, Builtin::sprite_index), spriteAfter);
        // The frame is checked only where a standing kind changed its sprite. Those that began in
        // a falling sprite keep it, and their animation isn't tested.
        if (c.spriteAfter != 0 && c.sprite == 0) {
            EXPECT_EQ(Get(fat, Builtin::image_index), 1);
            EXPECT_EQ(Get(fat, Builtin::image_speed), 0);
        }
        Clear();
    }
}

TEST_F(BulletHits, ABulletFasterThanThirtyFellsTheThreeKindsAtOnce)
{
    using enum ObjectId;
    // A fast hit turns the sprite to 1266 and leaves health at 5; a swept one takes it to 4 and
    // leaves facing 0 and direction 45 as they were. The limit is strict, since exactly 30 is
    // still swept.
    struct Case {
        const char* name;
        ObjectId kind;
        double speed;
        double sprite, health, facing, direction;
    } cases[] = {
        {"31 fells the gang kind", objGangFat, 31, 1266, 5, -90, 270},
        {"exactly 30 is swept", objGangFat, 30, kHitActorSprite, 4, 0, 45},
        {"31 is slow to the mafia kind", objMafiaFat, 31, kHitActorSprite, 4, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* fat = Enemy(c.kind, 200, 200, 5);
        script::set(fat, Builtin::direction, 45);
        script::set(fat, Builtin::speed, 1);
        script::set(fat, Builtin::image_xscale, 2);
        // The bullet flies at 90, so the felled enemy's direction of 270 points back at where it
        // came from; facing holds the same angle as -90.
        GMLInstance* bullet = Shot(ObjectId::objPlayerBullet, 200, 200, 90, c.speed);
        Touch(fat, bullet, ObjectId::objPlayerBullet);
        EXPECT_FALSE(Alive(bullet));
        EXPECT_EQ(Count(objShotImpactEffect), 1u);
        EXPECT_EQ(Get(fat, Builtin::sprite_index), c.sprite);
        EXPECT_EQ(Get(fat, VariableId::health), c.health);
        if (c.sprite == 1266) {
            EXPECT_EQ(Get(fat, VariableId::facing), c.facing);
            EXPECT_EQ(Get(fat, Builtin::direction), c.direction);
            EXPECT_EQ(Get(fat, Builtin::speed), 0);
            EXPECT_EQ(Get(fat, Builtin::image_index), 1);
            EXPECT_EQ(Get(fat, Builtin::image_xscale), 2) << "a fast hit leaves the scales";
            EXPECT_EQ(Count(objHitParticle), 4u);
        } else {
            EXPECT_EQ(Get(fat, Builtin::image_xscale), 1);
        }
        Clear();
    }
}

TEST_F(BulletHits, TheFatKindOnAPathFallsOnlyToMoreThanThree)
{
    // Three and four bullets lie on either side of the limit. Health is 5 in both cases and stays
    // 5, so the fall depends on the number of bullets alone.
    for (int32_t bullets : {3, 4}) {
        SCOPED_TRACE(bullets);
        GMLInstance* fat = Enemy(ObjectId::objFatOnPath, 200, 200, 5);
        script::set(fat, Builtin::speed, 2);
        std::vector<GMLInstance*> shots = Bullets(bullets, 198, 200);
        // Only the first bullet is turned to 90 and the others still fly at 0, so the gore and the
        // fall must follow the bullet that was handed over.
        script::set(shots[0], Builtin::direction, 90);
        Touch(fat, shots[0], ObjectId::objPlayerBullet);
        EXPECT_EQ(Count(ObjectId::objShotImpactEffect), static_cast<size_t>(bullets));
        EXPECT_EQ(Get(fat, VariableId::health), 5) << "never read";
        const bool falls = bullets > 3;
        EXPECT_EQ(Get(fat, Builtin::sprite_index), falls ? 3228 : kHitActorSprite);
        // The 20 pieces are divided between two kinds, and only the sum is fixed.
        EXPECT_EQ(Count(ObjectId::objGorePiece) + Count(ObjectId::objGorePieceAlt), falls ? 20u : 0u);
        EXPECT_EQ(Count(ObjectId::objHitParticle), falls ? 6u : 0u) << "three bursts of two particles each";
        if (falls) {
            EXPECT_EQ(Get(fat, Builtin::speed), 0);
            EXPECT_EQ(Get(fat, Builtin::direction), 270);
            EXPECT_EQ(Get(fat, VariableId::facing), -90);
            for (ObjectId gore : {ObjectId::objGorePiece, ObjectId::objGorePieceAlt})
                for (GMLInstance* piece : All(gore)) {
                    // y grows downward, so 6 pixels along 90 degrees lead from 200 to 194.
                    EXPECT_EQ(Get(piece, Builtin::y), 194) << "6 pixels toward where the bullets flew";
                    const double direction = Get(piece, Builtin::direction);
                    // The spread is 15 degrees either side of the bullet's 90, with 75 included
                    // and 105 not.
                    EXPECT_TRUE(direction >= 75 && direction < 105) << direction;
                }
        }
        Clear();
    }
}

TEST_F(BulletHits, StationaryGunnersAreHitOnlyWithTheGunRaised)
{
    for (ObjectId gunner : {ObjectId::objStationaryGunner, ObjectId::objStationaryGunnerTrooper}) {
        // Frame 3.5 must still let the bullet through and 3.75 must not. With 1 health, a hit that
        // counts also kills.
        for (double frame : {3.5, 3.75}) {
            SCOPED_TRACE(frame);
            GMLInstance* enemy = Enemy(gunner, 200, 200, 1);
            script::set(enemy, Builtin::image_index, frame);
            GMLInstance* bullet = Bullets(1, 200, 200)[0];
            Touch(enemy, bullet, ObjectId::objPlayerBullet);
            const bool raised = frame >= 3.75;
            EXPECT_EQ(Alive(bullet), !raised);
            EXPECT_EQ(Alive(enemy), !raised);
            EXPECT_EQ(Count(ObjectId::objShotImpactEffect), raised ? 1u : 0u);
            Clear();
        }
    }
}

TEST_F(BulletHits, TheIdleFigureOverABodyLeavesTheBody)
{
    // With 0 the bullet is placed at 400, out of reach, but is still handed to Touch. The
    // collision then runs with an empty sweep, and the figure has to die all the same.
    for (int32_t bullets : {1, 0}) {
        SCOPED_TRACE(bullets);
        GMLInstance* figure = Enemy(ObjectId::objUnlistedGunIdleOverBody, 200, 200, 0);
        script::set(figure, Builtin::image_angle, 75);
        GMLInstance* bullet = Shot(ObjectId::objPlayerBullet, bullets == 1 ? 200 : 400, 200, 0, 5);
        Touch(figure, bullet, ObjectId::objPlayerBullet);
        EXPECT_FALSE(Alive(figure)) << "it dies even when the sweep counted nothing";
        const std::vector<GMLInstance*> corpses = All(ObjectId::objEnemyCorpse);
        // Two corpses are expected, the figure's own and the body it sat over. The checks read the
        // second, so they rely on the order in which the two are listed.
        ASSERT_EQ(corpses.size(), 2u);
        EXPECT_EQ(Get(corpses[1], Builtin::sprite_index), 3734);
        EXPECT_EQ(Get(corpses[1], Builtin::image_angle), 75);
        EXPECT_EQ(Get(corpses[1], VariableId::bleed_delay), 1);
        EXPECT_EQ(Get(corpses[1], Builtin::x), 200);
        Clear();
    }
}

}  // namespace
