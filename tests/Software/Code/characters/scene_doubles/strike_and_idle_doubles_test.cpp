// The strike scene's anchor and striker (1469, 1472), the idle and the
// camera-pinned doubles (1044, 998) and the swap talker's hand-over to the
// pummel execution: when a press strikes, the targets removed past frame 6 with
// their sound, the bullet's reset to the dying sprite; the idle double's tint,
// its first play at once and its re-armed alarm; the camera pinned at (0, 0)
// every step; the execution made with the talker's values.
#include <gtest/gtest.h>

#include "SceneDoubleWorld.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
// Two fixtures share one list of object tables, built from the functions declared here.
// StrikeScene sets up an anchor, the striker it creates and a shooter already walking, because a
// press makes the striker strike only when the shooter's state and place and the remaining targets
// allow it. IdleAndPinnedDoubles places nothing, and its tests create what they need. Most checks
// fire one event or set a sprite frame by hand and run a single step, so a threshold can be tested
// on both sides without playing the whole scene.
SubsystemTables executions_registrations();
SubsystemTables scene_actors_figures_registrations();
SubsystemTables scene_doubles_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

constexpr int32_t kStrikeLeftPress = gml::kMousePressedAnywhere + gml::script::kMbLeft;
constexpr int32_t kStrikeRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kStrikeSceneHomes[] = {
    &qwv2::executions_registrations, &qwv2::scene_actors_figures_registrations,
    &qwv2::scene_doubles_shared_users_registrations, &qwv2::static_props_shared_users_registrations,
    &qwv2::story_actors_registrations};

// The anchor's create event makes a striker and leaves its id in new_instance. SetUp runs that
// event twice, so two strikers stand at the same place, and tests must use striker_, the second
// one, which received the angle of 45. Looking the striker up by its object could return the
// first.
class StrikeScene : public SceneDoubleWorld {
protected:
    StrikeScene() : SceneDoubleWorld(kStrikeSceneHomes) {}
    void SetUp() override
    {
        SceneDoubleWorld::SetUp();
        // A failed ASSERT leaves only the function it stands in, so without this check the set-up
        // would go on after the base had failed.
        if (HasFatalFailure()) return;
        CountSounds();
        anchor_ = Put(ObjectId::objStrikerSceneAnchor, 200, 150);
        gml::script::set(anchor_, Builtin::image_angle, 45);
        Fire(anchor_, gml::kEventCreate, 0);  // again with its angle set: a second striker
        striker_ = instance_of_new_instance();
        shooter_ = Put(ObjectId::objScenePacingShooter, 100, 100);
        // State 2 is the shooter's walk, one of the conditions for a strike.
        SetVar(shooter_, VariableId::state, 2);
    }
    // Turns the id the anchor stored into an instance pointer. It must be called after the create
    // event that should be read, as each run replaces the id.
    gml::GMLInstance* instance_of_new_instance()
    {
        return gml::script::instance_of(Var(anchor_, VariableId::new_instance));
    }
    gml::GMLInstance* anchor_ = nullptr;
    gml::GMLInstance* striker_ = nullptr;
    gml::GMLInstance* shooter_ = nullptr;
};

TEST_F(StrikeScene, TheAnchorPutsTheStrikerAtItsPlaceAndAngleStill)
{
    ASSERT_NE(striker_, nullptr);
    EXPECT_EQ(X(striker_), 200);
    EXPECT_EQ(Y(striker_), 150);
    EXPECT_EQ(Angle(striker_), 45);
    EXPECT_EQ(ImageSpeed(striker_), 0) << "the shared still create";
    EXPECT_EQ(Var(striker_, VariableId::state), 0);
    EXPECT_EQ(ImageSpeed(anchor_), 0);
}

