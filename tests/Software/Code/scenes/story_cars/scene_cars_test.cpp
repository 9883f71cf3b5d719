// The level and scene cars run through their scenes in a level room with
// real collisions: the panel-door car's arrival, save and departure; the
// follower pickup car drawing the player and its followers in; the scene
// arrival car from y -220 at 4 pixels a step stopping on its rounded row
// (a car not facing 270 doing nothing), its character's walk out and its
// drive off; the pickup car taking the player in and darkening the screen;
// both scene cars' sounds (coming, door, drive off) each once on its step,
// and the pickup car's room end stopping the drive off only on the level's
// way to the title card;
// the drive-in vehicle braking in the room's right half and walking its
// character clear; the drop-off car's talk, character and departure; and
// the character who waits for the car.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HeardSounds.h"
#include "tests/support/SceneRoom.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables story_cars_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace scene_cars_test {

using namespace exitworld;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kCarSubsystems[] = {&qwv2::story_cars_registrations,
                                                            &qwv2::story_actors_registrations};
constexpr int32_t kEngineSound = ToIndex(SoundId::sndSceneCue);
constexpr int32_t kShutSound = ToIndex(SoundId::sound_93);
constexpr int32_t kOpenSound = ToIndex(SoundId::sound_94);
constexpr int32_t kComingSound = ToIndex(SoundId::sound_154);
constexpr int32_t kDriveOffSound = ToIndex(SoundId::sound_155);
constexpr int32_t kSceneDoorSound = ToIndex(SoundId::sound_156);
constexpr double kCarX = 300, kCarY = 200;

class SceneCars : public SceneRoom {
protected:
    SceneCars() : SceneRoom(kCarSubsystems) {}
    void SetUp() override
    {
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        // The controller's sounds and the cars' in one audio manager.
        SceneRoom::sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({kEngineSound, kShutSound, kOpenSound, ToIndex(SoundId::sound_107),
                          ToIndex(SoundId::sound_115), kComingSound, kDriveOffSound, kSceneDoorSound}));
        script::set_global(GlobalSlot::level_exit_open, 0);
    }
    void TearDown() override
    {
        sounds_.Unload();
        SceneRoom::TearDown();
    }
    static gml::GMLInstance* Car(ObjectId object, double x, double y, double angle)
    {
        gml::GMLInstance* car = Put(object, x, y);
        script::set(car, Builtin::image_speed, 0);
        script::set(car, Builtin::image_angle, angle);
        return car;
    }
    // One step of the game: the instances' events, then the motion and
    // collision pass.
    static void Tick()
    {
        UpdateStep();
        gml::CollisionManager::Get().StepPass();
    }
    // The steps until the test holds, at most `limit`; the step, or 0.
    template <class Test>
    static int StepsUntil(int limit, Test test)
    {
        for (int step = 1; step <= limit; ++step) {
            Tick();
            if (test()) return step;
        }
        return 0;
    }
    bool Heard(int32_t sound)
    {
        for (int32_t s : sounds_.TakeHeard())
            if (s == sound) return true;
        return false;
    }
    static double Frame(gml::GMLInstance* i) { return script::get(i, Builtin::image_index); }
    // Ticks until the car's scene_state is `state` (at most `limit`), the
    // steps in which each sound was heard noted with the car's frame then.
    struct HeardAt {
        int32_t sound;
        int step;
        double frame;
    };
    std::vector<HeardAt> TicksToStateHearing(gml::GMLInstance* car, double state, int limit)
    {
        std::vector<HeardAt> heard;
        for (int step = 1; step <= limit && script::get(car, VariableId::scene_state) != state; ++step) {
            Tick();
            for (int32_t sound : sounds_.TakeHeard()) heard.push_back({sound, step, Frame(car)});
        }
        return heard;
    }
    static void play_drive_off() { script::play_sound(kDriveOffSound); }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    static double Persistent(gml::GMLInstance* i) { return gml::value_number(i->Slot(gml::kVarPersistent)); }

    shared_test::HeardSounds sounds_;
};

