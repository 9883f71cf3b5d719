// Object 35, the playable character with the enemy-clearing key: its create,
// the step's countdown, level-exit walk and contact sweep (the charge pose
// knocking enemies down, the charge-resistant enemy and the exempt kind),
// the buttons that take any control but 0, the animation end that gives
// control back, and key E, which clears the room when its event is sent
// but never fires through the player's input filter.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/characters/playable_characters/PlayerWithUseKey.h"
#include "tests/support/GameInputPath.h"
#include "Software/Code/state/files/NativeSettings.h"

namespace playerobjectstest {
namespace {

// The sweep runs in sprite 126 and not in sprite 12, so tests switch it on or off by choosing the
// sprite.
constexpr double kChargeSprite = 126;
constexpr double kStandSprite = 12;

// Fixture with one player at (200, 100) in the standing pose. Tests drive it through Step or
// through single events, so nothing else in the room moves between two checks.
class UseKeyPlayer : public PlayerObjectsWorld {
protected:
    void SetUp() override
    {
        PlayerObjectsWorld::SetUp();
        // A fatal assertion in the base set-up leaves that function but not this one. Without the
        // check the player would be created in a half-built world.
        if (HasFatalFailure()) return;
        EnterRoom(kPlainRoom);
        player_ = Put(ObjectId::objPlayerWithUseKey, 200, 100);
        gml::script::set(player_, Builtin::sprite_index, kStandSprite);
    }
    // Calls the step function directly, with the player as both arguments, and runs no frame
    // around it. Instances destroyed by a step therefore stay until the test flushes the destroy
    // queue.
    void Step() { objPlayerWithUseKey_Step(player_, player_); }
    std::vector<gml::GMLInstance*> Downed() { return Instances(ObjectId::objEnemyDowned); }

    gml::GMLInstance* player_ = nullptr;
};

// The values the create must overwrite are spoiled first, then a second player is created and its
// variables are compared with the table.
TEST_F(UseKeyPlayer, CreateRunsTheStandardSequenceAndRecordsCharacterZero)
{
    // A number in place of the key's text, so the "A" expected below can only come from the
    // create. The 7 stored next does the same for the character number, which must become 0.
    gml::script::set_global(GlobalSlot::key_left, 0.0);
    Value seven(7.0), ignored, number;
    persistent_number_set(ignored.out(), seven);
    gml::GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 50, 50);
    persistent_number_get(number.out());
    EXPECT_EQ(number.Number(), 0.0);
    struct Expected {
        VariableId variable;
        double value;
    } expected[] = {
        {VariableId::face_direction, 0},  {VariableId::can_aim, 1},      {VariableId::camera_step, 0},
        {VariableId::attack_cooldown, 0}, {VariableId::glow_size, 0},    {VariableId::move_direction, 0},
        {VariableId::legs_frame, 0},      {VariableId::body_flip, 1},    {VariableId::ammo, 0},
        {VariableId::alive, 1},           {VariableId::base_sprite, 1},  {VariableId::has_control, 1},
        {VariableId::move_hspeed, 0},     {VariableId::move_vspeed, 0},  {VariableId::move_speed_max, 0},
        {VariableId::look_reach_x, 1},    {VariableId::look_reach_y, 1}, {VariableId::look_scale, 0},
        {VariableId::countdown, 0},       {VariableId::room_shift_x, 0}, {VariableId::room_shift_y, 0},
    };
    // The message is the variable's index, since the loop would otherwise not tell which row
    // failed.
    for (const Expected& e : expected) EXPECT_EQ(Var(player, e.variable), e.value) << ToIndex(e.variable);
    EXPECT_EQ(gml::script::get(player, Builtin::image_speed), 0.0);
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::key_left)), "A") << "every creation resets the keys";
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::key_down)), "S");
}

// Three steps from 2 give 1, 0 and 0: the last one shows that the countdown stops at 0 and does
// not go negative.
TEST_F(UseKeyPlayer, TheCountdownRunsDownToZeroAndTheCarryOverStays)
{
    SetVar(player_, VariableId::countdown, 2);
    qwv2::player::set_persistent(player_, 1.0);
    for (double expected : {1.0, 0.0, 0.0}) {
        Step();
        EXPECT_EQ(Var(player_, VariableId::countdown), expected);
    }
    EXPECT_EQ(qwv2::player::persistent_of(player_), 1.0) << "this character never ends a carry-over itself";
}

