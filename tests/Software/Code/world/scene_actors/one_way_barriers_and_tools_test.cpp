// The one-way barriers at the exact x and y, with the player inside, without
// a side and after the sequence; the video capture toggle's free names and
// its key; the common enemy kind's drawn angle, sprite, animation speed and
// contact.
#include <set>
#include <string>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/doors_props_walls/DoorDraw.h"
#include "Software/Code/world/scene_actors/EnemyCommonKind.h"
#include "Software/Code/world/scene_actors/OneWayBarrier.h"
#include "Software/Code/world/scene_actors/VideoCapture.h"

namespace qwv2 {
// Runs the step, create and key functions of several scene objects directly on instances placed in
// a room, and tries the pure helpers for names, angles, sprites and animation with plain values.
// No room loop runs in between, so a destroyed instance is cleared only when a test calls Flush.
// Table tests therefore remove their instances before the next row. Globals such as sequence_done,
// recording and alert_sum are set by the test that reads their effect.
SubsystemTables scene_actors_registrations();
}  // namespace qwv2

namespace one_way_barriers_and_tools_test {

using namespace exitworld;
using gml::script::get;
using gml::script::set;

constexpr qwv2::SubsystemTablesFunction kToolSubsystems[] = {&qwv2::scene_actors_registrations};

class SceneTools : public SceneRoom {
protected:
    SceneTools() : SceneRoom(kToolSubsystems) {}
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static double Solid(gml::GMLInstance* i) { return get(i, Builtin::solid); }
};

TEST_F(SceneTools, TheSidewaysBarrierGuardsOneSideStrictlyAndNeverTrapsThePlayer)
{
    // Side 1 guards against a player with a greater x than the barrier's 200, side -1 against a
    // smaller one. The rows at exactly 200 use y 300, clear of the barrier, so the strict
    // comparison alone decides them. At 204, 100 the player is on the guarded side but overlaps
    // the barrier, and the overlap wins.
    struct Case {
        const char* what;
        double side, px, py, solid;
    } cases[] = {
        {"player to the right, guarded", 1, 300, 100, 1},
        {"player exactly at x", 1, 200, 300, 0},
        {"player to the left", 1, 100, 100, 0},
        {"reversed: player to the left", -1, 100, 300, 1},
        {"reversed: exactly at x", -1, 200, 300, 0},
        {"player inside the barrier", 1, 204, 100, 0},
        {"no side: the overlap clears it", 0, 200, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The barrier starts solid in every row, so an expected 0 means that the step cleared the
        // flag.
        gml::GMLInstance* barrier = Put(ObjectId::objOneWayBarrier, 200, 100);
        set(barrier, Builtin::solid, 1.0);
        SetVar(barrier, VariableId::one_way, c.side);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, c.px, c.py, 12);
        one_way_barrier_step(barrier, barrier);
        EXPECT_EQ(Solid(barrier), c.solid);
        gml::instance_destroy(barrier);
        gml::instance_destroy(player);
        Flush();
    }
}

TEST_F(SceneTools, TheUpAndDownBarrierGuardsByYAndStaysTriggeredInItsTwoRooms)
{
    // Side 1 makes the barrier at y 100 solid for a player at 300, side -1 for one at 20; an equal
    // y leaves it open.
    struct Case {
        double side, py, solid;
    } cases[] = {{1, 300, 1}, {1, 100, 0}, {1, 20, 0}, {-1, 20, 1}, {-1, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " at y " << c.py);
        gml::GMLInstance* barrier = Put(ObjectId::objOneWayBarrier303, 100, 100);
        SetVar(barrier, VariableId::block_side, c.side);
        // In the row with equal y the player stands at x 300, away from the barrier, so the open
        // result comes from the comparison and not from an overlap.
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, c.py == 100 ? 300 : 100, c.py, 12);
        vertical_barrier_step(barrier, barrier);
        EXPECT_EQ(Solid(barrier), c.solid);
        gml::instance_destroy(barrier);
        gml::instance_destroy(player);
        Flush();
    }
    Set(GlobalSlot::sequence_done, 1);
    for (RoomId room : {RoomId::room_195, RoomId::room_50}) {
        Enter(ToIndex(room));
        gml::GMLInstance* barrier = Put(ObjectId::objOneWayBarrier303, 100, 100);
        gml::GMLInstance* sideways = Put(ObjectId::objOneWayBarrier, 200, 100);
        vertical_barrier_step(barrier, barrier);
        one_way_barrier_step(sideways, sideways);
        Flush();
        EXPECT_TRUE(Instances(ObjectId::objOneWayBarrier).empty()) << "the sideways one goes in every room";
        // With the sequence done, the up and down barrier remains in room_195 and is destroyed in
        // room_50.
        const bool kept = room == RoomId::room_195;
        EXPECT_EQ(Instances(ObjectId::objOneWayBarrier303).size(), kept ? 1u : 0u);
        // The pointer is read only where the barrier was kept; in the other room its instance has
        // been destroyed and flushed.
        if (kept) {
            EXPECT_EQ(Var(barrier, VariableId::effect_triggered), 1);
        }
        DestroyAll(ObjectId::objOneWayBarrier303);
    }
}

