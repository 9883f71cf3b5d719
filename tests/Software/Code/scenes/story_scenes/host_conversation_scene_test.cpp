// The host conversation through the real update phases: dialogues 0 to 6
// with the speaking animations, the drop action past dialogue 2's fifth
// line (the prop made in the 16th step, one at a time), the turn of 10
// degrees a step (18 from 270) and the walk to the door, the door action's
// three hits of sound 24, the partner's walk, the player actor rising with
// "\Era.mp3" started once, dialogue 7 started by the actor, the hand-over
// to the playable character and the collision that ends the host; sound 78
// every 300 steps until the scripted stages; no actors are no fault; and the
// finish on the host that the collision makes.
#include <gtest/gtest.h>

#include "tests/support/worlds/SceneWorld.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables animated_props_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace host_conversation_scene_test {

using namespace sceneworld;

constexpr qwv2::SubsystemTablesFunction kHostConversationSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_registrations,
    &qwv2::static_props_shared_users_registrations};

class HostConversation : public SceneWorld {
protected:
    HostConversation() : SceneWorld(kHostConversationSubsystems) {}
    gml::GMLInstance* PutHost()
    {
        gml::GMLInstance* host = Put(ObjectId::objHostConversationScene, 200, 200);
        gml::script::set(host, Builtin::sprite_index, ToIndex(SpriteId::sprite_1603));
        return host;
    }
    static double Talk(gml::GMLInstance* host) { return Var(host, VariableId::talk_index); }
    static double Speed(gml::GMLInstance* i) { return Var(i, Builtin::image_speed); }
};