TEST_F(StrikeScene, APressStrikesOnlyWhileTheShooterWalksLeftOfX270AndTargetsRemain)
{
    // Every refused row breaks just one condition: the shooter's state, its x or the presence of a
    // target. The limit at 270 is strict, so 269 strikes and 270 does not.
    struct Case {
        const char* what;
        double shooterState, shooterX;
        bool target;
        int32_t button;
        bool strikes;
    } cases[] = {
        {"walking at x 269, left button", 2, 269, true, kStrikeLeftPress, true},
        {"the right button as well", 2, 100, true, kStrikeRightPress, true},
        {"before the walk", 1, 100, true, kStrikeLeftPress, false},
        {"past x 270", 2, 270, true, kStrikeLeftPress, false},
        {"the targets gone", 2, 100, false, kStrikeLeftPress, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetVar(shooter_, VariableId::state, c.shooterState);
        gml::script::set(shooter_, Builtin::x, c.shooterX);
        gml::GMLInstance* target = c.target ? Put(ObjectId::objStrikeTarget, 400, 100) : nullptr;
        // A striking row leaves the speed at 0.25, which would make the next refused row look like
        // a strike.
        gml::script::set(striker_, Builtin::image_speed, 0.0);
        Fire(striker_, gml::kEventMouse, c.button);
        EXPECT_EQ(ImageSpeed(striker_), c.strikes ? 0.25 : 0.0);
        // The last row needs a world without targets, so each row removes its own.
        if (target != nullptr) gml::instance_destroy(target);
        Frame();
    }
}

TEST_F(StrikeScene, TheStrikePastFrameSixRemovesEveryTargetWithOneSoundEach)
{
    Put(ObjectId::objStrikeTarget, 400, 100);
    Put(ObjectId::objStrikeTarget, 420, 100);
    // The striker's image speed is still 0, so the frame stays exactly at 6 during the step. The
    // next try at 6.25 is the first quarter frame past the limit.
    SetSprite(striker_, 2609, 6);
    Frame();
    EXPECT_EQ(Count(ObjectId::objStrikeTarget), 2) << "frame 6 is not past 6";
    SetSprite(striker_, 2609, 6.25);
    Frame();
    EXPECT_EQ(Count(ObjectId::objStrikeTarget), 0);
    EXPECT_EQ(HeardCount(16), 1) << "heard in that step (two plays of one sound sound as one)";
    Frame();
    EXPECT_EQ(HeardCount(16), 1) << "later steps find no target";
    Fire(striker_, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(ImageSpeed(striker_), 0) << "the strike stops at its end";
}

TEST_F(StrikeScene, ABulletSwitchesToTheDyingSpriteWhichRestsOnFrame15)
{
    SetSprite(striker_, 2609, 4);
    gml::script::set(striker_, Builtin::image_speed, 0.25);
    gml::GMLInstance* bullet = Put(ObjectId::objEnemyBullet, 200, 150);
    Fire(striker_, gml::kEventCollision, ToIndex(ObjectId::objEnemyBullet), bullet);
    EXPECT_EQ(Sprite(striker_), 2613);
    EXPECT_EQ(Index(striker_), 0) << "the strike's frame reset";
    EXPECT_EQ(ImageSpeed(striker_), 0.25) << "the hit keeps the speed";
    // Moving the dying sprite on to frame 7 makes a restart visible: a second hit that reset the
    // animation would put it back to 0.
    SetSprite(striker_, 2613, 7);
    Fire(striker_, gml::kEventCollision, ToIndex(ObjectId::objEnemyBullet), bullet);
    EXPECT_EQ(Index(striker_), 7) << "a second hit only makes particles";
    gml::script::set(striker_, Builtin::image_speed, 0.0);
    // The striker adds 0.15 a step itself while the frame is below 15, so 14.9 becomes 15.05 and
    // the next step adds nothing. The image speed is 0 so that only this advance is measured.
    SetSprite(striker_, 2613, 14.9);
    Frame();
    EXPECT_NEAR(Index(striker_), 15.05, 1e-9);
    Frame();
    EXPECT_NEAR(Index(striker_), 15.05, 1e-9) << "rests past frame 15";
}

class IdleAndPinnedDoubles : public SceneDoubleWorld {
protected:
    IdleAndPinnedDoubles() : SceneDoubleWorld(kStrikeSceneHomes) {}
};

TEST_F(IdleAndPinnedDoubles, TheIdleDoubleIsTintedPlaysAtOnceAndRestartsFromItsAlarm)
{
    gml::GMLInstance* double_ = Put(ObjectId::objIdleSceneDouble, 200, 200);
    // 85 parts grey (128, 128, 128) to 15 parts purple (128, 0, 128): green 108.8.
    const double tint = Slot(double_, gml::kVarImageBlend);
    EXPECT_EQ(Var(double_, VariableId::saved_blend), tint);
    // The colour is packed with red in the lowest byte, green in the next and blue above them.
    // Only green differs between the two mixed colours: 128 * 0.85 = 108.8, and the tolerance of 1
    // covers its cut to a whole byte.
    const int32_t packed = static_cast<int32_t>(tint);
    EXPECT_EQ(packed & 0xff, 128);
    EXPECT_NEAR((packed >> 8) & 0xff, 108.8, 1.0);
    EXPECT_EQ((packed >> 16) & 0xff, 128);
    EXPECT_EQ(ImageSpeed(double_), 0.125) << "the first play at once";
    // The wait varies, so the test checks its range, from 180 up to but not including 380 steps.
    EXPECT_GE(Alarm0(double_), 180);
    EXPECT_LT(Alarm0(double_), 380);
    Fire(double_, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(ImageSpeed(double_), 0);
    // With one step left, the alarm goes off in the next Frame, which saves waiting out the real
    // delay.
    gml::instance_alarm_set_steps(double_->alarms, 0, 1);
    Frame();
    EXPECT_EQ(ImageSpeed(double_), 0.125);
    // The lower bound is one less than after creation, which leaves room for a step already
    // counted off the new wait.
    EXPECT_GE(Alarm0(double_), 179) << "re-armed";
    EXPECT_EQ(Var(double_, VariableId::saved_blend), tint);
}

TEST_F(IdleAndPinnedDoubles, TheCameraPinnedDoubleHoldsTheCameraAtTheCornerEveryStep)
{
    gml::GMLInstance* double_ = Put(ObjectId::objCameraPinnedSceneDouble, 300, 200);
    EXPECT_EQ(ImageSpeed(double_), 0);
    // Both the camera and the double are moved before each step. A camera that followed the
    // double, or was pinned only once at creation, would not be back at (0, 0) both times.
    for (double at : {40.0, 120.0}) {
        gml::room_array_set(gml::kViewXView, 0, at);
        gml::room_array_set(gml::kViewYView, 0, at);
        gml::script::set(double_, Builtin::x, 300 + at);
        Frame();
        EXPECT_EQ(ViewX(), 0);
        EXPECT_EQ(ViewY(), 0);
    }
}

TEST_F(IdleAndPinnedDoubles, TheKnockedDownTalkerHandsOverToThePummelExecution)
{
    // The character's place, 6 pixels beside the talker, reappears below as the execution's victim
    // position.
    gml::GMLInstance* character = Put(ObjectId::objPlayerGunDiscarder, 206, 200);
    gml::GMLInstance* talker = Put(ObjectId::objSwapTalker, 200, 200);
    gml::script::set(talker, VariableId::scene_state, 5);  // knocked down after its talk
    gml::script::set(talker, Builtin::image_angle, 200);
    // Any remaining speed holds the hand-over back, so the first step must change nothing, and the
    // step after the speed is cleared completes it.
    gml::script::set(talker, Builtin::speed, 0.5);
    // Sprite 1455 has 2 frames, so this is its last one, and the image speed of 0 below keeps it
    // there.
    SetSprite(talker, 1455, 1);
    gml::script::set(talker, Builtin::image_speed, 0.0);
    Frame();
    EXPECT_TRUE(Alive(talker)) << "still sliding";
    gml::script::set(talker, Builtin::speed, 0.0);
    Frame();
    EXPECT_FALSE(Alive(talker));
    // The execution stands in for both figures, so the character has to vanish together with the
    // talker.
    EXPECT_FALSE(Alive(character));
    gml::GMLInstance* execution = First(ObjectId::objPummelExecution);
    ASSERT_NE(execution, nullptr);
    EXPECT_EQ(X(execution), 200);
    // The talker's 200 degrees turned by half a circle gives 20.
    EXPECT_EQ(Angle(execution), 20);
    EXPECT_EQ(Var(execution, VariableId::body_sprite), 2105);
    EXPECT_EQ(Var(execution, VariableId::scripted_stage), 1);
    EXPECT_EQ(Var(execution, VariableId::kill_count), 0);
    EXPECT_EQ(Var(execution, VariableId::victim_x), 206);
    EXPECT_EQ(Var(execution, VariableId::victim_y), 200);
}

}  // namespace
}  // namespace playerobjectstest
