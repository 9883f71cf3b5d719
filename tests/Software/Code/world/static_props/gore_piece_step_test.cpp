// The gore pieces' shared step: a stopped piece's bake countdown held while
// a blood pool still spreads through its frames.
#include <gtest/gtest.h>

#include "Software/Code/world/static_props/GorePieceStep.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class GorePieces : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::static_props_registrations()})); }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objGorePiece, ObjectId::objBloodPool})
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_TRUE(Stop());
    }
};

// A stopped gore piece's countdown climbs back to 3 while a pool is still
// spreading; once the pool rests on its last frame the countdown runs down.
TEST_F(GorePieces, AGorePieceWaitsWhileAPoolSpreads)
{
    GMLInstance* piece = Put(ObjectId::objGorePiece, 100, 100);
    script::set(piece, Builtin::speed, 0);
    script::set(piece, VariableId::turn, 1);
    script::set(piece, VariableId::countdown, 0);
    GMLInstance* pool = Put(ObjectId::objBloodPool, 200, 200);
    script::set(pool, VariableId::frame_count, 5);
    script::set(pool, Builtin::image_index, 2);
    const double angle = Get(piece, Builtin::image_angle);
    gore_piece_step(piece, piece);
    EXPECT_EQ(Get(piece, VariableId::countdown), 1) << "held while the pool spreads";
    EXPECT_EQ(Get(piece, Builtin::image_angle), angle) << "no spin at rest";
    script::set(pool, Builtin::image_index, 4);
    gore_piece_step(piece, piece);
    EXPECT_EQ(Get(piece, VariableId::countdown), 1) << "a pool at rest holds nothing";
}

}  // namespace
