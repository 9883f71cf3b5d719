// The stream shot's sparks in flight and at a wall, the spark's own look,
// and the small floor objects: the spinning debris's flash, the fading
// mark, the placed floor piece and the maroon backdrop's marker.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/world/gore/MouseGunShot.h"
#include "Software/Code/world/gore/SmallFloorObjects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables gore_registrations();
SubsystemTables gore_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class ShotsAndFloorObjects : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::gore_shared_users_registrations(), qwv2::gore_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    static void ClearAll(std::initializer_list<ObjectId> objects)
    {
        for (ObjectId object : objects)
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// A shot at a wall bursts 24 px ahead along its flight: three sparks in any
// direction below speed 2 and three bursts, and it is gone. In flight, its
// sparks leave within 10 degrees of its direction at speed 6.
TEST_F(ShotsAndFloorObjects, AShotBurstsIntoSparksAheadOfItAtAWall)
{
    GMLInstance* shot = Put(ObjectId::objMouseGunShot, 100, 100);
    EXPECT_EQ(Get(shot, VariableId::prev_shot), -1234);
    EXPECT_EQ(Get(shot, VariableId::timer), 4);
    script::set(shot, Builtin::direction, 90);
    objMouseGunShot_HitWall(shot, shot);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(shot, ObjectId::objMouseGunShot));
    const std::vector<GMLInstance*> sparks = All(ObjectId::objShotSpark);
    ASSERT_EQ(sparks.size(), 3u);
    for (GMLInstance* spark : sparks) {
        EXPECT_NEAR(Get(spark, Builtin::x), 100, 1e-6);
        EXPECT_NEAR(Get(spark, Builtin::y), 76, 1e-6) << "24 px ahead, up the screen";
        EXPECT_LT(Get(spark, Builtin::speed), 2);
        EXPECT_EQ(Slot(spark, gml::kVarFriction), 0.1);
        EXPECT_GE(Get(spark, VariableId::spin_speed), -4);
        EXPECT_LT(Get(spark, VariableId::spin_speed), 4);
    }
    EXPECT_EQ(Count(ObjectId::objShotBurst), 3u);
    ClearAll({ObjectId::objShotSpark, ObjectId::objShotBurst});

    GMLInstance* flying = Put(ObjectId::objMouseGunShot, 100, 100);
    script::set(flying, Builtin::direction, 30);
    for (int i = 0; i < 60 && Count(ObjectId::objShotSpark) == 0; ++i) objMouseGunShot_Step(flying, flying);
    const std::vector<GMLInstance*> thrown = All(ObjectId::objShotSpark);
    ASSERT_FALSE(thrown.empty());
    EXPECT_EQ(Get(thrown[0], Builtin::speed), 6);
    EXPECT_GE(Get(thrown[0], Builtin::direction), 20);
    EXPECT_LT(Get(thrown[0], Builtin::direction), 40);
    EXPECT_GT(Get(flying, Builtin::image_yscale), Get(flying, Builtin::image_xscale)) << "it widens across";
    ClearAll({ObjectId::objShotSpark, ObjectId::objMouseGunShot});
}

// The debris's tint and flash follow its speed against the fastest it has
// gone: at rest, half-way tint and no flash; the top speed only grows.
TEST_F(ShotsAndFloorObjects, TheSpinningDebrisFlashesByItsSpeed)
{
    GMLInstance* debris = Put(ObjectId::objSpinningDebris, 100, 100);
    EXPECT_EQ(Get(debris, VariableId::top_speed), 1);
    EXPECT_EQ(Get(debris, VariableId::settle_delay), 10);
    script::set(debris, Builtin::speed, 0);
    spinning_debris_draw(debris, debris);
    EXPECT_EQ(Get(debris, VariableId::tint_amount), 0.5);
    script::set(debris, Builtin::speed, 4);
    spinning_debris_draw(debris, debris);
    EXPECT_EQ(Get(debris, VariableId::top_speed), 4);
    EXPECT_EQ(Get(debris, VariableId::tint_amount), 1);
    script::set(debris, Builtin::speed, 1);
    spinning_debris_draw(debris, debris);
    EXPECT_EQ(Get(debris, VariableId::top_speed), 4) << "only grows";
    EXPECT_EQ(Get(debris, VariableId::tint_amount), 0.75);
    const double angle = Get(debris, Builtin::image_angle);
    spinning_debris_step(debris, debris);
    EXPECT_NEAR(std::fabs(Get(debris, Builtin::image_angle) - angle), 6, 1e-9);
    ClearAll({ObjectId::objSpinningDebris});
}

// The fading mark is opaque on frame 0 and clear from frame 28; the placed
// piece shows frame 0 or 1; the maroon marker leaves one backdrop and goes.
TEST_F(ShotsAndFloorObjects, TheSmallFloorObjectsSetUpTheirLooks)
{
    GMLInstance* mark = Put(ObjectId::objDarkFadingMark, 50, 50);
    EXPECT_GT(Get(mark, Builtin::image_speed), 0.25);
    EXPECT_LE(Get(mark, Builtin::image_speed), 0.5);
    EXPECT_EQ(std::fabs(Slot(mark, gml::kVarDepth)), 1);
    for (double frame : {0.0, 14.0, 28.0}) {
        script::set(mark, Builtin::image_index, frame);
        dark_fading_mark_step(mark, mark);
        EXPECT_NEAR(Get(mark, Builtin::image_alpha), 1 - frame / 28, 1e-9) << frame;
    }

    GMLInstance* piece = Put(ObjectId::objPlacedFloorPiece, 60, 60);
    const double frame = Get(piece, Builtin::image_index);
    EXPECT_TRUE(frame == 0 || frame == 1) << frame;
    EXPECT_EQ(Get(piece, Builtin::image_speed), 0);

    Put(ObjectId::objMaroonBackdropSpawner, 80, 90);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Count(ObjectId::objMaroonBackdropSpawner), 0u);
    const std::vector<GMLInstance*> backdrops = All(ObjectId::objMaroonBackdrop);
    ASSERT_EQ(backdrops.size(), 1u);
    EXPECT_EQ(Get(backdrops[0], Builtin::x), 80);
    ClearAll({ObjectId::objDarkFadingMark, ObjectId::objPlacedFloorPiece, ObjectId::objMaroonBackdrop});
}

}  // namespace
