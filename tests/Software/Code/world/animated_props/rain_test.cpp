// The rain controllers through the real update phases: twenty drops a step
// in room 190 and six elsewhere; roofs keep the rain out strictly inside
// (a drop on an edge is kept, the first of overlapping roofs removes it);
// a drop at height 0 lands in the pass that finds it; the green controller
// lowers another controller's drops too; a full instance pool makes no drop
// and writes nothing through the missing one; the draw pass leaves out a
// drop destroyed earlier in the step.
#include <gtest/gtest.h>

#include "Software/Code/world/animated_props/RainControllers.h"
#include "tests/Software/Code/world/animated_props/AnimatedPropsRoomTest.h"

namespace {

using namespace animated_props_test;

class Rain : public AnimatedPropsRoomTest {
protected:
    static void Roof(GMLInstance* controller, uint32_t i, double left, double top, double right, double bottom)
    {
        script::set(controller, VariableId::roof_count, i + 1.0);
        Element(controller, VariableId::roof_left, i, left);
        Element(controller, VariableId::roof_top, i, top);
        Element(controller, VariableId::roof_right, i, right);
        Element(controller, VariableId::roof_bottom, i, bottom);
    }
    static void Element(GMLInstance* self, VariableId variable, uint32_t i, double value)
    {
        gml::value_set_real(gml::value_element(script::slot(self, variable), i), value);
    }
};

TEST_F(Rain, TwentyDropsAStepInRoom190AndSixElsewhere)
{
    for (const auto& [room, expected] : {std::pair{190, 20u}, std::pair{12, 6u}}) {
        EnterRoom(room);
        GMLInstance* controller = Put(ObjectId::objRainController, 0, 0);
        rain_controller_step(controller, controller);
        EXPECT_EQ(Count(ObjectId::objRainDrop), expected) << "room " << room;
        for (GMLInstance* drop : All(ObjectId::objRainDrop)) {
            EXPECT_EQ(Get(drop, VariableId::drop_height), 90) << "lowered once in the step that made it";
            EXPECT_GE(Get(drop, Builtin::x), -30);
            EXPECT_LT(Get(drop, Builtin::x), 510);
            EXPECT_GE(Get(drop, Builtin::y), -30);
            EXPECT_LT(Get(drop, Builtin::y), 300);
            gml::instance_destroy(drop);
        }
        gml::instance_destroy(controller);
        Step();
    }
}

TEST_F(Rain, ADropLivesElevenStepsAndEndsAsASplash)
{
    GMLInstance* controller = Put(ObjectId::objRainController, 0, 0);
    Step();
    EXPECT_EQ(Count(ObjectId::objRainDrop), 6u);
    Step(9);
    EXPECT_EQ(Count(ObjectId::objRainDrop), 60u);
    EXPECT_EQ(Count(ObjectId::objRainSplash), 0u);
    Step();
    EXPECT_EQ(Count(ObjectId::objRainDrop), 60u) << "six landed, six made";
    EXPECT_EQ(Count(ObjectId::objRainSplash), 6u);
    (void)controller;
}

TEST_F(Rain, ARoofKeepsOutOnlyDropsStrictlyInsideAndTheFirstOfOverlappingRoofsRemovesThem)
{
    GMLInstance* controller = Put(ObjectId::objRainController, 0, 0);
    // Roof 0 covers the view's whole spawn area but for its edges at the
    // view's corner; roof 1 overlaps it.
    Roof(controller, 0, -30, -30, 510, 300);
    Roof(controller, 1, -40, -40, 520, 310);
    Step();
    EXPECT_EQ(Count(ObjectId::objRainDrop), 0u) << "every drop fell under a roof";
    EXPECT_EQ(Get(controller, VariableId::roof_index), 2) << "both roofs were tested";

    // A drop on an edge survives the test; inside it does not.
    struct Spot {
        double x, y;
        bool kept;
    };
    const Spot spots[] = {{100, 50, true}, {100, 100, true}, {150, 50, true}, {150, 100, true}, {120, 70, false}};
    script::set(controller, VariableId::roof_count, 1);
    Roof(controller, 0, 100, 50, 150, 100);
    for (const Spot& spot : spots) {
        GMLInstance* drop = Put(ObjectId::objRainDrop, spot.x, spot.y);
        script::set(controller, VariableId::new_drop, Get(drop, Builtin::id));
        rain_shelter_new_drop(controller);
        EXPECT_EQ(Alive(drop, ObjectId::objRainDrop), spot.kept) << spot.x << ", " << spot.y;
    }
}

TEST_F(Rain, ADropAtHeight0LandsInThePassThatFindsIt)
{
    GMLInstance* controller = Put(ObjectId::objGreenRainController, 0, 0);
    GMLInstance* grey = Put(ObjectId::objRainDrop, 300, 200);  // a grey controller's drop: height 100
    GMLInstance* floor = Put(ObjectId::objRainDrop, 320, 200);
    script::set(floor, VariableId::drop_height, 0);
    green_rain_controller_step(controller, controller);
    EXPECT_FALSE(Alive(floor, ObjectId::objRainDrop));
    EXPECT_EQ(Get(grey, VariableId::drop_height), 98) << "the green controller lowers every drop by 2";
    std::vector<GMLInstance*> splashes = All(ObjectId::objRainSplash);
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_EQ(Get(splashes[0], Builtin::x), 320);
    EXPECT_EQ(Slot(splashes[0], gml::kVarImageBlend), 0x008000) << "a green splash";
    EXPECT_DOUBLE_EQ(Get(splashes[0], Builtin::image_speed), 0.25);
    EXPECT_GE(Get(splashes[0], Builtin::image_angle), 0);
    EXPECT_LT(Get(splashes[0], Builtin::image_angle), 360);
}

TEST_F(Rain, AFullPoolMakesNoDropAndTheDrawLeavesOutADestroyedDrop)
{
    GMLInstance* controller = Put(ObjectId::objRainController, 0, 0);
    GMLInstance* kept = Put(ObjectId::objRainDrop, 400, 200);
    GMLInstance* gone = Put(ObjectId::objRainDrop, 50, 20);
    Roof(controller, 0, 0, 0, 480, 270);
    const std::vector<GMLInstance*> fillers = FillPool(0);
    rain_controller_step(controller, controller);  // no drop can be made
    EXPECT_EQ(Count(ObjectId::objRainDrop), 2u);
    for (int32_t i = 0; i < 4; ++i) green_rain_controller_step(controller, controller);
    gml::instance_destroy(gone);
    rain_controller_draw(controller, controller);
    EXPECT_GT(Get(kept, VariableId::view_distance), 0) << "a live drop is measured and drawn";
    EXPECT_EQ(Get(gone, VariableId::view_distance), 0) << "a destroyed drop is left out";
    for (GMLInstance* filler : fillers) gml::instance_destroy(filler);
    Step();
}

}  // namespace
