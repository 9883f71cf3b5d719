// A player-side character hit by an enemy bullet: bullets pushed back out of
// walls, armour, the player bullets lodged in the character, and the death.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/characters/player_behaviour/BulletHit.h"
#include "Software/Code/characters/player_behaviour/PlayerWorld.h"

namespace playertest {
namespace {

// The player stands at (212, 200), its box 16 pixels wide around it; a wall
// cell fills x 216 to 231, y 192 to 207. Bullets are 2 x 2.
class BulletHit : public PlayerWorld {
protected:
    // The base SetUp comes first because it starts the runtime in which instances are created. The
    // player's box spans x 204 to 220 and so overlaps the wall by four pixels, which lets a bullet
    // lie in both at once.
    void SetUp() override
    {
        PlayerWorld::SetUp();
        player_ = Put(ObjectId::objPlayerWithUseKey, 212, 200);
        Put(ObjectId::objWall, 216, 192);
    }
    // The direction is the one the bullet travels in; the script pushes it the opposite way out of
    // a wall.
    GMLInstance* Bullet(double x, double y, double direction)
    {
        GMLInstance* bullet = Put(ObjectId::objEnemyBullet, x, y);
        script::set(bullet, Builtin::direction, direction);
        return bullet;
    }
    // The script's return value is dropped, as the tests read the outcome from the instances and
    // globals it changes.
    void Hit(GMLInstance* bullet)
    {
        Value result;
        player_killed_by_bullet(result.out(), player_, bullet);
    }

