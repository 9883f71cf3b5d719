// The gunman scene's controller: without the player or the door it waits
// (no read of a missing instance); without a companion one is made at the
// player; a player past the door waits for the companion; the walk in ends
// on x alone, with a walker outside its y band keeping its y.
#include "tests/support/SceneRoom.h"
#include "Software/Code/world/scene_actors/GunmanScene.h"

namespace qwv2 {
SubsystemTables scene_actors_registrations();
}  // namespace qwv2

namespace gunman_scene_test {

using namespace exitworld;
using gml::script::get;

constexpr qwv2::SubsystemTablesFunction kGunmanSubsystems[] = {&qwv2::scene_actors_registrations};

class GunmanScene : public SceneRoom {
protected:
    GunmanScene() : SceneRoom(kGunmanSubsystems) {}
    static double State(gml::GMLInstance* i) { return get(i, VariableId::scene_state); }
};

TEST_F(GunmanScene, WithoutThePlayerOrTheDoorTheSceneWaits)
{
    gml::GMLInstance* scene = Put(ObjectId::objGunmanSceneController, 0, 0);
    EXPECT_EQ(Var(scene, VariableId::music_level), 1);
    EXPECT_EQ(Var(scene, VariableId::scroll_speed), -12);
    gunman_scene_step(scene, scene);
    Put(ObjectId::objSwingDoorB, 100, 200);
    gunman_scene_step(scene, scene);
    EXPECT_EQ(State(scene), 0);
    EXPECT_TRUE(Instances(ObjectId::objSceneFighter).empty()) << "no player: nothing is made";
}

TEST_F(GunmanScene, TheCompanionIsMadeAtThePlayerAndBothMustPassTheDoor)
{
    gml::GMLInstance* scene = Put(ObjectId::objGunmanSceneController, 0, 0);
    Put(ObjectId::objSwingDoorB, 100, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 90, 300, 12);
    gunman_scene_step(scene, scene);
    ASSERT_EQ(Instances(ObjectId::objSceneFighter).size(), 1u);
    gml::GMLInstance* fighter = Instances(ObjectId::objSceneFighter)[0];
    EXPECT_EQ(X(fighter), 90);
    MoveTo(player, 109, 300);
    gunman_scene_step(scene, scene);
    EXPECT_EQ(State(scene), 0) << "the companion has not passed yet";
    MoveTo(fighter, 109, 200);
    gunman_scene_step(scene, scene);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_GE(State(scene), 1);
    EXPECT_EQ(Var(player, VariableId::active), 0);
    EXPECT_TRUE(Instances(ObjectId::objSceneFighter).empty());
    ASSERT_EQ(Instances(ObjectId::objCompanionWalker).size(), 1u);
}

TEST_F(GunmanScene, TheWalkInEndsOnXAloneAndAWalkerOutsideItsBandKeepsItsY)
{
    gml::GMLInstance* scene = Put(ObjectId::objGunmanSceneController, 0, 0);
    Put(ObjectId::objSwingDoorB, 100, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 433, 360, 12);
    gml::GMLInstance* companion = Put(ObjectId::objCompanionWalker, 435, 240);
    SetVar(scene, VariableId::scene_state, 1);
    gunman_scene_step(scene, scene);
    EXPECT_EQ(X(player), 435);
    EXPECT_EQ(Y(player), 359) << "one pixel toward its band";
    EXPECT_EQ(Y(companion), 240) << "in its band: it does not move";
    EXPECT_GE(State(scene), 2) << "both at x 435";
    EXPECT_EQ(get(companion, Builtin::sprite_index), 2887);
}

}  // namespace gunman_scene_test
