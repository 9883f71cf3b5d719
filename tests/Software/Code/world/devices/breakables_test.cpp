// The other breakables: the fixture's one break and its 42 chips, the
// barriers' chips, breaks and rebuilt motion grid, the liquid container's
// holes and shatter by level, the knockable props' frames by bullet count,
// and the spilling prop's reach.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/world/devices/BreakableBarriers.h"
#include "Software/Code/world/devices/BreakableFixture.h"
#include "Software/Code/world/devices/KnockableProps.h"
#include "Software/Code/world/devices/LiquidContainer.h"
#include "Software/Code/world/devices/SpillingProp.h"
#include "tests/Software/Code/world/devices/DevicesWorld.h"

namespace {

using namespace devices_test;

constexpr double kFixtureBroken = ToIndex(SpriteId::sprite_1974);

class Breakables : public DevicesWorld {};

// An enemy bullet alone breaks the fixture; at image_angle 0 its 42 chips
// stand at x + 8 from y - 21 to y + 20 and head from 16.26 degrees down
// through 0 to 344.48; two projectiles in one step make one break; 45
// throws none. The break frames rise by 0.2 a draw and stop at 8.
TEST_F(Breakables, TheFixtureBreaksOnceAndThrowsFortyTwoChipsAtItsFacingOnly)
{
    GMLInstance* fixture = Placed(ObjectId::objBreakableFixture, 200, 200, kCentredSprite);
    Shot(ObjectId::objEnemyBullet, 204, 200);
    Shot(ObjectId::objPlayerBullet, 196, 200);
    breakable_fixture_step(fixture, fixture);
    breakable_fixture_step(fixture, fixture);
    Listen();
    EXPECT_EQ(Get(fixture, Builtin::sprite_index), kFixtureBroken);
    EXPECT_EQ(Count(ObjectId::objFixtureBreakOverlay), 1u);
    EXPECT_TRUE(HeardSound(SoundId::sound_99));
    const std::vector<GMLInstance*> chips = All(ObjectId::objSpinningFragment);
    ASSERT_EQ(chips.size(), 42u);
    EXPECT_NEAR(Get(chips.front(), Builtin::direction), 16.26, 0.01);
    EXPECT_NEAR(Get(chips.back(), Builtin::direction), 344.48, 0.01);
    for (size_t k = 0; k < chips.size(); ++k) {
        EXPECT_EQ(Get(chips[k], Builtin::x), 208);
        EXPECT_EQ(Get(chips[k], Builtin::y), 179 + static_cast<double>(k));
        const double frame = Get(chips[k], Builtin::image_index);
        EXPECT_TRUE(frame >= 0 && frame < 12 && frame == std::floor(frame));
    }
    for (int draw = 0; draw < 45; ++draw) breakable_fixture_draw(fixture, fixture);
    EXPECT_NEAR(Get(fixture, Builtin::image_index), 8, 1e-9);
    EXPECT_EQ(Counted(), 0) << "the fixture never counts";

    // A strike in a pose outside the sprite-kind table leaves a fixture
    // standing however close; a strike and a bullet in one step break it
    // once.
    GMLInstance* near = Placed(ObjectId::objBreakableFixture, 300, 300, kCentredSprite);
    GMLInstance* player = Player(310, 300, 180, kWalkPose);
    breakable_fixture_step(near, near);
    EXPECT_EQ(Get(near, Builtin::sprite_index), kCentredSprite);
    script::set(player, Builtin::sprite_index, kStrikePose);
    Shot(ObjectId::objPlayerBullet, 300, 300);
    breakable_fixture_step(near, near);
    breakable_fixture_step(near, near);
    EXPECT_EQ(Count(ObjectId::objFixtureBreakOverlay), 2u);
    EXPECT_EQ(Count(ObjectId::objSpinningFragment), 84u);
    for (GMLInstance* s : All(ObjectId::objPlayerBullet)) gml::instance_destroy(s);
    gml::instance_destroy(player);

    GMLInstance* turned = Placed(ObjectId::objBreakableFixture, 400, 200, kCentredSprite, 45);
    Shot(ObjectId::objPlayerBullet, 400, 200);
    breakable_fixture_step(turned, turned);
    EXPECT_EQ(Get(turned, Builtin::sprite_index), kFixtureBroken);
    EXPECT_EQ(Count(ObjectId::objSpinningFragment), 84u) << "no chips at 45 degrees";
}

// Three bullets of one kind on a barrier at once do not break it, a fourth
// does: 15 pieces, the barrier gone and the motion grid made anew. Two of
// each kind count two per event. A bullet with vspeed 0 sends the pieces up.
TEST_F(Breakables, MoreThanThreeBulletsOfOneKindBreakABarrier)
{
    GMLInstance* barrier = Placed(ObjectId::objBreakableBarrierHorizontal, 200, 200, kCentredSprite);
    std::vector<GMLInstance*> shots;
    for (int n = 0; n < 3; ++n) shots.push_back(Shot(ObjectId::objPlayerBullet, 196 + 4 * n, 200));
    Shot(ObjectId::objEnemyBullet, 200, 200);
    barrier_on_player_bullet(barrier, shots[0]);
    EXPECT_TRUE(Alive(barrier, ObjectId::objBreakableBarrierHorizontal));
    EXPECT_LE(Count(ObjectId::objBreakFragment), 1u) << "at most one chip";
    for (GMLInstance* s : shots) EXPECT_TRUE(Alive(s, ObjectId::objPlayerBullet)) << "barriers leave bullets alone";

    Shot(ObjectId::objPlayerBullet, 208, 200);
    script::set_global(GlobalSlot::path_grid, -1);
    barrier_on_player_bullet(barrier, shots[0]);
    Listen();
    EXPECT_FALSE(Alive(barrier, ObjectId::objBreakableBarrierHorizontal));
    EXPECT_GE(Count(ObjectId::objBreakFragment), 15u);
    int up = 0;
    for (GMLInstance* piece : All(ObjectId::objBreakFragment)) {
        const double d = Get(piece, Builtin::direction);
        if (d >= 80 && d < 100) ++up;
        EXPECT_EQ(Get(piece, Builtin::sprite_index), ToIndex(SpriteId::sprite_2655));
    }
    EXPECT_GE(up, 15) << "a bullet moving along x sends the pieces up";
    EXPECT_GE(script::global_number(GlobalSlot::path_grid), 0) << "a new grid";
    EXPECT_TRUE(heard_.empty()) << "a projectile break is silent";
}

// The melee break needs sprite 3909 and the player facing the barrier; it
// plays sound 17 and sends the pieces away from the player (left for a
// vertical barrier level with the player).
TEST_F(Breakables, OnlyTheStrikeOfSprite3909BreaksABarrier)
{
    GMLInstance* barrier = Placed(ObjectId::objBreakableBarrierVertical, 200, 200, kCentredSprite);
    GMLInstance* player = Player(200, 210, 90, kStrikePose);
    barrier_step(barrier, barrier);
    EXPECT_TRUE(Alive(barrier, ObjectId::objBreakableBarrierVertical));
    script::set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_3909));
    barrier_step(barrier, barrier);
    Listen();
    EXPECT_FALSE(Alive(barrier, ObjectId::objBreakableBarrierVertical));
    EXPECT_TRUE(HeardSound(SoundId::sound_17));
    for (GMLInstance* piece : All(ObjectId::objBreakFragment)) {
        const double d = Get(piece, Builtin::direction);
        EXPECT_TRUE(d >= 170 && d < 190) << d;
    }
}

