// The enemy corpse with the game's handlers: it slides to rest, bleeds once
// into one pool (with the rest spurts its death sprite asks for), sprays
// the way a few death sprites call for, stops at walls, and is stopped by
// obstacles only while slow; its burst at alarm 0 and its set-up at alarm 1
// are independent.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/world/gore/EnemyCorpse.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables gore_registrations();
SubsystemTables gore_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

double sprite(SpriteId id) { return ToIndex(id); }

class EnemyCorpse : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::gore_shared_users_registrations(), qwv2::gore_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()); }

    // A corpse as a kill leaves it: its death sprite, a frame, its facing.
    static GMLInstance* Corpse(double deathSprite, double x = 300, double y = 200)
    {
        GMLInstance* corpse = Put(ObjectId::objEnemyCorpse, x, y);
        script::set(corpse, Builtin::sprite_index, deathSprite);
        script::set(corpse, Builtin::image_index, 0);
        script::set(corpse, Builtin::image_angle, 0);
        return corpse;
    }
    static void Clear()
    {
        for (ObjectId object : {ObjectId::objEnemyCorpse, ObjectId::objBloodPool, ObjectId::objBloodSpurt,
                                ObjectId::objGorePieceAlt, ObjectId::objHitParticle, ObjectId::objHitSpray,
                                ObjectId::objHitDecal, ObjectId::objWall, ObjectId::objSolidObstacle})
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// At rest a corpse bleeds once: one pool, and one series of rest spurts
// where its death sprite asks for them (two series for the two-point kind),
// however long it then lies there.
TEST_F(EnemyCorpse, ACorpseAtRestBleedsExactlyOnce)
{
    struct Case {
        const char* what;
        double deathSprite;
        double frame;
        double bleedKind;
        size_t leastSpurts, mostSpurts;
    };
    // The gore set-up gives the bleed kind and the rest spurts by the death
    // sprite and frame; an unlisted sprite keeps the create's kind 3.
    const Case cases[] = {
        {"an unlisted death sprite bleeds at its own place", 836, 0, 3, 0, 0},
        {"a frame with rest spurts", sprite(SpriteId::sprite_1463), 0, 2, 2, 4},
        {"the two-point kind sprays at both points", sprite(SpriteId::sprite_1463), 6, 6, 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* corpse = Corpse(c.deathSprite);
        script::set(corpse, Builtin::image_index, c.frame);
        EXPECT_EQ(Get(corpse, VariableId::bled), 0);
        EXPECT_EQ(Get(corpse, VariableId::bleed_kind), 3);
        EXPECT_EQ(script::global_number(qwv2::catalogue::GlobalSlot::jitter_amount), 1);
        script::set(corpse, Builtin::speed, 0);
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_EQ(Get(corpse, VariableId::bleed_kind), c.bleedKind);
        EXPECT_EQ(Get(corpse, VariableId::bled), 1);
        const std::vector<GMLInstance*> pools = All(ObjectId::objBloodPool);
        ASSERT_EQ(pools.size(), 1u) << "one pool";
        if (c.bleedKind == 3) {
            EXPECT_EQ(Get(pools[0], Builtin::x), 300) << "at the corpse's own place";
            EXPECT_EQ(Get(pools[0], Builtin::y), 200);
        }
        const size_t spurts = Count(ObjectId::objBloodSpurt);
        EXPECT_GE(spurts, c.leastSpurts);
        EXPECT_LE(spurts, c.mostSpurts);
        Clear();
    }
}

// The death sprites that bleed differently: 2284 and 2459 never pool, 3171
// sprays backwards once when it stops and then makes no pool, 2105 bleeds
// only when its creator set `triggered`, and a corpse that never stops
// never bleeds.
TEST_F(EnemyCorpse, SomeDeathSpritesNeverPoolOrPoolOnlyWhenTriggered)
{
    struct Case {
        const char* what;
        double deathSprite;
        double triggered;
        double speed;
        size_t pools;
        size_t spurts;
        size_t pieces;
    };
    const Case cases[] = {
        {"sprite 2284 never pools", sprite(SpriteId::sprite_2284), 0, 0, 0, 0, 0},
        {"sprite 2459 never pools", sprite(SpriteId::sprite_2459), 0, 0, 0, 0, 0},
        {"sprite 3171 sprays backwards once", sprite(SpriteId::sprite_3171), 0, 0, 0, 4, 3},
        {"sprite 2105 untriggered keeps its blood", sprite(SpriteId::sprite_2105), 0, 0, 0, 0, 0},
        {"sprite 2105 triggered bleeds", sprite(SpriteId::sprite_2105), 1, 0, 1, 0, 0},
        {"a corpse that never stops never bleeds", 836, 0, 0.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* corpse = Corpse(c.deathSprite);
        script::set(corpse, VariableId::triggered, c.triggered);
        for (int i = 0; i < 40; ++i) {
            script::set(corpse, Builtin::speed, c.speed);
            Step();
        }
        EXPECT_EQ(Count(ObjectId::objBloodPool), c.pools);
        EXPECT_EQ(Count(ObjectId::objBloodSpurt), c.spurts);
        EXPECT_EQ(Count(ObjectId::objGorePieceAlt), c.pieces);
        if (c.deathSprite == sprite(SpriteId::sprite_3171)) {
            for (GMLInstance* spurt : All(ObjectId::objBloodSpurt)) {
                const double angle = Get(spurt, Builtin::image_angle);
                EXPECT_GT(angle, 160 - 1e-9) << "backwards, 190 less up to 30";
                EXPECT_LE(angle, 190);
            }
        }
        Clear();
    }
}

// A body of the six sliding sprites at speed 2 or more is tested while the
// obstacles are not solid, so it slides on over them; slower, and for any
// other sprite, an obstacle stops it; a wall stops it at any speed. The
// obstacles are solid again after every step.
TEST_F(EnemyCorpse, AFastSlidingBodyPassesObstaclesButNotWalls)
{
    struct Case {
        const char* what;
        double deathSprite;
        double speed;
        ObjectId blocker;
        bool stops;
    };
    const Case cases[] = {
        {"sliding sprite at speed 2 passes an obstacle", sprite(SpriteId::sprite_2741), 2, ObjectId::objSolidObstacle,
         false},
        {"sliding sprite below speed 2 stops at an obstacle", sprite(SpriteId::sprite_3984), 1.5,
         ObjectId::objSolidObstacle, true},
        {"any other sprite stops at an obstacle", 836, 3, ObjectId::objSolidObstacle, true},
        {"sliding sprite at speed 3 stops at a wall", sprite(SpriteId::sprite_3988), 3, ObjectId::objWall, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* blocker = Put(c.blocker, 300, 200, 1);
        GMLInstance* corpse = Corpse(c.deathSprite);
        script::set(corpse, Builtin::speed, c.speed);
        objEnemyCorpse_Step(corpse, corpse);
        EXPECT_EQ(Get(corpse, Builtin::speed) == 0, c.stops);
        EXPECT_EQ(Get(blocker, Builtin::solid), 1) << "solid again after the test";
        Clear();
    }
}

// Alarm 0's burst: 4 particles and 9 sprays within 45 degrees of the
// corpse's facing, 3 decals within 12 px; without it, no burst, but the
// set-up of alarm 1 and the bleed at rest still come.
TEST_F(EnemyCorpse, TheBurstComesOnlyFromAlarm0)
{
    GMLInstance* corpse = Corpse(836);
    script::set(corpse, Builtin::image_angle, 90);
    objEnemyCorpse_Alarm0(corpse, corpse);
    EXPECT_EQ(Count(ObjectId::objHitParticle), 4u);
    EXPECT_EQ(Count(ObjectId::objHitSpray), 9u);
    EXPECT_EQ(Count(ObjectId::objHitDecal), 3u);
    EXPECT_EQ(Get(corpse, VariableId::dir), 90);
    for (GMLInstance* spray : All(ObjectId::objHitSpray)) {
        EXPECT_GE(Get(spray, Builtin::direction), 45);
        EXPECT_LT(Get(spray, Builtin::direction), 135);
        EXPECT_EQ(Get(spray, Builtin::image_angle), Get(spray, Builtin::direction));
    }
    for (GMLInstance* decal : All(ObjectId::objHitDecal)) {
        EXPECT_GE(Get(decal, Builtin::x), 288);
        EXPECT_LT(Get(decal, Builtin::x), 312);
    }
    Clear();

    GMLInstance* quiet = Corpse(836);
    script::set(quiet, Builtin::speed, 0);
    Step(3);
    EXPECT_EQ(Count(ObjectId::objHitParticle), 0u) << "no alarm 0, no burst";
    EXPECT_EQ(Count(ObjectId::objBloodPool), 1u) << "but the bleed at rest";
    Clear();
}

// A burst into a full instance pool ends at the first creation that gives
// no instance, and writes nothing through it.
TEST_F(EnemyCorpse, ABurstIntoAFullPoolEndsQuietly)
{
    GMLInstance* corpse = Corpse(836);
    const std::vector<GMLInstance*> fillers = FillPool(2);
    objEnemyCorpse_Alarm0(corpse, corpse);
    EXPECT_LE(Count(ObjectId::objHitParticle), 2u);
    EXPECT_EQ(Count(ObjectId::objHitSpray), 0u);
    for (GMLInstance* filler : fillers) {
        EXPECT_EQ(Get(filler, Builtin::direction), 0);
        EXPECT_EQ(Get(filler, Builtin::speed), 0);
    }
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
    Clear();
}

// Sprite 3925 stops on its last frame and then fades into sprite 3928 by
// 0.005 a drawn frame.
TEST_F(EnemyCorpse, TheFadingBodyTurnsIntoItsLaterSprite)
{
    GMLInstance* corpse = Corpse(sprite(SpriteId::sprite_3925));
    script::set(corpse, Builtin::image_speed, 0.5);
    objEnemyCorpse_Step(corpse, corpse);
    EXPECT_EQ(Get(corpse, Builtin::image_speed), 0) << "a one-frame sprite is on its last frame";
    for (int i = 0; i < 10; ++i) objEnemyCorpse_Draw(corpse, corpse);
    EXPECT_NEAR(Get(corpse, VariableId::fade_amount), 0.05, 1e-9);
    Clear();
}

}  // namespace