TEST_F(HostConversation, TheScenePlaysFromTheFirstDialogueToTheHandOver)
{
    gml::GMLInstance* host = PutHost();
    EXPECT_EQ(HeardCount(SoundId::sound_78), 1) << "sound 78 at create";
    gml::GMLInstance* actor = Put(ObjectId::object_944, 150, 230);
    gml::GMLInstance* framed = Put(ObjectId::object_945, 100, 300);
    gml::GMLInstance* door = Put(ObjectId::objSwingDoorAKind946, 200, 100);
    gml::GMLInstance* sliding = Put(ObjectId::object_947, 300, 300);
    gml::GMLInstance* partner = Put(ObjectId::objEnemyBreakInProp, 150, 80);
    SetVar(partner, VariableId::state, 0);
    gml::script::set(partner, Builtin::image_angle, 90.0);
    for (double talk = 1; talk <= 3; ++talk) {
        Step();
        EXPECT_EQ(Talk(host), talk);
        EXPECT_TRUE(Talking());
        EXPECT_EQ(Speed(actor), 0.0);
        if (talk < 3) CloseDialogue();
    }
    // Dialogue 2: the action waits for the line after the fifth.
    gml::GMLInstance* dialogue = gml::script::first_instance(ObjectId::objDialogueController);
    SetVar(dialogue, VariableId::line_index, 4);
    Step();
    EXPECT_EQ(SpriteOf(host), ToIndex(SpriteId::sprite_1603));
    SetVar(dialogue, VariableId::line_index, 5);
    Step();
    EXPECT_EQ(SpriteOf(host), ToIndex(SpriteId::sprite_1604));
    CloseDialogue();
    Step();
    EXPECT_EQ(Talk(host), 4.0);
    EXPECT_EQ(Speed(actor), 0.2) << "the actor speaks in dialogue 3";
    EXPECT_EQ(Speed(host), 0.0);
    CloseDialogue();
    Step();
    EXPECT_EQ(Speed(actor), 0.0);
    EXPECT_EQ(Speed(host), 0.2) << "the host speaks in dialogue 4";
    EXPECT_EQ(PlayUntil([&] { return Talk(host) == 7.0; }, 20), 3);
    EXPECT_TRUE(Talking());
    // Dialogue 6 is up until the action is over.
    Steps(60);
    EXPECT_EQ(Instances(ObjectId::objFlungPiece).size(), 1u) << "the action dropped its prop";
    EXPECT_EQ(SpriteOf(host), ToIndex(SpriteId::sprite_1336));
    EXPECT_EQ(Angle(host), 270.0);
    CloseDialogue();
    EXPECT_EQ(StepsUntil([&] { return Angle(host) == 90.0; }, 100), 18);
    EXPECT_EQ(SpriteOf(host), ToIndex(SpriteId::sprite_1550));
    EXPECT_EQ(Y(host), 199.0) << "the first pixel in the step it faces up";
    // Up to 11 pixels below the door: 88 more steps, arriving in the 89th.
    EXPECT_EQ(StepsUntil([&] { return Talk(host) == 8.0; }, 200), 89);
    EXPECT_EQ(Y(host), 111.0);
    EXPECT_EQ(SpriteOf(host), ToIndex(SpriteId::sprite_1601));
    Heard();
    int hits = 0;
    bool cueBeforeEleven = false;
    StepsUntil(
        [&] {
            hits += HeardCount(SoundId::sound_24);
            if (Var(host, VariableId::partner_cue) == 1.0 && !(Frame(host) > 10.0) && Talk(host) == 8.0)
                cueBeforeEleven = true;
            return Talk(host) == 9.0;
        },
        400);
    EXPECT_EQ(hits, 3);
    EXPECT_FALSE(cueBeforeEleven);
    EXPECT_EQ(Var(host, VariableId::partner_cue), 1.0);
    EXPECT_NE(Var(partner, VariableId::state), 0.0) << "the partner is on its way";
    const int risen = StepsUntil([&] { return Talk(host) == 10.0; }, 400);
    EXPECT_GT(risen, 100);
    EXPECT_EQ(MusicTrack(), "\\Era.mp3");
    EXPECT_EQ(Frame(sliding), 1.0);
    EXPECT_EQ(Var(sliding, VariableId::started), 0.0);
    EXPECT_TRUE(Instances(ObjectId::objFlungPiece).empty()) << "removed once the actor is up";
    EXPECT_EQ(Var(partner, VariableId::state), 4.0);
    EXPECT_EQ(SpriteOf(partner), ToIndex(SpriteId::sprite_1602));
    EXPECT_EQ(X(partner), 216.0);
    EXPECT_EQ(Y(partner), 89.0);
    gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Other.mp3"));
    // Frames 0 to 3 at 0.15: the sum is just short of 3 after 20 steps.
    EXPECT_EQ(StepsUntil([&] { return Talk(host) == 11.0; }, 100), 21);
    EXPECT_EQ(MusicTrack(), "\\Other.mp3") << "the track is started once";
    EXPECT_TRUE(Talking()) << "dialogue 7";
    EXPECT_EQ(Var(actor, VariableId::created_instance),
              gml::script::get(gml::script::first_instance(ObjectId::objDialogueController), Builtin::id));
    EXPECT_EQ(Frame(framed), 1.0);
    EXPECT_EQ(Playing(SoundId::sound_78), 0.0);
    Steps(5);
    EXPECT_TRUE(Alive(actor, ObjectId::object_944)) << "the hand-over waits for dialogue 7";
    CloseDialogue();
    const double actorX = X(actor), actorY = Y(actor);
    EXPECT_GT(StepsUntil([&] { return Instances(ObjectId::object_944).empty(); }, 100), 0);
    EXPECT_EQ(Frame(framed), 0.0);
    std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(X(players[0]), actorX);
    EXPECT_EQ(Y(players[0]), actorY + 5);
    // The playable character touches the host.
    Fire(host, gml::kEventCollision, ToIndex(ObjectId::objPlayerWithUseKey));
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(host, ObjectId::objHostConversationScene));
    EXPECT_TRUE(Instances(ObjectId::objPlayerWithUseKey).empty());
    ASSERT_EQ(Instances(ObjectId::objScriptedKillIntro).size(), 1u);
    EXPECT_EQ(X(Instances(ObjectId::objScriptedKillIntro)[0]), 200.0);
    EXPECT_EQ(Y(door), 100.0);
}

TEST_F(HostConversation, TheDropActionMakesItsPropInThe16thStepOneAtATime)
{
    gml::GMLInstance* host = PutHost();
    Step();
    // Dialogue 3 up: the host is still and the action advances alone.
    SetVar(host, VariableId::talk_index, 4);
    gml::script::set(host, Builtin::sprite_index, ToIndex(SpriteId::sprite_1604));
    gml::script::set(host, Builtin::image_index, 0.0);
    gml::script::set(host, Builtin::image_speed, 0.0);
    EXPECT_EQ(StepsUntil([] { return !Instances(ObjectId::objFlungPiece).empty(); }, 100), 16);
    gml::GMLInstance* prop = Instances(ObjectId::objFlungPiece)[0];
    // Made at (191, 207), it has slid its first pixel toward 240 degrees.
    EXPECT_NEAR(X(prop), 191.0 - 0.5, 1e-3);
    EXPECT_NEAR(Y(prop), 207.0 + 0.866, 1e-3);
    EXPECT_EQ(Frame(prop), 1.0);
    EXPECT_EQ(Var(host, VariableId::created_instance), gml::script::get(prop, Builtin::id));
    Steps(30);
    EXPECT_EQ(Instances(ObjectId::objFlungPiece).size(), 1u);
    EXPECT_EQ(SpriteOf(host), ToIndex(SpriteId::sprite_1336));
}