// One bullet makes a hole; two in one event shatter the container, with
// the pieces in proportion to the level: 100, 30 and 0.
TEST_F(Breakables, TheContainerHolesOnOneBulletAndShattersByItsLevel)
{
    GMLInstance* hit = Placed(ObjectId::objLiquidContainer, 100, 100, ToIndex(SpriteId::sprite_1509));
    GMLInstance* lone = Shot(ObjectId::objPlayerBullet, 100, 100, 0, 4);
    liquid_container_on_player_bullet(hit, lone);
    EXPECT_EQ(Get(hit, VariableId::puncture_count), 1);
    EXPECT_FALSE(Alive(lone, ObjectId::objPlayerBullet));
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 1u);
    EXPECT_EQ(Get(hit, Builtin::sprite_index), ToIndex(SpriteId::sprite_1509));
    // A collider the catch finds no more (destroyed earlier in the tick)
    // still makes its hole, without an impact effect.
    GMLInstance* gone = Shot(ObjectId::objPlayerBullet, 300, 300, 90, 4);
    gml::instance_destroy(gone);
    liquid_container_on_player_bullet(hit, gone);
    EXPECT_EQ(Get(hit, VariableId::puncture_count), 2);
    EXPECT_EQ(Count(ObjectId::objShotImpactEffect), 1u);

    struct Case {
        double level;
        size_t shards, drops, puddles;
        bool loud;
    };
    double x = 200;
    for (const Case& c : {Case{100, 13, 25, 5, true}, Case{30, 4, 8, 2, false}, Case{0, 0, 0, 0, false}}) {
        SCOPED_TRACE(c.level);
        const size_t shards = Count(ObjectId::objContainerShard), drops = Count(ObjectId::objLiquidDrop),
                     puddles = Count(ObjectId::objHitDecalAlt), chunks = Count(ObjectId::objSpinningDebris);
        GMLInstance* container = Placed(ObjectId::objLiquidContainer, x, 100, ToIndex(SpriteId::sprite_1509));
        script::set(container, VariableId::spark_timer, c.level);
        GMLInstance* first = Shot(ObjectId::objPlayerBullet, x - 2, 100);
        Shot(ObjectId::objPlayerBullet, x + 2, 100);
        Heard();
        liquid_container_on_player_bullet(container, first);
        Listen();
        EXPECT_EQ(Get(container, Builtin::sprite_index), ToIndex(SpriteId::sprite_1975));
        EXPECT_EQ(Get(container, Builtin::solid), 0);
        EXPECT_EQ(Count(ObjectId::objContainerShard) - shards, c.shards);
        EXPECT_EQ(Count(ObjectId::objLiquidDrop) - drops, c.drops);
        EXPECT_EQ(Count(ObjectId::objHitDecalAlt) - puddles, c.puddles);
        EXPECT_EQ(Count(ObjectId::objSpinningDebris) - chunks, 16u);
        EXPECT_EQ(HeardSound(SoundId::sound_98), c.loud);
        EXPECT_TRUE(HeardSound(SoundId::sndImpact));
        EXPECT_EQ(Get(container, VariableId::spark_timer), c.level);

        // The wreck lets player bullets through and stops enemy bullets.
        GMLInstance* through = Shot(ObjectId::objPlayerBullet, x, 100);
        liquid_container_on_player_bullet(container, through);
        EXPECT_TRUE(Alive(through, ObjectId::objPlayerBullet));
        GMLInstance* stopped = Shot(ObjectId::objEnemyBullet, x, 100);
        liquid_container_on_enemy_bullet(container, stopped);
        EXPECT_FALSE(Alive(stopped, ObjectId::objEnemyBullet));
        gml::instance_destroy(through);
        x += 100;
    }
}

