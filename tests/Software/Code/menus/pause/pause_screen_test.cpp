// The pause script: every refusal (and that a refused call changes
// nothing), the second call of one step, the flags it leaves for the pause
// room, what goes along into the pause room, and the values it writes read
// back under each of their names.
#include "tests/support/worlds/PauseScreensRoom.h"

#include <functional>
#include <string>
#include <vector>

#include "Software/Code/menus/pause/PauseScreen.h"
#include "Software/Code/state/LevelJumpState.h"
#include "Software/Code/state/ProgressServices.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace pausetest {
namespace {

// Each test starts from a level in which pausing is allowed, with one game controller that lasts
// for the whole test. A test changes something about that level, calls the pause script as the
// controller, and compares the room, the globals and the sounds with the known values ResetLevel
// put there.
class PauseScript : public PauseScreensRoom {
protected:
    void SetUp() override
    {
        PauseScreensRoom::SetUp();
        if (HasFatalFailure()) return;
        controller_ = Create(ObjectId::objGameController, 64, 48);
        ASSERT_NE(controller_, nullptr);
        // ResetLevel writes to the controller's variables, so it can only run once the controller
        // exists.
        ResetLevel();
    }
    void TearDown() override
    {
        // The level's instances go before the base takes its part down. ClearLevel does not touch
        // controller_, so this also works when SetUp stopped before creating it.
        ClearLevel();
        PauseScreensRoom::TearDown();
    }
    // Every kind of object the tests add to the level has to be listed here. A scene player left
    // over from one case, for example, would make the next case refuse for the wrong reason. The
    // controller is not listed, because ResetLevel puts its values back in place.
    static void ClearLevel()
    {
        for (ObjectId object :
             {ObjectId::objSceneFilmBurn, ObjectId::objIntermissionFilmBurn, ObjectId::objScenePlayer,
              ObjectId::objDialogueController, ObjectId::objExitVehicle, ObjectId::objAchievementNamesDisplay,
              ObjectId::objTestPlayLoader, ObjectId::objWall, ObjectId::objPlayerParent})
            Clear(object);
    }
    // A level that may pause: the controller's fade clear, no card, no
    // scene, no pause asked for yet.
    void ResetLevel()
    {
        ClearLevel();
        EnterRoom(kLevelRoom);
        Set(controller_, VariableId::transition_pending, 0);
        // The lowest level at which the script pauses: the table below shows 179 being refused.
        Set(controller_, VariableId::fade_level, 180);
        Set(controller_, VariableId::scene_flash, 0);
        // A marker that no pause in these tests would write, since a pause stores the number of
        // the room it left. ExpectNoPause looks for the same value, so the two must be changed
        // together.
        SetGlobal(GlobalSlot::pause_return_room, -5);
        SetGlobal(GlobalSlot::paused, 0);
        gml::value_set_real(&gml::room_persistent_global(), 0);
        level_jump_state() = LevelJumpState{};
        // Drops the sounds of the case before, so that each check hears only its own call.
        sounds_.StopAll();
    }
    static void Set(gml::GMLInstance* instance, VariableId variable, double value)
    {
        gml::value_set_real(Variable(instance, variable), value);
    }
    static void SetGlobal(GlobalSlot slot, double value) { gml::value_set_real(Global(slot), value); }
    void Pause() { pause_screen(controller_, controller_); }
    // Nothing of a pause happened.
    void ExpectNoPause(const std::string& name)
    {
        // These are the values ResetLevel set, so a pause that stopped halfway is caught too. The
        // caller must be back in kLevelRoom first, because the room is compared with that one.
        EXPECT_EQ(gml::room_global(), kLevelRoom) << name;
        EXPECT_EQ(GlobalNumber(GlobalSlot::pause_return_room), -5) << name;
        EXPECT_EQ(GlobalNumber(GlobalSlot::paused), 0) << name;
        EXPECT_EQ(gml::value_number(&gml::room_persistent_global()), 0) << name;
        EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{}) << name;
        EXPECT_EQ(Own(controller_, VariableId::scene_flash), 0) << name;
    }

    gml::GMLInstance* controller_ = nullptr;
};