TEST_F(SceneCars, ThePanelDoorCarBringsTheCharacterInAndTakesThePlayerAway)
{
    gml::GMLInstance* car = Car(ObjectId::objPanelDoorCar, kCarX, kCarY, 0);
    script::set(car, Builtin::sprite_index, ToIndex(SpriteId::sprite_1933));
    const int made = StepsUntil(40, [] { return !Instances(ObjectId::objPlayerRiser).empty(); });
    // 30 steps of 0.2; the sums may leave the 30th just below 6.
    EXPECT_GE(made, 31);
    EXPECT_LE(made, 32);
    gml::GMLInstance* character = gml::script::first_instance(ObjectId::objPlayerRiser);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 0u) << "the hidden body gives way";
    EXPECT_EQ(Var(character, VariableId::control_enabled), 0);
    for (int step = 1; step <= 18; ++step) Tick();
    EXPECT_NEAR(Y(character), kCarY - 36, 1e-9) << "36 pixels out of the car's side";
    EXPECT_EQ(Var(character, VariableId::control_enabled), 1);
    EXPECT_TRUE(tempsave_exists()) << "the save at the hand-over";
    sounds_.TakeHeard();
    int shut = 0;
    for (int step = 1; step <= 40; ++step) {
        Tick();
        if (Heard(kShutSound)) shut = shut == 0 ? step : -1;
    }
    EXPECT_GE(shut, 29) << "once, when the door is shut";
    EXPECT_EQ(Var(car, VariableId::door_swing), 0);

    // The exit: the player touches the car 14 pixels off, is drawn in and
    // hidden; the engine runs 30 steps before the level end is asked for.
    MoveTo(character, kCarX + 14, kCarY);
    script::set(character, Builtin::visible, 1);
    script::set_global(GlobalSlot::level_exit_open, 1);
    Tick();
    EXPECT_EQ(Var(car, VariableId::boarding), 1);
    EXPECT_NEAR(X(character), kCarX + 12, 1e-9) << "pulled 2 pixels toward the car";
    EXPECT_EQ(Var(character, VariableId::control_enabled), 0);
    MoveTo(character, kCarX + 40, kCarY);
    const int inside = StepsUntil(20, [character] { return script::get(character, Builtin::visible) == 0; });
    EXPECT_GT(inside, 0) << "a boarded player is drawn in even after moving away";
    EXPECT_TRUE(Heard(kEngineSound));
    EXPECT_EQ(script::get(car, Builtin::sprite_index), ToIndex(SpriteId::sprite_1936));
    for (int step = 1; step <= 29; ++step) Tick();
    EXPECT_EQ(Get(VariableId::transition_state), 0) << "the engine runs 30 steps first";
    Tick();
    EXPECT_EQ(Get(VariableId::transition_state), 1);
    EXPECT_EQ(Get(VariableId::keep_temp_save), 1);
    EXPECT_EQ(Get(VariableId::transition_track_change), 1);
}

TEST_F(SceneCars, TheFollowerPickupCarDrawsThePlayerAndItsFollowersIn)
{
    gml::GMLInstance* car = Car(ObjectId::objFollowerPickupCar, kCarX, kCarY, 0);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kCarX + 14, kCarY, 1);
    gml::GMLInstance* follower = Put(ObjectId::objPlayerFollower, kCarX - 100, kCarY);
    gml::value_set_real(follower->Slot(gml::kVarPersistent), 1);
    script::set(car, Builtin::mask_index, 3);
    Tick();
    EXPECT_EQ(script::get(car, Builtin::mask_index), script::get(car, Builtin::sprite_index)) << "exit shut";
    EXPECT_EQ(Var(car, VariableId::boarding), 0);
    script::set_global(GlobalSlot::level_exit_open, 1);
    Tick();
    EXPECT_EQ(Var(car, VariableId::boarding), 1);
    EXPECT_NEAR(X(player), kCarX + 12, 1e-9);
    EXPECT_NEAR(X(follower), kCarX - 98, 1e-9) << "the follower walks to the player";
    EXPECT_EQ(Persistent(follower), 0);
    EXPECT_EQ(script::get(car, Builtin::mask_index), ToIndex(SpriteId::sprite_2273));
    EXPECT_FALSE(Heard(kEngineSound));
    Tick();
    EXPECT_EQ(script::get(player, Builtin::visible), 0);
    EXPECT_EQ(Var(car, VariableId::departing), 1);
    EXPECT_TRUE(Heard(kEngineSound)) << "on the step the player is inside";
    int asked = StepsUntil(40, [this] { return Get(VariableId::transition_state) == 1; });
    EXPECT_FALSE(Heard(kEngineSound)) << "once only";
    EXPECT_EQ(asked, 30) << "30 steps after the player was inside";
    EXPECT_NEAR(X(follower), kCarX - 96 + 2 * 30, 1e-6) << "the follower walks on after the player vanished";
}

