// The marks and bodies a fight leaves: the spurt's reach and its sprays,
// the hit decal that settles on frame 2, the pool that spreads once and goes
// over a footstep area, the landing chunks' ring of puffs and the tumbling
// body's one bleed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Software/Code/world/static_props/BloodSpurt.h"
#include "Software/Code/world/static_props/FloorMarks.h"
#include "Software/Code/world/static_props/ThrownBodies.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class FloorMarks : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::static_props_shared_users_registrations(), qwv2::static_props_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    static void ClearAll(std::initializer_list<ObjectId> objects)
    {
        for (ObjectId object : objects)
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// The jet's reach follows |sin(sweep)|: longest at 90 degrees, shortest
// (6 or 3) at 180, and twice as long for the long jet.
TEST_F(FloorMarks, TheSpurtsReachSwellsAndShrinksWithItsSweep)
{
    struct Case {
        SpriteId sprite;
        double xscale, sweep, reach;
    };
    const Case cases[] = {
        {SpriteId::sprite_156, 1.0, 90, 30}, {SpriteId::sprite_156, 1.0, 180, 6}, {SpriteId::sprite_156, 1.5, 90, 42},
        {SpriteId::sprite_157, 1.0, 90, 15}, {SpriteId::sprite_157, 1.0, 180, 3}, {SpriteId::sprite_157, 1.0, 270, 15},
        {SpriteId::sprite_124, 1.0, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToIndex(c.sprite) << " at " << c.sweep);
        EXPECT_NEAR(blood_spurt_reach(ToIndex(c.sprite), c.xscale, c.sweep), c.reach, 0.01);
    }
}

// A short jet throws no spray once its sweep has reached 150, however long
// it plays; a long jet keeps throwing.
TEST_F(FloorMarks, TheShortJetStopsSprayingAtSweep150)
{
    struct Case {
        SpriteId sprite;
        bool sprays;
    };
    for (const Case& c : {Case{SpriteId::sprite_157, false}, Case{SpriteId::sprite_156, true}}) {
        SCOPED_TRACE(ToIndex(c.sprite));
        GMLInstance* spurt = Put(ObjectId::objBloodSpurt, 200, 200);
        EXPECT_GE(Get(spurt, Builtin::image_xscale), 1);
        EXPECT_LT(Get(spurt, Builtin::image_xscale), 1.5);
        EXPECT_EQ(std::fabs(Get(spurt, Builtin::image_yscale)), 1);
        EXPECT_EQ(Get(spurt, VariableId::sweep), 60);
        script::set(spurt, Builtin::sprite_index, ToIndex(c.sprite));
        script::set(spurt, VariableId::sweep, 150);
        for (int i = 0; i < 600; ++i) blood_spurt_step(spurt, spurt);
        EXPECT_EQ(Count(ObjectId::objHitSpray) > 0, c.sprays);
        ClearAll({ObjectId::objBloodSpurt, ObjectId::objHitSpray});
    }
}

// The hit decal plays to frame 2 and is settled at the 15th step; one made
// at frame 2 or more is settled at its first step without playing.
TEST_F(FloorMarks, AHitDecalSettlesOnFrame2)
{
    GMLInstance* decal = Put(ObjectId::objHitDecal, 100, 100);
    const double sprite = Get(decal, Builtin::sprite_index);
    EXPECT_TRUE(sprite == 112 || sprite == 113) << sprite;
    EXPECT_EQ(Get(decal, Builtin::image_xscale), Get(decal, Builtin::image_yscale));
    for (int i = 0; i < 14; ++i) hit_decal_step(decal, decal);
    EXPECT_EQ(Get(decal, VariableId::settled), 0);
    EXPECT_NEAR(Get(decal, Builtin::image_index), 2.1, 1e-9);
    hit_decal_step(decal, decal);
    EXPECT_EQ(Get(decal, VariableId::settled), 1);

    GMLInstance* late = Put(ObjectId::objHitDecal, 100, 100);
    script::set(late, Builtin::image_index, 3);
    hit_decal_step(late, late);
    EXPECT_EQ(Get(late, VariableId::settled), 1);
    EXPECT_EQ(Get(late, Builtin::image_index), 3) << "it never advances itself";
    ClearAll({ObjectId::objHitDecal});
}

// The pool spreads a frame every ten steps and rests on its last; a pool of
// one frame never moves; a pool made over a footstep area goes at once.
TEST_F(FloorMarks, APoolSpreadsOnceAndNeverOverAFootstepArea)
{
    GMLInstance* pool = Put(ObjectId::objBloodPool, 100, 100);
    script::set(pool, VariableId::frame_count, 4);
    for (int i = 0; i < 100; ++i) blood_pool_step(pool, pool);
    EXPECT_GE(Get(pool, Builtin::image_index), 3);
    EXPECT_LT(Get(pool, Builtin::image_index), 3.1);
    GMLInstance* single = Put(ObjectId::objBloodPool, 200, 100);
    EXPECT_EQ(Get(single, VariableId::frame_count), 1) << "the world's sprites have one frame";
    blood_pool_step(single, single);
    EXPECT_EQ(Get(single, Builtin::image_index), 0);
    EXPECT_EQ(Get(single, VariableId::on_blocker), 0);

    Put(ObjectId::objFootstepArea, 300, 300);
    GMLInstance* blocked = Put(ObjectId::objBloodPool, 300, 300);
    EXPECT_EQ(Get(blocked, VariableId::on_blocker), 1);
    Step();
    EXPECT_FALSE(Alive(blocked, ObjectId::objBloodPool));
    ClearAll({ObjectId::objBloodPool, ObjectId::objFootstepArea});
}

// A chunk below 1.5 px a step lands at once, once: its landed sprite, and
// six puffs 60 degrees apart playing at 0.5.
TEST_F(FloorMarks, ALandingChunkLandsOnceWithARingOfPuffs)
{
    struct Case {
        ObjectId object;
        SpriteId flying, landed;
    };
    const Case cases[] = {{ObjectId::objLandingChunkA, SpriteId::sprite_3668, SpriteId::sprite_3671},
                          {ObjectId::objLandingChunkB, SpriteId::sprite_3669, SpriteId::sprite_3670}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToIndex(c.object));
        GMLInstance* chunk = Put(c.object, 100, 100);
        EXPECT_EQ(Get(chunk, Builtin::image_speed), 0.2);
        script::set(chunk, Builtin::sprite_index, ToIndex(c.flying));
        script::set(chunk, Builtin::speed, 1.4);
        const auto land = c.object == ObjectId::objLandingChunkA ? &landing_chunk_step_a : &landing_chunk_step_b;
        land(chunk, chunk);
        EXPECT_EQ(Get(chunk, Builtin::sprite_index), ToIndex(c.landed));
        EXPECT_EQ(Get(chunk, Builtin::image_speed), 0);
        EXPECT_EQ(Slot(chunk, gml::kVarDepth), 2);
        std::vector<GMLInstance*> puffs = All(ObjectId::objDustPuff);
        ASSERT_EQ(puffs.size(), 6u);
        std::sort(puffs.begin(), puffs.end(), [](GMLInstance* a, GMLInstance* b) { return a->id < b->id; });
        const double base = Get(chunk, VariableId::landing_angle);
        for (size_t i = 0; i < puffs.size(); ++i) {
            EXPECT_NEAR(
                std::fmod(Get(puffs[i], Builtin::image_angle) - base - 60.0 * static_cast<double>(i) + 720.0, 360.0),
                0.0, 1e-6);
            EXPECT_EQ(Get(puffs[i], VariableId::frame_step), 0.5) << "the rate the puff plays at";
        }
        land(chunk, chunk);
        EXPECT_EQ(Count(ObjectId::objDustPuff), 6u) << "it lands once";
        ClearAll({c.object, ObjectId::objDustPuff});
    }
}

