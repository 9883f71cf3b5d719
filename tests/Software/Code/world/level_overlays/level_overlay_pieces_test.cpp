// Pieces of the level overlays: the smoke streaks' copies and puffs, a
// streak that makes nothing and writes nothing through an instance a full
// pool did not give, and the obstacle layer, which without its obstacles
// only sets its blend mode and sets it back and slides its streak with the
// view's top.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/DrawRecording.h"
#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/world/level_overlays/ObstacleDrawLayer.h"
#include "Software/Code/world/level_overlays/SmokeStreaks.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables level_overlays_registrations();
}  // namespace qwv2

namespace level_overlay_pieces_test {

using namespace props_test;
using qwv2::props::DrawKind;
using qwv2::props::RecordedDraw;

class LevelOverlayPieces : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::level_overlays_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static std::vector<RecordedDraw> Drawn(gml::EventHandler draw, GMLInstance* self)
    {
        qwv2::props::DrawRecording recording;
        draw(self, self);
        return recording.Draws();
    }
    static void Clear(ObjectId object)
    {
        for (GMLInstance* made : All(object)) gml::instance_destroy(made);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// The vertical streak's solid half is at full alpha, the horizontal one's
// at its own; both fade from it by a sixteenth a copy; copies lie 4 x
// stretch apart.
TEST_F(LevelOverlayPieces, TheSmokeStreaksCopiesAndPuffs)
{
    struct Case {
        const char* what;
        ObjectId object;
        gml::EventHandler step, draw;
        bool down;
    } const cases[] = {
        {"vertical", ObjectId::objSmokeStreakVertical, smoke_streak_vertical_step, smoke_streak_vertical_draw, true},
        {"horizontal", ObjectId::objSmokeStreakHorizontal, smoke_streak_horizontal_step, smoke_streak_horizontal_draw,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* streak = Put(c.object, 100, 50);
        script::set(streak, VariableId::stretch, 1);
        qwv2::props::set_image_alpha(streak, 0.5);
        const std::vector<RecordedDraw> drawn = Drawn(c.draw, streak);
        ASSERT_EQ(drawn.size(), 32u);
        for (size_t i = 0; i < 32; ++i) {
            const double along = c.down ? drawn[i].sprite.y - 50 : drawn[i].sprite.x - 100;
            EXPECT_EQ(along, 4.0 * i);
            const double alpha = i < 16 ? (c.down ? 1.0 : 0.5) : 0.5 - (i - 16) / 16.0;
            EXPECT_DOUBLE_EQ(drawn[i].sprite.alpha, alpha) << i;
        }
        int puffs = 0;
        for (int step = 0; step < 900; ++step) {
            c.step(streak, streak);
            for (GMLInstance* puff : All(ObjectId::objSmokePuff)) {
                ++puffs;
                const double along = c.down ? Get(puff, Builtin::y) - 50 : Get(puff, Builtin::x) - 100;
                const double across = c.down ? Get(puff, Builtin::x) - 100 : Get(puff, Builtin::y) - 50;
                EXPECT_GE(along, 64);
                EXPECT_LT(along, 72);
                EXPECT_GE(across, 0);
                EXPECT_LT(across, 160);
                const double speed = Slot(puff, c.down ? gml::kVarVSpeed : gml::kVarHSpeed);
                EXPECT_GE(speed, 0);
                EXPECT_LT(speed, 1);
            }
            Clear(ObjectId::objSmokePuff);
        }
        EXPECT_NEAR(puffs, 300, 300 * 0.25) << "about one step in three";
        gml::instance_destroy(streak);
    }
}

// With the instance pool full a streak makes no puff and writes nothing
// through the missing instance.
TEST_F(LevelOverlayPieces, AFullPoolMakesTheStreakSkipItsPuffs)
{
    GMLInstance* streak = Put(ObjectId::objSmokeStreakVertical, 300, 100);
    script::set(streak, VariableId::stretch, 1);
    script::set(streak, VariableId::new_inst, -7);
    std::vector<GMLInstance*> fillers = FillPool(0);
    for (int step = 0; step < 300; ++step) smoke_streak_vertical_step(streak, streak);
    EXPECT_EQ(Get(streak, VariableId::new_inst), -7);
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
}

TEST_F(LevelOverlayPieces, WithoutItsObstaclesTheObstacleLayerOnlySetsItsBlendModeAndSetsItBack)
{
    GMLInstance* layer = Put(ObjectId::objObstacleDrawLayer, 0, 0);
    const std::vector<RecordedDraw> drawn = Drawn(obstacle_draw_layer_draw, layer);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DrawKind::BlendMode);
    EXPECT_NE(drawn[0].blendMode, 0);
    EXPECT_EQ(drawn[1].kind, DrawKind::BlendMode);
    EXPECT_EQ(drawn[1].blendMode, 0);
}

TEST_F(LevelOverlayPieces, TheObstacleStreakSlidesWithTheViewTop)
{
    struct Case {
        double viewTop, offset;
    };
    for (const Case& c : {Case{0, 0}, Case{315, 0.5}, Case{310, 31}, Case{-40, -4}, Case{700, 8}}) {
        SCOPED_TRACE(c.viewTop);
        EXPECT_NEAR(obstacle_streak_offset(c.viewTop), c.offset, 1e-9);
    }
}

}  // namespace level_overlay_pieces_test
