// The talk points through their own handlers: each one's room and position
// test (inside, on the bound, outside), the reach talk point's sequence from
// the press to the objective, the unlock talk point's one enabling after its
// dialogue, and the presses that must not start a second conversation.
// Every object is 16 x 16 around its centre.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/doors_props_walls/PlayerFollowing.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
// These four are declared by hand because their addresses go into kTalkSubsystems, so each
// signature has to stay convertible to SubsystemTablesFunction.
SubsystemTables interaction_points_registrations();
SubsystemTables static_props_registrations();
SubsystemTables level_props_pieces_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace talk_points_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kTalkSubsystems[] = {
    &qwv2::interaction_points_registrations, &qwv2::static_props_registrations, &qwv2::scene_effects_registrations,
    &qwv2::level_props_pieces_registrations};
// The spot where the talk points and seats are put. The cases give the player's place as an offset
// from it, with y growing downwards: a dy of 12 is 12 px below, at y 162.
constexpr double kX = 200;
constexpr double kY = 150;

// Places a point and a player, drives them by a press or a step, and reads the result from their
// variables, the live dialogue controllers and the global slots. Instances and globals outlive a
// case, so each case has to clear what it placed and set the globals it reads.
class TalkPoints : public SceneRoom {
protected:
    TalkPoints() : SceneRoom(kTalkSubsystems) {}
    void SetUp() override
    {
        SceneRoom::SetUp();
        // Runs after the base set-up, so that the collision lists are chosen on a room that has
        // already been set up.
        worldsupport::use_content_collision_lists();
    }
    // Fires the point's own handler directly and runs no step. Whatever a point does later, such
    // as opening its dialogue at the end of an animation, needs UpdateStep calls after it.
    static void Press(gml::GMLInstance* point) { Fire(point, gml::kEventMouse, gml::kMousePressedAnywhere); }
    // Counts the live dialogue controllers. The tests close a conversation by destroying its
    // controller, which the point notices in its next step.
    static size_t Dialogues() { return Instances(ObjectId::objDialogueController).size(); }
    // Lists what the handlers create as well as what the tests place, so that a dialogue or figure
    // left by one case cannot sway the next. Players are named through their parent object alone.
    // The two seats and the talk-then-leave character are not listed, so the tests that place them
    // destroy them themselves.
    static void ClearAll()
    {
        for (ObjectId kind :
             {ObjectId::objPlayerParent, ObjectId::objDialogueController, ObjectId::objReachTalkPoint,
              ObjectId::objSideTalkPoint1012, ObjectId::objNearTalkPoint, ObjectId::objUnlockTalkPoint,
              ObjectId::objRingingTalkPoint, ObjectId::objRingingTalkPoint1956, ObjectId::objAnimatedTalkPoint,
              ObjectId::objBurstPickup, ObjectId::objEnemyParent, ObjectId::objTalkPropAbove,
              ObjectId::objTalkPropBelow, ObjectId::objSideTalkPoint, ObjectId::objMarkedTalkSpot,
              ObjectId::objWalkAndTalkPoint, ObjectId::objLeggedFigure, ObjectId::objCheckpointTalkZone})
            DestroyAll(kind);
    }
};