    GMLInstance* player_ = nullptr;
};

struct HitCase {
    const char* name;
    double bulletX, bulletY, direction;
    bool counts;
};

// Pushed back in steps of 4, the second bullet goes 222, 218, 214 and ends inside the player's
// box. The third moves only vertically, so its x stays at 226, right of the box. The fourth starts
// touching the player but leaves by the right side, 218, 222, 226, 230, 234, and ends clear.
const HitCase kHitCases[] = {
    {"touching, away from any wall", 206, 200, 0, true},
    {"in the wall, still touching once pushed out", 222, 200, 0, true},
    {"in the wall, clear of the player once pushed out", 226, 200, 90, false},
    {"in the wall, pushed out the far side", 218, 200, 180, false},
};

TEST_F(BulletHit, ABulletInAWallCountsOnlyIfItStillTouchesOncePushedOut)
{
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.name);
        // Five armour hits keep the player alive, and both values are set anew for each case. The
        // 7 is a marker: a counted hit overwrites it with the number of lodged bullets, here 0,
        // while an uncounted one leaves it.
        SetVar(player_, VariableId::armour_hits, 5);
        SetVar(player_, VariableId::shot_count, 7);
        GMLInstance* bullet = Bullet(c.bulletX, c.bulletY, c.direction);
        const int32_t particles = LiveCount(ObjectId::objHitParticle);
        Hit(bullet);
        EXPECT_FALSE(Alive(bullet)) << "destroyed either way";
        // The third case follows one that counted, so it passes only if the 1 left in the global
        // is cleared.
        EXPECT_EQ(script::global_number(GlobalSlot::action_taken), c.counts ? 1.0 : 0.0);
        EXPECT_EQ(Var(player_, VariableId::armour_hits), c.counts ? 4.0 : 5.0);
        EXPECT_EQ(Var(player_, VariableId::shot_count), c.counts ? 0.0 : 7.0);
        EXPECT_EQ(LiveCount(ObjectId::objHitParticle) - particles, c.counts ? 3 : 0);
        // Done after the checks, because a destroyed bullet can still be read until the queue is
        // flushed.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

TEST_F(BulletHit, TheBulletIsPushedBackFourPixelsAPassAlongItsPath)
{
    // Four passes of 4 pixels take it from 230 to 214. At 218 the 2 x 2 box still lies inside the
    // wall, which begins at 216. The direction 0 reversed is 180, hence a step of -4 in x.
    GMLInstance* bullet = Bullet(230, 200, 0);
    SetVar(player_, VariableId::armour_hits, 1);
    Hit(bullet);
    EXPECT_EQ(X(bullet), 214.0) << "230, 226, ... 214: the first place out of the wall";
    EXPECT_EQ(Y(bullet), 200.0);
    EXPECT_NEAR(Var(bullet, VariableId::step_dx), -4.0, 1e-2);
}

TEST_F(BulletHit, ArmourTakesOneHitThenTheNextKills)
{
    SetVar(player_, VariableId::armour_hits, 1);
    Hit(Bullet(206, 200, 45));
    EXPECT_EQ(Var(player_, VariableId::armour_hits), 0.0);
    EXPECT_EQ(LiveCount(ObjectId::objHitParticle), 3);
    EXPECT_EQ(LiveCount(ObjectId::objHitDecal), 0) << "alive: the small burst only";
    EXPECT_TRUE(Alive(player_));
    EXPECT_EQ(script::global_number(GlobalSlot::bullet_victim), script::get(player_, Builtin::id));

    // The armour is now 0, so the same hit is fatal.
    Hit(Bullet(206, 200, 45));
    EXPECT_EQ(LiveCount(ObjectId::objHitDecal), 3) << "the death burst";
}

TEST_F(BulletHit, LodgedPlayerBulletsAreTakenOutWithARedEffectEach)
{
    // Both lie inside the player's box and the third bullet far outside it. The order matters: the
    // checks below pair the first effect found with the first bullet, by its angle and by the
    // effect id kept in the bullet's scratch variable.
    std::vector<GMLInstance*> lodged = {Put(ObjectId::objPlayerBullet, 210, 198),
                                        Put(ObjectId::objPlayerBullet, 214, 203)};
    GMLInstance* apart = Put(ObjectId::objPlayerBullet, 300, 300);
    script::set(lodged[0], Builtin::image_angle, 30);
    script::set(lodged[1], Builtin::image_angle, 200);
    SetVar(player_, VariableId::armour_hits, 1);
    Hit(Bullet(206, 200, 0));

    EXPECT_EQ(Var(player_, VariableId::shot_count), 2.0);
    EXPECT_FALSE(Alive(lodged[0]));
    EXPECT_FALSE(Alive(lodged[1]));
    EXPECT_TRUE(Alive(apart));
    std::vector<GMLInstance*> effects;
    script::with_object(ObjectId::objShotImpactEffect, [&effects](GMLInstance* e) { effects.push_back(e); });
    ASSERT_EQ(effects.size(), 2u);
    const double angles[] = {30, 200};
    for (size_t i = 0; i < 2; ++i) {
        // In the runtime's colour numbers red is the lowest byte, so 255 is full red and 128 a
        // dark red.
        EXPECT_EQ(Var(effects[i], VariableId::effect_colour), 255.0);
        EXPECT_EQ(Var(effects[i], VariableId::effect_colour_dark), 128.0);
        EXPECT_EQ(script::get(effects[i], Builtin::image_angle), angles[i]);
        EXPECT_EQ(script::get(effects[i], Builtin::direction), angles[i]);
        EXPECT_GE(script::get(effects[i], Builtin::speed), 0.0);
        EXPECT_LT(script::get(effects[i], Builtin::speed), 1.0);
        EXPECT_EQ(Var(lodged[i], VariableId::scratch), script::get(effects[i], Builtin::id));
    }
    // With no lodged bullet the burst has 3 particles, as the tests above expect; two lodged
    // bullets bring it to 5.
    EXPECT_EQ(LiveCount(ObjectId::objHitParticle), 5) << "the burst's amount is the two lodged bullets";
}

TEST_F(BulletHit, TheBurstFliesAlongTheBulletsArrivalDirection)
{
    SetVar(player_, VariableId::armour_hits, 1);
    Hit(Bullet(222, 200, 0));  // pushed back along 180, arrived along 0
    int32_t sprays = 0;
    script::with_object(ObjectId::objHitSpray, [&sprays](GMLInstance* spray) {
        ++sprays;
        // Within 20 degrees of 0, as the setter keeps it in 0 to 360.
        double direction = script::get(spray, Builtin::direction);
        // A spray at 350 becomes -10 and passes, where the raw value would fail the limit of 20.
        if (direction > 180.0) direction -= 360.0;
        EXPECT_LE(std::fabs(direction), 20.0) << direction;
    });
    EXPECT_EQ(sprays, 3);
}

}  // namespace
}  // namespace playertest