// A body at rest bleeds once, at its first step; one landing in a wall
// stops at once and bleeds the step after; the spin stops with it.
TEST_F(FloorMarks, ATumblingBodyBleedsOnceWhenItComesToRest)
{
    GMLInstance* body = Put(ObjectId::objTumblingBody, 100, 100);
    EXPECT_EQ(script::global_number(qwv2::catalogue::GlobalSlot::bloodshed_flag), 1);
    script::set(body, Builtin::image_angle, 30);
    tumbling_body_step(body, body);
    EXPECT_EQ(Get(body, VariableId::landed), 1);
    const size_t spurts = Count(ObjectId::objBloodSpurt);
    EXPECT_EQ(spurts, 3u);
    EXPECT_EQ(Get(body, Builtin::image_angle), 30) << "no spin at rest";
    script::set(body, Builtin::speed, 2);
    tumbling_body_step(body, body);
    script::set(body, Builtin::speed, 0);
    tumbling_body_step(body, body);
    EXPECT_EQ(Count(ObjectId::objBloodSpurt), spurts) << "never a second time";
    ClearAll({ObjectId::objTumblingBody, ObjectId::objBloodSpurt});

    Put(ObjectId::objWall, 300, 300, 1);
    GMLInstance* walled = Put(ObjectId::objTumblingBody, 300, 300);
    script::set(walled, Builtin::speed, 3);
    tumbling_body_step(walled, walled);
    EXPECT_EQ(Get(walled, Builtin::speed), 0) << "stopped dead in the wall";
    EXPECT_EQ(Get(walled, VariableId::landed), 0);
    tumbling_body_step(walled, walled);
    EXPECT_EQ(Get(walled, VariableId::landed), 1) << "and bled the step after";
    ClearAll({ObjectId::objTumblingBody, ObjectId::objBloodSpurt, ObjectId::objWall});
}

}  // namespace