// The walk needs both a pending room change and a player marked as carried over. The last two rows
// take one of these away each, and then the exit steps are ignored and neither the body nor the
// legs animate.
TEST_F(UseKeyPlayer, TheLevelExitWalkMovesByTheExitStepsAxisByAxis)
{
    struct Case {
        const char* what;
        double pending;
        double persistent;
        double dx, dy;
        const char* wall;  // "right", "below" or ""
        double x, y;
        double imageIndex, legs;
    } cases[] = {
        {"walking out", 1, 1, 2, -1, "", 202, 99, 0.15, 0.4},
        {"a wall to the right stops x only", 1, 1, 2, -1, "right", 200, 99, 0.15, 0.4},
        {"a wall below stops y only", 1, 1, -2, 3, "below", 198, 100, 0.15, 0.4},
        {"standing still still animates", 1, 1, 0, 0, "", 200, 100, 0.15, 0.4},
        {"not carried over: the usual step", 1, 0, 2, -1, "", 200, 100, 0, 0},
        {"no change pending: the usual step", 0, 1, 2, -1, "", 200, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objWall);
        gml::script::set(player_, Builtin::x, 200);
        gml::script::set(player_, Builtin::y, 100);
        gml::script::set(player_, Builtin::image_index, 0);
        SetVar(player_, VariableId::legs_frame, 0);
        // Without control the usual step does not move the player, so any change of position comes
        // from the exit walk.
        SetVar(player_, VariableId::has_control, 0);
        // The wall is a C string, and converting it compares the text and not the pointers. With
        // this wall x stays at 200 while y still goes to 99, so each axis is tested for itself.
        if (std::string(c.wall) == "right") SolidWall(208, 88);
        if (std::string(c.wall) == "below") SolidWall(184, 108);
        Set(VariableId::room_change_pending, c.pending);
        qwv2::player::set_persistent(player_, c.persistent);
        SetVar(player_, VariableId::step_dx, c.dx);
        SetVar(player_, VariableId::step_dy, c.dy);
        Step();
        EXPECT_EQ(X(player_), c.x);
        EXPECT_EQ(Y(player_), c.y);
        EXPECT_DOUBLE_EQ(gml::script::get(player_, Builtin::image_index), c.imageIndex);
        EXPECT_DOUBLE_EQ(Var(player_, VariableId::legs_frame), c.legs);
    }
    // The pending flag is global and not part of the player, so it is put back when the table is
    // done.
    Set(VariableId::room_change_pending, 0.0);
}

// The sweep looks 12 pixels along the facing. With the player at 200 facing 0, an enemy at 224 is
// hit from 212 although it does not yet overlap, one at 240 is still too far, and one at 176 is
// missed because the probe moves away from it.
TEST_F(UseKeyPlayer, TheChargePoseKnocksDownWhatItRunsInto)
{
    struct Case {
        const char* what;
        double sprite;
        ObjectId enemy;
        double enemyX;
        bool downed;
        bool sound;
        // Defaults to false, so the rows that leave it out expect no corpse.
        bool killed = false;  // by the combat script, which leaves a corpse
    } cases[] = {
        {"overlapping", kChargeSprite, ObjectId::objEnemyChaserA, 210, true, true},
        {"12 pixels ahead, not yet overlapping", kChargeSprite, ObjectId::objEnemyChaserA, 224, true, true},
        {"further ahead", kChargeSprite, ObjectId::objEnemyChaserA, 240, false, false},
        {"12 pixels behind", kChargeSprite, ObjectId::objEnemyChaserA, 176, false, false},
        {"charge resistant: the combat script", kChargeSprite, ObjectId::objEnemyChargeResistant, 210, false, true,
         true},
        {"the standing pose has no kind: no sweep", kStandSprite, ObjectId::objEnemyChaserA, 210, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objEnemyParent);
        DestroyAll(ObjectId::objEnemyDowned);
        DestroyAll(ObjectId::objEnemyCorpse);
        DestroyAll(ObjectId::objComboScorePopup);
        // Playing() would still report the sound of the case before, and the silent rows would
        // fail.
        sounds_.StopAll();
        gml::script::set(player_, Builtin::sprite_index, c.sprite);
        SetVar(player_, VariableId::face_direction, 0);
        SetVar(player_, VariableId::has_control, 0);
        gml::GMLInstance* enemy = Put(c.enemy, c.enemyX, 100);
        Step();
        // Destroyed instances wait in a queue, and the counts below would still include them
        // without this flush.
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        EXPECT_EQ(Downed().size(), c.downed ? 1u : 0u);
        // The enemy is gone in both outcomes, knocked down or killed. What tells them apart is
        // what is left behind, a downed body or a corpse.
        EXPECT_EQ(Instances(c.enemy).size(), c.downed || c.killed ? 0u : 1u);
        EXPECT_EQ(Instances(ObjectId::objEnemyCorpse).size(), c.killed ? 1u : 0u);
        EXPECT_EQ(Playing(SoundId::sound_17), c.sound ? 1.0 : 0.0);
        (void)enemy;
    }
}

// The mark does not depend on contact: the enemy at (600, 300) is far out of reach and still
// becomes passive once a sweep runs. The first step, in the standing pose, shows that the pose and
// not the step itself is what triggers it.
TEST_F(UseKeyPlayer, TheExemptKindIsMarkedPassiveWheneverTheSweepRuns)
{
    gml::GMLInstance* far = Put(ObjectId::objEnemySweepExemptC, 600, 300);
    gml::GMLInstance* near = Put(ObjectId::objEnemySweepExemptC, 210, 100);
    SetVar(player_, VariableId::has_control, 0);
    Step();
    EXPECT_EQ(Var(far, VariableId::passive), 0.0) << "no sweep in the standing pose";
    gml::script::set(player_, Builtin::sprite_index, kChargeSprite);
    Step();
    EXPECT_EQ(Var(far, VariableId::passive), 1.0);
    EXPECT_EQ(Var(near, VariableId::passive), 1.0);
    EXPECT_TRUE(Alive(near)) << "marked, not knocked down";
}