// The stop row is the pickup point's y + 32: from -220 at 4 pixels a step
// the car meets row 132 exactly and stops there; above the
// row it keeps its speed. A car not facing straight down does nothing in
// its step.
TEST_F(SceneCars, TheSceneArrivalCarStopsOnItsRoundedRow)
{
    Put(ObjectId::objScenePickupPoint, 200, 100);
    gml::GMLInstance* car = Car(ObjectId::objSceneArrivalCar, 0, 0, 270);
    EXPECT_EQ(X(car), 280) << "80 pixels right of the pickup point";
    EXPECT_EQ(Y(car), -220);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 1u);
    // The step reads the row before the motion of the step moves the car:
    // its 89th step finds it at -220 + 88 x 4.
    for (int step = 1; step <= 88; ++step) {
        Tick();
        ASSERT_EQ(script::get(car, Builtin::speed), 4) << step;
    }
    EXPECT_EQ(Var(car, VariableId::scene_state), 0);
    Tick();
    EXPECT_EQ(Y(car), 132);
    EXPECT_EQ(script::get(car, Builtin::speed), 0);
    EXPECT_EQ(Var(car, VariableId::scene_state), 1);
    EXPECT_NEAR(Var(car, VariableId::shake_level), 0.9, 1e-12) << "the shudder starts in the same step";

    gml::GMLInstance* turned = Car(ObjectId::objSceneArrivalCar, 0, 0, 180);
    for (int step = 1; step <= 100; ++step) Tick();
    EXPECT_EQ(Var(turned, VariableId::scene_state), 0) << "not facing 270: no stop";
    EXPECT_EQ(script::get(turned, Builtin::speed), 4) << "nor a slowing";
}

TEST_F(SceneCars, TheSceneArrivalCarLetsItsCharacterOutAndDrivesOff)
{
    Put(ObjectId::objScenePickupPoint, 200, 100);
    gml::GMLInstance* car = Car(ObjectId::objSceneArrivalCar, 0, 0, 270);
    for (int step = 1; step <= 89; ++step) Tick();
    ASSERT_EQ(Var(car, VariableId::scene_state), 1);
    sounds_.TakeHeard();
    const int opened = StepsUntil(20, [] { return !Instances(ObjectId::objPlayerBaseVariant).empty(); });
    EXPECT_GE(opened, 10) << "after the shudder";
    EXPECT_EQ(Count(ObjectId::objDeadBody), 0u);
    EXPECT_EQ(Count(ObjectId::objSceneCarOverlay), 1u);
    gml::GMLInstance* character = gml::script::first_instance(ObjectId::objPlayerBaseVariant);
    EXPECT_EQ(Var(character, VariableId::aim_direction), 180);
    EXPECT_EQ(Var(character, VariableId::control_enabled), 0);
    const int closing = StepsUntil(300, [car] { return script::get(car, VariableId::scene_state) == 3; });
    EXPECT_GT(closing, 0);
    EXPECT_LE(X(character), 224) << "walked out to the pickup point's x + 24";
    EXPECT_GT(X(character), 224 - 1.5);
    const int away = StepsUntil(200, [car] { return script::get(car, VariableId::scene_state) == 4; });
    EXPECT_GT(away, 0);
    EXPECT_EQ(Var(character, VariableId::control_enabled), 1);
    EXPECT_EQ(Var(character, VariableId::aim_enabled), 1);
    EXPECT_EQ(Count(ObjectId::objSceneCarOverlay), 0u);
    const double y = Y(car);
    for (int step = 1; step <= 10; ++step) Tick();
    EXPECT_GT(Y(car), y) << "gravity along its facing";
}