// A hole leaks only while the level lies above it: it drains 0.1 a draw and
// stops at the hole's height.
TEST_F(Breakables, AHoleDrainsTheLevelDownToItsHeight)
{
    GMLInstance* container = Placed(ObjectId::objLiquidContainer, 100, 100, ToIndex(SpriteId::sprite_1509));
    liquid_container_on_player_bullet(container, Shot(ObjectId::objPlayerBullet, 100, 100, 0, 4));
    const double height = gml::value_number(gml::value_element_get(script::slot(container, VariableId::bar_height), 0));
    for (int draw = 0; draw < 1100; ++draw) liquid_container_draw(container, container);
    const double level = Get(container, VariableId::spark_timer);
    EXPECT_LE(level, height);
    EXPECT_GT(level, height - 0.1 - 1e-9);
}

// Bullets on a knockable prop: one or two give frame 2, three or more frame
// 3, both kinds counted together, pushed along the last bullet; the prop is
// left alone after.
TEST_F(Breakables, AKnockablePropTakesItsFrameFromTheBulletsOnIt)
{
    struct Case {
        int player, enemy;
        double frame;
    };
    double x = 100;
    for (const Case& c : {Case{1, 0, 2}, Case{2, 0, 2}, Case{2, 1, 3}, Case{3, 0, 3}}) {
        GMLInstance* prop = Placed(ObjectId::objKnockablePropA, x, 100, kCentredSprite);
        for (int n = 0; n < c.player; ++n) Shot(ObjectId::objPlayerBullet, x, 100, 10 * (n + 1));
        for (int n = 0; n < c.enemy; ++n) Shot(ObjectId::objEnemyBullet, x, 100, 200);
        knockable_prop_step(prop, prop);
        EXPECT_EQ(Get(prop, Builtin::image_index), c.frame) << c.player << " + " << c.enemy;
        EXPECT_EQ(Get(prop, Builtin::direction), c.enemy > 0 ? 200 : 10.0 * c.player);
        EXPECT_EQ(Get(prop, Builtin::speed), 1);
        for (ObjectId shot : {ObjectId::objPlayerBullet, ObjectId::objEnemyBullet})
            EXPECT_EQ(Count(shot), static_cast<size_t>(shot == ObjectId::objPlayerBullet ? c.player : c.enemy));
        for (ObjectId shot : {ObjectId::objPlayerBullet, ObjectId::objEnemyBullet})
            for (GMLInstance* s : All(shot)) gml::instance_destroy(s);
        Step();
        knockable_prop_step(prop, prop);
        EXPECT_EQ(Get(prop, Builtin::solid), 0);
        x += 100;
    }
}

