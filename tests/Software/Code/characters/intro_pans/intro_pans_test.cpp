// The intro pan objects (2060, 2064, 2065, 2069) through the update phases:
// the camera moved a pixel a step to each one's edge (not at all when it
// starts past it, a fractional edge stopping at the first value past the
// edge), the wait and the animation, and the step of the title card's cue,
// with and without a title card.
#include <gtest/gtest.h>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/CatalogueObjects.h"

namespace qwv2 {
SubsystemTables intro_pans_registrations();
}  // namespace qwv2

namespace intropanstest {
namespace {

using namespace qwv2::catalogue;
using gml::script::Builtin;

// The intro pans' own tables over a level of the catalogued objects, each
// drawn with a 16 x 16 sprite of one frame: the props and the title card
// they reach are plain instances whose variables the pans set.
class IntroPans : public ::testing::Test, protected worldsupport::ActionRoom {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({.name = "intro pans",
                           .tables = {qwv2::intro_pans_registrations()},
                           .fill = [](gml::ResourceDatabase& data) {
                               data.SetObjects(worldsupport::level_object_records());
                               worldsupport::use_square_sprites(data, 16);
                           }}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static gml::GMLInstance* Put(ObjectId object, double x, double y)
    {
        return gml::script::instance_of(gml::script::create(x, y, object));
    }
    static void DestroyAll(ObjectId object)
    {
        for (gml::GMLInstance* instance : All(object)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // One step of the game: every instance's begin step, alarms, step and
    // end step.
    static void Frame(int steps = 1)
    {
        Step(steps);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static double Var(gml::GMLInstance* i, VariableId v) { return gml::script::get(i, v); }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, Builtin::x); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static double Index(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static void SetSprite(gml::GMLInstance* i, double sprite)
    {
        gml::script::set(i, Builtin::sprite_index, sprite);
        gml::script::set(i, Builtin::image_index, 0.0);
    }
    static double CameraLeft() { return gml::script::global_number(GlobalSlot::camera_left); }
    static double CameraTop() { return gml::script::global_number(GlobalSlot::camera_top); }
    static void Camera(double left, double top)
    {
        gml::script::set_global(GlobalSlot::camera_left, left);
        gml::script::set_global(GlobalSlot::camera_top, top);
    }
    // The steps until the intro object has cued the title card (state 1),
    // at most 3000.
    static int StepsToCue(gml::GMLInstance* intro)
    {
        int steps = 0;
        while (Var(intro, VariableId::state) != 1 && steps < 3000) {
            Frame();
            ++steps;
        }
        return steps;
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

}  // namespace
}  // namespace intropanstest
