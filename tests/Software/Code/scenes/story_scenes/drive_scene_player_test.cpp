// The drive scene through the real update phases: the approach over the
// road's speeds (the acceleration to 24, the ease back to 18 and the settle
// at a third of the room), the traffic of the second look entering at
// room_width + 24 and leaving past -64, the cue of the first dialogue's line
// 6, the switch to the second look, the 110-step pause before dialogue 1,
// and the level exit to room 102 with its track after the last dialogue.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace drive_scene_player_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kDriveSubsystems[] = {&qwv2::story_scenes_registrations};

constexpr double kDriveWidth = 480;
constexpr double kDriveHeight = 256;
constexpr double kDriveY = 128;
constexpr double kFirstLook = ToIndex(SpriteId::sprite_1756);
constexpr double kSecondLook = ToIndex(SpriteId::sprite_1888);
constexpr double kFirstRoad = ToIndex(BackgroundId::background_50);
constexpr double kSecondRoad = ToIndex(BackgroundId::background_53);

class DriveScene : public SceneRoom {
protected:
    DriveScene() : SceneRoom(kDriveSubsystems) {}

    void SetUp() override
    {
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        gml::value_set_real(&gml::room_width_global(), kDriveWidth);
        gml::value_set_real(&gml::room_height_global(), kDriveHeight);
        gml::room_array_set(gml::kBackgroundIndex, 0, kFirstRoad);
    }
    gml::GMLInstance* Drive(double scroll)
    {
        gml::room_array_set(gml::kBackgroundHSpeed, 0, scroll);
        gml::GMLInstance* car = Put(ObjectId::objDriveScenePlayer, 0, kDriveY);
        gml::script::set(car, Builtin::sprite_index, kFirstLook);
        return car;
    }
    // The update phases and then the collision pass, which moves the
    // instances by their speed.
    static void Tick()
    {
        UpdateStep();
        gml::CollisionManager::Instance()->StepPass();
    }
    static double Scroll() { return gml::room_array_number(gml::kBackgroundHSpeed, 0); }
    static double State(gml::GMLInstance* car) { return Var(car, VariableId::scene_state); }
    static double Sprite(gml::GMLInstance* car) { return gml::script::get(car, Builtin::sprite_index); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    // The dialogue on screen is dismissed (its controller goes).
    static void EndDialogue()
    {
        ASSERT_NE(Dialogue(), nullptr);
        gml::instance_destroy(Dialogue());
    }
    static std::string Music() { return Text(gml::script::global(GlobalSlot::music_track)); }
    // Steps until the car has settled (scene_state 1); the steps taken or -1.
    static int StepsUntilSettled(gml::GMLInstance* car, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            Tick();
            if (State(car) == 1) return step;
        }
        return -1;
    }
    // A settled car with dialogue 0 on screen.
    gml::GMLInstance* CarInFirstDialogue()
    {
        gml::GMLInstance* car = Drive(-18);
        SetVar(car, VariableId::delay, 0);
        Tick();
        EXPECT_EQ(State(car), 2);
        EXPECT_NE(Dialogue(), nullptr);
        return car;
    }
};

TEST_F(DriveScene, TheCreateStartsFarLeftAt18AStep)
{
    gml::GMLInstance* car = Drive(-1);
    EXPECT_EQ(X(car), -1800);
    EXPECT_EQ(gml::script::get(car, Builtin::hspeed), 18);
    EXPECT_EQ(gml::script::get(car, Builtin::speed), 18);
    EXPECT_EQ(gml::script::get(car, Builtin::image_speed), 0.5);
    EXPECT_EQ(Var(car, VariableId::delay), 200);
    EXPECT_EQ(Var(car, VariableId::home_y), kDriveY);
    EXPECT_EQ(Var(car, VariableId::target_y), kDriveY);
    EXPECT_EQ(Var(car, VariableId::overlay_level), 1);
    EXPECT_EQ(Var(car, VariableId::arrival_x), kDriveY);
    EXPECT_EQ(State(car), 0);
}

