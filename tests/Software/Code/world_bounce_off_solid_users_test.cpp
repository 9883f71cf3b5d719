// The shared bounce off solids of the scene folders' movers outside the
// scene effects: the self-colliding prop and the body dragger run it at a
// wall, and no other handler.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/BounceOffSolid.h"
#include "runekiln/lib/events/EventTables.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables scene_actors_figures_registrations();
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace bounce_off_solid_users_test {

using namespace props_test;

class SharedBounce : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::scene_actors_figures_registrations(), qwv2::cutscenes_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()); }
};

TEST_F(SharedBounce, ThePropAndTheDraggerBounceOffAWall)
{
    struct Case {
        const char* what;
        ObjectId mover, solid;
    };
    const Case cases[] = {
        {"self-colliding prop at a wall", ObjectId::objSelfCollidingProp, ObjectId::objWall},
        {"body dragger at a wall", ObjectId::objBodyDragger, ObjectId::objWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const gml::EventDispatcher* events = gml::object_event_dispatchers[ToIndex(c.mover)];
        ASSERT_NE(events, nullptr);
        EXPECT_EQ(events->Collision(ToIndex(c.solid)), &bounce_off_solid);
    }
}

}  // namespace bounce_off_solid_users_test
