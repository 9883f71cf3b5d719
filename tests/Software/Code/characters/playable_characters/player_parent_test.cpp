// The player parent's six events, fired through the event tables on its
// children: the camera snap and alarm 0 at room start (a dead body, the
// pause screen, the choice screens, the rooms that keep their camera), the
// control hand-over and checkpoint of alarm 0 (a character not carried
// over, a dialogue, room 199), the end step's walk stop and overlay object,
// the room end's offsets, the middle-button lock-on and the fresh
// checkpoint at game start.
#include <gtest/gtest.h>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/state/files/TempSave.h"

namespace playerobjectstest {
namespace {

// Every test begins in the plain room; the ones that need another room enter it case by case.
class PlayerParent : public PlayerObjectsWorld {
protected:
    void SetUp() override
    {
        PlayerObjectsWorld::SetUp();
        if (HasFatalFailure()) return;
        EnterRoom(kPlainRoom);
    }
    // Only the buffer's present mark is cleared, which is enough for tempsave_exists to answer no.
    // Tests call this first so that a checkpoint found later must have been written by the event
    // they fired.
    static void ClearCheckpoint() { gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = 0; }
};

// The camera and the alarm are decided separately. A dead body or the pause screen stops both,
// room 20 stops only the camera, and a choice screen stops only the alarm. An alarm that is
// already running keeps its count of 10 and is not set back to 60.
TEST_F(PlayerParent, RoomStartSnapsTheCameraAndArmsAlarmZero)
{
    struct Case {
        const char* what;
        ObjectId object;
        int32_t room;
        double paused;
        ObjectId screen;  // objPlayerParent: none
        int32_t alarmBefore;
        bool snaps;
        int32_t alarmAfter;
    } cases[] = {
        {"a character", ObjectId::objPlayerWithUseKey, kPlainRoom, 0, ObjectId::objPlayerParent, -1, true, 60},
        {"an alarm already counting", ObjectId::objPlayerWithUseKey, kPlainRoom, 0, ObjectId::objPlayerParent, 10, true,
         10},
        {"a dead body", ObjectId::objDeadBody, kPlainRoom, 0, ObjectId::objPlayerParent, -1, false, -1},
        {"the pause screen open", ObjectId::objPlayerWithUseKey, kPlainRoom, 1, ObjectId::objPlayerParent, -1, false,
         -1},
        {"a room that keeps its camera", ObjectId::objPlayerWalkerTwin, 20, 0, ObjectId::objPlayerParent, -1, false,
         60},
        {"the character select", ObjectId::objPlayerWithUseKey, kPlainRoom, 0, ObjectId::objCharacterSelect, -1, true,
         -1},
        {"the style select", ObjectId::objPlayerWithUseKey, kPlainRoom, 0, ObjectId::objStyleSelect, -1, true, -1},
        {"the weapon choice", ObjectId::objPlayerWithUseKey, kPlainRoom, 0, ObjectId::objWeaponChoiceScreen, -1, true,
         -1},
        {"the loadout screen", ObjectId::objPlayerWithUseKey, kPlainRoom, 0, ObjectId::objLoadoutScreen, -1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        // Characters and screens of the case before would take part in this one, so both are
        // removed before the new ones are made.
        DestroyAll(ObjectId::objPlayerParent);
        for (ObjectId screen : {ObjectId::objCharacterSelect, ObjectId::objStyleSelect, ObjectId::objWeaponChoiceScreen,
                                ObjectId::objLoadoutScreen})
            DestroyAll(screen);
        if (c.screen != ObjectId::objPlayerParent) Create(c.screen);
        Set(GlobalSlot::pause_screen_open, c.paused);
        // The view starts at (0, 0), a corner that a snap to (400, 300) cannot give, so an
        // untouched camera is told from a moved one.
        gml::room_array_set(gml::kViewXView, 0, 0);
        gml::room_array_set(gml::kViewYView, 0, 0);
        gml::GMLInstance* player = Put(c.object, 400, 300);
        // The alarm is set after the character is made and before the event, so the table's value
        // is what the room start finds; -1 means not running.
        gml::instance_alarm_set_steps(player->alarms, 0, c.alarmBefore);
        Fire(player, gml::kEventOther, gml::kOtherRoomStart);
        // A snap puts the view's corner 320 to the left of the character and 180 above it: 400 -
        // 320 = 80 and 300 - 180 = 120.
        EXPECT_EQ(ViewX(), c.snaps ? 400 - 320 : 0);
        EXPECT_EQ(ViewY(), c.snaps ? 300 - 180 : 0);
        EXPECT_EQ(Alarm0(player), c.alarmAfter);
    }
    Set(GlobalSlot::pause_screen_open, 0.0);
}

// Control is given only to a character that was carried over and meets no dialogue; otherwise it
// becomes passive and its control is not touched. The checkpoint does not depend on this: it is
// written in the other cases too, and left out only in room 199.
TEST_F(PlayerParent, AlarmZeroHandsOverControlAndWritesTheCheckpoint)
{
    struct Case {
        const char* what;
        double persistent;
        bool dialogue;
        int32_t room;
        double control;  // has_control afterwards (0.5 before)
        double passive;
        bool saved;
    } cases[] = {
        {"carried over", 1, false, kPlainRoom, 1, 0, true},
        {"not carried over", 0, false, kPlainRoom, 0.5, 1, true},
        {"carried over into a dialogue", 1, true, kPlainRoom, 0.5, 1, true},
        {"carried over into room 199", 1, false, 199, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        DestroyAll(ObjectId::objPlayerParent);
        DestroyAll(ObjectId::objDialogueController);
        if (c.dialogue) Create(ObjectId::objDialogueController);
        ClearCheckpoint();
        // Without this check a checkpoint left from the case before would make the saved column
        // pass by itself.
        ASSERT_FALSE(tempsave_exists());
        // A character without an alarm 0 of its own runs the parent's.
        gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
        // The value 0.5 is neither on nor off, so finding it afterwards proves that the alarm
        // wrote nothing, where a 0 or 1 could have been written anew.
        SetVar(player, VariableId::has_control, 0.5);
        SetVar(player, VariableId::passive, 0.0);
        qwv2::player::set_persistent(player, c.persistent);
        Fire(player, gml::kEventAlarm, 0);
        EXPECT_EQ(Var(player, VariableId::has_control), c.control);
        EXPECT_EQ(Var(player, VariableId::passive), c.passive);
        // The mark is dropped in all four cases, even where a dialogue kept the control back, so a
        // second run of the alarm would treat the character as not carried over.
        EXPECT_EQ(qwv2::player::persistent_of(player), 0.0) << "the carry-over ends";
        EXPECT_EQ(tempsave_exists(), c.saved);
    }
}

// Only a control of exactly 0 stops the walk here: both 1 and 2 count as having control. The
// walker shows that the stop is tied to the kind of character as well.
TEST_F(PlayerParent, EndStepStopsAMainCharacterWithoutControlAndMakesOneOverlayObject)
{
    struct Case {
        const char* what;
        ObjectId object;
        double control;
        bool stops;
    } cases[] = {
        {"a main character without control", ObjectId::objPlayerWithUseKey, 0, true},
        {"a main character with control", ObjectId::objPlayerWithUseKey, 1, false},
        {"a main character with control 2", ObjectId::objPlayerWithUseKey, 2, false},
        {"a walker without control (not a main character)", ObjectId::objPlayerWalkerTwin, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objPlayerParent);
        gml::GMLInstance* player = Put(c.object, 100, 100);
        SetVar(player, VariableId::has_control, c.control);
        // Both speeds differ from 0 and have opposite signs, so a stop on one axis only, or in one
        // direction only, would be noticed.
        SetVar(player, VariableId::move_hspeed, 1.5);
        SetVar(player, VariableId::move_vspeed, -2.0);
        Fire(player, gml::kEventStep, gml::kStepEnd);
        EXPECT_EQ(Var(player, VariableId::move_hspeed), c.stops ? 0 : 1.5);
        EXPECT_EQ(Var(player, VariableId::move_vspeed), c.stops ? 0 : -2.0);
    }

    DestroyAll(ObjectId::objPlayerParent);
    gml::GMLInstance* first = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    // A dead body is also a child of the player parent and runs the same end step, so two
    // instances of different kinds compete to make the overlay object.
    gml::GMLInstance* second = Put(ObjectId::objDeadBody, 200, 100);
    Fire(first, gml::kEventStep, gml::kStepEnd);
    EXPECT_TRUE(Instances(ObjectId::objPlayerOverlayToggle).empty()) << "no enemy, no overlay object";
    // The overlay object is made only once an enemy is in the room, and a downed one is enough.
    Create(ObjectId::objEnemyDowned, 300, 300);
    Fire(first, gml::kEventStep, gml::kStepEnd);
    Fire(second, gml::kEventStep, gml::kStepEnd);
    const std::vector<gml::GMLInstance*> overlays = Instances(ObjectId::objPlayerOverlayToggle);
    ASSERT_EQ(overlays.size(), 1u) << "the first makes it, the second sees it";
    // An x of 100 is the first character's place; the body at 200 made none.
    EXPECT_EQ(X(overlays[0]), 100);
}

TEST_F(PlayerParent, RoomEndAppliesTheOffsetsOnlyWithAPlayableCharacter)
{
    // The body alone is a player-side object but not a playable character, so its room end does
    // nothing and its offsets of 10 and -20 wait for the second half of the test.
    gml::GMLInstance* body = Put(ObjectId::objDeadBody, 50, 60);
    SetVar(body, VariableId::room_shift_x, 10);
    SetVar(body, VariableId::room_shift_y, -20);
    Fire(body, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(X(body), 50) << "no playable character";
    EXPECT_EQ(Var(body, VariableId::room_shift_x), 10) << "the offsets stay set";

    gml::GMLInstance* player = Put(ObjectId::objPlayerWalker, 100, 100);
    SetVar(player, VariableId::room_shift_x, 32);
    SetVar(player, VariableId::room_shift_y, -16);
    Fire(player, gml::kEventOther, gml::kOtherRoomEnd);
    // The same offsets are applied now that the walker is present: 50 + 10 = 60 and 60 - 20 = 40.
    // The walker itself goes to 100 + 32 = 132 and 100 - 16 = 84, and its offsets return to 0 so
    // that they are not added twice.
    Fire(body, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_EQ(X(player), 132);
    EXPECT_EQ(Y(player), 84);
    EXPECT_EQ(Var(player, VariableId::room_shift_x), 0);
    EXPECT_EQ(Var(player, VariableId::room_shift_y), 0);
    EXPECT_EQ(X(body), 60) << "with a character present every player-side object moves";
    EXPECT_EQ(Y(body), 40);
}

TEST_F(PlayerParent, TheMiddleButtonLocksOnUnlessTheViewIsTurned)
{
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyChaserA, 210, 100);
    // The pointer is 5 beside the enemy's x and far from the character, so the enemy is what the
    // press finds.
    Set(GlobalSlot::mouse_x_room, 205.0);
    Set(GlobalSlot::mouse_y_room, 100.0);
    // The event number is the base for presses anywhere in the room plus the button's number.
    const int32_t middle = gml::kMousePressedAnywhere + gml::script::kMbMiddle;

    Set(GlobalSlot::view_turned, 1.0);
    Fire(player, gml::kEventMouse, middle);
    // The value -1234 stands for no target, both before a lock and after its release.
    EXPECT_EQ(Get(GlobalSlot::lock_target), -1234) << "turned view: nothing";
    Set(GlobalSlot::view_turned, 0.0);
    Fire(player, gml::kEventMouse, middle);
    EXPECT_EQ(Get(GlobalSlot::lock_target), enemy->id);
    Fire(player, gml::kEventMouse, middle);
    EXPECT_EQ(Get(GlobalSlot::lock_target), -1234) << "a second press releases the lock";
}

// Fires the game start event straight on the character, with the old checkpoint cleared, so the
// new one can only come from that event.
TEST_F(PlayerParent, GameStartWritesAFreshCheckpoint)
{
    ClearCheckpoint();
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    Fire(player, gml::kEventOther, gml::kOtherGameStart);
    EXPECT_TRUE(tempsave_exists());
}

}  // namespace
}  // namespace playerobjectstest