// The scene arrival car: sound 154 as it comes, 156 only in the step the
// door leaves frame 0, 155 only in the step it closes and drives off.
TEST_F(SceneCars, TheSceneArrivalCarSoundsItsComingItsDoorAndItsDriveOffOnce)
{
    Put(ObjectId::objScenePickupPoint, 200, 100);
    gml::GMLInstance* car = Car(ObjectId::objSceneArrivalCar, 0, 0, 270);
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kComingSound}) << "at its create";
    const std::vector<HeardAt> opening = TicksToStateHearing(car, 3, 400);
    ASSERT_EQ(Var(car, VariableId::scene_state), 3);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].sound, kSceneDoorSound);
    EXPECT_NEAR(opening[0].frame, 0.15, 1e-12) << "in the step the door left frame 0";
    const std::vector<HeardAt> closing = TicksToStateHearing(car, 4, 200);
    ASSERT_EQ(Var(car, VariableId::scene_state), 4);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].sound, kDriveOffSound);
    EXPECT_EQ(Frame(car), 0) << "in the step the door shut";
    for (int step = 1; step <= 30; ++step) Tick();
    EXPECT_TRUE(sounds_.TakeHeard().empty()) << "nothing more while it drives off";
}

// The pickup car: 154 at its create, 156 in the step its door starts to
// open, 155 in the step it closes; its room end stops 155 only when the
// room is left for the title card by the level's end, not from the pause.
TEST_F(SceneCars, ThePickupCarSoundsOnItsStepsAndItsRoomEndStopsTheDriveOff)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 300, 1);
    gml::GMLInstance* car = Car(ObjectId::objScenePickupCar, 264, -180, 270);
    script::set(car, Builtin::direction, 270);
    script::set(car, Builtin::speed, 3);
    EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{kComingSound}) << "at its create";
    const std::vector<HeardAt> opening = TicksToStateHearing(car, 2, 600);
    ASSERT_EQ(Var(car, VariableId::scene_state), 2);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].sound, kSceneDoorSound);
    EXPECT_NEAR(opening[0].frame, 0.15, 1e-12) << "in the step the door left frame 0";
    const std::vector<HeardAt> closing = TicksToStateHearing(car, 3, 200);
    ASSERT_EQ(Var(car, VariableId::scene_state), 3);
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].sound, kDriveOffSound);
    EXPECT_EQ(script::get(player, Builtin::visible), 0);

    struct Case {
        const char* name;
        double sceneMode, transitionState, transitionRoom;
        bool stopped;
    };
    const Case cases[] = {
        {"the level's end to the title card", 0, 1, ToIndex(RoomId::rmSceneTitleCard), true},
        {"left for the pause", 1, 1, ToIndex(RoomId::rmSceneTitleCard), false},
        {"no closing fade", 0, 0, ToIndex(RoomId::rmSceneTitleCard), false},
        {"another room", 0, 1, 74, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play_drive_off();
        script::set_global(GlobalSlot::scene_mode_flag, c.sceneMode);
        Set(VariableId::transition_state, c.transitionState);
        Set(VariableId::transition_room, c.transitionRoom);
        Fire(car, gml::kEventOther, gml::kOtherRoomEnd);
        EXPECT_EQ(shared_test::HeardSounds::Playing(kDriveOffSound), c.stopped ? 0 : 1);
        sounds_.StopAll();
    }
    script::set_global(GlobalSlot::scene_mode_flag, 0);
}

