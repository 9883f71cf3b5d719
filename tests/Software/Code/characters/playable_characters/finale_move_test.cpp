// The finale of object 1048 (special_move_step at the end of its step),
// through the game's update phases: nothing below two kills, a held gun
// dropped with the count reached, the finale animation from the
// empty-handed pose at 0.2 a step from frame 1, and exactly one object
// launched sideways at frame 7.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/worlds/CharacterWorld.h"

namespace playerobjectstest {
namespace {

// The pose from which the finale can start, and the finale's own animation.
constexpr double kEmptyHanded = 2022, kFinale = 2567;

// The tests run whole frames, since the finale sits at the end of the step and depends on the
// animation advancing between steps.
class FinaleMove : public CharacterWorld {
protected:
    // Facing 0 with mirror sign 1 is the base position from which the launch is measured: the
    // object then leaves 23 pixels down the screen. The character has no control, so input plays
    // no part in its pose.
    gml::GMLInstance* Discarder(double sprite, double kills)
    {
        gml::GMLInstance* player = Put(ObjectId::objPlayerGunDiscarder, 200, 150);
        SetSprite(player, sprite);
        SetVar(player, VariableId::special_count, kills);
        SetVar(player, VariableId::has_control, 0);
        SetVar(player, VariableId::face_direction, 0);
        SetVar(player, VariableId::mirror_sign, 1);
        return player;
    }
};

// One kill is tried first for three frames, to show that the pose alone starts nothing.
TEST_F(FinaleMove, TwoKillsInTheEmptyHandedPoseStartTheFinaleWhichLaunchesOneObjectAtFrame7)
{
    gml::GMLInstance* one = Discarder(kEmptyHanded, 1);
    Frame(3);
    EXPECT_EQ(Sprite(one), kEmptyHanded) << "one kill: nothing";
    gml::instance_destroy(one);

    gml::GMLInstance* player = Discarder(kEmptyHanded, 2);
    Frame();
    EXPECT_EQ(Sprite(player), kFinale);
    EXPECT_EQ(gml::script::get(player, Builtin::image_speed), 0.2);
    // From frame 1 to frame 7 is 6 frames, and 6 / 0.2 gives the 30 steps.
    const int steps = StepUntil([] { return !Instances(ObjectId::objFinaleDrop).empty(); });
    EXPECT_EQ(steps, 30) << "from frame 1 at 0.2 a step";
    const std::vector<gml::GMLInstance*> drops = Instances(ObjectId::objFinaleDrop);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(X(drops[0]), 200, 1e-9);
    // With facing 0 the right-hand side is down the screen, where y grows: 150 + 23 = 173.
    // Direction 270 points the same way.
    EXPECT_NEAR(Y(drops[0]), 150 + 23, 1e-9) << "23 pixels to the right of the facing";
    EXPECT_NEAR(gml::script::get(drops[0], Builtin::direction), 270, 1e-9);
    EXPECT_EQ(Var(player, VariableId::scratch), drops[0]->id);
    // Ten more steps take the animation two frames further, to about 9, without a second launch.
    Frame(10);
    EXPECT_EQ(Instances(ObjectId::objFinaleDrop).size(), 1u) << "once per animation";
}

TEST_F(FinaleMove, AMirroredCharacterLaunchesToTheOtherSide)
{
    gml::GMLInstance* player = Discarder(kFinale, 2);
    // Set after Discarder, which writes 1.
    SetVar(player, VariableId::mirror_sign, -1);
    // One step of 0.2 takes 6.9 to 7.1 and so passes frame 7. The limit of 5 steps below stops the
    // wait if no launch comes.
    SetSprite(player, kFinale, 6.9);
    gml::script::set(player, Builtin::image_speed, 0.2);
    StepUntil([] { return !Instances(ObjectId::objFinaleDrop).empty(); }, 5);
    const std::vector<gml::GMLInstance*> drops = Instances(ObjectId::objFinaleDrop);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_NEAR(Y(drops[0]), 150 - 23, 1e-9);
}

// The launch needs frame 7 to be passed by a step. Starting at 7.4 is already beyond it, and at
// 7.0 with speed 0 the frame is shown but not passed. The kill count is 0, so the finale cannot be
// started afresh during the three frames.
TEST_F(FinaleMove, NoLaunchPastFrame7OrWithoutTheAnimationRunning)
{
    struct Case {
        const char* what;
        double frame, speed;
    } cases[] = {{"entered at 7.4", 7.4, 0.2}, {"stopped at 7", 7.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Discarder(kFinale, 0);
        SetSprite(player, kFinale, c.frame);
        gml::script::set(player, Builtin::image_speed, c.speed);
        Frame(3);
        EXPECT_TRUE(Instances(ObjectId::objFinaleDrop).empty());
        gml::instance_destroy(player);
        Frame();
    }
}

// Sprite 2015 holds a gun. Reaching the count drops it in the first frame, but the sprite becomes
// 2553 and not the finale, and nothing is launched.
TEST_F(FinaleMove, WithTheCountReachedAHeldGunIsDroppedAndTheFinaleWaitsForTheEmptyHandedPose)
{
    gml::GMLInstance* player = Discarder(2015, 2);
    Frame();
    EXPECT_EQ(Sprite(player), 2553) << "dropped, in the pose after the finale";
    EXPECT_TRUE(Instances(ObjectId::objFinaleDrop).empty());
}

}  // namespace
}  // namespace playerobjectstest
