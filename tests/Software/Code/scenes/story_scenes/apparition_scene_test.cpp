// The apparition scene through the real update phases: the glow shrinks
// over ten drawn frames before the step acts, the walk right is driven by
// the player's x only, the turn ends exactly on the direction to the
// player, the 250-step encounter turns the player and dims in its last 100
// steps with sound 130 once, and the end in one step: the flash reaching
// the level controller, the player back with sprite 2355 and one round, 5
// debris pieces, 12 fragments per device, the props gone and the character
// gone. Without a player nothing but its own walk-in wait happens.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"

namespace apparition_scene_test {

using namespace sceneworld;

class ApparitionScene : public SceneWorld {
protected:
    static double Scale(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_xscale); }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
};

TEST_F(ApparitionScene, ComesInWalksTurnsHoldsTheEncounterAndEndsInOneStep)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 400, 200, 12);
    SetVar(player, VariableId::control_enabled, 0.0);
    SetVar(player, VariableId::aim_direction, 90.0);
    gml::GMLInstance* device = Put(ObjectId::objElectronicDevice, 500, 300);
    SetVar(device, VariableId::spark_timer, 30);
    gml::GMLInstance* panel = Put(ObjectId::object_1867, 100, 300);
    Put(ObjectId::objTiltedProp1853, 50, 50);
    Put(ObjectId::objHostileParent, 60, 60);
    gml::GMLInstance* scene = Put(ObjectId::objApparitionScene, 200, 200);
    gml::script::set(scene, Builtin::image_xscale, 1.5);
    gml::script::set(scene, Builtin::image_yscale, 1.5);

    for (int draw = 1; draw <= 10; ++draw) {
        Draw(scene);
        UpdateStep();
        EXPECT_EQ(X(scene), 200.0) << "the step waits for the glow, draw " << draw;
    }
    EXPECT_LT(Scale(scene), 1.0) << "a hair below 1 after ten draws";
    EXPECT_GT(Scale(scene), 0.999);
    Draw(scene);
    EXPECT_EQ(Var(scene, VariableId::apparition_ready), 1.0);
    EXPECT_EQ(State(scene), 0.0) << "ready is a variable of its own";

    // 2 pixels a step while the player is more than 44 pixels to the right.
    EXPECT_EQ(StepUntil([scene] { return X(scene) >= 356.0; }, 200), 78);
    UpdateStep();
    EXPECT_EQ(State(scene), 1.0) << "already facing the player";
    EXPECT_EQ(Var(scene, VariableId::wait_steps), 249.0) << "the encounter's first step is the step it began";
    EXPECT_EQ(gml::script::get(scene, Builtin::sprite_index), 3208.0);
    EXPECT_EQ(Var(player, VariableId::aim_direction), 95.0) << "turned 5 degrees toward the character";

    int sound130 = 0;
    for (int step = 0; step < 249; ++step) {
        UpdateStep();
        if (Heard(130)) ++sound130;
    }
    EXPECT_EQ(sound130, 1) << "sound 130 in the first dimming step only";
    EXPECT_EQ(Var(player, VariableId::aim_direction), 180.0);
    EXPECT_NEAR(Var(scene, VariableId::shake), 8.1, 1e-9) << "it stops growing at 8";
    EXPECT_NEAR(Get(GlobalSlot::screen_shake), 7.9, 1e-9) << "copied, then lowered by the controller's 0.2";
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0.0) << "it never freezes nor frees the player meanwhile";
    ASSERT_FALSE(Instances(ObjectId::objApparitionScene).empty());

    Set(VariableId::screen_flash, 0.0);
    UpdateStep();
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objApparitionScene).empty());
    EXPECT_EQ(Get(VariableId::screen_flash), 1.0) << "the flash reaches the level controller";
    EXPECT_EQ(Get(GlobalSlot::screen_shake), 0.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Duvidod.mp3");
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1.0);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 1.0);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 2355.0);
    EXPECT_EQ(Var(player, VariableId::ammo), 1.0);
    std::vector<gml::GMLInstance*> debris = Instances(ObjectId::objEjectedCasing);
    ASSERT_EQ(debris.size(), 5u);
    for (gml::GMLInstance* piece : debris) {
        EXPECT_EQ(gml::script::get(piece, Builtin::sprite_index), 311.0);
        EXPECT_GE(X(piece), 388.0);
        EXPECT_LT(X(piece), 412.0);
        EXPECT_GE(Y(piece), 200.0);
        EXPECT_LT(Y(piece), 216.0);
    }
    EXPECT_EQ(Count(ObjectId::objShard), 24u) << "12 fragments for each device";
    EXPECT_EQ(Var(device, VariableId::spark_timer), 0.0);
    EXPECT_EQ(gml::script::get(device, Builtin::sprite_index), 1967.0);
    EXPECT_EQ(gml::script::get(panel, Builtin::sprite_index), 3247.0);
    EXPECT_EQ(Count(ObjectId::objTiltedProp1853), 0u);
    EXPECT_EQ(Count(ObjectId::objHostileParent), 0u);
}

TEST_F(ApparitionScene, ThePlayerLevelOrToTheLeftIsFacedAtOnceWithoutAWalk)
{
    PutPlayer(ObjectId::objPlayerWithUseKey, 200, 100, 12);
    gml::GMLInstance* scene = Put(ObjectId::objApparitionScene, 200, 200);
    SetVar(scene, VariableId::apparition_ready, 1.0);
    // The direction to the player is 90: 5 degrees a step from 0.
    EXPECT_EQ(StepUntil([scene] { return State(scene) == 1.0; }, 40), 18);
    EXPECT_EQ(X(scene), 200.0) << "it never walks left";
    EXPECT_EQ(gml::script::get(scene, Builtin::image_angle), 90.0);
}

TEST_F(ApparitionScene, WithoutAPlayerItWritesNothingElsewhere)
{
    gml::GMLInstance* device = Put(ObjectId::objElectronicDevice, 500, 300);
    SetVar(device, VariableId::spark_timer, 30);
    gml::GMLInstance* scene = Put(ObjectId::objApparitionScene, 200, 200);
    SetVar(scene, VariableId::apparition_ready, 1.0);
    Set(VariableId::screen_flash, 0.0);
    UpdateSteps(300);
    EXPECT_EQ(State(scene), 0.0);
    EXPECT_EQ(X(scene), 200.0);
    EXPECT_EQ(Get(VariableId::screen_flash), 0.0);
    EXPECT_EQ(Var(device, VariableId::spark_timer), 30.0);
}

}  // namespace apparition_scene_test