// Each refusal alone, and its counterpart that pauses; a refused call has
// no effect at all.
TEST_F(PauseScript, RefusesInEachListedSituationAndChangesNothing)
{
    // Each entry changes the pausable level just enough for one situation, and pauses tells
    // whether the script should still go through. Most refusals stand beside a close variant that
    // pauses, which shows that the condition is no wider than meant.
    struct Case {
        const char* name;
        std::function<void(gml::GMLInstance*)> arrange;
        bool pauses;
    } const cases[] = {
        {"a transition runs", [](gml::GMLInstance* c) { Set(c, VariableId::transition_pending, 1); }, false},
        {"the fade has not cleared", [](gml::GMLInstance* c) { Set(c, VariableId::fade_level, 179); }, false},
        {"another transition kind waits for nothing",
         [](gml::GMLInstance* c) {
             // Kind 2 pauses even with the fade at 0, whereas kind 0 is refused at 179 and kind 1
             // even at 180. So the fade level does not hold back every kind.
             Set(c, VariableId::transition_pending, 2);
             Set(c, VariableId::fade_level, 0);
         },
         true},
        {"the special rooms' card runs",
         [](gml::GMLInstance*) { Set(Create(ObjectId::objSceneFilmBurn), VariableId::burn_phase, 1); }, false},
        {"the special rooms' card is still",
         [](gml::GMLInstance*) { Set(Create(ObjectId::objSceneFilmBurn), VariableId::burn_phase, 0); }, true},
        {"the act card runs",
         [](gml::GMLInstance*) { Set(Create(ObjectId::objIntermissionFilmBurn), VariableId::burn_phase, 2); }, false},
        {"a story scene between dialogues", [](gml::GMLInstance*) { Create(ObjectId::objScenePlayer); }, false},
        {"a story scene in a dialogue",
         [](gml::GMLInstance*) {
             // The scene player alone refuses the pause. The dialogue controller beside it is what
             // allows it.
             Create(ObjectId::objScenePlayer);
             Create(ObjectId::objDialogueController);
         },
         true},
        {"the exit vehicle took the player",
         [](gml::GMLInstance*) {
             // The vehicle alone does not decide. With the player's active at 0 the pause is
             // refused, and with 1 in the next entry it goes through.
             Set(Create(ObjectId::objPlayerParent), VariableId::active, 0);
             Create(ObjectId::objExitVehicle);
         },
         false},
        {"the exit vehicle waits for the player",
         [](gml::GMLInstance*) {
             Set(Create(ObjectId::objPlayerParent), VariableId::active, 1);
             Create(ObjectId::objExitVehicle);
         },
         true},
        {"room A without a pause", [](gml::GMLInstance*) { EnterRoom(RoomId::rmNoPauseA); }, false},
        {"room B without a pause", [](gml::GMLInstance*) { EnterRoom(RoomId::rmNoPauseB); }, false},
        {"room C without a pause", [](gml::GMLInstance*) { EnterRoom(RoomId::rmNoPauseC); }, false},
        {"room D without a pause", [](gml::GMLInstance*) { EnterRoom(RoomId::rmNoPauseD); }, false},
        {"room E without a pause", [](gml::GMLInstance*) { EnterRoom(RoomId::rmNoPauseE); }, false},
    };
    for (const Case& c : cases) {
        c.arrange(controller_);
        // Read after arrange, because the last five entries move to another room and a refusal
        // must leave the game in that room.
        const int32_t room = gml::room_global();
        Pause();
        if (c.pauses) {
            EXPECT_EQ(gml::room_global(), ToIndex(RoomId::rmPause)) << c.name;
            EXPECT_EQ(GlobalNumber(GlobalSlot::pause_return_room), room) << c.name;
            EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kOpen}) << c.name;
        } else {
            EXPECT_EQ(gml::room_global(), room) << c.name;
            // The room was already checked above. Going back to the level room lets ExpectNoPause
            // use its fixed comparison for the entries that changed rooms as well.
            EnterRoom(kLevelRoom);
            ExpectNoPause(c.name);
        }
        // Takes away what arrange created and undoes a pause that went through, so the order of
        // the entries does not matter.
        ResetLevel();
    }
}

// The application's request and Esc in one step: the second call finds
// the pause room asked for and leaves the way back alone.
TEST_F(PauseScript, ASecondCallInTheSameStepKeepsTheWayBack)
{
    Pause();
    ASSERT_EQ(gml::room_global(), ToIndex(RoomId::rmPause));
    // Taking the sounds also empties the record, so the check after the second call hears that
    // call alone.
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kOpen});
    Pause();
    // If the second call stored the current room again, the way back would lead to the pause room
    // itself.
    EXPECT_EQ(GlobalNumber(GlobalSlot::pause_return_room), kLevelRoom);
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{}) << "the pause opens once";
}

