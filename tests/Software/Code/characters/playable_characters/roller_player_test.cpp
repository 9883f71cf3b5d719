// Object 185 and its dodge roll, played through the game's input and update
// phases: the roll's length with the key held, let go and at a wall, its
// direction in both movement modes, the cooldown, the presses that start no
// roll, and the wake-up opening that plays
// one dialogue and asks for the next room.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "runekiln/lib/resources/RoomBuiltins.h"

namespace qwv2 {
// Plays one character through a test world and judges it mostly by its sprite number, which tells
// a roll from standing. The fixture places it at (200, 100) in movement mode 0. Some tests then
// send real key and mouse input through whole frames, while others fire a single event and read
// the variables that it set. A roll leaves its sprite, position and cooldown behind, so tests that
// loop over cases put back what the next case needs before they press space again.
SubsystemTables cutscenes_registrations();
SubsystemTables scene_actors_figures_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// Roll() loops while the character shows this sprite, so it doubles as the test for a roll in
// progress.
constexpr double kRollerRoll = 1808;
// The pose a roll starts from here. A finished roll has to bring back this sprite.
constexpr double kRollerStand = 392;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kRollerPlayerHomes[] = {&qwv2::cutscenes_registrations,
                                                                &qwv2::scene_actors_figures_registrations};

class RollerPlayer : public CharacterWorld {
protected:
    RollerPlayer() : CharacterWorld(kRollerPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // lines below would run on a world that was not set up.
        if (HasFatalFailure()) return;
        Set(GlobalSlot::movement_mode, 0.0);
        roller_ = Put(ObjectId::objPlayerRoller, 200, 100);
        SetSprite(roller_, kRollerStand);
    }
    void TearDown() override
    {
        // The movement mode is a global and the direction test ends with it at 1, so it goes back
        // to 0 before the world is taken down.
        Set(GlobalSlot::movement_mode, 0.0);
        CharacterWorld::TearDown();
    }
    // Presses space (held until let go), then counts the steps the roll
    // phase runs.
    int32_t Roll(bool held)
    {
        KeyDown(SDL_SCANCODE_SPACE);
        Frame();
        // The key goes up after one frame has run with it down, so the press itself is still seen.
        if (!held) KeyUp(SDL_SCANCODE_SPACE);
        // The frame above already ran the first step of the roll, so the count starts at 1. A
        // refused press leaves the sprite alone, skips the loop and returns 0.
        int32_t steps = Sprite(roller_) == kRollerRoll ? 1 : 0;
        // The cap ends the loop if the roll never finishes. The result is then 200, which matches
        // none of the expected lengths.
        while (Sprite(roller_) == kRollerRoll && steps < 200) {
            Frame();
            ++steps;
        }
        KeyUp(SDL_SCANCODE_SPACE);
        // Lets the release through so that the next call makes a new press. The cooldown test
        // relies on this call not lowering roll_cooldown: it expects one count for each Roll(),
        // which comes from the Frame() above.
        path_.Frame();
        return steps;
    }
    gml::GMLInstance* roller_ = nullptr;
};

TEST_F(RollerPlayer, TheRollRunsItsStepsHeldLetGoAndAtAWall)
{
    struct Case {
        const char* what;
        bool held;
        bool wall;
        // Counts the step that restores the sprite too. A wall cuts even a held roll short, to 17
        // steps.
        int32_t steps;
        double x;  // where the roll leaves the character
    } cases[] = {
        {"space held throughout", true, false, 65, 200 + 65 * 3.5},
        {"space let go at once", false, false, 34, 200 + 34 * 3.5},
        {"facing a wall", true, true, 17, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objWall);
        // The case before has moved the character, for example to 200 + 65 * 3.5 = 427.5.
        gml::script::set(roller_, Builtin::x, 200);
        gml::script::set(roller_, Builtin::y, 100);
        // A finished roll leaves a cooldown of 30, which would refuse the next case's press.
        SetVar(roller_, VariableId::roll_cooldown, 0);
        if (c.wall) SolidWall(208, 92);
        EXPECT_EQ(Roll(c.held), c.steps);
        EXPECT_NEAR(X(roller_), c.x, 1e-6);
        EXPECT_EQ(Sprite(roller_), kRollerStand) << "the saved sprite comes back";
        // The roll must give back control and aiming when it ends, since a press without control
        // starts no roll.
        EXPECT_EQ(Var(roller_, VariableId::has_control), 1);
        EXPECT_EQ(Var(roller_, VariableId::can_aim), 1);
        EXPECT_EQ(Index(roller_), 0);
    }
}

TEST_F(RollerPlayer, TheCooldownCountsOnlyOutsideTheRoll)
{
    ASSERT_EQ(Roll(false), 34);
    // 30 steps from the start, of which 34 were rolling: all 30 still left.
    EXPECT_EQ(Var(roller_, VariableId::roll_cooldown), 30);
    // The press is handled before the step counts down. In the last pass it meets a cooldown of 1
    // and is refused, and the same frame then lowers the cooldown to 0, so the press after the
    // loop rolls.
    for (int step = 0; step < 30; ++step) {
        EXPECT_EQ(Roll(false), 0) << "a press while cooling down starts nothing, step " << step;
    }
    EXPECT_EQ(Var(roller_, VariableId::roll_cooldown), 0);
    EXPECT_EQ(Roll(false), 34);
}

TEST_F(RollerPlayer, TheDirectionFollowsTheMovementMode)
{
    struct Case {
        const char* what;
        double mode;
        // Mode 0 takes the direction from the speeds: with both at 0 the result is 0, although the
        // facing is 100. Mode 1 without a key rounds the facing to the nearest 45 degrees; the
        // border is at 112.5, so 100 gives 90 and 113 gives 135.
        double hspeed, vspeed, facing;
        // Unused places are zero, which is SDL_SCANCODE_UNKNOWN, and the loops below skip them.
        // Opposite keys cancel out, so left, right and up together give 90.
        SDL_Scancode keys[3];
        double direction;
    } cases[] = {
        {"standing, mode 0", 0, 0, 0, 100, {}, 0},
        {"walking up-left, mode 0", 0, -2, -2, 0, {}, 135},
        {"no key, mode 1, facing 100", 1, 0, 0, 100, {}, 90},
        {"no key, mode 1, facing 113", 1, 0, 0, 113, {}, 135},
        {"down and right, mode 1", 1, 0, 0, 0, {SDL_SCANCODE_S, SDL_SCANCODE_D}, 315},
        {"left, right and up, mode 1", 1, 0, 0, 0, {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(GlobalSlot::movement_mode, c.mode);
        SetVar(roller_, VariableId::roll_cooldown, 0);
        // Each case stops with the character still in its roll, so the pose and control are put
        // back by hand for the next one.
        SetSprite(roller_, kRollerStand);
        SetVar(roller_, VariableId::has_control, 1);
        SetVar(roller_, VariableId::move_hspeed, c.hspeed);
        SetVar(roller_, VariableId::move_vspeed, c.vspeed);
        SetVar(roller_, VariableId::face_direction, c.facing);
        for (SDL_Scancode key : c.keys)
            if (key != SDL_SCANCODE_UNKNOWN) KeyDown(key);
        // The direction keys must be down before the press is fired, because mode 1 reads them at
        // that moment.
        path_.Frame();
        Fire(roller_, gml::kEventKeyPress, gml::script::kVkSpace);
        for (SDL_Scancode key : c.keys)
            if (key != SDL_SCANCODE_UNKNOWN) KeyUp(key);
        path_.Frame();
        ASSERT_EQ(Sprite(roller_), kRollerRoll);
        EXPECT_NEAR(Var(roller_, VariableId::roll_direction), c.direction, 1e-9);
        EXPECT_EQ(Var(roller_, VariableId::face_direction), Var(roller_, VariableId::roll_direction));
        EXPECT_NEAR(Var(roller_, VariableId::roll_dx), 3.5 * std::cos(c.direction * M_PI / 180), 1e-3);
        // The sine is negated because y grows downward. At 315 degrees roll_dx and roll_dy are
        // both about 2.475, which is right and down.
        EXPECT_NEAR(Var(roller_, VariableId::roll_dy), -3.5 * std::sin(c.direction * M_PI / 180), 1e-3);
    }
}

TEST_F(RollerPlayer, SpaceStartsNoRollWithoutControlInADialogueOrOnAnInteraction)
{
    struct Case {
        const char* what;
        double control;
        // objPlayerParent stands for nothing nearby: the branch below then places no object.
        ObjectId nearby;
        double accepts;
        bool rolls;
    } cases[] = {
        {"free", 1, ObjectId::objPlayerParent, 0, true},
        {"without control", 0, ObjectId::objPlayerParent, 0, false},
        {"in a dialogue", 1, ObjectId::objDialogueController, 0, false},
        {"on an interaction that takes the key", 1, ObjectId::objSpaceKeyInteractable, 1, false},
        {"on an interaction that does not", 1, ObjectId::objSpaceKeyInteractable, 0, true},
        {"on a picture", 1, ObjectId::objPictureCollectible, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objDialogueController);
        DestroyAll(ObjectId::objSpaceKeyInteractable);
        DestroyAll(ObjectId::objPictureCollectible);
        // A case that rolled leaves the roll sprite in place, which would make the next comparison
        // true without a new roll.
        SetSprite(roller_, kRollerStand);
        SetVar(roller_, VariableId::roll_cooldown, 0);
        SetVar(roller_, VariableId::has_control, c.control);
        // 20 pixels off: touching only when scaled up.
        if (c.nearby != ObjectId::objPlayerParent) {
            gml::GMLInstance* thing = Put(c.nearby, 200, c.nearby == ObjectId::objPictureCollectible ? 131 : 120);
            SetVar(thing, VariableId::accepts_space_key, c.accepts);
        }
        Set(GlobalSlot::space_action_taken, 0.0);
        Fire(roller_, gml::kEventKeyPress, gml::script::kVkSpace);
        EXPECT_EQ(Sprite(roller_) == kRollerRoll, c.rolls);
        // The press enlarges these two kinds for its touch test and must return them to scale 1,
        // or they would stay too large afterwards.
        if (c.nearby == ObjectId::objSpaceKeyInteractable || c.nearby == ObjectId::objPictureCollectible) {
            for (gml::GMLInstance* thing : Instances(c.nearby))
                EXPECT_EQ(gml::script::get(thing, Builtin::image_xscale), 1) << "scaled back";
        }
    }
}

TEST_F(RollerPlayer, TheWakeUpOpeningPlaysOneDialogueAndAsksForTheNextRoom)
{
    Fire(roller_, gml::kEventAlarm, 1);
    EXPECT_EQ(Sprite(roller_), 2885);
    EXPECT_EQ(Var(roller_, VariableId::has_control), 0);
    int32_t steps = 0;
    // The frame advances by 7 / 28 = 0.25 a step. The cap of 100 keeps a missing dialogue from
    // hanging the test.
    while (!gml::script::exists(ObjectId::objDialogueController) && steps < 100) {
        Frame();
        ++steps;
    }
    EXPECT_EQ(steps, 29) << "28 steps to frame 7, then the dialogue";
    EXPECT_EQ(Get(VariableId::scene_dialogue_index), 1);
    KeyDown(SDL_SCANCODE_SPACE);
    Frame();
    KeyUp(SDL_SCANCODE_SPACE);
    path_.Frame();
    EXPECT_EQ(Sprite(roller_), 2885) << "no roll without control";
    // A left click once the dialogue's delay has run out turns a page, and
    // the one on its last page ends it; another 20 steps reach frame 12.
    gml::GMLInstance* dialogue = gml::script::first_instance(ObjectId::objDialogueController);
    ASSERT_NE(dialogue, nullptr);
    // last_page counts from 0, so the number of clicks needed is one more.
    const int pages = static_cast<int>(gml::script::get(dialogue, VariableId::last_page)) + 1;
    for (int page = 0; page < pages; ++page) {
        Frame(10);
        input_->SetMouseButton(0);
        Frame();
        // The button has to come up between pages so that the next pass makes a new click.
        input_->ClearMouseButton(0);
        path_.Frame();
    }
    EXPECT_FALSE(gml::script::exists(ObjectId::objDialogueController));
    steps = 0;
    while (Get(VariableId::room_change_to_room) != 1.0 && steps < 100) {
        Frame();
        ++steps;
    }
    EXPECT_EQ(steps, 20) << "with the click's own step: 20 steps to frame 12, then the request";
    Value room(kPlainRoom), next;
    // The expected room is worked out from the room the test plays in, so no room number is fixed
    // here.
    gml::room_next(next.out(), room);
    EXPECT_EQ(Get(VariableId::target_room), next.Number());
    // The controller's end step of the same step took the request.
    EXPECT_EQ(Get(VariableId::room_change_pending), 0);
    EXPECT_EQ(Get(VariableId::transition_room), next.Number());
}

}  // namespace
}  // namespace playerobjectstest
