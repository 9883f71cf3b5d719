// The dialogue controller through the update phases: the 10-step delay
// before a press is accepted and one page per accepted press, the skip
// rule at more than 60 held steps (not in rooms 211 and 79), room 211's
// page switch and hold, the silent "..." page, the announcement's sound
// and the closing line's music, a dialogue without content; and the
// advance action reaching it through its input filter from Enter, but no
// other key.
#include "tests/support/worlds/DialogueWorld.h"
#include "tests/support/GameInputPath.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace dialogue_controller_test {

using namespace dialogueworld;
namespace script = gml::script;

class DialogueController : public DialogueWorld {
protected:
    // The cutscenes' tables alone: the prop that starts the dialogues is a
    // plain instance.
    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        caller_ = Put(ObjectId::objShovedProp, 200, 200);
    }
    // A dialogue of `pages` pages, started by the caller.
    gml::GMLInstance* Open(int pages)
    {
        gml::GMLInstance* dialogue = Start(caller_, 0);
        if (dialogue != nullptr) FillPages(dialogue, pages);
        return dialogue;
    }
    // Presses in every tick until the dialogue ends (at most `limit`); the
    // ticks at which the page changed and the last one.
    std::vector<int> PressThrough(int limit)
    {
        std::vector<int> changes;
        gml::GMLInstance* dialogue = Dialogue();
        double page = Var(dialogue, VariableId::page);
        for (int tick = 1; tick <= limit && Talking(); ++tick) {
            Tick(true);
            if (!Talking() || Var(dialogue, VariableId::page) != page) {
                changes.push_back(tick);
                if (Talking()) page = Var(dialogue, VariableId::page);
            }
        }
        return changes;
    }

    gml::GMLInstance* caller_ = nullptr;
};

TEST_F(DialogueController, ItsCreateArmsTheDelayAndStillsThePlayersLegs)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 100, 100, 1);
    SetVar(player, VariableId::anim_counter, 5);
    gml::GMLInstance* dialogue = Open(1);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(Var(dialogue, VariableId::advance_delay), 10);
    EXPECT_EQ(Var(dialogue, VariableId::page), 0);
    EXPECT_EQ(Var(dialogue, VariableId::portrait_frame), 0);
    EXPECT_DOUBLE_EQ(Var(dialogue, VariableId::portrait_frame_speed), 0.15);
    EXPECT_EQ(Var(player, VariableId::anim_counter), 0);
    EXPECT_EQ(Var(caller_, VariableId::last_spawn), script::get(dialogue, script::Builtin::id));
}

