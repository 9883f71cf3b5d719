// The pursuer of room 289 through the real update phases: the intro walks
// the player in, turning the door only while 336 < x < 448 (solid from the
// first such step), starts "\LeVoyeur.mp3" once and plays dialogue 0; then
// control comes back with a checkpoint and the cycle runs (a wait of 40,
// the pursuit speed rising by 0.1 to 2, the wind-up, the charge at 3.75 or
// 3.4 after a wall, the next phase's block in the same step); an armed
// player facing it kills it, opening the doors; touching the player it
// catches them unless a body lies there; no player is no fault.
#include <gtest/gtest.h>

#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/state/files/TempSave.h"
#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables static_props_registrations();
SubsystemTables story_actors_registrations();
SubsystemTables scene_doubles_shared_users_registrations();
}  // namespace qwv2

namespace pursuer_scene_test {

using namespace sceneworld;

// A pose of the player that counts as armed from its third frame on.
constexpr double kArmedPose = 3870;

constexpr qwv2::SubsystemTablesFunction kPursuerSceneSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_registrations, &qwv2::story_actors_registrations,
    &qwv2::scene_doubles_shared_users_registrations};

class PursuerScene : public SceneWorld {
protected:
    PursuerScene() : SceneWorld(kPursuerSceneSubsystems) {}
    gml::GMLInstance* PutPursuer(double x, double y, gml::GMLInstance* door)
    {
        gml::GMLInstance* pursuer = Put(ObjectId::objPursuer, x, y);
        gml::script::set(pursuer, Builtin::sprite_index, ToIndex(SpriteId::sprite_3569));
        if (door != nullptr) SetVar(pursuer, VariableId::door_id, gml::script::get(door, Builtin::id));
        return pursuer;
    }
    // The intro over, the pursuer waiting in phase 0.
    static void SkipIntro(gml::GMLInstance* pursuer) { SetVar(pursuer, VariableId::intro_active, 0); }
    static double Speed(gml::GMLInstance* i) { return Var(i, Builtin::speed); }
    static double State(gml::GMLInstance* i) { return Var(i, VariableId::state); }
};

TEST_F(PursuerScene, TheIntroWalksThePlayerInAndShutsTheDoorBetweenTheLines)
{
    // The level controller starts the level's music in its first steps.
    Steps(20);
    gml::GMLInstance* door = Put(ObjectId::objSwingDoorA, 480, 200);
    gml::script::set(door, Builtin::image_angle, 90.0);
    gml::script::set(door, Builtin::solid, 0.0);
    gml::GMLInstance* pursuer = PutPursuer(200, 200, door);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 460, 200, 12);
    // The door turns on the steps whose player x, before the walk, lies
    // strictly between 336 and 448: from the 10th (446.5) to the 83rd (337).
    Steps(9);
    EXPECT_EQ(X(player), 460 - 9 * 1.5);
    EXPECT_EQ(Angle(door), 90.0);
    EXPECT_EQ(Var(door, Builtin::solid), 0.0);
    EXPECT_EQ(MusicTrack(), "\\LeVoyeur.mp3");
    ExpectFrozen(player, 0.0);
    EXPECT_EQ(Var(player, VariableId::dir), 180.0);
    Step();
    EXPECT_EQ(Angle(door), 80.0);
    EXPECT_EQ(Var(door, Builtin::solid), 1.0) << "solid before its angle reaches 0";
    gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Other.mp3"));
    gml::script::set(door, Builtin::image_angle, 45.0);
    gml::script::set(door, Builtin::solid, 0.0);
    Steps(73);
    EXPECT_EQ(X(player), 335.5);
    EXPECT_EQ(Angle(door), 0.0);
    EXPECT_EQ(Var(door, Builtin::solid), 1.0);
    EXPECT_EQ(MusicTrack(), "\\Other.mp3") << "the track is started once";
    EXPECT_FALSE(Talking());
    gml::script::set(door, Builtin::image_angle, 30.0);
    Step();
    EXPECT_TRUE(Talking()) << "the first step at or left of 336 starts dialogue 0";
    EXPECT_EQ(X(player), 335.5);
    EXPECT_EQ(Angle(door), 30.0) << "left of the line the door is left alone";
    EXPECT_EQ(X(pursuer), 200.0);
    EXPECT_EQ(Var(pursuer, VariableId::line_index), 1.0);
    Steps(30);
    EXPECT_EQ(Var(pursuer, VariableId::intro_active), 1.0);
    EXPECT_EQ(Var(pursuer, VariableId::delay), 40.0) << "no phase while the intro runs";
    EXPECT_FALSE(::tempsave_exists());
    CloseDialogue();
    Step();
    EXPECT_EQ(Var(pursuer, VariableId::intro_active), 0.0);
    ExpectFrozen(player, 1.0);
    EXPECT_TRUE(::tempsave_exists()) << "the checkpoint";
    EXPECT_EQ(dialoguesStarted_, 1);
}

