// The doorway conversation through the real update phases: with the door at
// rest only the action loops (three hits of sound 24 a run, 180 steps still
// between runs); once the door moves the character backs up from y 300 to
// 288 in 12 steps and starts dialogue 2 in the 13th, the player frozen
// facing up all the while and the door closing again changing nothing;
// dialogues 3 to 5 follow one another, the request for room 5 is made once
// with its scene, and the fade held back by 14 a step changes the room 194
// steps after the request instead of 12.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"

namespace doorway_conversation_scene_test {

using namespace sceneworld;

class DoorwayConversation : public SceneWorld {
protected:
    gml::GMLInstance* PutScene(double y)
    {
        gml::GMLInstance* scene = Put(ObjectId::objDoorwayConversationScene, 320, y);
        gml::script::set(scene, Builtin::sprite_index, ToIndex(SpriteId::sprite_1601));
        return scene;
    }
};

TEST_F(DoorwayConversation, WithTheDoorAtRestTheActionLoopsWithItsThreeHits)
{
    gml::GMLInstance* scene = PutScene(300);
    Put(ObjectId::objSwingDoorA, 320, 200);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 320, 340, 12);
    EXPECT_EQ(Angle(scene), 270.0);
    EXPECT_EQ(Var(scene, VariableId::state), 0.0);
    int hits = 0;
    int pauseStep = StepsUntil(
        [&] {
            hits += HeardCount(SoundId::sound_24);
            return Var(scene, Builtin::image_speed) == 0.0;
        },
        400);
    // 24 frames at 0.15 a step: 160 steps leave the sum just short of 24.
    EXPECT_EQ(pauseStep, 161);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(Var(scene, VariableId::action_sound_count), 0.0) << "the next run hits again";
    EXPECT_EQ(StepsUntil([&] { return Var(scene, Builtin::image_speed) == 0.15; }, 400), 180);
    EXPECT_EQ(Y(scene), 300.0);
    EXPECT_EQ(Var(scene, VariableId::doorway_ready), 0.0);
    ExpectFrozen(player, 1.0);
    EXPECT_EQ(dialoguesStarted_, 0);
}

TEST_F(DoorwayConversation, TheMovedDoorStartsTheSceneThatEndsInRoomFive)
{
    gml::GMLInstance* scene = PutScene(300);
    gml::GMLInstance* door = Put(ObjectId::objSwingDoorA, 320, 200);
    Put(ObjectId::objSwingDoorA, 900, 900);  // not the nearest
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 320, 340, 12);
    Set(VariableId::fade_level, 180.0);
    Step();
    gml::script::set(door, Builtin::image_angle, 4.0);
    Step();
    EXPECT_EQ(Var(scene, VariableId::created_instance), gml::script::get(door, Builtin::id));
    EXPECT_EQ(Var(scene, VariableId::doorway_ready), 1.0);
    EXPECT_EQ(SpriteOf(scene), ToIndex(SpriteId::sprite_1334));
    EXPECT_EQ(Y(scene), 299.0);
    gml::script::set(door, Builtin::image_angle, 0.0);
    Steps(11);
    EXPECT_EQ(Y(scene), 288.0) << "12 steps of backing up, the door shut again";
    EXPECT_EQ(Var(scene, VariableId::state), 0.0);
    EXPECT_FALSE(Talking());
    gml::script::set(player, VariableId::can_move, 1.0);
    Step();
    EXPECT_EQ(Var(scene, VariableId::state), 1.0) << "dialogue 2 in the 13th step";
    EXPECT_TRUE(Talking());
    ExpectFrozen(player, 0.0);
    EXPECT_EQ(Var(player, VariableId::dir), 90.0);
    for (double next : {2.0, 3.0, 4.0}) {
        CloseDialogue();
        Step();
        EXPECT_EQ(Var(scene, VariableId::state), next);
        EXPECT_TRUE(Talking()) << "the next one starts in the step the last one is gone";
        EXPECT_EQ(Get(VariableId::fading_out), 0.0);
    }
    EXPECT_EQ(dialoguesStarted_, 4);
    CloseDialogue();
    Step();
    EXPECT_EQ(Get(VariableId::fading_out), 1.0);
    EXPECT_EQ(Get(VariableId::leave_room), 1.0);
    EXPECT_EQ(Get(VariableId::target_room), 5.0);
    EXPECT_EQ(Get(VariableId::change_track), 1.0);
    EXPECT_EQ(Track(), "\\Screenglow.mp3");
    EXPECT_EQ(Get(GlobalSlot::scene_room), 76.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_title_text)), "LAST TAKE");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::scene_number_text)), "4TH SCENE");
    // 180 + 14 - 15: one less a step.
    EXPECT_EQ(Get(VariableId::fade_level), 179.0);
    Set(VariableId::target_room, 7.0);
    Step();
    EXPECT_EQ(Get(VariableId::target_room), 7.0) << "the request is made once";
    Set(VariableId::target_room, 5.0);
    EXPECT_EQ(StepsUntilRoom(5, 400), 193);
}

}  // namespace doorway_conversation_scene_test
