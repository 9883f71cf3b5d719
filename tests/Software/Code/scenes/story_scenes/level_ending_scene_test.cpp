// The level-ending walk-up through the real update phases: the strip's
// strict bounds, the weapon let go only in the first step of the take-over,
// the walk to y 96 with the camera on the playable character 763, the
// dialogues with the player's pose from dialogue 1 on, the gunmen held
// while dialogue 3 is up, the level end 45 steps after it closes (the exit
// to room 238 with the time recorded) with the fade held by 8 against the
// controller's 15, sound 31 stopped when the room ends; no player and no
// level controller are no fault.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace level_ending_scene_test {

using namespace sceneworld;
using gml::script::play_sound;

constexpr qwv2::SubsystemTablesFunction kLevelEndingSubsystems[] = {&qwv2::story_scenes_registrations,
                                                                    &qwv2::story_actors_registrations};

class LevelEnding : public SceneWorld {
protected:
    LevelEnding() : SceneWorld(kLevelEndingSubsystems) {}
    static double ViewX() { return gml::room_array_number(gml::kViewXView, 0); }
};

TEST_F(LevelEnding, TheStripHasStrictBounds)
{
    struct Case {
        const char* what;
        double x, y;
        bool taken;
    } cases[] = {
        {"the left bound", 228, 130, false},  {"just inside the left", 228.5, 130, true},
        {"the right bound", 252, 130, false}, {"just inside the right", 251.5, 130, true},
        {"the bottom line", 240, 138, false}, {"just above the bottom", 240, 137.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* scene = Put(ObjectId::objLevelEndingScene, 240, 40);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerTurner, c.x, c.y, 12);
        SetVar(player, VariableId::item, 77);
        Step();
        ExpectFrozen(player, c.taken ? 0.0 : 1.0);
        EXPECT_EQ(Y(player), c.taken ? c.y - 1 : c.y);
        EXPECT_EQ(Var(player, VariableId::dir), c.taken ? 90.0 : 0.0);
        EXPECT_EQ(Var(player, VariableId::item) != 77.0, c.taken) << "the weapon let go on the take-over";
        EXPECT_EQ(Var(scene, VariableId::state), 0.0);
        for (ObjectId kind : {ObjectId::objLevelEndingScene, ObjectId::objPlayerTurner}) DestroyAll(kind);
    }
}