// Pressing in every tick: the first press accepted is the 11th (the delay
// runs out in the 10th step), each page change re-arms the 10 steps, and a
// press on the last page ends the dialogue.
TEST_F(DialogueController, OnePagePerAcceptedPressAfterTheDelay)
{
    struct Case {
        const char* what;
        int pages;
        std::vector<int> changes;
    } cases[] = {
        {"one page", 1, {11}},
        {"three pages", 3, {11, 21, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(c.pages), nullptr);
        EXPECT_EQ(PressThrough(100), c.changes);
        EXPECT_FALSE(Talking());
    }
}

TEST_F(DialogueController, APressDuringTheDelayIsDroppedNotQueued)
{
    gml::GMLInstance* dialogue = Open(3);
    for (int tick = 0; tick < 9; ++tick) Tick(tick % 3 == 0);
    EXPECT_EQ(Var(dialogue, VariableId::advance_delay), 1);
    Tick(false);
    EXPECT_EQ(Var(dialogue, VariableId::page), 0) << "nothing was queued";
    Tick(true);
    EXPECT_EQ(Var(dialogue, VariableId::page), 1);
    EXPECT_EQ(Var(dialogue, VariableId::advance_delay), 9);
}

TEST_F(DialogueController, WithoutContentTheFirstAcceptedPressEndsIt)
{
    gml::GMLInstance* dialogue = Start(caller_, 37.5);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(PressThrough(100), std::vector<int>{11});
}

TEST_F(DialogueController, RoomStartAndEndReArmTheDelay)
{
    gml::GMLInstance* dialogue = Open(2);
    for (int tick = 0; tick < 10; ++tick) Tick(false);
    for (int32_t edge : {gml::kOtherRoomStart, gml::kOtherRoomEnd}) {
        SetVar(dialogue, VariableId::advance_delay, 0);
        Fire(dialogue, gml::kEventOther, edge);
        EXPECT_EQ(Var(dialogue, VariableId::advance_delay), 10);
    }
}

// More than 60 held steps end a dialogue at its creation and a running one
// at its next step, except in rooms 211 and 79.
TEST_F(DialogueController, HoldingSkipEndsDialoguesOutsideRooms211And79)
{
    struct Case {
        const char* what;
        int32_t room;
        double held;
        bool ends;
    } cases[] = {
        {"60 steps are not enough", kPlainRoom, 60, false},
        {"61 steps", kPlainRoom, 61, true},
        {"room 211", ToIndex(RoomId::room_211), 200, false},
        {"room 79", ToIndex(RoomId::room_79), 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        Set(GlobalSlot::skip_hold_steps, c.held);
        EXPECT_EQ(Open(2) == nullptr, c.ends) << "at its creation";
        DestroyAll(ObjectId::objDialogueController);
        Set(GlobalSlot::skip_hold_steps, 0);
        ASSERT_NE(Open(2), nullptr);
        Set(GlobalSlot::skip_hold_steps, c.held);
        Tick(false);
        EXPECT_EQ(!Talking(), c.ends) << "while it runs";
        DestroyAll(ObjectId::objDialogueController);
        Set(GlobalSlot::skip_hold_steps, 0);
    }
}

TEST_F(DialogueController, Room211SwitchesThePortraitOnPage1AndHoldsThere)
{
    Enter(ToIndex(RoomId::room_211));
    gml::GMLInstance* dialogue = Open(2);
    Set(VariableId::portrait, 2082);
    Set(VariableId::portrait_shown, 2082);
    SetVar(dialogue, VariableId::portrait, 2082);
    Heard();
    for (int tick = 0; tick < 10; ++tick) Tick(false);
    SetVar(dialogue, VariableId::portrait_frame, 3);
    Tick(true);
    EXPECT_EQ(Var(dialogue, VariableId::page), 1);
    const double switched = ToIndex(SpriteId::sprite_3196);
    EXPECT_EQ(Get(VariableId::portrait), switched);
    EXPECT_EQ(Get(VariableId::portrait_shown), switched);
    EXPECT_EQ(Var(dialogue, VariableId::portrait), switched);
    EXPECT_EQ(Heard(), std::vector<int32_t>{ToIndex(SoundId::sound_131)});
    EXPECT_NEAR(Var(dialogue, VariableId::portrait_frame), 0.15, 1e-9) << "restarted, then one step";
    for (int tick = 0; tick < 200; ++tick) Tick(true);
    EXPECT_TRUE(Talking()) << "presses on page 1 are ignored";
    EXPECT_EQ(Var(dialogue, VariableId::page), 1);
    EXPECT_NEAR(Var(dialogue, VariableId::portrait_frame), 7.05, 1e-9) << "the animation stops at 7.05";
}

TEST_F(DialogueController, TheSilentPageHoldsThePortraitOnItsFirstFrame)
{
    struct Case {
        const char* what;
        const char* upper;
        const char* lower;  // null: unset
        double frameAfterTwoSteps;
    } cases[] = {
        {"the silent page", "...", "", 0},
        {"dots over a line", "...", "x", 0.3},
        {"dots over nothing", "...", nullptr, 0.3},
        {"a spoken page", "Hello", "", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* dialogue = Start(caller_, 0);
        SetLine(dialogue, VariableId::line_top, 0, c.upper);
        if (c.lower != nullptr) SetLine(dialogue, VariableId::line_bottom, 0, c.lower);
        Tick(false);
        Tick(false);
        EXPECT_NEAR(Var(dialogue, VariableId::portrait_frame), c.frameAfterTwoSteps, 1e-9);
        DestroyAll(ObjectId::objDialogueController);
    }
}

TEST_F(DialogueController, TheAnnouncementLinePlaysItsSoundWhenItsPageComes)
{
    gml::GMLInstance* dialogue = Open(3);
    SetLine(dialogue, VariableId::line_top, 1, "Here's Dale Corwin!");
    SetLine(dialogue, VariableId::line_top, 2, "Here's Dale Corwin");
    Heard();
    EXPECT_EQ(PressThrough(100), (std::vector<int>{11, 21, 31}));
    EXPECT_EQ(Heard(), std::vector<int32_t>{ToIndex(SoundId::sound_27)}) << "only the exact line";
}

// The closing line "DALE?" on the last page changes the track, silent,
// only while the game controller shows portrait 1688.
TEST_F(DialogueController, TheClosingLineChangesTheMusicOnlyForItsSpeaker)
{
    struct Case {
        const char* what;
        const char* line;
        double portrait;
        bool changes;
    } cases[] = {
        {"the line and its speaker", "DALE?", ToIndex(SpriteId::sprite_1688), true},
        {"another speaker", "DALE?", 1689, false},
        {"another line", "DALE", ToIndex(SpriteId::sprite_1688), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::value_set_string(script::global(GlobalSlot::music_track), TxString("\\Before.mp3"));
        gml::GMLInstance* dialogue = Open(1);
        SetLine(dialogue, VariableId::line_top, 0, c.line);
        Set(VariableId::portrait, c.portrait);
        PressThrough(100);
        EXPECT_FALSE(Talking());
        EXPECT_EQ(MusicTrack(), c.changes ? "\\Ashfall.mp3" : "\\Before.mp3");
    }
}

class DialogueControllerInput : public DialogueController {
protected:
    void SetUp() override
    {
        DialogueController::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(path_.Open());
    }
    void TearDown() override
    {
        path_.Close();
        DialogueController::TearDown();
    }
    // The key held for one tick's input and logic, then let go.
    void Tap(SDL_Scancode key)
    {
        path_.input->OnSdlKeyDown(key, 0);
        path_.Frame();
        UpdateStep();
        path_.input->OnSdlKeyUp(key, 0);
        path_.Frame();
        UpdateStep();
    }

    inputpath::GameInputPath path_;
};

TEST_F(DialogueControllerInput, EnterTurnsThePageAndOtherKeysDoNot)
{
    gml::GMLInstance* dialogue = Open(3);
    for (int tick = 0; tick < 10; ++tick) UpdateStep();
    for (SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_E, SDL_SCANCODE_ESCAPE}) Tap(key);
    EXPECT_EQ(Var(dialogue, VariableId::page), 0);
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(Var(dialogue, VariableId::page), 1);
}

}  // namespace dialogue_controller_test
