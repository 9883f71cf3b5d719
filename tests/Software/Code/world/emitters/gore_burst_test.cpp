// The gore burst placed in a room: its sprite, its two hit bursts and four
// gore pieces 5 to 21 px round it, the draw's phase starting at the last
// piece's direction and rolling on by 2 a draw.
#include <gtest/gtest.h>

#include "Software/Code/world/emitters/GoreBurst.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables emitters_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class GoreBurst : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()); }
};

TEST_F(GoreBurst, TheBurstLaysFourPiecesRoundItAndRollsItsLayers)
{
    GMLInstance* burst = Put(ObjectId::objGoreBurst, 200, 150);
    const double sprite = Get(burst, Builtin::sprite_index);
    EXPECT_GE(sprite, 3253);
    EXPECT_LE(sprite, 3257);
    EXPECT_EQ(Get(burst, Builtin::image_speed), 0);
    EXPECT_EQ(Count(ObjectId::objHitParticle), 4u) << "two bursts of another character's two particles";
    const std::vector<GMLInstance*> pieces = All(ObjectId::objGorePiece);
    ASSERT_EQ(pieces.size(), 4u);
    for (GMLInstance* piece : pieces) {
        const double d = gml::point_distance(200, 150, Get(piece, Builtin::x), Get(piece, Builtin::y));
        EXPECT_GE(d, 5 - 1e-6);
        EXPECT_LT(d, 21 + 1e-6);
    }
    GMLInstance* last = pieces.front();
    for (GMLInstance* piece : pieces)
        if (piece->id > last->id) last = piece;
    EXPECT_NEAR(Get(burst, VariableId::base_angle),
                gml::point_direction(200, 150, Get(last, Builtin::x), Get(last, Builtin::y)), 0.1)
        << "the pattern starts at the last piece's direction";
    const double phase = Get(burst, VariableId::base_angle);
    gore_splat_draw(burst, burst);
    gore_splat_draw(burst, burst);
    EXPECT_EQ(Get(burst, VariableId::base_angle), phase + 4);
    EXPECT_EQ(Get(burst, VariableId::i), 1) << "every sub-image of the one-frame sprite";
}

}  // namespace
