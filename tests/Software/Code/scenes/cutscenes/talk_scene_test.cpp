// The talk scene through the update phases with the real dialogue
// controller in room 172 and the cutscenes' tables alone: the approach line
// and reach; the walk settling on fractional marks; the body's turn ending a
// whole turn away from a target below 0 degrees; instances missing; the
// character's animation while its own portrait speaks; the camera point;
// and the click target's idle, its pointer and the presses it ignores. (The
// whole scene from the approach to the click and the story scenes' cleared
// exit into the next room is a case of the game root's tests:
// cutscenes_played_test.cpp.)
#include "tests/support/worlds/CutsceneRooms.h"
#include "Software/Code/scenes/cutscenes/TalkSceneDirector.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace talk_scene_test {

using namespace cutscenerooms;
namespace script = gml::script;

using TalkScene = cutscenerooms::TalkSceneRoom;

// Both limits are strict: 63.9 pixels starts the scene and 64 does not, y 320.5 counts as below
// the line and 320 itself does not. Freezing the player and starting dialogue 0 are separate
// steps, which is why the table has a column for each.
TEST_F(TalkScene, TheApproachNeedsThePlayerBelowTheLineAndWithin64Pixels)
{
    struct Case {
        const char* what;
        double x, y;
        bool otherDialogue;
        bool frozen;
        double state;
    } cases[] = {
        {"63.9 px below the line", kDirectorX + 63.9, kDirectorY, false, true, 1},
        {"64 px away", kDirectorX + 64, kDirectorY, false, false, 0},
        {"on the line y 320", kDirectorX, 320, false, false, 0},
        {"just below the line", kDirectorX, 320.5, false, true, 1},
        {"in range while another dialogue runs", kDirectorX + 10, kDirectorY, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* director = Director();
        gml::GMLInstance* player = Player(c.x, c.y);
        // The other dialogue is open before the first tick, so the director meets the player in
        // range at a time when it cannot start its own. It freezes the player and stays in state
        // 0.
        if (c.otherDialogue) Start(player, 7);
        Tick(false);
        EXPECT_EQ(State(director), c.state);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.frozen ? 0 : 1);
        if (c.frozen) {
            EXPECT_TRUE(Shows(director, SpriteId::sprite_2235));
            EXPECT_EQ(Frame(director), 0);
        }
        DestroyAll(ObjectId::objDialogueController);
        Flush();
        if (c.otherDialogue) {
            // With the other dialogue gone, one more tick moves the director to state 1. The
            // player was not moved in between, so the approach does not have to be made again.
            Tick(false);
            EXPECT_EQ(State(director), 1) << "dialogue 0 starts once the other has ended";
        }
        // Needed a second time because the extra tick above has opened dialogue 0.
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(director);
        gml::instance_destroy(player);
        Flush();
    }
}

// The walk aims at a band in x, 312 to 314, and at 356 in y. It stops at the first edge it meets,
// so 300 ends at 312 and 330 at 314, not at the middle. A y of 356.5 can't reach 356 in whole
// pixels and must come to rest where it began.
TEST_F(TalkScene, TheGuidedWalkSettlesOnFractionalMarksWithoutOscillating)
{
    struct Case {
        const char* what;
        double x, y;
        double endX, endY;
    } cases[] = {
        {"x within 312 to 314 is kept", 312.5, 356, 312.5, 356},
        {"y 356.5 goes down and back up", 313, 356.5, 313, 356.5},
        {"from the left and below", 300, 370, 312, 356},
        {"from the right", 330, 356, 314, 356},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* director = Director();
        gml::GMLInstance* player = Player(c.x, c.y);
        // Starts the scene in its walking state directly, so neither the approach nor the earlier
        // dialogues have to be played.
        SetVar(director, VariableId::scene_step, 3);
        for (int tick = 0; tick < 40; ++tick) Tick(false);
        EXPECT_EQ(X(player), c.endX);
        EXPECT_EQ(Y(player), c.endY);
        // Position alone could look right on one tick of an endless back and forth. A walking
        // animation that has stopped shows that the player has really settled.
        EXPECT_EQ(Var(player, VariableId::anim_counter), 0) << "still once it has arrived";
        // Without a click target the director can't go on to the turn, so the scene stays here and
        // the end position can be read after all 40 ticks.
        EXPECT_EQ(State(director), 3) << "no click target to face it";
        gml::instance_destroy(director);
        gml::instance_destroy(player);
        Flush();
    }
}