TEST_F(HostConversation, Sound78RepeatsEvery300StepsUntilTheScriptedStages)
{
    gml::GMLInstance* host = PutHost();
    Heard();
    int bells = 0;
    for (int step = 1; step <= 900; ++step) {
        Step();
        bells += HeardCount(SoundId::sound_78);
    }
    EXPECT_EQ(bells, 3) << "dialogue 0 held up all along";
    SetVar(host, VariableId::talk_index, 10);
    bells = 0;
    for (int step = 1; step <= 900; ++step) {
        Step();
        bells += HeardCount(SoundId::sound_78);
    }
    EXPECT_EQ(bells, 0);
}

TEST_F(HostConversation, NoActorsAreNoFault)
{
    gml::GMLInstance* host = PutHost();
    EXPECT_GT(PlayUntil([&] { return Talk(host) == 7.0 && !Talking(); }, 200), 0);
    Steps(200);
    EXPECT_EQ(Talk(host), 7.0) << "no door to walk to: the host waits";
    EXPECT_EQ(Angle(host), 90.0);
    EXPECT_EQ(Y(host), 200.0);
}

// The finish on the host with its own create and step: frames 0 to 10 at
// 0.15 a step with sound 77 once, at frame 7 (its `sound_done` flag); then
// the host's corpse where it stood, facing 90, a new playable character 16
// pixels below (the one it made last), and the finish gone.
constexpr qwv2::SubsystemTablesFunction kHostFinishSubsystems[] = {&qwv2::story_scenes_registrations,
                                                                   &qwv2::animated_props_registrations};

class HostFinish : public SceneWorld {
protected:
    HostFinish() : SceneWorld(kHostFinishSubsystems) {}
    void SetUp() override
    {
        SceneWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({ToIndex(SoundId::sound_77)}));
    }
};

TEST_F(HostFinish, PlaysItsFramesWithSound77ThenLeavesTheCorpseAndTheCharacter)
{
    gml::GMLInstance* finish = Put(ObjectId::objScriptedKillIntro, 200, 150);
    EXPECT_EQ(Var(finish, Builtin::image_speed), 0.0);
    EXPECT_EQ(Var(finish, VariableId::sound_done), 0.0);
    int heardAt = -1, sounds = 0;
    int step = 0;
    while (Alive(finish, ObjectId::objScriptedKillIntro) && step < 200) {
        UpdateStep();
        Flush();
        ++step;
        const int heard = HeardCount(SoundId::sound_77);
        if (heard > 0 && heardAt < 0) heardAt = step;
        sounds += heard;
        if (heardAt == step) {
            EXPECT_EQ(Var(finish, VariableId::sound_done), 1.0);
        }
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(heardAt, 47) << "the step whose frame first reaches 7";
    EXPECT_EQ(step, 68) << "67 steps to frame 10, then the hand-over";
    ASSERT_EQ(Instances(ObjectId::objEnemyCorpse).size(), 1u);
    gml::GMLInstance* corpse = Instances(ObjectId::objEnemyCorpse)[0];
    EXPECT_EQ(Var(corpse, Builtin::sprite_index), ToIndex(SpriteId::sprite_1614));
    EXPECT_EQ(Angle(corpse), 90.0);
    EXPECT_EQ(X(corpse), 200.0);
    EXPECT_EQ(Y(corpse), 150.0);
    ASSERT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 1u);
    EXPECT_EQ(X(Instances(ObjectId::objPlayerWithUseKey)[0]), 200.0);
    EXPECT_EQ(Y(Instances(ObjectId::objPlayerWithUseKey)[0]), 166.0);
}

TEST_F(HostFinish, AFinishWhoseSoundHasPlayedStaysSilent)
{
    gml::GMLInstance* finish = Put(ObjectId::objScriptedKillIntro, 200, 150);
    gml::script::set(finish, VariableId::sound_done, 1.0);
    gml::script::set(finish, Builtin::image_index, 6.9);
    for (int step = 0; step < 3; ++step) {
        UpdateStep();
        Flush();
        EXPECT_EQ(HeardCount(SoundId::sound_77), 0) << step;
    }
    EXPECT_GT(Var(finish, Builtin::image_index), 7.0);
}

}  // namespace host_conversation_scene_test