TEST_F(TalkPoints, EachTalkPointAnswersOnlyInItsRoomsAndInsideItsReach)
{
    struct Case {
        const char* what;
        ObjectId object;
        RoomId room;
        // The player's offset from the point, in pixels.
        double dx, dy;
        VariableId marks;  // the variable the answer changes
        double answered;   // its value once answered
        // False means that the variable must hold anything but the answered value after the press.
        bool answers;
    } cases[] = {
        {"reach point, 12 px below, room 250", ObjectId::objReachTalkPoint, RoomId::room_250, 0, 12, VariableId::state,
         2, true},
        {"reach point, 30 px below", ObjectId::objReachTalkPoint, RoomId::room_250, 0, 30, VariableId::state, 2, false},
        {"reach point, another room", ObjectId::objReachTalkPoint, RoomId::room_12, 0, 12, VariableId::state, 2, false},
        {"side point, 11 px left", ObjectId::objSideTalkPoint1012, RoomId::room_12, -11, 0, VariableId::used, 1, true},
        {"side point, 11 px right", ObjectId::objSideTalkPoint1012, RoomId::room_12, 11, 0, VariableId::used, 1, false},
        {"near point, 45 px", ObjectId::objNearTalkPoint, RoomId::room_12, 45, 0, VariableId::used, 1, true},
        {"near point, exactly 46 px", ObjectId::objNearTalkPoint, RoomId::room_12, 46, 0, VariableId::used, 1, false},
        {"unlock point, 63 px", ObjectId::objUnlockTalkPoint, RoomId::room_12, 0, 63, VariableId::used, 1, true},
        {"unlock point, exactly 64 px", ObjectId::objUnlockTalkPoint, RoomId::room_12, 0, 64, VariableId::used, 1,
         false},
        {"ringing point, 24 px below, room 81", ObjectId::objRingingTalkPoint, RoomId::room_81, 0, 24,
         VariableId::state, -1, true},
        {"ringing point, 12 px left, room 81", ObjectId::objRingingTalkPoint, RoomId::room_81, -12, 0,
         VariableId::state, -1, false},
        {"ringing point, silent room", ObjectId::objRingingTalkPoint, RoomId::room_12, 0, 24, VariableId::state, -1,
         false},
        {"call point, 8 px below, room 238", ObjectId::objRingingTalkPoint1956, RoomId::room_238, 0, 8,
         VariableId::call_state, 1, true},
        {"call point, 30 px below", ObjectId::objRingingTalkPoint1956, RoomId::room_238, 0, 30, VariableId::call_state,
         1, false},
        {"call point, another room", ObjectId::objRingingTalkPoint1956, RoomId::room_12, 0, 8, VariableId::call_state,
         1, false},
        {"animated point, 8 px below", ObjectId::objAnimatedTalkPoint, RoomId::room_65, 0, 8, VariableId::talk_step, 1,
         true},
        {"animated point, 30 px below", ObjectId::objAnimatedTalkPoint, RoomId::room_65, 0, 30, VariableId::talk_step,
         1, false},
        // The prop above bobs for a player 16 px up but answers only 11 px up.
        {"prop above, 11 px up", ObjectId::objTalkPropAbove, RoomId::room_12, 0, -11, VariableId::used, 1, true},
        {"prop above, 28 px up", ObjectId::objTalkPropAbove, RoomId::room_12, 0, -28, VariableId::used, 1, false},
        {"prop below, 16 px down", ObjectId::objTalkPropBelow, RoomId::room_12, 0, 16, VariableId::used, 1, true},
        {"walk-and-talk point, 12 px left", ObjectId::objWalkAndTalkPoint, RoomId::room_12, -12, 0,
         VariableId::scene_state, 1, true},
        {"walk-and-talk point, 12 px right", ObjectId::objWalkAndTalkPoint, RoomId::room_12, 12, 0,
         VariableId::scene_state, 1, false},
    };
    // The pairs around a bound show that it is strict: the near point answers at 45 px and not at
    // 46, the unlock point at 63 and not at 64.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room is entered before the point is put, so that the point is created and pressed in
        // the room under test.
        Enter(ToIndex(c.room));
        gml::GMLInstance* point = Put(c.object, kX, kY);
        // The last argument is the player's sprite. Sprite 12 has a pair, which the ringing talk
        // point asks for before it answers.
        PutPlayer(ObjectId::objPlayerWithUseKey, kX + c.dx, kY + c.dy, 12);
        Press(point);
        // Compares two truths, so one line serves both outcomes. The reach point pressed from 30
        // px passes with any state except 2.
        EXPECT_EQ(Var(point, c.marks) == c.answered, c.answers);
        ClearAll();
    }
}

