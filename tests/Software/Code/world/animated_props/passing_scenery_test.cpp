// The scenery passing a sideways-moving scene: it moves with the scroll of
// the room's first background layer, comes back room_width + 64 further
// right once more than 32 pixels past the left edge (keeping its
// overshoot), never wraps while the scroll is 0 or positive, and is drawn
// swaying and breathing over its shadow, the breath added alike to a
// mirrored piece.
#include <gtest/gtest.h>

#include <cmath>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/world/animated_props/PassingScenery.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

class PassingScenery : public AnimatedPropsRoomTest {
protected:
    static void SetScroll(double speed) { gml::room_array_set(gml::kBackgroundHSpeed, 0, speed); }
    static double RoomWidth() { return gml::value_number(&gml::room_width_global()); }
    void TearDown() override
    {
        SetScroll(0);
        AnimatedPropsRoomTest::TearDown();
    }
};

TEST_F(PassingScenery, StartsNearItsPlacedHeightWithAScaleOf09To1)
{
    int mirrored = 0;
    for (int i = 0; i < 40; ++i) {
        GMLInstance* piece = script::instance_of(script::create(100, 200, ObjectId::objPassingScenery));
        ASSERT_NE(piece, nullptr);
        if (Get(piece, Builtin::image_yscale) < 0) ++mirrored;
        EXPECT_EQ(Get(piece, VariableId::base_y), 200.0);
        EXPECT_GE(Get(piece, Builtin::y), 197.0);
        EXPECT_LT(Get(piece, Builtin::y), 203.0);
        EXPECT_GE(Get(piece, Builtin::image_xscale), 0.9);
        EXPECT_LT(Get(piece, Builtin::image_xscale), 1.0);
        EXPECT_GE(std::abs(Get(piece, Builtin::image_yscale)), 0.9);
        EXPECT_LT(std::abs(Get(piece, Builtin::image_yscale)), 1.0);
        gml::instance_destroy(piece);
    }
    EXPECT_GT(mirrored, 0);
    EXPECT_LT(mirrored, 40);
}

TEST_F(PassingScenery, WrapsOnlyPast32PixelsLeftKeepingItsOvershoot)
{
    struct Case {
        const char* what;
        double x, scroll;
        double expected;  // x after one step, before room_width + 64 is added
        bool wraps;
    } cases[] = {
        {"standing still", -20, 0, -20, false},         {"moving right from near the edge", -30, 5, -25, false},
        {"exactly at -32", -8, -24, -32, false},        {"just past -32", -8, -24.25, -32.25, true},
        {"well past in one step", -20, -24, -44, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* piece = Put(ObjectId::objPassingScenery, c.x, 200);
        SetScroll(c.scroll);
        passing_scenery_step(piece, piece);
        EXPECT_DOUBLE_EQ(Get(piece, Builtin::x), c.expected + (c.wraps ? RoomWidth() + 64 : 0));
        if (c.wraps) {
            EXPECT_GE(Get(piece, Builtin::y), 197.0) << "about its first height again";
            EXPECT_LT(Get(piece, Builtin::y), 203.0);
            EXPECT_GE(std::abs(Get(piece, Builtin::image_yscale)), 0.9);
        }
        gml::instance_destroy(piece);
    }
}

TEST_F(PassingScenery, DrawsSwayingAndBreathingOverItsShadow)
{
    for (double yscale : {0.95, -0.95}) {
        SCOPED_TRACE(yscale);
        GMLInstance* piece = Put(ObjectId::objPassingScenery, 100, 200);
        script::set(piece, Builtin::image_xscale, 0.95);
        script::set(piece, Builtin::image_yscale, yscale);
        script::set(piece, Builtin::image_angle, 30);
        qwv2::props::set_image_alpha(piece, 0.75);
        script::set(piece, VariableId::sway_phase, 0);
        const double y = Get(piece, Builtin::y);
        qwv2::props::DrawRecording recording;
        passing_scenery_draw(piece, piece);
        ASSERT_EQ(recording.Draws().size(), 2u);
        const qwv2::props::SpriteDraw& shadow = recording.Draws()[0].sprite;
        const qwv2::props::SpriteDraw& body = recording.Draws()[1].sprite;
        EXPECT_EQ(shadow.x, 103.0);
        EXPECT_EQ(shadow.y, y + 3);
        EXPECT_EQ(shadow.colour, 0.0);
        EXPECT_EQ(shadow.alpha, 0.5);
        EXPECT_EQ(body.x, 100.0);
        EXPECT_EQ(body.colour, 0xFFFFFF);
        EXPECT_EQ(body.alpha, 0.75);
        // Phase 0: the whole sway (2 degrees) and the whole breath (0.025),
        // the breath added to the signed scale.
        EXPECT_DOUBLE_EQ(body.angle, 32.0);
        EXPECT_DOUBLE_EQ(body.xscale, 0.975);
        EXPECT_DOUBLE_EQ(body.yscale, yscale + 0.025);
        EXPECT_DOUBLE_EQ(shadow.yscale, body.yscale);
        EXPECT_DOUBLE_EQ(Get(piece, VariableId::sway_phase), 0.78);
        EXPECT_EQ(Get(piece, Builtin::image_xscale), 0.95) << "the stored scale is kept";
        gml::instance_destroy(piece);
    }
}

}  // namespace