// Sprite 249 ends in any room used here, while sprite 12 ends only in room 8 and only for a player
// with control 0. When the animation counts as ended, the sprite returns to base_sprite and
// control becomes 1.
TEST_F(UseKeyPlayer, AnimationEndGivesControlBackAfterTheTwoAnimations)
{
    struct Case {
        const char* what;
        double sprite;
        int32_t room;
        double controlBefore;
        double sprite_after;
        double controlAfter;
    } cases[] = {
        {"sprite 249", 249, kPlainRoom, 0, 1, 1},
        {"sprite 12 without control in room 8", 12, 8, 0, 1, 1},
        {"sprite 12 outside room 8", 12, kPlainRoom, 0, 12, 0},
        {"sprite 12 with control in room 8", 12, 8, 2, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        SetVar(player_, VariableId::base_sprite, 1);
        gml::script::set(player_, Builtin::sprite_index, c.sprite);
        // Starts away from 0 so that the reset of the frame can be seen. It is checked just in the
        // rows where control changes.
        gml::script::set(player_, Builtin::image_index, 3);
        SetVar(player_, VariableId::has_control, c.controlBefore);
        Fire(player_, gml::kEventOther, gml::kOtherAnimationEnd);
        EXPECT_EQ(gml::script::get(player_, Builtin::sprite_index), c.sprite_after);
        EXPECT_EQ(Var(player_, VariableId::has_control), c.controlAfter);
        if (c.controlAfter != c.controlBefore) {
            EXPECT_EQ(gml::script::get(player_, Builtin::image_index), 0.0);
        }
    }
}

// The event is sent straight to the player, past the input filter. The first send finds an empty
// room and has to do nothing; the second has two kinds of enemy to remove and a downed body to
// leave.
TEST_F(UseKeyPlayer, KeyEClearsEveryEnemyWhenItsEventIsSent)
{
    Fire(player_, gml::kEventKeyPress, gml::script::kVkE);  // no enemies: nothing
    Put(ObjectId::objEnemyChaserA, 300, 100);
    Put(ObjectId::objEnemyCommonKind, 400, 100);
    gml::GMLInstance* downed = Put(ObjectId::objEnemyDowned, 500, 100);
    Fire(player_, gml::kEventKeyPress, gml::script::kVkE);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Instances(ObjectId::objEnemyParent).empty());
    EXPECT_TRUE(Alive(downed)) << "a knocked-down body is not an enemy";
}

// The input path of the game: keys and buttons on the PC input manager, the
// action map's default bindings, the content tool's input mappings, the
// player's input filter and the runtime's input events.
class UseKeyPlayerInput : public UseKeyPlayer {
protected:
    // The input path is opened on top of the finished player world. The failure check stops it
    // from being opened when that world was not built, and input_ is taken once Open has
    // succeeded.
    void SetUp() override
    {
        UseKeyPlayer::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        input_ = path_.input;
    }
    // Undoes SetUp in reverse: the input path is closed while the world it was opened on still
    // exists.
    void TearDown() override
    {
        path_.Close();
        UseKeyPlayer::TearDown();
    }
    void Frame() { path_.Frame(); }

    inputpath::GameInputPath path_;
    // Borrowed from path_, and null until SetUp has opened the path.
    padtest::PadInput* input_ = nullptr;
};

// Sends real key presses through the whole input path and expects the enemy to survive. A dead
// input path would pass that check too, so the second half proves that a mapped button does
// arrive.
TEST_F(UseKeyPlayerInput, KeyENeverFiresThroughThePlayerFilter)
{
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyChaserA, 300, 100);
    for (int press = 0; press < 3; ++press) {
        input_->OnSdlKeyDown(SDL_SCANCODE_E, 0);
        // One frame with the key down and one with it up, so that each round is a complete press
        // and release.
        Frame();
        input_->OnSdlKeyUp(SDL_SCANCODE_E, 0);
        Frame();
    }
    // A cleared enemy would sit in the destroy queue and could still look alive, so the queue is
    // emptied before the check.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Alive(enemy));

    // The same path delivers what the filter maps: the middle button
    // (action 5) locks onto the enemy under the cursor.
    Set(GlobalSlot::mouse_x_room, 300.0);
    Set(GlobalSlot::mouse_y_room, 100.0);
    // The cursor was placed on the enemy's position, (300, 100), beforehand. The lock is stored as
    // the enemy's instance id, which is what the last check compares.
    input_->SetMouseButton(1);
    Frame();
    input_->ClearMouseButton(1);
    EXPECT_EQ(Get(GlobalSlot::lock_target), enemy->id);
}

}  // namespace
}  // namespace playerobjectstest