// The search takes the lowest free number and not one past the highest: with 1 and 3 present it
// gives 2.
TEST_F(SceneTools, TheCaptureTakesTheFirstFreeVideoName)
{
    struct Case {
        std::set<std::string> present;
        const char* name;
    } cases[] = {
        {{}, "video1.avi"},
        {{"video1.avi", "video2.avi"}, "video3.avi"},
        {{"video1.avi", "video3.avi"}, "video2.avi"},
    };
    for (const Case& c : cases) {
        // The lookup is passed in as a function, so the rows need no files on disk.
        EXPECT_EQ(qwv2::level_objects::first_free_video_name(
                      [&c](const std::string& name) { return c.present.count(name) > 0; }),
                  c.name);
    }
}

TEST_F(SceneTools, KeyNineStartsAndStopsARecordingAndLoadsNothing)
{
    gml::GMLInstance* capture = Put(ObjectId::objVideoCapture, 0, 0);
    // Recording is switched on first so that the 0 below has to come from the create function.
    Set(GlobalSlot::recording, 1);
    video_capture_create(capture, capture);
    EXPECT_EQ(Get(GlobalSlot::recording), 0);
    video_capture_room_start(capture, capture);
    EXPECT_EQ(gml::value_tag(gml::script::global(GlobalSlot::capture_begin_fn)), gml::ValueTag::Undefined);
    // Three presses give on, off, on, so the name is chosen for a second recording too; with no
    // file written for the first, it is video1.avi again.
    for (double expected : {1.0, 0.0, 1.0}) {
        video_capture_key_nine(capture, capture);
        EXPECT_EQ(Get(GlobalSlot::recording), expected);
    }
    EXPECT_EQ(Text(gml::script::slot(capture, VariableId::video_file)), "video1.avi") << "nothing was ever written";
    EXPECT_EQ(Var(capture, VariableId::i), 1);
}

TEST_F(SceneTools, TheCommonKindTurnsItsDrawnAngleByTenTowardTheNearestEighth)
{
    using qwv2::level_objects::common_kind_draw_angle;
    // Without an alert the target is the direction rounded to a multiple of 45, approached by 10
    // at most. From 95 toward 90 only 5 are left, so it stops at 90 and does not overshoot to 85.
    // The rounding turns between 22 and 23: 22 / 45 is 0.49 and gives 0, 23 / 45 is 0.51 and gives
    // 45, hence a first turn to 10.
    struct Case {
        double drawn, direction, alert, expected;
    } cases[] = {
        {100, 100, 0, 90},                                       // 100 / 45 rounds to 2: toward 90, 10 at most
        {0, 100, 0, 10},   {95, 100, 0, 90}, {30, 100, 2, 100},  // alerted: exactly its direction
        {0, 22, 0, 0},     {0, 23, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawn << " toward " << c.direction << " alert " << c.alert);
        EXPECT_DOUBLE_EQ(common_kind_draw_angle(c.drawn, c.direction, c.alert), c.expected);
    }
    using qwv2::level_objects::common_kind_sprite;
    // The first argument selects one sprite of a pair. The second flag replaces the plain sprite,
    // and the third outranks the second while still telling 1 from 2.
    EXPECT_EQ(common_kind_sprite(2, false, false), 1768);
    EXPECT_EQ(common_kind_sprite(1, false, false), 1766);
    EXPECT_EQ(common_kind_sprite(1, true, false), 3260);
    EXPECT_EQ(common_kind_sprite(2, true, true), 3235) << "the overlay screen wins";
    EXPECT_EQ(common_kind_sprite(1, false, true), 3234);
}

