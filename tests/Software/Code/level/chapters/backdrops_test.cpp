// The sweeping column backdrops (rows by room height, the sweep's stop and
// restart, the trail surface kept and made again when lost), the timed
// backdrop scene (its alarm closes the room's overlay; its create cancels a
// level jump) and the second red sky's draw, which the chapters register.
#include <gtest/gtest.h>

#include "tests/support/worlds/CreditsWorld.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace qwv2 {
SubsystemTables chapters_registrations();
}  // namespace qwv2

namespace creditstest {

namespace {

class Backdrops : public CreditsWorld {
protected:
    qwv2::SubsystemTables Tables() override { return qwv2::chapters_registrations(); }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objSweepColumn, ObjectId::objSweepColumnBackdrop,
                                ObjectId::objTimedBackdropScene, ObjectId::objFadeTransitionOverlay})
            Clear(object);
        CreditsWorld::TearDown();
    }
    static double RowAngle(gml::GMLInstance* column, uint32_t row)
    {
        return gml::value_number(gml::value_element(Variable(column, VariableId::row_angle), row));
    }
};

TEST_F(Backdrops, BothColumnsSweepToTheirStopAndStartAgain)
{
    for (ObjectId object : {ObjectId::objSweepColumn, ObjectId::objSweepColumnBackdrop}) {
        SCOPED_TRACE(static_cast<int>(ToIndex(object)));
        gml::GMLInstance* column = Create(object);
        // 360 high: rows at y 0 to 356.
        EXPECT_EQ(RowAngle(column, 89), 890);
        EXPECT_GT(Own(column, VariableId::stop_x), 160);
        EXPECT_LE(Own(column, VariableId::stop_x), 190);
        gml::script::set(column, VariableId::stop_x, 175);
        int draws = 0;
        double lastSpeed = 2;
        while (Own(column, VariableId::sweep_x) < 175) {
            Tick(column);
            ++draws;
            if (Own(column, VariableId::sweep_x) <= 115) {
                EXPECT_EQ(Own(column, VariableId::sweep_speed), 2);
            }
            lastSpeed = Own(column, VariableId::sweep_speed);
        }
        EXPECT_EQ(draws, 121);
        EXPECT_NEAR(lastSpeed, 0.5, 0.02) << "slowed down near the stop";
        EXPECT_EQ(RowAngle(column, 0), 2 * 121) << "each draw turns every row by 2";
        Tick(column);
        EXPECT_EQ(Own(column, VariableId::sweep_x), -16) << "the next draw starts again";
        Clear(object);
    }
}

TEST_F(Backdrops, TheTrailSurfaceIsKeptAndMadeAgainWhenLost)
{
    gml::GMLInstance* column = Create(ObjectId::objSweepColumn);
    const double trail = Own(column, VariableId::surface_id);
    for (int tick = 0; tick < 5; ++tick) Tick(column);
    EXPECT_EQ(Own(column, VariableId::surface_id), trail) << "the step draws from a copy, not a new trail";
    EXPECT_TRUE(Live(trail));
    EXPECT_FALSE(Live(trail + 1)) << "the copy does not outlive its step";
    gml::surface_free(Variable(column, VariableId::surface_id));
    Tick(column);
    EXPECT_TRUE(Live(Own(column, VariableId::surface_id)));
    Perform(column, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(Own(column, VariableId::surface_id), -1);
}

TEST_F(Backdrops, TheTimedSceneClosesItsOverlayAfterFourSeconds)
{
    SetGlobal(GlobalSlot::current_level, 7);
    Value ignored, pending;
    level_jump_request(ignored.out());
    gml::GMLInstance* overlay = Create(ObjectId::objFadeTransitionOverlay);
    gml::script::set(overlay, VariableId::closing, 0);
    gml::GMLInstance* scene = Create(ObjectId::objTimedBackdropScene);
    level_jump_pending(pending.out());
    EXPECT_EQ(pending.Number(), 0) << "a pending level jump is cancelled";
    EXPECT_EQ(Own(scene, VariableId::wave_angle), 180);
    for (int tick = 0; tick < 239; ++tick) Tick(scene);
    EXPECT_EQ(Own(overlay, VariableId::closing), 0);
    Tick(scene);
    EXPECT_EQ(Own(overlay, VariableId::closing), 1);
}

TEST_F(Backdrops, TheTimedSceneWithoutAnOverlayChangesNothing)
{
    gml::GMLInstance* scene = Create(ObjectId::objTimedBackdropScene);
    for (int tick = 0; tick < 300; ++tick) Tick(scene);
    EXPECT_EQ(RoomRequest(), -1);
}

// The second red sky's first frame, as the red sky's own: the phase runs on
// by half a degree, the top colour starts from the mix of the phase, and
// the draw leaves the blend normal.
TEST_F(Backdrops, TheSecondRedSkysFirstFrameStartsFromItsPhaseAndLeavesTheBlendNormal)
{
    using namespace gml::script;
    gml::GMLInstance* sky = Create(ObjectId::objRedBackdropAlt);
    set(sky, VariableId::base_angle, 180);  // its create is another table's
    Perform(sky, gml::kEventDraw, 0);
    gml::RunekilnGraphics::Instance()->EndCommandFrame();
    EXPECT_DOUBLE_EQ(Own(sky, VariableId::base_angle), 180.5);
    EXPECT_EQ(Own(sky, VariableId::colour_start), merge_colour(merge_colour(kFuchsia, kRed, 0.5), kBlack, 0.5));
    int32_t factors[4];
    gml::get_blend_factors(factors);
    EXPECT_EQ(factors[0], 8);
    EXPECT_EQ(factors[1], 9);
    EXPECT_EQ(factors[2], 8);
    EXPECT_EQ(factors[3], 9);
    Clear(ObjectId::objRedBackdropAlt);
}

}  // namespace

}  // namespace creditstest