TEST_F(LevelEnding, TheScenePlaysFromTheStripToRoom238)
{
    Set(GlobalSlot::scene_room, 240);
    gml::GMLInstance* scene = Put(ObjectId::objLevelEndingScene, 240, 40);
    gml::GMLInstance* gunman = Put(ObjectId::objSceneGunman, 200, 40);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerTurner, 240, 130, 12);
    Step();
    SetVar(player, VariableId::item, 77);
    const double viewX = ViewX();
    // From 130 to 96: 34 steps up, then the dialogues.
    EXPECT_EQ(StepsUntil([&] { return Var(scene, VariableId::state) == 1.0; }, 100), 34);
    EXPECT_EQ(Y(player), 96.0);
    EXPECT_EQ(Var(player, VariableId::item), 77.0) << "the weapon is let go once";
    EXPECT_EQ(Frame(player), 0.0);
    EXPECT_EQ(Var(player, VariableId::legs_index), 0.0);
    EXPECT_LT(ViewX(), viewX) << "the camera goes on easing toward the character";
    EXPECT_TRUE(Talking()) << "dialogue 0 in the same step";
    EXPECT_EQ(Var(scene, VariableId::talk_index), 1.0);
    EXPECT_NE(SpriteOf(player), ToIndex(SpriteId::sprite_1337));
    CloseDialogue();
    Step();
    EXPECT_EQ(Var(scene, VariableId::talk_index), 2.0);
    EXPECT_EQ(SpriteOf(player), ToIndex(SpriteId::sprite_1337)) << "from the step dialogue 1 starts";
    EXPECT_DOUBLE_EQ(Frame(player), 0.2);
    CloseDialogue();
    Step();
    CloseDialogue();
    Step();
    EXPECT_EQ(Var(scene, VariableId::talk_index), 4.0);
    EXPECT_EQ(Var(scene, VariableId::state), 1.0);
    Step();
    EXPECT_EQ(Var(scene, VariableId::state), 2.0) << "in the step after dialogue 3 starts";
    Steps(60);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Var(gunman, VariableId::firing), 0.0) << "no fire while dialogue 3 is up";
    EXPECT_EQ(Var(scene, VariableId::done_count), 0.0);
    EXPECT_EQ(dialoguesStarted_, 4);
    CloseDialogue();
    Heard();
    Step();
    EXPECT_EQ(Var(gunman, VariableId::firing), 1.0);
    EXPECT_EQ(Var(scene, VariableId::done_count), 1.0);
    EXPECT_EQ(StepsUntil([&] { return Get(VariableId::fading_out) == 1.0; }, 100), 45);
    EXPECT_EQ(Var(gunman, VariableId::firing), 0.0);
    EXPECT_EQ(Get(VariableId::noise_timer), 1000.0);
    EXPECT_EQ(Playing(SoundId::sound_31), 1.0);
    EXPECT_EQ(Get(VariableId::target_room), 238.0);
    EXPECT_EQ(Get(VariableId::leave_room), 1.0);
    EXPECT_EQ(Get(VariableId::change_track), 1.0);
    EXPECT_EQ(Track(), "\\Screenglow.mp3");
    EXPECT_EQ(Get(GlobalSlot::completed_scene_room), 240.0);
    // 180 + 8 - 15 in the step of the request.
    EXPECT_EQ(Get(VariableId::fade_level), 173.0);
    // 7 a step instead of 15: 173 runs out in 26 more steps, the room
    // changes in the end step after.
    EXPECT_EQ(StepsUntilRoom(238, 100), 27);
    EXPECT_EQ(Var(gunman, VariableId::firing), 0.0) << "a pending exit keeps the gunmen from firing again";
}

// The room end the scene shares with the conversation scene's player (310)
// and the gunmen's leader (823) stops the level end's noise sound.
TEST_F(LevelEnding, TheSharedRoomEndStopsSound31)
{
    for (ObjectId owner :
         {ObjectId::objLevelEndingScene, ObjectId::objConversationScenePlayer, ObjectId::objSceneGunmanLeader}) {
        SCOPED_TRACE(ToIndex(owner));
        gml::GMLInstance* instance = Put(owner, 240, 40);
        play_sound(ToIndex(SoundId::sound_31));
        play_sound(ToIndex(SoundId::sound_18));
        EXPECT_EQ(Playing(SoundId::sound_31), 1.0);
        Fire(instance, gml::kEventOther, gml::kOtherRoomEnd);
        EXPECT_EQ(Playing(SoundId::sound_31), 0.0);
        EXPECT_EQ(Playing(SoundId::sound_18), 1.0) << "only sound 31";
        Heard();
        DestroyAll(owner);
    }
}

TEST_F(LevelEnding, NoPlayerAndNoControllerAreNoFault)
{
    gml::GMLInstance* scene = Put(ObjectId::objLevelEndingScene, 240, 40);
    gml::GMLInstance* bystander = Put(ObjectId::objSceneGunman, 240, 130);
    Steps(20);
    EXPECT_EQ(Var(scene, VariableId::state), 0.0);
    EXPECT_EQ(Y(bystander), 130.0);
    EXPECT_EQ(Var(bystander, VariableId::can_move), 0.0) << "nothing written to another instance";
    // The dialogues and the level end without a level controller.
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 240, 96, 12);
    DestroyAll(ObjectId::objGameController);
    controller_ = nullptr;
    EXPECT_GT(PlayUntil([&] { return Var(scene, VariableId::done_count) == 1.0; }, 100), 0);
    Steps(60);
    EXPECT_EQ(Var(bystander, VariableId::firing), 0.0);
    EXPECT_EQ(Y(player), 96.0);
    EXPECT_EQ(Room(), kPlainRoom);
}

}  // namespace level_ending_scene_test