TEST_F(SceneCars, ThePickupCarTakesThePlayerInAndDarkensTheScreen)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 300, 1);
    gml::GMLInstance* car = Car(ObjectId::objScenePickupCar, 264, -180, 270);
    script::set(car, Builtin::direction, 270);
    script::set(car, Builtin::speed, 3);
    const int stopped = StepsUntil(300, [car] { return script::get(car, VariableId::scene_state) == 1; });
    ASSERT_GT(stopped, 0);
    EXPECT_GE(gml::round_real(Y(car)), 300) << "stopped at the player's row";
    EXPECT_EQ(script::get(car, Builtin::speed), 0);
    const int in = StepsUntil(400, [car] { return script::get(car, VariableId::scene_state) == 3; });
    ASSERT_GT(in, 0);
    EXPECT_GE(X(player), 264) << "walked in to the right";
    EXPECT_EQ(script::get(player, Builtin::visible), 0);
    EXPECT_EQ(Get(VariableId::transition_state), 1);
    EXPECT_EQ(Get(VariableId::keep_temp_save), 1);
    Set(VariableId::fade_level, 100);
    Tick();
    EXPECT_EQ(Get(VariableId::fade_level), 100 - 15 + 13) << "the controller's fade slowed by 13 a step";
}

TEST_F(SceneCars, TheDriveInVehicleBrakesInTheRightHalfAndWalksItsCharacterClear)
{
    gml::value_set_real(&gml::room_width_global(), 640);
    gml::GMLInstance* vehicle = Car(ObjectId::objSceneDriveInVehicle, 300, 200, 0);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 1u);
    const int stopped = StepsUntil(100, [] { return !Instances(ObjectId::objPlayerTurner).empty(); });
    // 300 to past 320 at 4 a step, then 4 / 0.15 steps of braking.
    EXPECT_GE(stopped, 6 + 27);
    EXPECT_LE(stopped, 6 + 28);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 0u);
    gml::GMLInstance* character = gml::script::first_instance(ObjectId::objPlayerTurner);
    EXPECT_EQ(Var(character, VariableId::aim_direction), 270);
    const double y0 = Y(character);
    const int free = StepsUntil(40, [vehicle] { return script::get(vehicle, VariableId::scene_state) == 2; });
    ASSERT_GT(free, 0);
    EXPECT_GT(Y(character), y0) << "walked down a pixel a step";
    EXPECT_EQ(Var(character, VariableId::control_enabled), 1);
    EXPECT_EQ(Var(character, VariableId::aim_enabled), 1);

    gml::GMLInstance* braking = Car(ObjectId::objSceneDriveInVehicle, 400, 100, 0);
    Tick();
    EXPECT_LT(script::get(braking, Builtin::speed), 4) << "right of the middle it brakes at once";
}

// The drop-off car: a pause of 60 steps, dialogues 0 to 5 (each read
// through), the door opening, character 266 stepping out 79 pixels to the
// left with the exit open, and the departure once the player is pulled in:
// sound 25 once and the level end asked for.
TEST_F(SceneCars, TheDropOffCarTalksLetsItsCharacterOutAndTakesThePlayerAway)
{
    gml::GMLInstance* car = Car(ObjectId::objSceneDropOffCar, kCarX, kCarY, 0);
    script::set(car, Builtin::sprite_index, ToIndex(SpriteId::sprite_1882));
    EXPECT_EQ(Count(ObjectId::objDeadBody), 1u);
    for (int step = 1; step <= 60; ++step) Tick();
    EXPECT_EQ(Count(ObjectId::objDialogueController), 0u) << "the pause";
    int dialogues = 0;
    const int out = StepsUntil(200, [&dialogues] {
        // The player reads each dialogue through at once.
        if (!Instances(ObjectId::objDialogueController).empty()) {
            ++dialogues;
            DestroyAll(ObjectId::objDialogueController);
        }
        return !Instances(ObjectId::objPlayerWalker).empty();
    });
    ASSERT_GT(out, 0);
    EXPECT_EQ(dialogues, 6);
    gml::GMLInstance* character = gml::script::first_instance(ObjectId::objPlayerWalker);
    EXPECT_EQ(X(character), kCarX - 79);
    EXPECT_EQ(script::get(character, Builtin::sprite_index), ToIndex(SpriteId::sprite_468));
    EXPECT_EQ(script::global_number(GlobalSlot::level_exit_open), 1);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 0u);
    Tick();
    EXPECT_EQ(script::get(car, Builtin::sprite_index), ToIndex(SpriteId::sprite_1886));
    EXPECT_NEAR(Frame(car), 12, 1e-9) << "the character within 80 pixels keeps the door open";
    EXPECT_EQ(script::get(car, Builtin::mask_index), ToIndex(SpriteId::sprite_1885));

    script::set(character, Builtin::visible, 1);
    MoveTo(character, kCarX + 14, kCarY);
    sounds_.TakeHeard();
    int engine = 0;
    const int asked = StepsUntil(100, [&] {
        for (int32_t s : sounds_.TakeHeard()) engine += s == kEngineSound ? 1 : 0;
        return Get(VariableId::transition_state) == 1;
    });
    ASSERT_GT(asked, 0);
    EXPECT_EQ(script::get(character, Builtin::visible), 0);
    EXPECT_EQ(engine, 1);
    for (int step = 1; step <= 5; ++step) Tick();
    EXPECT_FALSE(Heard(kEngineSound)) << "the sound once only";
}

