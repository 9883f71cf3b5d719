// Objects 859 and 1347, the two characters with a gun in each hand, through
// the game's update phases: the shared magazine (the reload's clicks past
// frames 10 and 13, the magazine used up at frame 16), what each does with
// both guns spent (859 puts them away, 1347 throws them), the twins' draw
// (the guns opening with the right button, the spread pose's frame
// floor(aim offset / 31)), the akimbo character's ending up to the level
// controller's room change, and the input guards.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/worlds/CharacterWorld.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"

namespace qwv2 {
// Declared here by hand, so the signature has to match the definition. Its address goes into
// kTwinGunPlayersHomes below, which the fixture hands to its base class.
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

using gml::script::exists;

// Sprite numbers, held as doubles because Sprite() is compared with them directly. The armed and
// the spread pose share one reload sprite, 1827, and that reload ends in 1773 whichever of them it
// started from.
constexpr double kAkimboArmed = 1773, kAkimboSpread = 1837, kAkimboReload = 1827, kAkimboPutAway = 1775;
constexpr double kDualArmed = 2433, kDualReload = 2435, kDualUnarmed = 2358;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kTwinGunPlayersHomes[] = {&qwv2::cutscenes_registrations};

// Fixture for both characters. Its constructor passes the extra homes to CharacterWorld, and Spent
// puts a player in the state from which the next step has to choose between reloading and giving
// up the guns.
class TwinGunPlayers : public CharacterWorld {
protected:
    TwinGunPlayers() : CharacterWorld(kTwinGunPlayersHomes) {}
    // The world is built first and CountSounds is switched on after it. The reload and throwing
    // tests read heard_ and HeardCount, so a fixture without this call would give them nothing to
    // count.
    void SetUp() override
    {
        CharacterWorld::SetUp();
        CountSounds();
    }
    // A character armed with its rounds spent and `magazines` to come.
    gml::GMLInstance* Spent(ObjectId object, double armed, double magazines)
    {
        gml::GMLInstance* player = Put(object, 200, 150);
        SetSprite(player, armed);
        // Zero rounds makes the next step act, and the magazine count picks the branch: 1 starts a
        // reload, while 0 makes object 859 put its guns away and object 1347 throw them.
        SetVar(player, VariableId::ammo, 0);
        SetVar(player, VariableId::spare_magazines, magazines);
        // A facing of 90 gives the thrown guns distinct directions, 90 - 45 = 45 and 90 + 45 =
        // 135, neither of which needs wrapping at 0 or 360.
        SetVar(player, VariableId::face_direction, 90);
        return player;
    }
};

// The create decides between sprite 1 with no rounds and the armed pose with 64 rounds and one
// magazine, depending on whether either marker object is in the room.
TEST_F(TwinGunPlayers, TheAkimboCharacterStartsArmedOnlyWhereThereIsSomethingToDo)
{
    // Starts at 7 so that the 0 expected below must have been written by the create and cannot be
    // left over from an untouched slot.
    Set(GlobalSlot::reserve_ammo, 7.0);
    gml::GMLInstance* idle = Put(ObjectId::objAkimboPlayer, 100, 100);
    EXPECT_EQ(Sprite(idle), 1) << "the placed sprite";
    EXPECT_EQ(Var(idle, VariableId::ammo), 0);
    EXPECT_EQ(Var(idle, VariableId::spare_magazines), 0);
    EXPECT_EQ(Get(GlobalSlot::reserve_ammo), 0) << "the HUD reserve";
    for (ObjectId marker : {ObjectId::objNextRoomKey, ObjectId::objExitVehicle}) {
        gml::GMLInstance* key = Put(marker, 500, 300);
        // The marker has to be in the room before the character. No frame runs between this Put
        // and the checks, so the choice is made during creation.
        gml::GMLInstance* armed = Put(ObjectId::objAkimboPlayer, 100, 100);
        EXPECT_EQ(Sprite(armed), kAkimboArmed);
        EXPECT_EQ(Var(armed, VariableId::ammo), 64);
        EXPECT_EQ(Var(armed, VariableId::spare_magazines), 1);
        // Each marker must be enough by itself, so the first is removed before the second is
        // tried.
        DestroyAll(marker);
        (void)key;
    }
}

// Follows one reload step by step at 0.25 frames a step. The thresholds are strict: 40 steps give
// exactly frame 10 and no rounds, the 41st gives 10.25 and the first 32. In the same way frame 13
// is reached at step 52 and the full 64 rounds arrive at step 53, on frame 13.25.
TEST_F(TwinGunPlayers, OneMagazineReloadsBothGunsWithAClickPastFrames10And13)
{
    struct Case {
        const char* what;
        ObjectId object;
        double armed, reload;
    } cases[] = {
        {"akimbo", ObjectId::objAkimboPlayer, kAkimboArmed, kAkimboReload},
        {"akimbo, guns spread", ObjectId::objAkimboPlayer, kAkimboSpread, kAkimboReload},
        {"dual-wield", ObjectId::objDualWieldPlayer, kDualArmed, kDualReload},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The heard sounds add up over the loop, so without this the second case would count four
        // clicks instead of two.
        heard_.clear();
        gml::GMLInstance* player = Spent(c.object, c.armed, 1);
        Frame();
        EXPECT_EQ(Sprite(player), c.reload) << "the step after the last shot starts the reload";
        EXPECT_EQ(Index(player), 0.25) << "and advances it at once";
        // StepUntil returns the number of steps it took. The Frame() above already ran one, which
        // is why the total further down begins with 1.
        const int toHalf = StepUntil([&] { return Var(player, VariableId::ammo) == 32; });
        EXPECT_EQ(toHalf, 40) << "32 rounds once the frame is past 10";
        EXPECT_EQ(Index(player), 10.25);
        const int toFull = StepUntil([&] { return Var(player, VariableId::ammo) == 64; });
        EXPECT_EQ(toFull, 12) << "64 once it is past 13";
        EXPECT_EQ(HeardCount(16), 2) << "a click each";
        // Frame 16 is reached at step 64 (64 * 0.25) with the reload sprite still showing, and
        // step 65 changes the pose. That leaves 65 - 1 - 40 - 12 = 12 steps for this wait.
        const int toArmed = StepUntil([&] { return Sprite(player) != c.reload; });
        EXPECT_EQ(1 + toHalf + toFull + toArmed, 65) << "64 steps that advance, then the one that ends it";
        // The pose afterwards depends on the character and not on the pose before the reload: the
        // case that starts with the guns spread also ends in 1773.
        const double armed = c.object == ObjectId::objAkimboPlayer ? kAkimboArmed : kDualArmed;
        EXPECT_EQ(Sprite(player), armed);
        EXPECT_EQ(Index(player), 16) << "the armed pose keeps the frame";
        EXPECT_EQ(Var(player, VariableId::spare_magazines), 0);
        EXPECT_EQ(Var(player, VariableId::ammo), 64);
        // The player is removed and a frame run before the next case, so that an old player is not
        // stepping beside the new one.
        gml::instance_destroy(player);
        Frame();
    }
}

// Both characters start with no rounds and no magazine. Object 859 needs a whole animation to
// reach its unarmed pose, while object 1347 is unarmed after a single step and leaves two gun
// objects behind.
TEST_F(TwinGunPlayers, WithBothGunsSpentTheAkimboCharacterPutsThemAwayAndTheDualWielderThrowsThem)
{
    gml::GMLInstance* akimbo = Spent(ObjectId::objAkimboPlayer, kAkimboArmed, 0);
    const int away = StepUntil([&] { return Sprite(akimbo) == 462; });
    // 53 steps reach frame 7.95 and the 54th reaches 8.1, the first value past 8. The pose changes
    // in the step after that, hence 55.
    EXPECT_EQ(away, 55) << "frames 0 to 8 at 0.15 a step (54 steps), then the unarmed pose";
    gml::instance_destroy(akimbo);
    Frame();

    // Drops whatever the first character was heard doing, so that the single sound expected below
    // belongs to the throw.
    heard_.clear();
    gml::GMLInstance* dual = Spent(ObjectId::objDualWieldPlayer, kDualArmed, 0);
    Frame();
    EXPECT_EQ(Sprite(dual), kDualUnarmed);
    EXPECT_EQ(gml::script::get(dual, Builtin::image_speed), 0);
    const std::vector<gml::GMLInstance*> guns = Instances(ObjectId::objEmptyDualGun);
    // An ASSERT and not an EXPECT, because the lines below index both entries and would read past
    // the end of a shorter list.
    ASSERT_EQ(guns.size(), 2u);
    EXPECT_DOUBLE_EQ(gml::script::get(guns[0], Builtin::direction), 45);
    EXPECT_DOUBLE_EQ(gml::script::get(guns[1], Builtin::direction), 135);
    for (gml::GMLInstance* gun : guns) EXPECT_NEAR(gml::script::get(gun, Builtin::speed), 2, 0.2);
    EXPECT_EQ(HeardCount(16), 1) << "one sound for both";
    // The variable is overwritten by each creation, so after the throw it holds the id of the
    // second gun, the one flying at 135.
    EXPECT_EQ(Var(dual, VariableId::new_instance), guns[1]->id);
}

// The draw aims: frames drawn with the right button (and Shift) held.
class TwinGunDraw : public TwinGunPlayers {
protected:
    // The draw event is sent by hand after a frame of the input path, so that buttons held through
    // HoldRight and HoldShift have been delivered before the draw looks at them. One call is one
    // step of the spread.
    void Draw(gml::GMLInstance* player)
    {
        path_.Frame();
        Fire(player, gml::kEventDraw, 0);
    }
};

// The spread is a counter that moves 5 per draw in either direction between 0 and 90. At full
// spread each gun points at the facing plus or minus the spread.
TEST_F(TwinGunDraw, TheRightButtonOpensTheGunsBy5ADrawUpTo90AndReleasedClosesThem)
{
    for (ObjectId object : {ObjectId::objAkimboPlayer, ObjectId::objDualWieldPlayer}) {
        SCOPED_TRACE(static_cast<int>(object));
        gml::GMLInstance* player = Put(object, 200, 150);
        SetSprite(player, object == ObjectId::objAkimboPlayer ? kAkimboArmed : kDualArmed);
        // The pointer is level with the player and 100 pixels to its right, so the facing is 0 and
        // the gun angles can be read as plain offsets from it.
        Set(GlobalSlot::mouse_x_room, 300.0);
        Set(GlobalSlot::mouse_y_room, 150.0);
        HoldRight();
        // 90 is reached at draw 18 (18 * 5). Draws 19 and 20 are there to show that the spread
        // stops at that value.
        for (int frame = 1; frame <= 20; ++frame) {
            Draw(player);
            EXPECT_EQ(Var(player, VariableId::gun_spread), std::min(5.0 * frame, 90.0)) << frame;
        }
        EXPECT_EQ(Var(player, VariableId::left_gun_angle), 90);
        // The open angle is not wrapped into 0 to 360: the right gun reads -90 and not 270.
        EXPECT_EQ(Var(player, VariableId::right_gun_angle), -90);
        HoldRight(false);
        // Closing takes as many draws as opening did, 90 / 5 = 18.
        for (int frame = 1; frame <= 18; ++frame) Draw(player);
        EXPECT_EQ(Var(player, VariableId::gun_spread), 0);
        // Closed, each gun aims at the pointer from 6 pixels to its side.
        const double left = Var(player, VariableId::left_gun_angle);
        const double right = Var(player, VariableId::right_gun_angle);
        // Angles grow anticlockwise with y pointing down, so for a player facing right the left
        // gun sits 6 pixels higher and aims slightly downwards. That is about -3.43 degrees, which
        // reads as 356.57 here, while the right gun mirrors it at 3.43.
        EXPECT_NEAR(left, 360 + std::atan2(-6.0, 100.0) * 180 / M_PI, 1e-9);
        EXPECT_NEAR(right, std::atan2(6.0, 100.0) * 180 / M_PI, 1e-9);
        gml::instance_destroy(player);
        Frame();
    }
}

// The aim offset grows by 7.5 a draw up to 90, and the spread pose's frame is taken from it. The
// cases sit on both sides of each change: 30 / 31 gives frame 0 and 37.5 / 31 gives 1, 60 / 31
// still gives 1 and 67.5 / 31 gives 2. Fourteen draws would make 105, so that case covers the
// limit.
TEST_F(TwinGunDraw, ShiftAndTheRightButtonSpreadThePoseWhoseFrameIsTheAimOffsetOver31)
{
    struct Case {
        int draws;
        double offset, frame;
    } cases[] = {{1, 7.5, 0}, {4, 30, 0}, {5, 37.5, 1}, {8, 60, 1}, {9, 67.5, 2}, {14, 90, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws);
        gml::GMLInstance* player = Put(ObjectId::objAkimboPlayer, 200, 150);
        SetSprite(player, kAkimboArmed);
        HoldRight();
        HoldShift();
        for (int i = 0; i < c.draws; ++i) Draw(player);
        EXPECT_EQ(Sprite(player), kAkimboSpread);
        EXPECT_DOUBLE_EQ(Var(player, VariableId::aim_offset), c.offset) << "it follows the spread, 7.5 a draw";
        EXPECT_EQ(Index(player), c.frame);
        // Shift stays held here, which shows that releasing the right button is enough to start
        // closing.
        HoldRight(false);
        Draw(player);
        EXPECT_DOUBLE_EQ(Var(player, VariableId::aim_offset), c.offset - 5) << "closing, the offset follows";
        // Of these cases the single draw alone falls under the limit, with 7.5 - 5 = 2.5. The next
        // one is at 30 - 5 = 25 and keeps the spread pose.
        EXPECT_EQ(Sprite(player), c.offset - 5 < 5 ? kAkimboArmed : kAkimboSpread)
            << "back to the guns together only once the offset is below 5";
        HoldShift(false);
        gml::instance_destroy(player);
        Frame();
    }
}

// Covers the draw's two ways round normal aiming: a pose that is not a gun pose leaves the sprite
// and the spread alone even with both buttons held, and a player that may not aim gets its spread
// from its facing.
TEST_F(TwinGunDraw, OtherPosesAreDrawnWithoutGunsAndAFrozenAimSetsTheSpreadToTheFacing)
{
    gml::GMLInstance* player = Put(ObjectId::objDualWieldPlayer, 200, 150);
    SetSprite(player, kDualReload, 3);
    HoldRight();
    HoldShift();
    Draw(player);
    EXPECT_EQ(Sprite(player), kDualReload) << "no pose choice while reloading";
    EXPECT_EQ(Var(player, VariableId::gun_spread), 0);
    // The right button stays down for the second half, so the spread of 30 is reached in spite of
    // a button that would otherwise open the guns by 5.
    HoldShift(false);

    SetSprite(player, kDualArmed);
    SetVar(player, VariableId::can_aim, 0);
    // Any value other than 0 and 5 would do here: it has to differ from a closed spread and from
    // one ordinary opening draw.
    SetVar(player, VariableId::face_direction, 30);
    Draw(player);
    EXPECT_EQ(Var(player, VariableId::gun_spread), 30) << "the facing itself, not 0";
    EXPECT_EQ(Var(player, VariableId::left_gun_angle), 30);
    EXPECT_EQ(Var(player, VariableId::face_direction), 30);
}

// Walks the whole ending in order: alarm 1 puts the guns away and re-arms itself, the ending pose
// runs to frame 7 and waits for a dialogue, then runs to frame 12 and files the room change that
// the level controller carries out.
TEST_F(TwinGunPlayers, TheAkimboEndingPutsTheGunsAwayPlaysOneDialogueAndAsksForTheNextRoom)
{
    // Has to come before the ending starts: the wait for the dialogue to disappear, further down,
    // sends no input of its own.
    DismissDialogues();
    gml::GMLInstance* player = Put(ObjectId::objAkimboPlayer, 200, 150);
    SetSprite(player, kAkimboArmed);
    SetVar(player, VariableId::ammo, 40);
    Set(GlobalSlot::reserve_ammo, 3.0);
    // A leftover index of 4 lets the test see the ending reset it to 0 and the one dialogue then
    // raise it to 1.
    Set(VariableId::scene_dialogue_index, 4);
    Set(VariableId::transition_timer, 30);
    // The alarm is fired directly. Because the player still holds its guns, this first run starts
    // the put-away and sets the alarm to 2 steps instead of starting the ending.
    Fire(player, gml::kEventAlarm, 1);
    EXPECT_EQ(Sprite(player), kAkimboPutAway);
    EXPECT_EQ(Var(player, VariableId::ammo), 0);
    EXPECT_EQ(Get(GlobalSlot::reserve_ammo), 0);
    EXPECT_EQ(gml::instance_alarm_steps(player->alarms, 1), 2) << "re-armed until the guns are away";

    const int toEnding = StepUntil([&] { return Sprite(player) == 2888; });
    // An upper bound and not an exact count: the put-away takes 55 steps, and the alarm that looks
    // for its end comes round every 2.
    EXPECT_LE(toEnding, 56) << "the ending starts once the put-away has ended";
    EXPECT_EQ(Var(player, VariableId::has_control), 0);
    EXPECT_EQ(Var(player, VariableId::can_aim), 0);
    EXPECT_EQ(Get(VariableId::scene_dialogue_index), 0);

    const int toDialogue = StepUntil([] { return exists(ObjectId::objDialogueController); });
    // The pose advances 0.25 a step, so frame 7 takes 7 / 0.25 = 28 steps. The leading 1 counts
    // the alarm's own step, which the wait above has already used.
    EXPECT_EQ(1 + toDialogue, 29) << "28 steps to frame 7 (the alarm's step the first), then the dialogue";
    EXPECT_EQ(Get(VariableId::scene_dialogue_index), 1);
    StepUntil([] { return !exists(ObjectId::objDialogueController); });
    EXPECT_EQ(Index(player), 7.25) << "the pose waited at 7 and moves on in the step the dialogue closes";
    EXPECT_EQ(Get(VariableId::room_change_pending), 0);
    const int toRequest = StepUntil([&] { return Get(VariableId::room_change_pending) == 1; });
    // Five frames at 0.25 make 20 steps, the first of which was the one that closed the dialogue
    // and left the pose at 7.25.
    EXPECT_EQ(1 + toRequest, 21) << "frames 7 to 12 (20 steps), then the request";
    EXPECT_EQ(Instances(ObjectId::objDialogueController).size(), 0u) << "exactly one dialogue";
    EXPECT_EQ(Get(VariableId::room_change_to_room), 1);
    Value next;
    // The expected room is asked from the runtime's own room order, so the test does not depend on
    // a fixed room number.
    gml::room_next(next.out(), Value(static_cast<double>(kPlainRoom)));
    EXPECT_EQ(Get(VariableId::target_room), next.Number());

    // The controller's end step carries the request out.
    const int toRoom = StepUntil([&] { return Get(VariableId::room_change_pending) == 0; });
    // The timer was set to 30 above and loses 15 a step, so the request is cleared after the
    // second. The timer then reads 180, a new value and not a remainder of the fade.
    EXPECT_EQ(toRoom, 2) << "the fade-out of 30 at 15 a step";
    EXPECT_EQ(Get(VariableId::transition_timer), 180);
}

// The ending pose may begin without the level controller but must not advance, since the dialogue
// and the room change come later in the same sequence.
TEST_F(TwinGunPlayers, TheAkimboEndingWaitsWhileThereIsNoLevelController)
{
    gml::GMLInstance* player = Put(ObjectId::objAkimboPlayer, 200, 150);
    gml::instance_destroy(controller_);
    Frame();
    Fire(player, gml::kEventAlarm, 1);
    // This player was placed without a marker and so holds no guns, which lets the alarm go
    // straight to the ending pose without a put-away.
    EXPECT_EQ(Sprite(player), 2888);
    // At 0.25 a step 200 steps would cover 50 frames, far beyond the dialogue at frame 7, so a
    // pose that was merely slow would be noticed.
    Frame(200);
    EXPECT_FALSE(exists(ObjectId::objDialogueController)) << "no dialogue starts";
    EXPECT_EQ(Index(player), 0) << "and the pose waits";
}

// The player stands on a weapon and the right button is pressed in each pose. A pick-up shows as a
// change of sprite, and the last case proves that the press does work once the pose is unarmed and
// the cooldown is 0.
TEST_F(TwinGunPlayers, TheButtonsAreInertInTheGunPoses)
{
    Put(ObjectId::objNextRoomKey, 500, 300);
    gml::GMLInstance* weapon = Put(ObjectId::objWeaponBat, 200, 150);
    struct Case {
        const char* what;
        double sprite, cooldown;
        bool picksUp;
    } cases[] = {
        {"armed", kAkimboArmed, 0, false},   {"spread", kAkimboSpread, 0, false},
        {"reload", kAkimboReload, 0, false}, {"putting away", kAkimboPutAway, 0, false},
        {"inert pose", 2752, 0, false},      {"unarmed but cooling down", 462, 1, false},
        {"unarmed", 462, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Put(ObjectId::objAkimboPlayer, 200, 150);
        // Overrides the armed pose that the marker gives at creation, so each case starts from
        // exactly the sprite in its row.
        SetSprite(player, c.sprite);
        SetVar(player, VariableId::attack_cooldown, c.cooldown);
        Fire(player, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight);
        EXPECT_EQ(Sprite(player) != c.sprite, c.picksUp);
        gml::instance_destroy(player);
        Frame();
        // A successful pick-up consumes the weapon. It is put back so that a later case cannot
        // pass just because nothing is lying there.
        if (!Alive(weapon)) weapon = Put(ObjectId::objWeaponBat, 200, 150);
    }
}

}  // namespace
}  // namespace playerobjectstest
