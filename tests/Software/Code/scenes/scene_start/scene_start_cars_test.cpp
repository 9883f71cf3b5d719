// The three cars, run through the event tables: a room with a player has no
// arrival; a room without one gets the placeholder, the door, the character
// and its 18 moves of 2 pixels, control and the checkpoint; objSceneStart's
// hand-over to its twin in the swap rooms still runs an arrival; the
// departure opens the door for a visible player near the car, boards on a
// touch and keeps pulling, hides every player-parent instance, plays the
// boarding animation and writes the exit request every step, with the
// achievement check once; and the boot car's weapon and lid. (The request
// carried out by the level controller's end step is a case of the game
// root's tests, scene_start_exits_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worlds/CarWorld.h"
#include "runekiln/lib/storage/RKSaveManager.h"

namespace cartest {
namespace {

struct CarCase {
    const char* what;
    ObjectId car;
    ObjectId character;
    SpriteId closed;
    SpriteId boarding;
    SpriteId mask;
    ObjectId companion;
    // The car's variable that holds the id of the last instance it made. For the first two cars
    // that is the companion body; for objSceneStartTrunk it is the lid, so the slot must not be
    // read as the body there.
    VariableId companionSlot;
};
const CarCase kCars[] = {
    {"objSceneStart", ObjectId::objSceneStart, ObjectId::objRushPlayer, SpriteId::sprite_1432, SpriteId::sprite_1435,
     SpriteId::sprite_1436, ObjectId::objSceneStartBody, VariableId::created_instance},
    {"objSceneStartAlt", ObjectId::objSceneStartAlt, ObjectId::objRushPlayer, SpriteId::sprite_3935,
     SpriteId::sprite_3939, SpriteId::sprite_3938, ObjectId::objSceneStartBody, VariableId::body_instance},
    {"objSceneStartTrunk", ObjectId::objSceneStartTrunk, ObjectId::objPlayerTurner, SpriteId::sprite_1258,
     SpriteId::sprite_1386, SpriteId::sprite_1343, ObjectId::objSceneStartTrunkBody, VariableId::created_instance},
};

using SceneStartCars = SceneStartCarsRoom;

TEST_F(SceneStartCars, ARoomWithAPlayerHasNoArrivalAndTheDoorStaysShut)
{
    for (const CarCase& c : kCars) {
        SCOPED_TRACE(c.what);
        Fresh(RoomId::room_58);
        // The player has to exist before the car is put down, because the car decides at its
        // creation whether an arrival is due: ready is already 0 here before any step has run, and
        // 1 in the arrival test.
        Put(ObjectId::objRushPlayer, 100, 100);
        gml::GMLInstance* car = Put(c.car, kCarX, kCarY);
        EXPECT_EQ(Var(car, VariableId::ready), 0);
        EXPECT_EQ(Count(ObjectId::objDeadBody), 0u) << "no placeholder";
        const std::vector<gml::GMLInstance*> companions = Instances(c.companion);
        ASSERT_EQ(companions.size(), 1u);
        // The boot car's last made is its lid.
        const std::vector<gml::GMLInstance*> lids = Instances(ObjectId::objSceneStartTrunkLid);
        // For the trunk car, at(0) throws when no lid was made, which fails the test instead of
        // reading from an empty vector. The other cars never evaluate that branch.
        gml::GMLInstance* last = c.car == ObjectId::objSceneStartTrunk ? lids.at(0) : companions[0];
        EXPECT_EQ(Var(car, c.companionSlot), B(last, Builtin::id));
        EXPECT_EQ(Var(car, VariableId::end_delay), 30);
        EXPECT_EQ(B(car, Builtin::image_speed), 0);
        for (int i = 0; i < 60; ++i) StepOf(car);
        EXPECT_EQ(Var(car, VariableId::door_open), 0);
        EXPECT_EQ(Count(ObjectId::objPlayerParent), 1u) << "no character made";
        EXPECT_EQ(TempSaved(), 0);
    }
}

TEST_F(SceneStartCars, ARoomWithoutAPlayerGetsTheArrival)
{
    struct Angle {
        double angle;
        // The walk is 18 moves of 2 pixels in the direction image_angle + 90. At angle 0 that is
        // direction 90, up the screen, so y falls by 36; at angle 90 it is direction 180, so x
        // falls by 36.
        double dx, dy;  // the 36 pixels to the car's left
    } angles[] = {{0, 0, -36}, {90, -36, 0}};
    for (const CarCase& c : kCars) {
        for (const Angle& a : angles) {
            SCOPED_TRACE(testing::Message() << c.what << ", angle " << a.angle);
            Fresh(RoomId::room_58);
            gml::GMLInstance* car = Put(c.car, kCarX, kCarY);
            // The angle is changed after the car was created and still shows in the character's
            // direction, so the car must read it when it makes the character, not store it at
            // creation.
            SetB(car, Builtin::image_angle, a.angle);
            // A body of the room, not the placeholder, goes as well.
            gml::GMLInstance* otherBody = Put(ObjectId::objDeadBody, 40, 40);
            EXPECT_EQ(Var(car, VariableId::ready), 1);
            const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
            ASSERT_EQ(bodies.size(), 2u) << "the placeholder and the room's body";
            // The order of the instance list is not relied on: whichever body is not the one put
            // down by hand is the placeholder.
            gml::GMLInstance* placeholder = bodies[0] == otherBody ? bodies[1] : bodies[0];
            EXPECT_EQ(B(placeholder, Builtin::visible), 0);
            EXPECT_EQ(Var(placeholder, VariableId::pool_made), 1);

            const int made = StepsUntilCharacter(car, c.character);
            EXPECT_EQ(made, DoorOpenSteps());
            gml::GMLInstance* character = First(c.character);
            ASSERT_NE(character, nullptr);
            // Flush comes before the count so that bodies destroyed in the last step are no longer
            // counted.
            Flush();
            EXPECT_EQ(Count(ObjectId::objDeadBody), 0u) << "every dead body is destroyed";
            EXPECT_EQ(Var(character, VariableId::can_move), 0);
            EXPECT_EQ(B(character, Builtin::direction), a.angle + 90);
            // done_count is 1 while the character is being walked out and becomes 2 in the step
            // that hands over control.
            EXPECT_EQ(Var(car, VariableId::done_count), 1);
            // The first of 18 moves was in the step that made it.
            for (int i = 1; i < 18; ++i) StepOf(car);
            EXPECT_NEAR(X(character), kCarX + a.dx, 1e-9);
            EXPECT_NEAR(Y(character), kCarY + a.dy, 1e-9);
            EXPECT_NEAR(Var(character, VariableId::legs_index), 18 * 0.35, 1e-9);
            EXPECT_EQ(Var(character, VariableId::can_move), 0);
            EXPECT_EQ(TempSaved(), 0);
            // The 18th move does not end the arrival. One further step moves nothing but gives
            // control, advances done_count and ready to 2 and takes the checkpoint, so a saved
            // state never has the character frozen halfway.
            StepOf(car);
            EXPECT_NEAR(Y(character), kCarY + a.dy, 1e-9) << "18 moves, no more";
            EXPECT_NEAR(X(character), kCarX + a.dx, 1e-9);
            EXPECT_EQ(Var(character, VariableId::can_move), 1);
            EXPECT_EQ(Var(car, VariableId::done_count), 2);
            EXPECT_EQ(Var(car, VariableId::ready), 2);
            EXPECT_EQ(TempSaved(), 1) << "the checkpoint is taken with the character in control";
            // The door shuts by 0.2 a step; the shut sound once.
            sounds_.StopAll();
            // From the fully open value of 6, closing by 0.2 takes 30 steps, so 40 are enough. The
            // sounds are stopped beforehand so that the count covers the shutting alone and would
            // show a sound started again on each step.
            for (int i = 0; i < 40; ++i) StepOf(car);
            EXPECT_EQ(Var(car, VariableId::door_open), 0);
            EXPECT_EQ(Playing(SoundId::sound_93), 1);
        }
    }
}

// objSceneStart hands over to objSceneStartAlt in rooms 168, 169 and 131
// once money is unlocked, before it makes its placeholder body: the twin
// finds no player and runs the arrival itself (the hand-over after the
// placeholder left a level without a player).
TEST_F(SceneStartCars, TheHandOverToTheTwinStillRunsTheArrival)
{
    struct Case {
        const char* what;
        RoomId room;
        double money;
        bool swapped;
    } cases[] = {
        {"room 168, money unlocked", RoomId::room_168, 1, true},
        {"room 169, money unlocked", RoomId::room_169, 1, true},
        {"room 131, money unlocked", RoomId::room_131, 1, true},
        {"room 168, money locked", RoomId::room_168, 0, false},
        {"another room, money unlocked", RoomId::room_58, 1, false},
    };
    // Both conditions are needed for the swap: room 168 with money locked and room 58 with money
    // unlocked keep the first car. In either outcome exactly one car must remain and carry the
    // arrival through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.room);
        Set(GlobalSlot::money_unlocked, c.money);
        Put(ObjectId::objSceneStart, kCarX, kCarY);
        Flush();
        const ObjectId kept = c.swapped ? ObjectId::objSceneStartAlt : ObjectId::objSceneStart;
        const ObjectId gone = c.swapped ? ObjectId::objSceneStart : ObjectId::objSceneStartAlt;
        ASSERT_EQ(Count(kept), 1u);
        EXPECT_EQ(Count(gone), 0u);
        gml::GMLInstance* car = First(kept);
        EXPECT_EQ(Var(car, VariableId::ready), 1) << "the arrival runs";
        EXPECT_EQ(Count(ObjectId::objDeadBody), 1u) << "one placeholder";
        const std::vector<gml::GMLInstance*> companions = Instances(ObjectId::objSceneStartBody);
        // A single companion shows that the replaced car left no body of its own behind; two would
        // mean that both cars had made theirs.
        ASSERT_EQ(companions.size(), 1u);
        if (c.swapped) {
            EXPECT_EQ(Var(car, VariableId::body_instance), B(companions[0], Builtin::id));
        }
        EXPECT_EQ(StepsUntilCharacter(car, ObjectId::objRushPlayer), DoorOpenSteps());
    }
}

TEST_F(SceneStartCars, TheDoorFollowsAVisiblePlayerNearTheCarOnceTheLevelIsCleared)
{
    for (const CarCase& c : kCars) {
        SCOPED_TRACE(c.what);
        Fresh(RoomId::room_58);
        gml::GMLInstance* player = nullptr;
        gml::GMLInstance* car = ClearedCarWithPlayerAt(c.car, kCarX, kCarY + 40, &player);
        // The level is set back to not cleared for the first ten steps, with the player already in
        // range, so that the cleared flag alone is what makes the door move afterwards.
        Set(GlobalSlot::level_cleared, 0);
        for (int i = 0; i < 10; ++i) StepOf(car);
        EXPECT_EQ(Var(car, VariableId::door_open), 0) << "not while the level is not cleared";
        Set(GlobalSlot::level_cleared, 1);
        sounds_.StopAll();
        // Opening runs at 0.5 a step, so 12 steps reach 6, and the extra step below checks that
        // the value is capped there.
        for (int i = 0; i < 12; ++i) StepOf(car);
        EXPECT_EQ(Var(car, VariableId::door_open), 6) << "open in 12 steps";
        EXPECT_EQ(Playing(SoundId::sound_94), 1);
        StepOf(car);
        EXPECT_EQ(Var(car, VariableId::door_open), 6);
        EXPECT_EQ(Var(car, VariableId::boarding), 0) << "near is not touching";
        Place(player, kCarX, kCarY + 200);
        // Closing is slower than opening: 6 over 24 steps is 0.25 a step, so 0.25 is still left
        // after 23 steps and the next one brings it to exactly 0.
        for (int i = 0; i < 23; ++i) StepOf(car);
        EXPECT_GT(Var(car, VariableId::door_open), 0);
        StepOf(car);
        EXPECT_EQ(Var(car, VariableId::door_open), 0) << "shut in 24 steps";
        // A hidden player near the car does not open the door.
        Place(player, kCarX, kCarY + 40);
        SetB(player, Builtin::visible, 0);
        for (int i = 0; i < 5; ++i) StepOf(car);
        EXPECT_EQ(Var(car, VariableId::door_open), 0);
        EXPECT_EQ(B(car, Builtin::mask_index), ToIndex(c.mask));
    }
}

TEST_F(SceneStartCars, BoardingPullsHidesAnimatesAndRequestsTheExitEveryStep)
{
    for (const CarCase& c : kCars) {
        SCOPED_TRACE(c.what);
        Fresh(RoomId::room_58);
        gml::GMLInstance* player = nullptr;
        gml::GMLInstance* car = ClearedCarWithPlayerAt(c.car, kCarX + 14, kCarY, &player);
        SetB(player, Builtin::visible, 0);  // a hidden player still boards on a touch
        // objDeadBody serves here as a second player-parent instance. It is far from the car, so
        // losing can_move and visibility shows that boarding acts on the whole parent and not just
        // on the player that touched the car.
        gml::GMLInstance* otherParent = Put(ObjectId::objDeadBody, 40, 40);
        gml::GMLInstance* follower = Put(ObjectId::objFollowerCharacter, 60, 60);
        SetVar(follower, VariableId::state, 1);
        SetVar(player, VariableId::can_move, 1);
        StepOf(car);
        EXPECT_EQ(Var(car, VariableId::boarding), 1);
        EXPECT_EQ(B(car, Builtin::solid), 0);
        EXPECT_EQ(Var(player, VariableId::can_move), 0);
        EXPECT_EQ(Var(otherParent, VariableId::can_move), 0) << "every player-parent instance";
        // The follower's state is reset to 0 by objSceneStartTrunk alone; the other two cars leave
        // it at 1.
        EXPECT_EQ(Var(follower, VariableId::state), c.car == ObjectId::objSceneStartTrunk ? 0 : 1);
        // Boarding continues away from the car: 2 pixels a step toward it.
        Place(player, kCarX + 60, kCarY);
        StepOf(car);
        EXPECT_NEAR(X(player), kCarX + 58, 1e-9);
        EXPECT_NEAR(Y(player), kCarY, 1e-9);
        int steps = 0;
        // The loop watches the other parent instance because the player was hidden from the start
        // and could not show the moment of hiding. 23 moves of 2 pixels take the distance from 58
        // to 12, and the 24th step hides. The limit of 100 keeps a failure from looping forever.
        while (B(otherParent, Builtin::visible) != 0 && steps < 100) {
            StepOf(car);
            ++steps;
        }
        EXPECT_EQ(steps, 24) << "from 58 to within 12 pixels, then the step inside";
        EXPECT_EQ(B(player, Builtin::visible), 0);
        EXPECT_EQ(B(car, Builtin::sprite_index), ToIndex(c.boarding));
        EXPECT_EQ(Var(car, VariableId::end_delay), 29) << "the countdown runs with the animation";
        EXPECT_EQ(Get(VariableId::fading_out), 0);
        // The hiding step already took the countdown from 30 to 29, so 29 more bring it to 0.
        // Reaching 0 does not yet request the exit; the following step does. The animation gains
        // 0.25 a step, gets to frame 5 after 20 steps and holds there for the rest.
        for (int i = 0; i < 29; ++i) StepOf(car);
        EXPECT_EQ(Var(car, VariableId::end_delay), 0);
        EXPECT_EQ(B(car, Builtin::image_index), 5) << "the animation to frame 5 in 20 steps";
        EXPECT_EQ(Get(VariableId::fading_out), 0);
        StepOf(car);
        EXPECT_EQ(Get(VariableId::fading_out), 1);
        EXPECT_EQ(Get(VariableId::leave_room), 1);
        EXPECT_EQ(Get(VariableId::target_room), 67) << "room 58's next room in the chapter tables";
        EXPECT_EQ(Get(VariableId::change_track), 1);
        EXPECT_EQ(Text(gml::script::slot(controller_, VariableId::scene_track)), "\\Ashfall.mp3");
        // Written again every step.
        Set(VariableId::fading_out, 0);
        // The written request is spoiled on purpose, with a target that is not the expected room,
        // so that one more step has to restore both values. A car that wrote its request once
        // would leave 0 and -5.
        Set(VariableId::target_room, -5);
        StepOf(car);
        EXPECT_EQ(Get(VariableId::fading_out), 1);
        EXPECT_EQ(Get(VariableId::target_room), 67);
    }
}

// The trunk car's boarding sprite follows its own closed frame running down
// to 0.25 first.
TEST_F(SceneStartCars, TheTrunkCarRunsItsFrameDownBeforeTheBoardingSprite)
{
    Fresh(RoomId::room_58);
    gml::GMLInstance* player = nullptr;
    // Four pixels from the car is already inside the boarding distance, so no pulling step comes
    // first and the frame starts to run down at once.
    gml::GMLInstance* car = ClearedCarWithPlayerAt(ObjectId::objSceneStartTrunk, kCarX + 4, kCarY, &player);
    SetB(car, Builtin::image_index, 1);
    sounds_.StopAll();
    // Three steps of 0.25 take the closed sprite from frame 1 to 0.25. The fourth step changes the
    // sprite and plays the cue, so neither may happen earlier.
    for (int i = 0; i < 3; ++i) StepOf(car);
    EXPECT_EQ(B(car, Builtin::sprite_index), ToIndex(SpriteId::sprite_1258));
    EXPECT_EQ(B(car, Builtin::image_index), 0.25);
    EXPECT_EQ(Playing(SoundId::sndSceneCue), 0);
    StepOf(car);
    EXPECT_EQ(B(car, Builtin::sprite_index), ToIndex(SpriteId::sprite_1386));
    EXPECT_EQ(B(car, Builtin::image_index), 0.25) << "frame 0, then the first 0.25 of the same step";
    EXPECT_EQ(Playing(SoundId::sndSceneCue), 1);
}

// The achievement check runs while the controller's fading_out is still 0,
// so once; the trunk car asks for music only where the room allows it.
TEST_F(SceneStartCars, TheExitsChecksAndMusicByCar)
{
    struct Case {
        const char* what;
        ObjectId car;
        RoomId room;
        // The car and the room decide together whether music is asked for. In room 233
        // objSceneStartTrunk leaves change_track at 0 and the earlier track text in place, while
        // objSceneStart sets change_track to 1 in the same room.
        double changeTrack;
        std::string track;
    } cases[] = {
        {"objSceneStart in room 69", ObjectId::objSceneStart, RoomId::room_69, 1, "\\Ashfall.mp3"},
        {"objSceneStartTrunk in room 58", ObjectId::objSceneStartTrunk, RoomId::room_58, 1, "\\Ashfall.mp3"},
        {"objSceneStartTrunk in room 233", ObjectId::objSceneStartTrunk, RoomId::room_233, 0, "kept"},
        {"objSceneStart in room 233", ObjectId::objSceneStart, RoomId::room_233, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.room);
        // The achievement arrays are global and would carry a mark from one row into the next, so
        // both entries are cleared first. no_shot_fired is 1 in each row, so what differs between
        // the results comes from the car and the room.
        Set(GlobalSlot::no_shot_fired, 1);
        gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievement11_marks), 0), 0);
        gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievements), 22), 0);
        gml::GMLInstance* player = nullptr;
        gml::GMLInstance* car = ClearedCarWithPlayerAt(c.car, kCarX, kCarY, &player);
        // The player starts on the car, so there is no distance to pull and the 30-step countdown
        // begins almost at once. The limit of 60 leaves room for it and ends the loop if no
        // request ever comes; the assertion after it then stops the test.
        for (int i = 0; i < 60 && Get(VariableId::fading_out) == 0; ++i) StepOf(car);
        ASSERT_EQ(Get(VariableId::fading_out), 1);
        EXPECT_EQ(Get(VariableId::change_track), c.changeTrack);
        EXPECT_EQ(Text(gml::script::slot(controller_, VariableId::scene_track)), c.track);
        const double mark =
            gml::value_number(gml::value_element_get(gml::script::global(GlobalSlot::achievement11_marks), 0));
        const double noShot =
            gml::value_number(gml::value_element_get(gml::script::global(GlobalSlot::achievements), 22));
        EXPECT_EQ(mark, c.room == RoomId::room_69 ? 1 : 0);
        EXPECT_EQ(noShot, c.car == ObjectId::objSceneStartTrunk && c.room == RoomId::room_58 ? 1 : 0);
        // Once: the later requests skip the check.
        gml::value_set_real(gml::value_element(gml::script::global(GlobalSlot::achievement11_marks), 0), 0);
        StepOf(car);
        EXPECT_EQ(gml::value_number(gml::value_element_get(gml::script::global(GlobalSlot::achievement11_marks), 0)),
                  0);
    }
}

