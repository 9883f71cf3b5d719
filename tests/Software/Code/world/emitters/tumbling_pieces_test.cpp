// The pieces that turn while they slide: by three degrees per pixel of
// speed, up the angle while they move down the screen, down while they move
// up, not at all sideways or at rest; a flung piece keeps the frame its
// create picks.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/TumblingPieces.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables emitters_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class TumblingPieces : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()); }
};

TEST_F(TumblingPieces, APieceTurnsByItsSpeedTheWayItMovesUpOrDown)
{
    struct Case {
        const char* what;
        double direction, speed, turn;
    };
    const Case cases[] = {
        {"down the screen turns up", 270, 2, 6},
        {"up the screen turns down", 90, 2, -6},
        {"sideways does not turn", 0, 3, 0},
        {"at rest keeps its angle", 270, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto step : {&tumbling_piece_step, &flung_piece_step}) {
            GMLInstance* piece = Put(ObjectId::objTumblingPieceD, 100, 100);
            script::set(piece, Builtin::direction, c.direction);
            script::set(piece, Builtin::speed, c.speed);
            script::set(piece, Builtin::image_angle, 40);
            step(piece, piece);
            EXPECT_NEAR(Get(piece, Builtin::image_angle), 40 + c.turn, 1e-6);
            gml::instance_destroy(piece);
        }
    }
}

TEST_F(TumblingPieces, AFlungPieceKeepsTheFrameItsCreatePicks)
{
    for (ObjectId object : {ObjectId::objSpinningPiece, ObjectId::objFlungFragment}) {
        GMLInstance* piece = Put(object, 100, 100);
        const double frame = Get(piece, Builtin::image_index);
        EXPECT_TRUE(frame == 0 || frame == 1) << frame;
        EXPECT_EQ(Get(piece, Builtin::image_speed), 0);
        EXPECT_EQ(Slot(piece, gml::kVarFriction), 0.2);
        script::set(piece, Builtin::speed, 2);
        Step(5);
        EXPECT_EQ(Get(piece, Builtin::image_index), frame);
        gml::instance_destroy(piece);
    }
}

}  // namespace