// No press is fired here: one update step with the player in place has to open the conversation by
// itself.
TEST_F(TalkPoints, TheStepDrivenTalkPointsStartOnlyWhereThePlayerStands)
{
    struct Case {
        const char* what;
        ObjectId object;
        RoomId room;
        // Turns the point before the step. The side point answers at 180 with the player on its
        // left and refuses the same place at 90.
        double angle;
        double dx, dy;
        VariableId marks;
        bool starts;
    } cases[] = {
        {"side point facing left, touched on its left", ObjectId::objSideTalkPoint, RoomId::room_291, 180, -8, 0,
         VariableId::talk_index, true},
        {"side point facing left, touched on its right", ObjectId::objSideTalkPoint, RoomId::room_291, 180, 16, 0,
         VariableId::talk_index, false},
        {"side point facing up", ObjectId::objSideTalkPoint, RoomId::room_291, 90, -8, 0, VariableId::talk_index,
         false},
        {"side point, another room", ObjectId::objSideTalkPoint, RoomId::room_12, 180, -8, 0, VariableId::talk_index,
         false},
        {"marked spot, on the marker", ObjectId::objMarkedTalkSpot, RoomId::room_12, 0, 0, 32, VariableId::state, true},
        {"marked spot, beside the marker", ObjectId::objMarkedTalkSpot, RoomId::room_12, 0, 30, 32, VariableId::state,
         false},
        // The checkpoint zone's rectangle, strictly inside 240 < x and 450 < y.
        {"checkpoint zone, on its left edge", ObjectId::objCheckpointTalkZone, RoomId::room_12, 0, 40, 350,
         VariableId::talk_stage, false},
        {"checkpoint zone, just inside", ObjectId::objCheckpointTalkZone, RoomId::room_12, 0, 41, 351,
         VariableId::talk_stage, true},
    };
    // For the checkpoint zone the offsets give absolute places: 40 puts the player at x 240, on
    // the edge and refused, and 41 at x 241, inside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(ToIndex(c.room));
        gml::GMLInstance* point = Put(c.object, kX, kY);
        gml::script::set(point, Builtin::image_angle, c.angle);
        PutPlayer(ObjectId::objPlayerWithUseKey, kX + c.dx, kY + c.dy, 12);
        UpdateStep();
        // A started point has its variable at 1 and exactly one controller. A refused one must
        // show neither, so a dialogue opened without its mark fails too.
        EXPECT_EQ(Var(point, c.marks) == 1, c.starts);
        EXPECT_EQ(Dialogues(), c.starts ? 1u : 0u);
        ClearAll();
    }

    // The walk-and-talk point whose figure has gone: its step skips the
    // figure's part and writes nothing through it.
    gml::GMLInstance* point = Put(ObjectId::objWalkAndTalkPoint, kX, kY);
    // The loop's last case leaves room_12 entered, where this point answers a player 12 px to its
    // left.
    PutPlayer(ObjectId::objPlayerWithUseKey, kX - 12, kY, 12);
    Press(point);
    // Makes sure that the press created the figure; otherwise destroying it below would prove
    // nothing.
    ASSERT_EQ(Instances(ObjectId::objLeggedFigure).size(), 1u);
    DestroyAll(ObjectId::objLeggedFigure);
    // A controller put by hand keeps a dialogue present during the step, so scene_state has to
    // stay at 1 while the figure is missing.
    Put(ObjectId::objDialogueController, 0, 0);
    UpdateStep();
    EXPECT_EQ(Var(point, VariableId::scene_state), 1);
    ClearAll();
}

