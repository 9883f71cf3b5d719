// The intro camera rise: the view glides up a pixel a step to a top of -40,
// the wait of 180 steps begins the step after, the sequence object is
// started in the 181st and nothing moves after the hand-over; a room
// without the sequence object keeps the rise waiting.
#include "Software/Code/world/static_props/IntroCameraRise.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/ControllerRoom.h"

namespace intro_camera_rise_test {

using namespace controllertest;
using gml::script::get;
using gml::script::set;

// The helpers work on the y of view 0 and call the rise's handlers directly, so a test decides
// exactly how many steps have passed.
class IntroCameraRise : public ControllerRoom {
protected:
    IntroCameraRise() : ControllerRoom(kBaseSubsystems) {}
    static double Top() { return gml::room_array_number(gml::kViewYView, 0); }
    static void SetTop(double top) { gml::room_array_set(gml::kViewYView, 0, top); }
    static gml::GMLInstance* Rise()
    {
        // The speed is set to 1 before the create is run by hand, so the 0 read afterwards must
        // come from that create.
        gml::GMLInstance* rise = Create(ObjectId::objIntroCameraRise, 320, 200);
        set(rise, gml::script::Builtin::image_speed, 1);
        intro_camera_rise_create(rise, rise);
        return rise;
    }
    // Only the rise's own handler runs here, not a whole room step, so sequence_step changes only
    // when the rise or the test writes it.
    static void Steps(gml::GMLInstance* rise, int steps)
    {
        for (int step = 0; step < steps; ++step) intro_camera_rise_step(rise, rise);
    }
};

// From a top of 0 the hand-over falls in step 40 + 180 + 1 = 221.
TEST_F(IntroCameraRise, TheViewRisesToMinus40ThenTheSequenceStartsAfter180StepsOfWait)
{
    struct Case {
        const char* name;
        double startTop;
        int riseSteps;  // steps that move the view
        double endTop;  // where it stops
    };
    // In the fractional case 50 steps bring 10.5 to -39.5, still above -40 in value, so a 51st
    // follows and ends at -40.5. The top is not clamped to the line.
    const Case cases[] = {
        {"a whole start stops exactly at -40", 0, 40, -40},
        {"a fractional start stops at the first value not above -40", 10.5, 51, -40.5},
        {"a view already at -40 skips the rise", -40, 0, -40},
        {"a view above the line skips the rise", -75, 0, -75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* sequence = Create(ObjectId::objSceneFilmBurn, 0, 0);
        set(sequence, VariableId::sequence_step, 0);
        SetTop(c.startTop);
        gml::GMLInstance* rise = Rise();
        EXPECT_EQ(get(rise, gml::script::Builtin::image_speed), 0);
        EXPECT_EQ(get(rise, VariableId::intro_done), 0);
        Steps(rise, c.riseSteps);
        EXPECT_DOUBLE_EQ(Top(), c.endTop);
        // In the two cases that skip the rise no step has run yet, so this is the value the create
        // left.
        EXPECT_EQ(get(rise, VariableId::rise_wait), 180) << "the wait begins the step after the rise ends";
        Steps(rise, 180);
        EXPECT_DOUBLE_EQ(Top(), c.endTop);
        EXPECT_EQ(get(rise, VariableId::rise_wait), 0);
        EXPECT_EQ(get(sequence, VariableId::sequence_step), 0) << "not yet in the 180th step of the wait";
        Steps(rise, 1);
        EXPECT_EQ(get(sequence, VariableId::sequence_step), 2) << "started in the 181st";
        EXPECT_EQ(get(rise, VariableId::intro_done), 1);
        // A top of 100 would start a new rise and a 7 would be overwritten by 2 if the finished
        // rise still acted.
        SetTop(100);
        set(sequence, VariableId::sequence_step, 7);
        Steps(rise, 50);
        EXPECT_EQ(Top(), 100) << "after the hand-over the view is left alone";
        EXPECT_EQ(get(sequence, VariableId::sequence_step), 7);
        // Both objects go, so the next case starts its own sequence object and not one left from
        // this case.
        DestroyAll(ObjectId::objIntroCameraRise);
        DestroyAll(ObjectId::objSceneFilmBurn);
    }
}

TEST_F(IntroCameraRise, WithoutTheSequenceObjectTheRiseWaitsUntilOneIsPlaced)
{
    SetTop(-40);
    gml::GMLInstance* rise = Rise();
    // The 400 steps outlast the wait of 180 by 220, so it is the absent sequence object that holds
    // the hand-over back.
    Steps(rise, 400);
    EXPECT_EQ(get(rise, VariableId::intro_done), 0) << "no hand-over to nothing";
    EXPECT_EQ(Top(), -40);
    gml::GMLInstance* sequence = Create(ObjectId::objSceneFilmBurn, 0, 0);
    // One step is enough: the wait has already run out and does not start again when the object
    // appears.
    Steps(rise, 1);
    EXPECT_EQ(get(sequence, VariableId::sequence_step), 2);
    EXPECT_EQ(get(rise, VariableId::intro_done), 1);
}

}  // namespace intro_camera_rise_test