TEST_F(PursuerScene, TheCycleOfPursuitWindUpAndCharge)
{
    gml::GMLInstance* pursuer = PutPursuer(600, 40, nullptr);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 40, 340, 12);
    // A body in the room keeps the catch off, so the cycle runs its course.
    Put(ObjectId::objDeadBody, 620, 340);
    SkipIntro(pursuer);
    Steps(40);
    EXPECT_EQ(Speed(pursuer), 0.0) << "the wait of 40";
    EXPECT_EQ(Var(pursuer, VariableId::phase_timer), 240.0);
    // The speed rises by 0.1 a step while below 2.
    double expected = 0.0;
    for (int step = 0; step < 30; ++step) {
        if (expected < 2.0) expected += 0.1;
        Step();
        EXPECT_DOUBLE_EQ(Speed(pursuer), expected) << step;
    }
    EXPECT_GE(Speed(pursuer), 2.0);
    // 240 decrements, then the wind-up's block runs in the same step.
    Steps(240 - 30);
    EXPECT_EQ(State(pursuer), 0.0);
    Step();
    EXPECT_EQ(State(pursuer), 1.0);
    EXPECT_EQ(Var(pursuer, VariableId::phase_timer), 59.0);
    EXPECT_EQ(Speed(pursuer), 0.0);
    EXPECT_EQ(SpriteOf(pursuer), ToIndex(SpriteId::sprite_3573));
    EXPECT_DOUBLE_EQ(Frame(pursuer), 0.1);
    Steps(59);
    EXPECT_EQ(State(pursuer), 1.0);
    Step();
    EXPECT_EQ(State(pursuer), 2.0);
    EXPECT_EQ(Speed(pursuer), 3.75);
    EXPECT_EQ(Var(pursuer, VariableId::phase_timer), 119.0);
    EXPECT_EQ(SpriteOf(pursuer), ToIndex(SpriteId::sprite_3572));
    Fire(pursuer, gml::kEventCollision, ToIndex(ObjectId::objSightBlocker));
    EXPECT_EQ(Speed(pursuer), 3.4) << "off a wall";
    Steps(119);
    EXPECT_EQ(State(pursuer), 2.0);
    Step();
    EXPECT_EQ(State(pursuer), 0.0);
    EXPECT_EQ(Var(pursuer, VariableId::charge_count), 1.0);
    EXPECT_EQ(Var(pursuer, VariableId::delay), 30.0) << "phase 0 waits for the next step";
    EXPECT_EQ(Var(pursuer, VariableId::phase_timer), 240.0);
    EXPECT_EQ(Speed(pursuer), 0.0);
    EXPECT_EQ(SpriteOf(pursuer), ToIndex(SpriteId::sprite_3569));
    ExpectFrozen(player, 1.0);
}