// Sitting shows in three places at once: the seat's used flag, the sitter's x and the objective. A
// refused press must leave all three as they were.
TEST_F(TalkPoints, TheConversationSeatTakesOnlyTheAuthorStrictlyWithinSixPixelsInRoom84)
{
    struct Case {
        const char* what;
        RoomId room;
        ObjectId character;
        double dx;
        bool sits;
    } cases[] = {
        {"5.9 px right", RoomId::room_84, ObjectId::objPlayableCharacter1048, 5.9, true},
        {"exactly 6 px right", RoomId::room_84, ObjectId::objPlayableCharacter1048, 6, false},
        {"exactly 6 px left", RoomId::room_84, ObjectId::objPlayableCharacter1048, -6, false},
        {"another character", RoomId::room_84, ObjectId::objPlayerWithUseKey, 0, false},
        {"another room", RoomId::room_12, ObjectId::objPlayableCharacter1048, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(ToIndex(c.room));
        // Reset for each case, because the first one sits down and leaves the slot at 1.
        Set(GlobalSlot::objective_done, 0);
        gml::GMLInstance* seat = Put(ObjectId::objConversationSeat, kX, kY);
        gml::GMLInstance* sitter = PutPlayer(c.character, kX + c.dx, kY - 12, 12);
        Press(seat);
        EXPECT_EQ(Var(seat, VariableId::used), c.sits ? 1 : 0);
        // Sitting snaps the character onto the seat, from x 205.9 to 200. A refused one stays
        // where it was, for example at 206.
        EXPECT_EQ(X(sitter), c.sits ? kX : kX + c.dx);
        EXPECT_EQ(Get(GlobalSlot::objective_done), c.sits ? 1 : 0);
        DestroyAll(ObjectId::objConversationSeat);
        ClearAll();
    }

    // The flash seat answers only the heir, and only once enabled.
    gml::GMLInstance* flash = Put(ObjectId::objFlashSeat, kX, kY);
    gml::GMLInstance* heir = PutPlayer(ObjectId::objPlayableCharacter1347, kX, kY + 8, 12);
    Press(flash);
    EXPECT_EQ(Var(flash, VariableId::timer), 0) << "not before it is enabled";
    // Enables the seat by hand. The heir has not moved since the refused press, so the state alone
    // makes the difference.
    SetVar(flash, VariableId::state, 1);
    Press(flash);
    EXPECT_EQ(Var(flash, VariableId::timer), 30);
    // The heir is moved to a fixed place in the room, not to the seat at 200, 150.
    EXPECT_EQ(X(heir), 365);
    EXPECT_EQ(Y(heir), 258);
    DestroyAll(ObjectId::objFlashSeat);
    ClearAll();
}

TEST_F(TalkPoints, TheTalkThenLeaveCharacterTalksOnlyOnceTheSceneHasFiredAndThenWalksOff)
{
    // The flag is global, so it is set to 0 here and again at the end to keep it from starting the
    // talk elsewhere.
    Set(GlobalSlot::scene_trigger_flag, 0);
    gml::GMLInstance* npc = Put(ObjectId::objTalkThenLeaveNpc, kX, kY);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX, 40, 12);
    UpdateStep();
    EXPECT_EQ(gml::script::get(npc, Builtin::visible), 0);
    EXPECT_EQ(Dialogues(), 0u) << "not before the scene trigger";
    Set(GlobalSlot::scene_trigger_flag, 1);
    // Each step opens the next part and raises talk_step, from 1 for the first part to 6 for the
    // last. Destroying the controller closes the part; without that the next step would find a
    // dialogue still running.
    for (int part = 0; part < 6; ++part) {
        UpdateStep();
        EXPECT_EQ(Var(npc, VariableId::talk_step), part + 1);
        EXPECT_EQ(Var(player, VariableId::has_control), 0);
        DestroyAll(ObjectId::objDialogueController);
    }
    // With the sixth part closed, this step moves talk_step to 7 and gives the player control
    // back.
    UpdateStep();
    EXPECT_EQ(Var(npc, VariableId::talk_step), 7) << "a seventh part is never started";
    EXPECT_EQ(Var(player, VariableId::has_control), 1);
    // Waits for the character to set off without fixing the number of steps. The limit of 40 ends
    // the loop if it never does, and the checks below then fail.
    for (int step = 0; step < 40 && gml::script::get(npc, Builtin::speed) == 0; ++step) UpdateStep();
    EXPECT_EQ(gml::script::get(npc, Builtin::direction), 70);
    EXPECT_EQ(gml::script::get(npc, Builtin::speed), 3);
    Set(GlobalSlot::scene_trigger_flag, 0);
    DestroyAll(ObjectId::objTalkThenLeaveNpc);
    ClearAll();
}

