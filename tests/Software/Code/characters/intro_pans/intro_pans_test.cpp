// The intro pan objects (2060, 2064, 2065, 2069) and the scene player
// figure (1750) through the update phases: the camera moved a pixel a step
// to each one's edge (not at all when it starts past it, a fractional edge
// stopping at the first value past the edge), the wait and the animation,
// and the step of the title card's cue, with and without a title card.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"

namespace qwv2 {
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kIntroPansHomes[] = {&qwv2::static_props_shared_users_registrations};

class IntroPans : public CharacterWorld {
protected:
    IntroPans() : CharacterWorld(kIntroPansHomes) {}
    static double CameraLeft() { return gml::script::global_number(GlobalSlot::camera_left); }
    static double CameraTop() { return gml::script::global_number(GlobalSlot::camera_top); }
    static void Camera(double left, double top)
    {
        gml::script::set_global(GlobalSlot::camera_left, left);
        gml::script::set_global(GlobalSlot::camera_top, top);
    }
    // The steps until the intro object has cued the title card (state 1).
    int StepsToCue(gml::GMLInstance* intro)
    {
        return StepUntil([&] { return Var(intro, VariableId::state) == 1; }, 3000);
    }
};

TEST_F(IntroPans, EachPansItsEdgeWaitsAnimatesAndCuesTheTitleCard)
{
    struct Case {
        const char* what;
        ObjectId object;
        double sprite, left, top;
        int cueStep;
        double endLeft, endTop;
    } cases[] = {
        {"left-animate from 10", ObjectId::objIntroPanLeftAnimate, 1, 10, 0, 131, 0, 0},
        {"left-animate from 0: no pan", ObjectId::objIntroPanLeftAnimate, 1, 0, 0, 121, 0, 0},
        {"left-animate from -5: no pan", ObjectId::objIntroPanLeftAnimate, 1, -5, 0, 121, -5, 0},
        {"left-animate from 0.5 stops at -0.5", ObjectId::objIntroPanLeftAnimate, 1, 0.5, 0, 122, -0.5, 0},
        {"down-wait from 170", ObjectId::objIntroPanDownWait, 1, 0, 170, 191, 0, 180},
        {"down-wait from 200: no pan", ObjectId::objIntroPanDownWait, 1, 0, 200, 181, 0, 200},
        {"down-wait from 179.5 stops at 180.5", ObjectId::objIntroPanDownWait, 1, 0, 179.5, 182, 0, 180.5},
        {"pan-down from 0", ObjectId::objIntroPanDown, 1, 0, 0, 535, 0, 122},
        {"pan-down from 200: never moved back", ObjectId::objIntroPanDown, 1, 0, 200, 535, 0, 200},
        {"pan-left from 0", ObjectId::objIntroPanLeft, 3442, 0, 0, 248, -100, 0},
    };
    for (const Case& c : cases) {
        for (bool card : {true, false}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(card ? "with a title card" : "without a title card");
            Camera(c.left, c.top);
            gml::GMLInstance* titleCard = card ? Put(ObjectId::objSceneTitleCard, 0, 0) : nullptr;
            gml::GMLInstance* prop = Put(ObjectId::objIntroAnimatedProp, 10, 10);
            gml::GMLInstance* shoved = Put(ObjectId::objShovedProp, 50, 10);
            gml::script::set(prop, Builtin::image_speed, 0);
            gml::script::set(shoved, Builtin::image_speed, 0);
            gml::GMLInstance* intro = Put(c.object, 100, 100);
            SetSprite(intro, c.sprite);
            EXPECT_EQ(StepsToCue(intro), c.cueStep);
            if (card) {
                EXPECT_EQ(Var(titleCard, VariableId::title_card_phase), 2);
            }
            EXPECT_EQ(CameraLeft(), c.endLeft);
            EXPECT_EQ(CameraTop(), c.endTop);
            if (c.object == ObjectId::objIntroPanDown) {
                EXPECT_GE(Index(prop), 8) << "the prop played on";
            }
            if (c.object == ObjectId::objIntroPanLeft) {
                EXPECT_EQ(Sprite(intro), 3523);
                EXPECT_NEAR(X(shoved), 56.75, 1e-9) << "27 steps of a quarter pixel";
            }
            const double frame = Index(intro);
            Frame(5);
            EXPECT_NEAR(Index(intro), frame + 5 * gml::script::get(intro, Builtin::image_speed), 1e-9)
                << "done: only the own animation goes on";
            EXPECT_EQ(CameraLeft(), c.endLeft);
            for (ObjectId o :
                 {c.object, ObjectId::objSceneTitleCard, ObjectId::objIntroAnimatedProp, ObjectId::objShovedProp})
                DestroyAll(o);
            Frame();
        }
    }
}

TEST_F(IntroPans, TheScenePlayerFigureStandsStillWithoutControl)
{
    gml::GMLInstance* figure = Put(ObjectId::objScenePlayerFigure, 100, 100);
    EXPECT_EQ(Var(figure, VariableId::has_control), 0);
    EXPECT_EQ(gml::script::get(figure, Builtin::image_speed), 0);
}

}  // namespace
}  // namespace playerobjectstest
