// The stream weapon's shot in its least form, with the game's handlers: it
// is made without a link, turns its image toward the shot its link names
// while that shot exists (and keeps its angle once it is gone), and ends
// itself 30 steps after it was made.
#include <gtest/gtest.h>

#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/worlds/AttackWorld.h"

namespace qwv2 {
SubsystemTables gore_registrations();
SubsystemTables gore_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace attack_test;

class MouseGunShot : public ::testing::Test, public AttackRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start({qwv2::gore_registrations(), qwv2::gore_shared_users_registrations()})); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
};

TEST_F(MouseGunShot, TurnsTowardTheShotBeforeItAndEndsAfterThirtySteps)
{
    GMLInstance* first = Put(ObjectId::objMouseGunShot, 100, 100);
    GMLInstance* second = Put(ObjectId::objMouseGunShot, 100, 140);
    EXPECT_EQ(Var(second, VariableId::stream_link), -1234) << "made without a link";
    script::set(first, Builtin::image_angle, 15);
    SetVar(second, VariableId::stream_link, script::get(first, Builtin::id));
    Step();
    EXPECT_EQ(script::get(second, Builtin::image_angle), 90) << "toward the first shot, straight up";
    EXPECT_EQ(script::get(first, Builtin::image_angle), 15) << "no link, the angle stays";

    gml::instance_destroy(first);
    script::set(second, Builtin::image_angle, 40);
    Step();
    EXPECT_EQ(script::get(second, Builtin::image_angle), 40) << "its link is gone";
    for (int step = 2; step < 29; ++step) Step();
    EXPECT_EQ(All(ObjectId::objMouseGunShot).size(), 1u) << "alive after 29 steps";
    Step();
    EXPECT_TRUE(All(ObjectId::objMouseGunShot).empty()) << "ended 30 steps after it was made";
}

}  // namespace