// Follows one conversation from end to end: the press takes control and starts the reach, a later
// step opens the dialogue, and closing it plays the reach back, restores both sprites and marks
// the objective.
TEST_F(TalkPoints, TheReachTalkPointPlaysTheReachTalksOncePlaysItBackAndMarksTheObjective)
{
    Enter(ToIndex(RoomId::room_252));
    // Cleared first, since a 1 left by another test would satisfy the last check without any work
    // by the point.
    Set(GlobalSlot::objective_done, 0);
    gml::GMLInstance* point = Put(ObjectId::objReachTalkPoint, kX, kY);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY + 12, 12);
    Press(point);
    EXPECT_EQ(Var(player, VariableId::in_control), 0);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 3481);
    int swaps = 0;
    // Stops at the step that opens the dialogue, so the frame checked below is the one at which it
    // started.
    for (int step = 0; step < 40 && Dialogues() == 0; ++step) {
        const double before = gml::script::get(point, Builtin::sprite_index);
        UpdateStep();
        // Counts changes into sprite 3460, not steps spent on it, so a swap that is repeated on
        // the way gives 2 and fails.
        if (before != 3460 && gml::script::get(point, Builtin::sprite_index) == 3460) ++swaps;
    }
    EXPECT_EQ(swaps, 1);
    ASSERT_EQ(Dialogues(), 1u) << "the dialogue starts once the reach is at frame 4";
    // At least 4 and not exactly 4, because an image index that advances by fractions can pass the
    // whole number.
    EXPECT_GE(gml::script::get(player, Builtin::image_index), 4);
    // The step after the press matters: a second conversation could also be opened by the step
    // handler.
    Press(point);
    UpdateStep();
    EXPECT_EQ(Dialogues(), 1u) << "a press during the dialogue starts nothing";
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 3481);

    DestroyAll(ObjectId::objDialogueController);
    // State 0 is the point at rest again, reached once the reach has played back. The loop is
    // bounded like the one above.
    for (int step = 0; step < 40 && Var(point, VariableId::state) != 0; ++step) UpdateStep();
    EXPECT_EQ(Var(point, VariableId::state), 0);
    EXPECT_EQ(gml::script::get(point, Builtin::sprite_index), 3459);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 2393);
    EXPECT_EQ(Var(player, VariableId::in_control), 1);
    EXPECT_EQ(Get(GlobalSlot::objective_done), 1);
    ClearAll();
}

TEST_F(TalkPoints, TheUnlockTalkPointEnablesTheBurstPickupOnceItsDialogueIsClosed)
{
    gml::GMLInstance* point = Put(ObjectId::objUnlockTalkPoint, kX, kY);
    gml::GMLInstance* burst = Put(ObjectId::objBurstPickup, 400, 300);
    PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY + 20, 12);
    Press(point);
    // A step with the controller still alive must leave the pickup alone, which ties the unlocking
    // to the dialogue's end and not to the press.
    UpdateStep();
    EXPECT_EQ(Var(burst, VariableId::state), 0) << "not while the dialogue runs";
    DestroyAll(ObjectId::objDialogueController);
    UpdateStep();
    EXPECT_EQ(Var(burst, VariableId::state), 1);
    // The point's used goes from 1 when pressed to 2 when the pickup has been enabled.
    EXPECT_EQ(Var(point, VariableId::used), 2);
    // Put back to 0 by hand so that a second enabling would show; with the state left at 1 it
    // would go unseen.
    SetVar(burst, VariableId::state, 0);
    UpdateStep();
    EXPECT_EQ(Var(burst, VariableId::state), 0) << "only once";
    ClearAll();
}

TEST_F(TalkPoints, TheRingingTalkPointRingsInRoom2OnlyOnceTheRoomIsClearAndNeedsAPairedSprite)
{
    Enter(ToIndex(RoomId::room_2));
    gml::GMLInstance* point = Put(ObjectId::objRingingTalkPoint, kX, kY);
    // Stands well away from the point, at 500, 300: its presence in the room keeps the point
    // silent, not its distance.
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, 500, 300);
    UpdateStep();
    EXPECT_EQ(Var(point, VariableId::state), 0);
    gml::instance_destroy(enemy);
    // Destruction is queued, so the queue is flushed before the step that has to find the room
    // clear.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    UpdateStep();
    EXPECT_EQ(Var(point, VariableId::state), 1);
    EXPECT_EQ(Var(point, VariableId::ring_armed), 1);
    // A sprite without a pair: the press beside it does nothing; sprite 12
    // has one, and the press answers.
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX - 12, kY, 3481);
    // Checks the premise of the refused press, so that it cannot pass for another reason if the
    // sprite data changes.
    ASSERT_FALSE(qwv2::props::sprite_has_pair(player));
    Press(point);
    EXPECT_EQ(Var(point, VariableId::state), 1);
    EXPECT_EQ(Dialogues(), 0u);
    // Nothing but the sprite changes between the two presses. The place 12 px to the left, refused
    // in room 81, is accepted here.
    gml::script::set(player, Builtin::sprite_index, 12.0);
    ASSERT_TRUE(qwv2::props::sprite_has_pair(player));
    Press(point);
    // The answered press takes the state from 1, ringing, to -1 and gives the player sprite 1599.
    EXPECT_EQ(Var(point, VariableId::state), -1);
    EXPECT_EQ(gml::script::get(player, Builtin::sprite_index), 1599);
    ClearAll();
}

}  // namespace talk_points_test