TEST_F(SceneStartCars, TheBootCarsWeaponAndLid)
{
    struct Case {
        const char* what;
        RoomId room;
        bool enemy;
        // The expected trunk_active. Enemies present at the start turn it on, and rooms 166 and
        // 185 turn it on without any; room 58 without enemies stays at 0.
        double active;
    } cases[] = {
        {"enemies at the start", RoomId::room_58, true, 1},
        {"no enemies", RoomId::room_58, false, 0},
        {"no enemies, room 166", RoomId::room_166, false, 1},
        {"no enemies, room 185", RoomId::room_185, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.room);
        // The enemy must be there before the car, since trunk_active and the weapon are checked
        // without a step having run. The player comes before the car as well, which keeps the
        // arrival from starting.
        if (c.enemy) Put(ObjectId::objEnemyParent, 600, 300);
        gml::GMLInstance* player = Put(ObjectId::objRushPlayer, 100, 300);
        gml::GMLInstance* car = Put(ObjectId::objSceneStartTrunk, kCarX, kCarY);
        EXPECT_EQ(Var(car, VariableId::trunk_active), c.active);
        EXPECT_EQ(Count(ObjectId::objSceneStartTrunkLid), 1u);
        const std::vector<gml::GMLInstance*> weapons = Instances(ObjectId::objWeaponShotgun);
        // The weapon depends on the enemies and not on trunk_active: in rooms 166 and 185 the lid
        // works but no shotgun is laid out.
        ASSERT_EQ(weapons.size(), c.enemy ? 1u : 0u);
        if (c.enemy) {
            EXPECT_NEAR(X(weapons[0]), kCarX - 43, 1e-9) << "43 pixels behind the car";
            EXPECT_NEAR(Y(weapons[0]), kCarY, 1e-9);
            // The weapon's angle is checked as a range, from 90 up to but not including 100,
            // because no single value is fixed for it.
            EXPECT_GE(B(weapons[0], Builtin::image_angle), 90);
            EXPECT_LT(B(weapons[0], Builtin::image_angle), 100);
        }
        // The point 48 pixels behind the car, reached within 32 pixels.
        Place(player, kCarX - 48, kCarY + 31);
        for (int i = 0; i < 20; ++i) StepOf(car);
        EXPECT_EQ(Var(car, VariableId::trunk_lid_frame), c.active ? 6 : 0);
        Place(player, kCarX - 48, kCarY + 32);
        StepOf(car);
        EXPECT_EQ(Var(car, VariableId::trunk_lid_frame), c.active ? 5.5 : 0);
    }
}

}  // namespace
}  // namespace cartest