// The character who waits for the car: its first animation, dialogue 2,
// the second animation with its one drop, and 30 steps later the car that
// drives in from beyond the right edge; then it waits for a player.
TEST_F(SceneCars, TheCarWaitingCharacterDropsItsItemOnceAndSendsTheCar)
{
    gml::value_set_real(&gml::room_width_global(), 640);
    gml::GMLInstance* waiting = Car(ObjectId::objCarWaitingCharacter, 200, 150, 0);
    EXPECT_EQ(script::get(waiting, Builtin::sprite_index), ToIndex(SpriteId::sprite_1838));
    EXPECT_EQ(Count(ObjectId::objDeadBody), 1u);
    const int talk = StepsUntil(400, [] { return !Instances(ObjectId::objDialogueController).empty(); });
    EXPECT_GE(talk, 294);
    EXPECT_LE(talk, 296);
    for (int step = 1; step <= 5; ++step) Tick();
    EXPECT_EQ(script::get(waiting, Builtin::sprite_index), ToIndex(SpriteId::sprite_1838))
        << "the second animation waits for the dialogue";
    DestroyAll(ObjectId::objDialogueController);
    const int car = StepsUntil(200, [] { return !Instances(ObjectId::objDriveInCar).empty(); });
    ASSERT_GT(car, 0);
    EXPECT_EQ(Count(ObjectId::objDroppedSceneItem), 1u) << "dropped once";
    gml::GMLInstance* vehicle = gml::script::first_instance(ObjectId::objDriveInCar);
    EXPECT_EQ(script::get(vehicle, Builtin::image_angle), 180);
    EXPECT_EQ(Var(waiting, VariableId::scene_state), 4);
    PutPlayer(ObjectId::objPlayerWithUseKey, 100, 100, 1);
    Tick();
    EXPECT_EQ(Var(waiting, VariableId::scene_state), 5);
}

// The cars read their partners only where they are there: an arrival car
// without a pickup point drives on without stopping, and a pickup car
// without a player waits where it is.
TEST_F(SceneCars, TheSceneCarsWithoutTheirPartnersMakeNothing)
{
    gml::GMLInstance* arrival = Car(ObjectId::objSceneArrivalCar, 100, 0, 270);
    EXPECT_EQ(X(arrival), 100) << "no pickup point: the car keeps its x";
    for (int step = 1; step <= 120; ++step) Tick();
    EXPECT_EQ(Var(arrival, VariableId::scene_state), 0);
    EXPECT_EQ(Count(ObjectId::objPlayerBaseVariant), 0u);
    EXPECT_EQ(Count(ObjectId::objDeadBody), 1u) << "the hidden body stays";
    DestroyAll(ObjectId::objSceneArrivalCar);
    DestroyAll(ObjectId::objDeadBody);

    gml::GMLInstance* pickup = Car(ObjectId::objScenePickupCar, 100, -180, 270);
    script::set(pickup, Builtin::direction, 270);
    script::set(pickup, Builtin::speed, 3);
    for (int step = 1; step <= 60; ++step) Tick();
    EXPECT_EQ(Var(pickup, VariableId::scene_state), 0);
    EXPECT_EQ(Get(VariableId::transition_state), 0);
}

}  // namespace scene_cars_test