// The player knocks a prop over in a strike pose (sound 12, frame 1, away
// from the player); the spilling prop falls within 32 px, not at 32.
TEST_F(Breakables, ThePlayerKnocksThePropsOver)
{
    GMLInstance* prop = Placed(ObjectId::objKnockablePropB, 200, 200, kCentredSprite);
    Player(210, 200, 180, kStrikePose);
    knockable_prop_step(prop, prop);
    Listen();
    EXPECT_EQ(Get(prop, Builtin::image_index), 1);
    EXPECT_EQ(Get(prop, Builtin::direction), 180);
    EXPECT_TRUE(HeardSound(SoundId::sound_12));

    GMLInstance* spill = Placed(ObjectId::objSpillingProp, 242, 200, kCentredSprite);
    spilling_prop_step(spill, spill);
    EXPECT_EQ(Get(spill, Builtin::image_index), 0) << "exactly 32 px away";
    script::set(spill, Builtin::x, 241.5);
    spilling_prop_step(spill, spill);
    EXPECT_EQ(Get(spill, Builtin::image_index), 1);
    EXPECT_EQ(Get(spill, Builtin::direction), 0) << "away from the player";
    EXPECT_EQ(Get(spill, Builtin::solid), 0);
    EXPECT_EQ(Get(spill, VariableId::overlay_frame), 0.25);
    for (int s = 0; s < 200; ++s) spilling_prop_step(spill, spill);
    EXPECT_EQ(Get(spill, VariableId::overlay_frame), 23);
    EXPECT_NEAR(Get(spill, VariableId::fade_alpha), 0.25, 0.011);
}

}  // namespace
