// The talk-sequence NPCs through the real update phases: the press with the
// enlarged mask (reach, a second press, the scales restored), the chain of
// dialogues by room and count (a count never set reads 0), the exit request
// made once and the fade slowed by 12 a step, the auto NPC's chain from its
// first step with the player kept facing the point behind it and its
// talking or silent sprite; a room without player or level controller is
// no fault.
#include <gtest/gtest.h>

#include "Software/Code/kit/handlers/TalkSequenceFamilyDraw.h"
#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace talk_sequence_npcs_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kTalkSubsystems[] = {&qwv2::story_scenes_registrations};
constexpr double kNpcX = 300;
constexpr double kNpcY = 200;

class TalkSequence : public SceneRoom {
protected:
    TalkSequence() : SceneRoom(kTalkSubsystems) {}

    static gml::GMLInstance* Npc(ObjectId object, double count = -1)
    {
        gml::GMLInstance* npc = gml::script::instance_of(gml::script::create(kNpcX, kNpcY, object));
        if (count >= 0) SetVar(npc, VariableId::talk_count, count);
        return npc;
    }
    // A walking player with control, its legs at frame 5.
    static gml::GMLInstance* Player(double x, double y)
    {
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1);
        SetVar(player, VariableId::legs_frame, 5);
        return player;
    }
    static void Press(gml::GMLInstance* npc) { Fire(npc, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static double Active(gml::GMLInstance* npc) { return Var(npc, VariableId::hud_active); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    // The arguments of the dialogues the chain starts, each ended at once,
    // until the exit is asked for (at most `limit` steps).
    std::vector<double> Chain(gml::GMLInstance* npc, int limit = 40)
    {
        std::vector<double> started;
        for (int step = 0; step < limit && Get(VariableId::fade_mode) == 0; ++step) {
            UpdateStep();
            if (Dialogue() != nullptr) {
                started.push_back(Var(npc, VariableId::selection) - 1);
                gml::instance_destroy(Dialogue());
            }
        }
        return started;
    }
};

// The press reaches a player within the mask four times as large; the
// scales are 1 again afterwards; a second press is ignored.
TEST_F(TalkSequence, ThePressReachesOnlyAPlayerBesideTheNpc)
{
    struct Case {
        const char* what;
        double x, y;
        bool engaged;
    } cases[] = {
        {"beside it", kNpcX + 30, kNpcY, true},
        {"just out of reach", kNpcX + 41, kNpcY, false},
        {"above it", kNpcX, kNpcY - 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* npc = Npc(ObjectId::objTalkSequenceNpc, 2);
        gml::GMLInstance* player = Player(c.x, c.y);
        Press(npc);
        EXPECT_EQ(Active(npc), c.engaged ? 1 : 0);
        EXPECT_EQ(gml::script::get(npc, Builtin::image_xscale), 1);
        EXPECT_EQ(gml::script::get(npc, Builtin::image_yscale), 1);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.engaged ? 0 : 1);
        EXPECT_EQ(Var(player, VariableId::aim_enabled), c.engaged ? 0 : 1);
        EXPECT_EQ(Var(player, VariableId::legs_frame), c.engaged ? 0 : 5);
        if (c.engaged) {
            EXPECT_NEAR(Var(player, VariableId::wave), gml::point_direction(c.x, c.y, kNpcX, kNpcY), 1e-9);
            SetVar(player, VariableId::control_enabled, 1);
            Press(npc);
            EXPECT_EQ(Var(player, VariableId::control_enabled), 1) << "a second press is ignored";
        }
        gml::instance_destroy(npc);
        gml::instance_destroy(player);
    }
}

// The chain plays 0 to count - 1 (1 to count - 1 in room 252), then asks
// once for the faded change to room 252 with "\Orbit.mp3"; a count never set
// reads as 0: the request comes in the first step.
TEST_F(TalkSequence, TheChainRunsByRoomAndCount)
{
    struct Case {
        const char* what;
        RoomId room;
        double count;  // -1: never set
        std::vector<double> started;
    } cases[] = {
        {"three dialogues", RoomId::room_50, 3, {0, 1, 2}},
        {"room 252 starts at 1", RoomId::room_252, 3, {1, 2}},
        {"a count already reached", RoomId::room_252, 1, {}},
        {"a count never set", RoomId::room_50, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(ToIndex(c.room));
        Set(VariableId::fade_mode, 0);
        gml::GMLInstance* npc = Npc(ObjectId::objTalkSequenceNpc, c.count);
        SetVar(npc, VariableId::hud_active, 1);
        EXPECT_EQ(Chain(npc), c.started);
        EXPECT_EQ(Get(VariableId::fade_mode), 1);
        EXPECT_EQ(Get(VariableId::room_change_target), ToIndex(RoomId::room_252));
        EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1);
        EXPECT_NE(Track().find("Orbit.mp3"), std::string::npos);
        gml::instance_destroy(npc);
    }
}

// Asked once: a later step, or a second NPC, only slows the fade by 12.
TEST_F(TalkSequence, TheRequestIsMadeOnceThenTheFadeIsSlowed)
{
    gml::GMLInstance* npc = Npc(ObjectId::objTalkSequenceNpc, 0);
    gml::GMLInstance* second = Npc(ObjectId::objTalkSequenceNpc, 0);
    SetVar(npc, VariableId::hud_active, 1);
    Fire(npc, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Get(VariableId::fade_mode), 1);
    Set(VariableId::room_change_target, 7);
    Set(VariableId::fade_angle, 100);
    Fire(npc, gml::kEventStep, gml::kStepNormal);
    SetVar(second, VariableId::hud_active, 1);
    Fire(second, gml::kEventStep, gml::kStepNormal);
    EXPECT_EQ(Get(VariableId::fade_angle), 124);
    EXPECT_EQ(Get(VariableId::room_change_target), 7);
}

// The auto NPC starts dialogue 0 in its first step and plays 0 to 5; its
// press never acts; the player faces the point 16 pixels behind it every
// step; the sprite shows whether the line is its own.
TEST_F(TalkSequence, TheAutoNpcTalksFromTheStart)
{
    gml::GMLInstance* player = Player(100, 100);
    gml::GMLInstance* npc = Npc(ObjectId::objAutoTalkSequenceNpc);
    EXPECT_EQ(Var(npc, VariableId::talk_count), 6) << "its create sets the count";
    gml::script::set(npc, Builtin::image_angle, 90);
    Press(npc);
    UpdateStep();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Var(npc, VariableId::selection), 1);
    EXPECT_NEAR(Var(player, VariableId::wave), gml::point_direction(100, 100, kNpcX, kNpcY + 16), 1e-6);
    Set(VariableId::portrait_sprite, ToIndex(SpriteId::sprite_3474));
    UpdateStep();
    EXPECT_EQ(gml::script::get(npc, Builtin::sprite_index), ToIndex(SpriteId::sprite_3478));
    Set(VariableId::portrait_sprite, ToIndex(SpriteId::sprite_449));
    UpdateStep();
    EXPECT_EQ(gml::script::get(npc, Builtin::sprite_index), ToIndex(SpriteId::sprite_3479));
    gml::instance_destroy(Dialogue());
    std::vector<double> rest = Chain(npc);
    EXPECT_EQ(rest, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Get(VariableId::room_change_target), ToIndex(RoomId::room_253));
    EXPECT_EQ(gml::script::get(npc, Builtin::sprite_index), ToIndex(SpriteId::sprite_3479))
        << "left as it was without a dialogue";
    gml::script::set(player, Builtin::x, 500);
    UpdateStep();
    EXPECT_NEAR(Var(player, VariableId::wave), gml::point_direction(500, 100, kNpcX, kNpcY + 16), 1e-6)
        << "still faced after the chain";
}

// The idle fidget: the animation end pauses for 100 to 300 steps, alarm 0
// starts it again at 0.15.
TEST_F(TalkSequence, TheIdleFidgetPausesAfterEachPlay)
{
    gml::GMLInstance* npc = Npc(ObjectId::objTalkSequenceNpc, 1);
    EXPECT_EQ(gml::script::get(npc, Builtin::image_speed), 0.15);
    Fire(npc, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(gml::script::get(npc, Builtin::image_speed), 0);
    const int32_t pause = gml::instance_alarm_steps(npc->alarms, 0);
    EXPECT_GE(pause, 100);
    EXPECT_LT(pause, 300);
    for (int32_t step = 0; step < pause; ++step) UpdateStep();
    EXPECT_EQ(gml::script::get(npc, Builtin::image_speed), 0.15);
}

// The family's draw bobs the talk prompt while the NPC waits to be
// addressed, and stops once its chain runs.
TEST_F(TalkSequence, ThePromptBobsOnlyWhileWaiting)
{
    gml::GMLInstance* npc = Npc(ObjectId::objTalkSequenceNpc, 1);
    Draw(npc);
    Draw(npc);
    EXPECT_EQ(Var(npc, VariableId::wave), 8);
    SetVar(npc, VariableId::hud_active, 1);
    Draw(npc);
    EXPECT_EQ(Var(npc, VariableId::wave), 8);
}

// Without a player or a level controller the NPCs run and write nowhere.
TEST_F(TalkSequence, NoPlayerOrControllerIsNoFault)
{
    gml::instance_destroy(controller_);
    gml::GMLInstance* npc = Npc(ObjectId::objTalkSequenceNpc, 1);
    gml::GMLInstance* automatic = Npc(ObjectId::objAutoTalkSequenceNpc);
    Press(npc);
    EXPECT_EQ(Active(npc), 0);
    SetVar(npc, VariableId::hud_active, 1);
    for (int step = 0; step < 10; ++step) {
        UpdateStep();
        if (Dialogue() != nullptr) gml::instance_destroy(Dialogue());
        Draw(npc);
        Draw(automatic);
    }
    EXPECT_EQ(Var(automatic, VariableId::selection), 6);
}

}  // namespace talk_sequence_npcs_test