TEST_F(SceneTools, TheCommonKindAnimatesByItsPathOrSpeedAndRunsDownThePlayerOnlyAboveSpeedOne)
{
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyCommonKind, 300, 200);
    EXPECT_EQ(Var(enemy, VariableId::draw_angle), 0);
    set(enemy, Builtin::speed, 0.0);
    Set(GlobalSlot::alert_sum, 0);
    SetVar(enemy, VariableId::alert_state, 2);
    // An alert of 2 adds 1 to the sum, not 2. The speed is read again after the step for the
    // comparison below, as the step may have changed it.
    enemy_common_kind_step(enemy, enemy);
    EXPECT_EQ(Get(GlobalSlot::alert_sum), 1) << "the sign of its alert";
    EXPECT_EQ(get(enemy, Builtin::image_speed), get(enemy, Builtin::speed) * 0.1) << "no path: a tenth of its speed";
    using qwv2::level_objects::common_kind_animation;
    // On a path the second argument counts, raised to 0.3 if lower; off a path only the third
    // does, so 2 gives 0.2 whatever the second holds.
    EXPECT_EQ(common_kind_animation(true, 0.1, 0), 0.3) << "along a path: 0.3 at least";
    EXPECT_EQ(common_kind_animation(true, 0.5, 0), 0.5);
    EXPECT_EQ(common_kind_animation(false, 0.5, 2), 0.2) << "no path: a tenth of its speed";
    EXPECT_EQ(common_kind_animation(false, 0.5, 0), 0) << "a standing enemy does not animate";

    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 100, 100, 12);
    MoveTo(enemy, 100, 100);
    SetVar(enemy, VariableId::alert_state, 0);
    set(enemy, Builtin::speed, 1.0);
    enemy_common_kind_step(enemy, enemy);
    // Flushed before counting, since an enemy merely queued for destruction could still be listed
    // and hide a contact reaction.
    Flush();
    EXPECT_EQ(Instances(ObjectId::objEnemyCommonKind).size(), 1u) << "speed 1 sets off no contact reaction";
    set(enemy, Builtin::speed, 2.0);
    // Put back on the player, so the overlap is certain wherever the previous step left the enemy
    // and only the speed differs.
    MoveTo(enemy, 100, 100);
    enemy_common_kind_step(enemy, enemy);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objEnemyCommonKind).empty()) << "above speed 1 it runs the player down";
    (void)player;
}

}  // namespace one_way_barriers_and_tools_test

namespace one_way_barriers_and_tools_test {

TEST_F(SceneTools, ThePlainDoorCStandsFivePixelsRightAndKeepsItsStartingSolidFlag)
{
    for (double solid : {0.0, 1.0}) {
        gml::GMLInstance* door = Create(ObjectId::objPlainSwingDoorC, 100, 80);
        set(door, Builtin::solid, solid);
        set(door, Builtin::x, 100.0);
        // The create function runs on an x just set back to 100, so the 5 pixels are the shift of
        // this one call. The solid flag is set before it because that is the moment it is copied
        // to start_solid; trying both 0 and 1 rules out a fixed value.
        plain_door_c_create(door, door);
        EXPECT_EQ(X(door), 105);
        EXPECT_EQ(Y(door), 80);
        EXPECT_EQ(Var(door, VariableId::start_solid), solid);
        set(door, Builtin::solid, 1 - solid);
        EXPECT_EQ(Var(door, VariableId::start_solid), solid) << "a later change leaves it";
        gml::instance_destroy(door);
    }
}

}  // namespace one_way_barriers_and_tools_test