// A still road: nothing moves it until the car is past the right edge, then
// it speeds up by 0.25 a step to 24, and once the car is back inside and
// left of the middle it slows by 0.135 a step to 18, where the car settles
// at a third of the room. A road slower than 18 is set to 18 at once and the
// car settles while still far left, then closes in at 5 percent a step.
TEST_F(DriveScene, TheApproachFollowsTheRoadSpeeds)
{
    {
        SCOPED_TRACE("a still road");
        gml::GMLInstance* car = Drive(-1);
        double fastest = 0;
        int stepsStill = 0;
        for (int step = 0; step < 2000 && State(car) == 0; ++step) {
            Tick();
            fastest = std::min(fastest, Scroll());
            if (Scroll() == -1) ++stepsStill;
        }
        EXPECT_EQ(State(car), 1);
        EXPECT_EQ(fastest, -24);
        EXPECT_EQ(Scroll(), -18);
        EXPECT_GT(stepsStill, 100) << "the road stays still until the car passes the right edge";
        for (int step = 0; step < 150; ++step) Tick();
        // A third of the room within the step; its own 18 pixels added by
        // the motion pass after it.
        EXPECT_NEAR(X(car), kDriveWidth / 3 + 18, 1.0);
        gml::instance_destroy(car);
    }
    {
        SCOPED_TRACE("a slow road");
        gml::GMLInstance* car = Drive(-6);
        EXPECT_EQ(StepsUntilSettled(car, 1), 1);
        EXPECT_EQ(Scroll(), -18);
        EXPECT_LT(X(car), 0) << "settled while still far left";
        const double before = X(car);
        Tick();
        EXPECT_NEAR(X(car) - before, (kDriveWidth / 3 - (before - 18)) * 0.05, 0.01);
        for (int step = 0; step < 300; ++step) Tick();
        EXPECT_NEAR(X(car), kDriveWidth / 3 + 18, 1.0);
    }
}

// The first track starts once, in the step that begins with the car at
// x -900 (the 51st).
TEST_F(DriveScene, TheFirstTrackStartsAtMinus900Once)
{
    gml::GMLInstance* car = Drive(-1);
    int started = -1;
    for (int step = 1; step <= 80 && started < 0; ++step) {
        Tick();
        if (Var(car, VariableId::track_started) == 1) started = step;
    }
    EXPECT_EQ(started, 51);
    EXPECT_NE(Music().find("Hectic.mp3"), std::string::npos);
}

// With the second look traffic enters at room_width + 24 and is moved with
// the road until it is destroyed below -64; no exhaust is made then. With the
// first look there is no traffic.
TEST_F(DriveScene, TrafficCrossesTheWholeRoomOnlyWithTheSecondLook)
{
    gml::GMLInstance* car = Drive(-18);
    SetVar(car, VariableId::delay, 100000);
    for (int step = 0; step < 300; ++step) Tick();
    EXPECT_TRUE(Instances(ObjectId::object_1115).empty() && Instances(ObjectId::object_1117).empty());
    EXPECT_FALSE(Instances(ObjectId::objScrollDriftPuff).empty());
    DestroyAll(ObjectId::objScrollDriftPuff);

    gml::script::set(car, Builtin::sprite_index, kSecondLook);
    int made = 0;
    double lastMade = Var(car, VariableId::created_instance);
    for (int step = 0; step < 600; ++step) {
        Tick();
        const double id = Var(car, VariableId::created_instance);
        if (id != lastMade) {
            lastMade = id;
            gml::GMLInstance* piece = gml::script::instance_of(id);
            ASSERT_NE(piece, nullptr);
            ++made;
            EXPECT_EQ(X(piece), kDriveWidth + 24 - 18) << "made at room_width + 24, then moved with the road";
        }
        for (ObjectId object : {ObjectId::object_1115, ObjectId::object_1117, ObjectId::objRandomFrameProp})
            for (gml::GMLInstance* piece : Instances(object)) EXPECT_GE(X(piece), -64);
    }
    EXPECT_GT(made, 10);
    EXPECT_TRUE(Instances(ObjectId::objScrollDriftPuff).empty()) << "no exhaust with the second look";
}