// A target below 0 degrees: the turn from above 180 stops a whole turn away
// from it, which the scene accepts as arrived.
TEST_F(TalkScene, TheBodysTurnIsAcceptedAWholeTurnAwayFromItsTarget)
{
    // For example, a target of -3 approached from 270 is met at 357, since 357 - 360 = -3.
    // Comparing the plain numbers would never match, and the scene would wait in state 4 for good.
    struct Case {
        const char* what;
        double targetAngle, bodyAngle;
    } cases[] = {
        {"a target of -3 turned to from 270", -3, 270},
        {"a target of -4.5 turned to from 200", -4.5, 200},
        {"a target of 40 turned to from 10", 40, 10},
        {"a target of 355 turned to from 10", 355, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* director = Director();
        // The player already stands on the walk's mark and no walker is made, so the turn is the
        // one thing state 4 still waits for.
        gml::GMLInstance* player = Player(313, 356);
        SetVar(director, VariableId::scene_step, 4);
        SetVar(director, VariableId::target_angle, c.targetAngle);
        SetVar(player, VariableId::body_angle, c.bodyAngle);
        // Stops on the tick that leaves state 4, so later ticks can't carry the scene past the 5
        // checked below. A turn that never arrives runs out after 40 ticks.
        for (int tick = 0; tick < 40 && State(director) == 4; ++tick) Tick(false);
        EXPECT_EQ(State(director), 5) << "body at " << Var(player, VariableId::body_angle);
        gml::instance_destroy(director);
        gml::instance_destroy(player);
        Flush();
    }
}

TEST_F(TalkScene, SameDirectionComparesAnglesModuloAWholeTurn)
{
    struct Case {
        double a, b;
        bool same;
    } cases[] = {
        {355, -5, true}, {-3.2 + 360, -3.2, true}, {0, 360, true},  {720, 0, true},
        {10, 10, true},  {10, 10.5, false},        {180, 0, false}, {359.9, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(qwv2::dialogue::same_direction(c.a, c.b), c.same) << c.a << " " << c.b;
}

// Each state run with one of the three others missing: nothing faults, and
// with no walker the scene does not wait for it.
TEST_F(TalkScene, MissingInstancesLeaveTheirUsesOut)
{
    enum Missing { kPlayer, kTarget, kWalker };
    for (Missing missing : {kPlayer, kTarget, kWalker}) {
        // Every state from 0 to 12 is entered directly, so each handler meets the missing instance
        // even where a played scene would have stopped earlier.
        for (double state = 0; state <= 12; ++state) {
            SCOPED_TRACE(testing::Message() << "missing " << missing << " in state " << state);
            gml::GMLInstance* director = Director();
            gml::GMLInstance* player = missing == kPlayer ? nullptr : Player(313, 356);
            gml::GMLInstance* target = missing == kTarget ? nullptr : Target();
            gml::GMLInstance* walker = missing == kWalker ? nullptr : Walker(313, 200);
            SetVar(director, VariableId::scene_step, state);
            for (int tick = 0; tick < 3; ++tick) Tick(Talking());
            // A state may advance within the three ticks or wait for what is missing, but it must
            // not fall back to an earlier one.
            EXPECT_GE(State(director), state);
            // State 4 is singled out because it waits for the walker as well as for the turn. A
            // wait for an instance that does not exist would lock the scene there.
            if (missing == kWalker && state == 4) {
                EXPECT_EQ(State(director), 5) << "nobody to wait for";
            }
            DestroyAll(ObjectId::objDialogueController);
            for (gml::GMLInstance* i : {director, player, target, walker})
                if (i != nullptr) gml::instance_destroy(i);
            Flush();
        }
    }
}

// Speed and frame are checked separately. State 8 has dialogue 3 open and follows the portrait,
// while state 2 sets the same speed of 0.1 for the character's own portrait but keeps the frame at
// 0.
TEST_F(TalkScene, TheCharacterAnimatesOnlyWhileItsOwnPortraitSpeaksInDialoguesThreeAndFour)
{
    gml::GMLInstance* director = Director();
    Player(313, 356);
    struct Case {
        const char* what;
        double state;
        double portrait;
        double speed;
        double frame;
    } cases[] = {
        {"dialogue 3 in its own portrait", 8, ToIndex(SpriteId::sprite_1671), 0.1, 0.5},
        {"dialogue 3 in the player's portrait", 8, ToIndex(SpriteId::sprite_1271), 0, 0},
        {"dialogue 2 in its own portrait: held at frame 0", 2, ToIndex(SpriteId::sprite_1671), 0.1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetVar(director, VariableId::scene_step, c.state);
        // A frame of 0.5 tells a frame left alone from one reset to 0. It is set again for each
        // case because all of them share one director.
        script::set(director, Builtin::image_index, 0.5);
        Start(director, 0);
        // Written after the dialogue is started, so that the portrait under test is the one the
        // step reads.
        Set(VariableId::portrait, c.portrait);
        // The step handler is called directly, not through a tick, so nothing else can change the
        // portrait or move the frame on between the setup and the checks.
        objTalkSceneDirector_Step(director, director);
        EXPECT_DOUBLE_EQ(script::get(director, Builtin::image_speed), c.speed);
        EXPECT_EQ(Frame(director), c.frame);
        DestroyAll(ObjectId::objDialogueController);
        Flush();
    }
}

TEST_F(TalkScene, TheCameraPointLiesSixtyPixelsBesideTheMidpoint)
{
    struct Case {
        double turned;
        double sign;
    } cases[] = {{0, 1}, {1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turned);
        gml::GMLInstance* director = Director();
        // Placed exactly on the director, so the midpoint between the two is the director's own
        // position and the expected numbers stay simple.
        gml::GMLInstance* player = Player(kDirectorX, kDirectorY);
        SetVar(director, VariableId::scene_step, 9);
        Set(GlobalSlot::view_turn_mode, c.turned);
        Start(director, 0);
        // The camera centred on the midpoint moves toward the point beside it.
        gml::room_array_set(gml::kViewXView, 0, kDirectorX - 320);
        // Taking off 320 and 180 puts the midpoint in the centre of a 640 by 360 view, so any
        // movement comes from the sideways offset alone.
        gml::room_array_set(gml::kViewYView, 0, kDirectorY - 180);
        objTalkSceneDirector_Step(director, director);
        // One step covers a twentieth of the way to the point: 60 * 0.05 = 3 pixels to the right,
        // or 3 to the left when view_turn_mode is 1. The y must not move at all.
        EXPECT_NEAR(gml::room_array_number(gml::kViewXView, 0) - (kDirectorX - 320), c.sign * 60 * 0.05, 1e-9);
        EXPECT_NEAR(gml::room_array_number(gml::kViewYView, 0), kDirectorY - 180, 1e-9);
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(director);
        gml::instance_destroy(player);
        Flush();
    }
}

// A click counts when the scene is in state 11, no dialogue is open, the player is less than 48
// pixels away and the target has not been clicked yet. Each refused case breaks one of these
// conditions and meets the others.
TEST_F(TalkScene, TheClickTargetIgnoresPressesUntilTheSceneWaitsForIt)
{
    struct Case {
        const char* what;
        double state;
        double distance;
        bool dialogue;
        bool clickedBefore;
        bool accepted;
    } cases[] = {
        {"47.9 px in state 11", 11, 47.9, false, false, true},
        {"48 px in state 11", 11, 48, false, false, false},
        {"beside it while a dialogue is shown", 11, 10, true, false, false},
        {"beside it in state 10", 10, 10, false, false, false},
        {"a second press", 11, 10, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* director = Director();
        gml::GMLInstance* target = Target();
        // The player shares the target's y, so the horizontal offset is the whole distance and
        // 47.9 and 48 test the limit itself.
        gml::GMLInstance* player = Player(kTargetX - c.distance, kTargetY);
        SetVar(director, VariableId::scene_step, c.state);
        if (c.clickedBefore) SetVar(target, VariableId::clicked, 1);
        if (c.dialogue) Start(director, 0);
        // An accepted click leaves this global at 1, so it is put back to keep the first case from
        // showing through in the later ones.
        Set(GlobalSlot::objective_stage, 0);
        // The result is dropped on purpose: this clears what was heard so far, so the count after
        // the click covers the click alone.
        Heard();
        Click(target);
        // In the second-press case the flag is 1 either way, so it can't show whether the press
        // was ignored. The unchanged objective_stage and the missing sound show that.
        EXPECT_EQ(Var(target, VariableId::clicked), c.accepted || c.clickedBefore ? 1 : 0);
        EXPECT_EQ(Get(GlobalSlot::objective_stage), c.accepted ? 1 : 0);
        EXPECT_EQ(Heard().size(), c.accepted ? 1u : 0u);
        DestroyAll(ObjectId::objDialogueController);
        for (gml::GMLInstance* i : {director, target, player}) gml::instance_destroy(i);
        Flush();
    }
}

// The idle is a loop between two events: the animation's end stops the sprite and sets alarm 0,
// and the alarm sets the speed back to 0.125. Both must do nothing once the target shows another
// sprite.
TEST_F(TalkScene, TheClickTargetIdlesAndShowsItsPointerOnlyInStateEleven)
{
    gml::GMLInstance* director = Director();
    gml::GMLInstance* target = Target();
    // Its idle: the end of a play pauses it 100 steps, the alarm restarts it.
    Fire(target, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(script::get(target, Builtin::image_speed), 0);
    EXPECT_EQ(gml::instance_alarm_steps(target->alarms, 0), 100);
    Fire(target, gml::kEventAlarm, 0);
    EXPECT_EQ(script::get(target, Builtin::image_speed), 0.125);
    // Taken over, it stays still.
    script::set(target, Builtin::sprite_index, ToIndex(SpriteId::sprite_2229));
    // The alarm event was fired by hand above, so the count of 100 may still be set. Clearing it
    // makes the -1 below proof that the animation's end did not set it again.
    gml::instance_alarm_set_steps(target->alarms, 0, -1);
    Fire(target, gml::kEventOther, gml::kOtherAnimationEnd);
    EXPECT_EQ(gml::instance_alarm_steps(target->alarms, 0), -1);
    Fire(target, gml::kEventAlarm, 0);
    EXPECT_EQ(script::get(target, Builtin::image_speed), 0);
    // The pointer's phase grows only with a pointer drawn.
    for (double state : {10, 11, 12}) {
        SetVar(director, VariableId::scene_step, state);
        // The phase adds up over the draws, so each state is judged by its own difference. One
        // draw adds 4 in state 11 and nothing in states 10 and 12.
        const double before = Var(target, VariableId::pointer_phase);
        Draw(target);
        EXPECT_EQ(Var(target, VariableId::pointer_phase) - before, state == 11 ? 4 : 0) << state;
    }
}

}  // namespace talk_scene_test
