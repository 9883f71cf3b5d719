// Object 866: the rush from pose 3869 and its 480-frame cooldown, the facing
// that follows the walk during the rush, the one weapon thrown as the throw
// animation passes frame 3, and loadout 2's knock-down of the special kind.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"

namespace qwv2 {
// Puts one character at (200, 100) and checks its right-button actions, its facing and its throw
// by setting a sprite by hand and then running steps or firing single events. The rush cooldown
// and the facing are worked on in the draw event, so those tests fire the draw themselves, while
// the throw and the knock-down need steps alone. The loadout is a global that the fixture sets to
// 0 before and after each test.
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// The right button starts a rush from this pose, so the tests set it again before a press.
constexpr double kRushPose = 3869;
constexpr double kRush = 3871;
// A mouse event's subtype is the base for its kind, here a press anywhere in the room, plus the
// button's number.
const int32_t kRightPress = gml::kMousePressedAnywhere + gml::script::kMbRight;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kRushPlayerHomes[] = {&qwv2::executions_registrations};

class RushPlayer : public CharacterWorld {
protected:
    RushPlayer() : CharacterWorld(kRushPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        Set(GlobalSlot::loadout_choice, 0.0);
        rusher_ = Put(ObjectId::objRushPlayer, 200, 100);
    }
    void TearDown() override
    {
        // The loadout test ends with this global at 2, which must not carry over into another
        // test.
        Set(GlobalSlot::loadout_choice, 0.0);
        CharacterWorld::TearDown();
    }
    // One step and one drawn frame.
    void Tick()
    {
        Frame();
        // The draw lowers attack_cooldown by one. Frame() does not draw the character: if it did,
        // the cooldown of 480 would run out after 240 ticks.
        Fire(rusher_, gml::kEventDraw, 0);
    }
    gml::GMLInstance* rusher_ = nullptr;
};

TEST_F(RushPlayer, TheRushStartsFromItsPoseAndWaitsFourHundredAndEightyFrames)
{
    SetSprite(rusher_, kRushPose);
    Fire(rusher_, gml::kEventMouse, kRightPress);
    EXPECT_EQ(Sprite(rusher_), kRush);
    EXPECT_EQ(gml::script::get(rusher_, Builtin::image_speed), 0.35);
    EXPECT_EQ(Var(rusher_, VariableId::attack_cooldown), 480);
    // After the first tick the cooldown is 479 and after the last one 1, so all of these presses
    // must be refused. The tick after the loop brings it to 0.
    for (int frame = 0; frame < 479; ++frame) {
        Tick();
        // Without the pose a refused press would prove nothing about the cooldown.
        SetSprite(rusher_, kRushPose);
        Fire(rusher_, gml::kEventMouse, kRightPress);
        ASSERT_EQ(Sprite(rusher_), kRushPose) << "no second rush at frame " << frame;
    }
    Tick();
    EXPECT_EQ(Var(rusher_, VariableId::attack_cooldown), 0);
    Fire(rusher_, gml::kEventMouse, kRightPress);
    EXPECT_EQ(Sprite(rusher_), kRush);
}

TEST_F(RushPlayer, DuringTheRushTheBodyFollowsTheWalkNotThePointer)
{
    // The pointer is straight above the character, which is direction 90. The facings 30 and 10
    // used below match neither the pointer nor the walk.
    Set(GlobalSlot::mouse_x_room, 200.0);
    Set(GlobalSlot::mouse_y_room, 0.0);
    SetSprite(rusher_, kRush);
    SetVar(rusher_, VariableId::face_direction, 30);
    Fire(rusher_, gml::kEventDraw, 0);
    EXPECT_EQ(Var(rusher_, VariableId::face_direction), 30) << "standing still: the facing stays";
    SetVar(rusher_, VariableId::move_hspeed, -2);
    Fire(rusher_, gml::kEventDraw, 0);
    EXPECT_EQ(Var(rusher_, VariableId::face_direction), 180);
    // The walk speed is still -2 here, so a facing of 90 shows that the pointer wins over the walk
    // outside the rush.
    SetSprite(rusher_, kRushPose);
    Fire(rusher_, gml::kEventDraw, 0);
    EXPECT_EQ(Var(rusher_, VariableId::face_direction), 90) << "the pointer out of the rush";
    SetVar(rusher_, VariableId::has_control, 0);
    SetVar(rusher_, VariableId::face_direction, 10);
    Fire(rusher_, gml::kEventDraw, 0);
    EXPECT_EQ(Var(rusher_, VariableId::face_direction), 10) << "without control never";
}

TEST_F(RushPlayer, TheThrowLaunchesOneWeaponAtFrameThree)
{
    SetVar(rusher_, VariableId::face_direction, 90);
    SetSprite(rusher_, 3858, 2.0);
    gml::script::set(rusher_, Builtin::image_speed, 0.35);
    // The frame goes 2.35, 2.70, 3.05, so it passes 3 on the third step. The further steps show
    // that the throw is not repeated.
    for (int step = 0; step < 8; ++step) Frame();
    std::vector<gml::GMLInstance*> thrown = Instances(ObjectId::objThrownWeapon);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(gml::script::get(thrown[0], Builtin::direction), 90);
    EXPECT_EQ(Var(rusher_, VariableId::new_instance), thrown[0]->id);

    DestroyAll(ObjectId::objThrownWeapon);
    SetSprite(rusher_, 3858, 2.0);
    gml::script::set(rusher_, Builtin::image_speed, 0.25);
    Frame(3);
    // Three steps of 0.25 bring the frame to 2.75, and at speed 0 it can no longer reach 3.
    gml::script::set(rusher_, Builtin::image_speed, 0.0);
    Frame(5);
    EXPECT_TRUE(Instances(ObjectId::objThrownWeapon).empty()) << "stopped at 2.75";
}

TEST_F(RushPlayer, LoadoutTwoKnocksTheSpecialKindDownAndTakesThePickUpAway)
{
    for (double loadout : {0.0, 2.0}) {
        SCOPED_TRACE(loadout);
        Set(GlobalSlot::loadout_choice, loadout);
        DestroyAll(ObjectId::objEnemyParent);
        DestroyAll(ObjectId::objEnemyDowned);
        SetSprite(rusher_, 126);
        SetVar(rusher_, VariableId::face_direction, 0);
        gml::GMLInstance* special = Put(ObjectId::objEnemySweepExemptA, 210, 100);
        Frame();
        EXPECT_EQ(Alive(special), loadout != 2.0);
        EXPECT_EQ(Instances(ObjectId::objEnemyDowned).size(), loadout == 2.0 ? 1u : 0u);
        // With loadout 0 the enemy is still standing beside the character and has to go before the
        // pick-up is tried.
        DestroyAll(ObjectId::objEnemyParent);

        SetSprite(rusher_, 1);
        SetVar(rusher_, VariableId::has_control, 1);
        gml::GMLInstance* knife = Put(ObjectId::objWeaponKnife, 200, 100);
        Fire(rusher_, gml::kEventMouse, kRightPress);
        Frame();
        EXPECT_EQ(Alive(knife), loadout == 2.0) << "loadout 2 picks nothing up";
        // Loadout 2 leaves the knife on the floor, so it is removed here.
        DestroyAll(ObjectId::objWeaponParent);
    }
}

}  // namespace
}  // namespace playerobjectstest