// The cue plays only in dialogue 0 from its line 6, once; the end of
// dialogue 0 switches the look, the road and the music in the first step
// without a dialogue, and dialogue 1 starts 110 steps later; the others
// follow at once; after dialogue 7 the controller leaves for room 102.
TEST_F(DriveScene, TheDialoguesRunFromTheCueToTheExit)
{
    gml::GMLInstance* car = CarInFirstDialogue();
    gml::script::set(Dialogue(), VariableId::line_index, 5);
    Tick();
    EXPECT_EQ(Var(car, VariableId::cue_played), 0);
    gml::script::set(Dialogue(), VariableId::line_index, 6);
    Tick();
    EXPECT_EQ(Var(car, VariableId::cue_played), 1);
    EXPECT_NE(Music().find("Screenglow.mp3"), std::string::npos);
    EndDialogue();
    Tick();
    EXPECT_EQ(Sprite(car), kSecondLook);
    EXPECT_EQ(gml::room_array_number(gml::kBackgroundIndex, 0), kSecondRoad);
    EXPECT_EQ(Scroll(), -12);
    EXPECT_EQ(Var(car, VariableId::overlay_level), 1);
    EXPECT_EQ(Instances(ObjectId::objRestartPromptDrawer).size(), 1u);
    EXPECT_NE(Music().find("Feathers.mp3"), std::string::npos);
    int pause = 1;
    while (Dialogue() == nullptr && pause < 200) {
        Tick();
        ++pause;
    }
    EXPECT_EQ(pause, 111) << "dialogue 1 starts in the 111th step without a dialogue";
    EXPECT_EQ(State(car), 3);
    EXPECT_EQ(Instances(ObjectId::objRestartPromptDrawer).size(), 1u) << "the switch does not repeat";
    for (double next = 4; next <= 9; ++next) {
        SCOPED_TRACE(next);
        gml::script::set(Dialogue(), VariableId::line_index, 8);
        EndDialogue();
        Tick();
        EXPECT_EQ(State(car), next) << "the next dialogue starts in the first step without one";
        EXPECT_NE(Dialogue(), nullptr);
    }
    EXPECT_EQ(Var(car, VariableId::cue_played), 1);
    EndDialogue();
    EXPECT_GT(StepsUntilRoom(ToIndex(RoomId::room_102), 60), 0);
    EXPECT_NE(Track().find("Intermezzo.mp3"), std::string::npos);
}

// A first dialogue with fewer than 7 lines never plays the cue; a later
// dialogue's line 6 does not either.
TEST_F(DriveScene, TheCueBelongsToTheFirstDialogueOnly)
{
    gml::GMLInstance* car = CarInFirstDialogue();
    gml::script::set(Dialogue(), VariableId::line_index, 5);
    EndDialogue();
    for (int step = 0; step < 112; ++step) Tick();
    ASSERT_EQ(State(car), 3);
    gml::script::set(Dialogue(), VariableId::line_index, 6);
    Tick();
    EXPECT_EQ(Var(car, VariableId::cue_played), 0);
}

// Without a level controller the last step asks nobody and nothing fails.
TEST_F(DriveScene, NoLevelControllerIsNoFault)
{
    gml::GMLInstance* car = Drive(-18);
    SetVar(car, VariableId::scene_state, 9);
    gml::instance_destroy(controller_);
    for (int step = 0; step < 5; ++step) Tick();
    EXPECT_EQ(Room(), kPlainRoom);
}

}  // namespace drive_scene_player_test