// Only the achievement names on screen go along; the players keep their
// place; the values the pause room reads, under each of their names.
TEST_F(PauseScript, LeavesTheLevelKeptAndTheFlagsForThePauseRoom)
{
    gml::GMLInstance* player = Create(ObjectId::objPlayerParent);
    // Shifts other than zero, so that the zeroes read after the pause must have been written by
    // it.
    Set(player, VariableId::room_shift_x, 12);
    Set(player, VariableId::room_shift_y, -7);
    std::vector<gml::GMLInstance*> kept = {player, Create(ObjectId::objWall), Create(ObjectId::objWall)};
    gml::GMLInstance* notice = Create(ObjectId::objAchievementNamesDisplay);
    // One wall and the notice are made persistent beforehand. The wall has to lose the mark and
    // the notice has to keep it; with nothing marked, the check for 0 would prove nothing.
    for (gml::GMLInstance* instance : {kept[1], notice}) {
        gml::VariableRef ref;
        gml::set_persistent_via_ref(gml::ref_persistent(&ref, instance), Value(1));
    }
    // Makes sure the mark was really set, as the later check for 0 depends on it.
    ASSERT_EQ(kept[1]->core->persistent, 1);
    // This object stands for a pause in a dialogue and the loader below for a test play. They
    // account for the flags expected to be 1 further down.
    Create(ObjectId::objDialogueController);
    Create(ObjectId::objTestPlayLoader);
    // A restart point exists, so the answer of 0 below comes from the dialogue. The plain level in
    // the next test uses the same 3 and gets 1.
    level_jump_state().pendingLevel = 3;
    Pause();
    for (gml::GMLInstance* instance : kept) EXPECT_EQ(instance->core->persistent, 0);
    EXPECT_EQ(controller_->core->persistent, 0);
    EXPECT_EQ(notice->core->persistent, 1);
    EXPECT_EQ(Own(player, VariableId::room_end_shift_x), 0);
    EXPECT_EQ(Own(player, VariableId::room_end_shift_y), 0);
    // A persistent room keeps its instances when it is left, while a persistent instance travels
    // to the next room. That is why the room is marked and the walls, player and controller are
    // not.
    EXPECT_EQ(gml::value_number(&gml::room_persistent_global()), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::resumed_from_pause), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::paused), 1);
    EXPECT_EQ(Own(controller_, VariableId::resume_fade), 100);
    EXPECT_EQ(Own(controller_, VariableId::scene_flash), 100) << "the flicker of the level's return";
    EXPECT_EQ(GlobalNumber(GlobalSlot::paused_in_dialogue), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::jump_blocked), 1);
    Value available;
    level_jump_pending(available.out());
    EXPECT_EQ(available.Number(), 0) << "no rewind after a pause in a dialogue";
    EXPECT_EQ(GlobalNumber(GlobalSlot::editor_test_play), 1);
    EXPECT_EQ(GlobalNumber(GlobalSlot::test_play_active), 1);
    Value exists;
    // Asks for the sprite itself, since a number in the global would not show that the picture
    // exists.
    gml::sprite_exists(exists.out(), Global(GlobalSlot::pause_screenshot));
    EXPECT_EQ(exists.Number(), 1) << "the kept screen";
    // The same picture must be found under both names.
    EXPECT_EQ(GlobalNumber(GlobalSlot::pause_picture), GlobalNumber(GlobalSlot::pause_snapshot_sprite));
}

// Outside a dialogue and a test play both flags are 0 and a restart point
// counts.
TEST_F(PauseScript, APlainLevelLeavesRewindAndNoTestPlay)
{
    // Set to 1 beforehand so that the 0 below must have been written by the pause, which finds no
    // test play loader in this level.
    SetGlobal(GlobalSlot::editor_test_play, 1);
    level_jump_state().pendingLevel = 3;
    Pause();
    EXPECT_EQ(GlobalNumber(GlobalSlot::pause_in_dialogue), 0);
    EXPECT_EQ(GlobalNumber(GlobalSlot::editor_test_play), 0);
    Value available;
    level_jump_pending(available.out());
    EXPECT_EQ(available.Number(), 1);
}

}  // namespace
}  // namespace pausetest