TEST_F(PursuerScene, AnArmedPlayerFacingItKillsItAndOpensTheDoors)
{
    ASSERT_GT(sprite_kind_of(kArmedPose), -1.0);
    struct Case {
        const char* what;
        double frame, facing;
        bool killed;
    } cases[] = {
        {"armed, facing it", 3, 0, true},
        {"not yet armed", 1, 0, false},
        {"armed, facing away", 3, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* door = Put(ObjectId::objSwingDoorA, 480, 200);
        gml::GMLInstance* other = Put(ObjectId::objSwingDoorBKind2102, 520, 200);
        gml::script::set(door, Builtin::solid, 1.0);
        gml::script::set(other, Builtin::solid, 1.0);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 200, kArmedPose);
        gml::script::set(player, Builtin::image_index, c.frame);
        SetVar(player, VariableId::dir, c.facing);
        // 20 pixels right of the player: 16 back along the facing, it touches.
        gml::GMLInstance* pursuer = PutPursuer(220, 200, door);
        SkipIntro(pursuer);
        Heard();
        Step();
        EXPECT_EQ(Alive(pursuer, ObjectId::objPursuer), !c.killed);
        EXPECT_EQ(Var(door, Builtin::solid), c.killed ? 0.0 : 1.0);
        EXPECT_EQ(Var(other, Builtin::solid), c.killed ? 0.0 : 1.0);
        std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
        ASSERT_EQ(corpses.size(), c.killed ? 1u : 0u);
        if (c.killed) {
            EXPECT_EQ(SpriteOf(corpses[0]), ToIndex(SpriteId::sprite_3570));
            EXPECT_EQ(Angle(corpses[0]), 0.0) << "flung away from the player";
            const std::vector<int32_t> heard = Heard();
            EXPECT_NE(std::find(heard.begin(), heard.end(), ToIndex(SoundId::sound_17)), heard.end());
            EXPECT_NE(std::find(heard.begin(), heard.end(), ToIndex(SoundId::sound_13)), heard.end());
        }
        for (ObjectId kind :
             {ObjectId::objPursuer, ObjectId::objEnemyCorpse, ObjectId::objSwingDoorB, ObjectId::objPlayerWithUseKey})
            DestroyAll(kind);
    }
}

TEST_F(PursuerScene, TouchingThePlayerCatchesThemUnlessABodyLiesThere)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 200, 12);
    gml::GMLInstance* pursuer = PutPursuer(220, 200, nullptr);
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 400, 300);
    Fire(pursuer, gml::kEventCollision, ToIndex(ObjectId::objPlayerParent));
    EXPECT_TRUE(Alive(pursuer, ObjectId::objPursuer)) << "a body lies there";
    EXPECT_TRUE(Alive(player, ObjectId::objPlayerWithUseKey));
    gml::instance_destroy(body);
    Fire(pursuer, gml::kEventCollision, ToIndex(ObjectId::objPlayerParent));
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(pursuer, ObjectId::objPursuer));
    EXPECT_TRUE(Instances(ObjectId::objPlayerWithUseKey).empty());
    std::vector<gml::GMLInstance*> catches = Instances(ObjectId::objPursuerCatch);
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(X(catches[0]), 210.0) << "midway";
    EXPECT_EQ(Var(catches[0], VariableId::started), 1.0);
}

TEST_F(PursuerScene, NoPlayerIsNoFault)
{
    gml::GMLInstance* door = Put(ObjectId::objSwingDoorA, 480, 200);
    gml::script::set(door, Builtin::image_angle, 90.0);
    gml::GMLInstance* pursuer = PutPursuer(200, 200, door);
    gml::GMLInstance* bystander = Put(ObjectId::objSceneGunman, 400, 200);
    Steps(100);
    EXPECT_EQ(Angle(door), 90.0);
    EXPECT_EQ(Var(bystander, VariableId::can_move), 0.0) << "nothing written to another instance";
    SkipIntro(pursuer);
    Steps(100);
    EXPECT_EQ(X(pursuer), 200.0) << "no player to hunt";
    Fire(pursuer, gml::kEventCollision, ToIndex(ObjectId::objSightBlocker));
    Fire(pursuer, gml::kEventCollision, ToIndex(ObjectId::objPlayerParent));
    Draw(pursuer);
    EXPECT_TRUE(Alive(pursuer, ObjectId::objPursuer));
}

}  // namespace pursuer_scene_test
