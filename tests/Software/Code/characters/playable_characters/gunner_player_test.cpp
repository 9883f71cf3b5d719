// Object 324, the gunner, through the game's update phases: the reloads
// that start by themselves (a whole magazine, or one cartridge at a time
// while the reserve lasts), the right button's holster pairs, the enlarged
// mask of a full ammunition crate that takes the press, the automatic
// weapon's firing loop, its idle pose, the hold marker, and the phone-call
// opening that plays the room's dialogues and gives control back.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "runekiln/lib/resources/SoundBuiltins.h"

namespace qwv2 {
// Declared by hand for its address, which the array below passes to the world.
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

using gml::script::exists;

// The value of weapon_holstered while the gun is put away; 0 means drawn.
constexpr double kHolstered = 1.0;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kGunnerPlayerHomes[] = {&qwv2::cutscenes_registrations};

// The fixture keeps one gunner at (200, 150). Ammunition in the gun is a variable of the gunner,
// while the reserve and the magazine size are globals, so each test sets all of them.
class GunnerPlayer : public CharacterWorld {
protected:
    GunnerPlayer() : CharacterWorld(kGunnerPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        CountSounds();
        gunner_ = Put(ObjectId::objPlayerGunner, 200, 150);
    }
    // Sets the pose and the three numbers a reload depends on together, so that no row inherits a
    // reserve or magazine size from the one before.
    void Arm(double sprite, double ammo, double reserve, double magazine)
    {
        SetSprite(gunner_, sprite);
        SetVar(gunner_, VariableId::ammo, ammo);
        Set(GlobalSlot::reserve_ammo, reserve);
        Set(GlobalSlot::magazine_size, magazine);
    }
    // Fires the press directly at the gunner. No step follows, so what a test reads next is the
    // work of the button alone.
    void PressRight() { Fire(gunner_, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight); }
    gml::GMLInstance* gunner_ = nullptr;
};

// The create reads the sprite to decide the shots, so the sprite is set first and the create is
// fired again on the same gunner: 535 gives 6 shots and 534 gives 100.
TEST_F(GunnerPlayer, TheCreateTakesTheShotsOfThePlacedWeapon)
{
    struct Case {
        double sprite, shots;
    } cases[] = {{533, 0}, {534, 100}, {535, 6}, {536, 40}, {1092, 10}, {1101, 20}};
    for (const Case& c : cases) {
        SetSprite(gunner_, c.sprite);
        Fire(gunner_, gml::kEventCreate, 0);
        EXPECT_EQ(Var(gunner_, VariableId::ammo), c.shots) << c.sprite;
        EXPECT_EQ(Var(gunner_, VariableId::last_shot), -1234);
        EXPECT_EQ(Var(gunner_, VariableId::weapon_holstered), 0);
        EXPECT_EQ(Var(gunner_, VariableId::fire_loop_on), 0);
    }
}

// A reload takes the smaller of a magazine and the reserve. With a magazine of 20, a reserve of 30
// leaves 10, while a reserve of 10 goes into the gun whole and leaves 0.
TEST_F(GunnerPlayer, AMagazineReloadMovesOneMagazineOrTheRestOfTheReserve)
{
    struct Case {
        const char* what;
        double armed, reload, magazine, reserve;
        double ammoAfter, reserveAfter;
    } cases[] = {
        {"20 of 50", 1092, 1264, 20, 50, 20, 30},
        {"20 of 30", 1092, 1264, 20, 30, 20, 10},
        {"the rest: 10", 1092, 1264, 20, 10, 10, 0},
        {"exactly one magazine", 1101, 1262, 20, 20, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard_.clear();
        Arm(c.armed, 0, c.reserve, c.magazine);
        // An empty gun with a reserve starts its reload in the step, with no button pressed.
        Frame();
        EXPECT_EQ(Sprite(gunner_), c.reload);
        // The added 1 is the Frame above. Frames 0 to 11 at 0.25 take 44 steps, and step 45 fills
        // the gun and restores the armed pose.
        const int steps = 1 + StepUntil([&] { return Sprite(gunner_) == c.armed; });
        EXPECT_EQ(steps, 45) << "44 advances of 0.25 to the last of 12 frames, then the magazine";
        EXPECT_EQ(Var(gunner_, VariableId::ammo), c.ammoAfter);
        EXPECT_EQ(Get(GlobalSlot::reserve_ammo), c.reserveAfter);
        EXPECT_EQ(HeardCount(68), 1) << "once, as the frame becomes 7";
    }
    Arm(534, 0, 30, 100);
    Frame();
    EXPECT_EQ(Sprite(gunner_), 3872) << "the automatic weapon never reloads: it goes idle";
    // An empty gun alone is not enough: with reserve 0 it stays in its armed pose.
    Arm(1092, 0, 0, 10);
    Frame();
    EXPECT_EQ(Sprite(gunner_), 1092) << "no reserve, no reload";
}

// Loading goes on until the gun holds 6 or the reserve is empty. A reserve of 10 gives 6
// cartridges and leaves 4; a reserve of 2 gives 2 and leaves none.
TEST_F(GunnerPlayer, TheShotgunLoadsOneCartridgeAtATimeWhileTheReserveLasts)
{
    struct Case {
        double reserve;
        double ammoAfter, reserveAfter;
    } cases[] = {{10, 6, 4}, {2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reserve);
        heard_.clear();
        Arm(535, 0, c.reserve, 6);
        Frame();
        EXPECT_EQ(Sprite(gunner_), 1263);
        // The first Frame is counted in again, as in the magazine reload.
        const int steps = 1 + StepUntil([&] { return Sprite(gunner_) == 535; });
        EXPECT_EQ(Var(gunner_, VariableId::ammo), c.ammoAfter);
        EXPECT_EQ(Get(GlobalSlot::reserve_ammo), c.reserveAfter);
        EXPECT_EQ(HeardCount(67), 1 + static_cast<int>(c.ammoAfter)) << "one at frame 4.75, one per cartridge";
        // Frames 0 to 9 (36 advances) and the step that loads, frames 5 to 9
        // again and the load for every further cartridge (17 steps each),
        // frames 5 to 13 (32), then the step that ends it.
        EXPECT_EQ(steps, 37 + 17 * (static_cast<int>(c.ammoAfter) - 1) + 32 + 1);
    }
}

// Several poses can lead to one: 534 and its idle pose 3872 both holster to 1102, and both 1106
// and 1099 draw 1092. In the rows with -1, the three reloads and the unarmed pose 533, the press
// changes neither sprite nor flag and makes no sound.
TEST_F(GunnerPlayer, TheRightButtonSwitchesEachWeaponBetweenItsPosesAndLeavesTheRestAlone)
{
    struct Case {
        double from, to;
        double holstered;
        int32_t sound;
    } cases[] = {
        {1092, 1106, 1, 65}, {536, 1103, 1, 65},   {535, 1105, 1, 65},   {1101, 1104, 1, 65},  {534, 1102, 1, 65},
        {3872, 1102, 1, 65}, {1106, 1092, 0, 16},  {1099, 1092, 0, 16},  {1103, 536, 0, 16},   {1096, 536, 0, 16},
        {1105, 535, 0, 16},  {1097, 535, 0, 16},   {1104, 1101, 0, 16},  {1098, 1101, 0, 16},  {1102, 534, 0, 16},
        {1095, 534, 0, 16},  {1264, 1264, -1, -1}, {1262, 1262, -1, -1}, {1263, 1263, -1, -1}, {533, 533, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Arm(c.from, 5, 0, 10);
        // Neither 0 nor 1, so a press that leaves the flag alone can be told from one that writes
        // either value.
        SetVar(gunner_, VariableId::weapon_holstered, 0.5);
        heard_.clear();
        PressRight();
        EXPECT_EQ(Sprite(gunner_), c.to);
        EXPECT_EQ(Var(gunner_, VariableId::weapon_holstered), c.holstered < 0 ? 0.5 : c.holstered);
        // The whole list is compared, so a second sound would fail the row as well as a missing
        // one.
        EXPECT_EQ(sounds_.TakeHeard(), c.sound < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.sound});
    }
}

// The first row has all that is needed: a full crate (frame 0), a drawn gun, no shots and no
// reserve. Each later row changes one of these, and the press then switches the pose as usual.
TEST_F(GunnerPlayer, AFullCrateWithinItsEnlargedMaskTakesThePressOfAnEmptyDrawnGun)
{
    gml::GMLInstance* crate = Put(ObjectId::objAmmoCrate, 220, 150);
    struct Case {
        const char* what;
        double crateFrame, ammo, reserve, holstered;
        bool holsters;
    } cases[] = {
        {"full crate, no shots", 0, 0, 0, 0, false}, {"empty crate", 1, 0, 0, 0, true},
        {"shots in the gun", 0, 3, 0, 0, true},      {"shots in the reserve", 0, 0, 3, 0, true},
        {"gun put away", 0, 0, 0, kHolstered, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::script::set(crate, Builtin::image_index, c.crateFrame);
        // The sprite has to agree with the holstered flag set below: 1106 is the put-away pose of
        // 1092.
        Arm(c.holstered == kHolstered ? 1106 : 1092, c.ammo, c.reserve, 10);
        SetVar(gunner_, VariableId::weapon_holstered, c.holstered);
        PressRight();
        // The pose the press would lead to if the crate did not take it: drawn for a gun put away,
        // holstered for a drawn one.
        const double expected = c.holstered == kHolstered ? 1092 : 1106;
        EXPECT_EQ(Sprite(gunner_) == expected, c.holsters);
        // The crate is enlarged just for the test of touching. Left enlarged, it would grow with
        // each press and show at the wrong size.
        EXPECT_EQ(gml::script::get(crate, Builtin::image_xscale), 1) << "the mask is back to its size";
        EXPECT_EQ(gml::script::get(crate, Builtin::image_yscale), 1);
    }
    // At x 212 the crate touches the gunner without being enlarged, and it still takes the press.
    gml::script::set(crate, Builtin::x, 212);
    gml::script::set(crate, Builtin::image_index, 0);
    Arm(1092, 0, 0, 10);
    PressRight();
    EXPECT_EQ(Sprite(gunner_), 1092) << "touching at its own size too";
}

// The loop ends for either of two reasons, a button let go or an empty gun, and goes on just when
// the button is held and shots remain.
TEST_F(GunnerPlayer, TheFiringLoopStopsWhenTheButtonIsLetGoOrTheGunRunsDry)
{
    struct Case {
        const char* what;
        double sprite, ammo;
        bool held;
        bool stops;
    } cases[] = {
        {"let go while firing", 537, 30, false, true},
        {"let go while aiming", 534, 30, false, true},
        {"held and dry", 537, 0, true, true},
        {"held with shots", 537, 30, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reserve is 0, so the row with no shots stays dry.
        Arm(c.sprite, c.ammo, 0, 100);
        // A gunner standing still in sprite 534 would change to the idle pose, so it is kept
        // walking. Without control, input does not replace this speed.
        SetVar(gunner_, VariableId::move_hspeed, 1);
        SetVar(gunner_, VariableId::fire_loop_on, 1);
        SetVar(gunner_, VariableId::has_control, 0);
        HoldLeft(c.held);
        Value loop(112.0), ignored;
        // The flag alone makes no sound, so the loop is started by hand to give the step something
        // to stop.
        gml::sound_loop(ignored.out(), loop);
        heard_.clear();
        Frame();
        EXPECT_EQ(Var(gunner_, VariableId::fire_loop_on), c.stops ? 0 : 1);
        EXPECT_EQ(HeardCount(142), c.stops ? 1 : 0) << "the loop's end";
        // The loop began before the frame, and it counts as heard only if the step leaves it
        // playing.
        EXPECT_EQ(HeardCount(112), c.stops ? 0 : 1) << "the loop itself";
        heard_.clear();
        Frame();
        // The flag is 0 after the first release, and it keeps the end sound from being played
        // again.
        EXPECT_EQ(HeardCount(142), 0) << "a second release does nothing";
        // The last row still has its loop running; letting go and running one more frame ends it.
        HoldLeft(false);
        Frame();
    }
}

// With sprite 534 and shots in the gun, one step of standing is enough to enter the idle pose
// 3872, which advances by 0.125 a step.
TEST_F(GunnerPlayer, StandingWithTheAutomaticWeaponIdlesAndWalkingEndsIt)
{
    Arm(534, 50, 0, 100);
    Frame();
    EXPECT_EQ(Sprite(gunner_), 3872);
    EXPECT_EQ(Index(gunner_), 0.125) << "the idle animation advances in the step that enters it";
    Frame();
    EXPECT_EQ(Index(gunner_), 0.25);
    // Without control the upward speed set next is not replaced by input, so the following step
    // sees a walking gunner.
    SetVar(gunner_, VariableId::has_control, 0);
    SetVar(gunner_, VariableId::move_vspeed, -1);
    Frame();
    EXPECT_EQ(Sprite(gunner_), 534);
}

// The marker stands far from the gunner, so its existence is what counts. Without it this press
// would holster 1092 to 1106, and the held left button would have a loaded gun to fire.
TEST_F(GunnerPlayer, WhileAHoldMarkerExistsNeitherButtonDoesAnything)
{
    Put(ObjectId::objHoldMarker, 500, 300);
    Arm(1092, 5, 0, 10);
    Value loop(112.0), ignored;
    gml::sound_loop(ignored.out(), loop);
    PressRight();
    EXPECT_EQ(Sprite(gunner_), 1092);
    // No frame has run, so the sounds are read from sounds_ itself. A stopped loop would leave the
    // list empty.
    EXPECT_EQ(sounds_.Heard(), std::vector<int32_t>{112}) << "not even the loop stops";
    Fire(gunner_, gml::kEventMouse, gml::kMouseHeldAnywhere + gml::script::kMbLeft);
    EXPECT_EQ(Var(gunner_, VariableId::ammo), 5);
}

// The room decides how many dialogues the call has. The animation stops at frame 7 until the last
// one has closed, then runs out and hands over control.
TEST_F(GunnerPlayer, ThePhoneCallPlaysTheRoomsDialoguesAndThenGivesControl)
{
    DismissDialogues();
    struct Case {
        int32_t room;
        double dialogues;
    } cases[] = {{50, 2}, {121, 3}, {201, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        PlayIn(c.room);
        gml::instance_destroy(gunner_);
        // The gunner is replaced after the room is chosen, so that its create runs in that room.
        gunner_ = Put(ObjectId::objPlayerGunner, 200, 150);
        // The count of dialogues started carries over from the row before, so it goes back to 0
        // before the call begins.
        Set(VariableId::scene_dialogue_index, 0);
        // The alarm is fired directly instead of waited for, which makes the count of steps below
        // start at the call's first frame.
        Fire(gunner_, gml::kEventAlarm, 1);
        EXPECT_EQ(Sprite(gunner_), 1277);
        EXPECT_EQ(Var(gunner_, VariableId::has_control), 0);
        EXPECT_EQ(Var(gunner_, VariableId::dialogue_count), c.dialogues);
        EXPECT_EQ(StepUntil([] { return exists(ObjectId::objDialogueController); }), 29)
            << "28 steps to frame 7, then the first dialogue";
        // Starts at 1 because the wait above ended with the first dialogue already open.
        int started = 1;
        // Runs until all dialogues have been started and the last has closed; the index alone
        // would end the loop while that one is still open. The guard stops the test after 2000
        // frames if the call gets stuck.
        for (int guard = 0; guard < 2000 && (Get(VariableId::scene_dialogue_index) < c.dialogues ||
                                             exists(ObjectId::objDialogueController));
             ++guard) {
            EXPECT_EQ(Index(gunner_), 7) << "the call waits at frame 7";
            Frame();
            if (started < Get(VariableId::scene_dialogue_index)) ++started;
        }
        EXPECT_EQ(started, c.dialogues) << "one after the other";
        EXPECT_EQ(Index(gunner_), 7.25) << "moving on in the step the last one closes";
        // The step that reached 7.25 is the added 1. Another 19 steps bring the frame to 12, and
        // one more gives control: 21 in all.
        EXPECT_EQ(1 + StepUntil([&] { return Var(gunner_, VariableId::has_control) == 1; }), 21)
            << "frames 7 to 12 (20 steps), then control";
        // The call ends in the unarmed pose with aiming allowed.
        EXPECT_EQ(Sprite(gunner_), 533);
        EXPECT_EQ(Var(gunner_, VariableId::can_aim), 1);
    }
}

}  // namespace
}  // namespace playerobjectstest
