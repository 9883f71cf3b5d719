// The level controller's end step, fired through the event tables: the
// fade-out and the three kinds of transition, the level-wide counters, room
// 2's reward and the screen shake.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/PlayedControllerRoom.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace controllertest {
namespace {

constexpr double kTargetRoom = 7;

class ControllerEndStep : public PlayedControllerRoom {
protected:
    // A request to go to kTargetRoom from full light.
    void RequestRoom()
    {
        Set(VariableId::fade_level, 180.0);
        Set(VariableId::transition_to_room, 1.0);
        Set(VariableId::transition_room, kTargetRoom);
        Set(VariableId::transition_pending, 1.0);
    }
    static double Room() { return gml::room_global(); }
    // A floor-decal controller whose floor surface is live.
    static gml::GMLInstance* FloorWithDecals()
    {
        gml::GMLInstance* decals = Create(ObjectId::objFloorDecals);
        Value size(32.0), made;
        gml::surface_create(made.get(), size.get(), size.get());
        gml::value_set(gml::script::slot(decals, VariableId::screen_surface), made.get());
        return decals;
    }
};

// From full light the fade-out takes twelve steps of 15, and the step that
// finds 0 carries the transition out; an act card finishing meanwhile holds
// the fade to 0.5 a step.
TEST_F(ControllerEndStep, ATransitionWaitsForTheFadeOut)
{
    struct Case {
        const char* what;
        bool actCard;
        double finishing;
        int step;
        double afterFirst;
    } cases[] = {
        {"no act card", false, 0, 13, 165},
        {"an act card finishing", true, 1, 361, 179.5},
        {"an act card not finishing", true, 0, 13, 165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(kPlainRoom);
        DestroyAll(ObjectId::objClimaxScene);
        if (c.actCard) gml::script::set(Create(ObjectId::objClimaxScene), VariableId::finishing, c.finishing);
        RequestRoom();
        int carriedOut = 0;
        for (int step = 1; step <= 400 && carriedOut == 0; ++step) {
            EndStep();
            if (step == 1) {
                EXPECT_EQ(Get(VariableId::fade_level), c.afterFirst);
            }
            if (Room() == kTargetRoom) carriedOut = step;
            else EXPECT_EQ(Get(VariableId::transition_pending), 1.0) << "step " << step;
        }
        EXPECT_EQ(carriedOut, c.step);
        EXPECT_EQ(Get(VariableId::transition_pending), 0.0);
        EXPECT_EQ(Get(VariableId::fade_level), 180.0) << "the next room starts from full light";
    }
}

TEST_F(ControllerEndStep, ARoomTransitionChangesTheMusicWhenAskedAndKeepsTheFloor)
{
    struct Case {
        const char* what;
        double trackFlag;
        double musicOff;
        std::string track;
    } cases[] = {
        {"same music", 0, 0, "\\Sensor.mp3"},
        {"a new track", 1, 0, "\\Ashfall.mp3"},
        {"music off", 0, 1, "\\Sensor.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(kPlainRoom);
        DestroyAll(ObjectId::objFloorDecals);
        DestroyAll(ObjectId::objRoomSnapshot);
        gml::value_set_string(gml::script::global(GlobalSlot::music_track), TxString("\\Sensor.mp3"));
        Set(GlobalSlot::dynamic_sprite_count, 0.0);
        gml::GMLInstance* decals = FloorWithDecals();
        RequestRoom();
        Set(VariableId::fade_level, 0.0);
        Set(VariableId::transition_track_flag, c.trackFlag);
        Set(VariableId::transition_music_off, c.musicOff);
        gml::value_set_string(gml::script::slot(controller_, VariableId::transition_track), TxString("\\Ashfall.mp3"));
        EndStep();
        EXPECT_EQ(Room(), kTargetRoom);
        EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), c.track);
        if (c.trackFlag == 1) {
            EXPECT_EQ(Text(gml::script::slot(controller_, VariableId::current_track)), c.track);
        }
        // The floor is kept as a sprite of a snapshot left in the room, and
        // the level's surfaces are freed.
        const std::vector<gml::GMLInstance*> snapshots = Instances(ObjectId::objRoomSnapshot);
        ASSERT_EQ(snapshots.size(), 1u);
        EXPECT_EQ(Get(GlobalSlot::dynamic_sprite_count), 1.0);
        EXPECT_EQ(gml::script::get(decals, VariableId::screen_surface), -1.0);
    }
}

TEST_F(ControllerEndStep, ARestartTransitionRestartsTheGameWithItsOwnMusic)
{
    Write("restartmusic", "\\malice.mp3");
    Set(GlobalSlot::dynamic_sprite_count, 2.0);
    Set(VariableId::fade_level, 0.0);
    Set(VariableId::transition_restart_game, 1.0);
    Set(VariableId::transition_to_room, 1.0);  // the restart wins
    Set(VariableId::transition_room, kTargetRoom);
    Set(VariableId::transition_pending, 1.0);
    EndStep();
    EXPECT_TRUE(RestartRequested());
    EXPECT_EQ(Read("restartmusic"), std::nullopt) << "the next level starts its own music";
    EXPECT_EQ(Get(GlobalSlot::dynamic_sprite_count), 0.0) << "the sprites made at run time are gone";
    EXPECT_EQ(Room(), kPlainRoom);
    EXPECT_EQ(Get(VariableId::transition_pending), 0.0);
}

// The third kind goes back to the checkpoint, as the restart key does; with
// none nothing is loaded or restarted and, no transition pending, the level
// fades back in.
TEST_F(ControllerEndStep, TheThirdKindLoadsTheCheckpointWhenThereIsOne)
{
    for (const bool checkpoint : {true, false}) {
        SCOPED_TRACE(checkpoint ? "with a checkpoint" : "without one");
        gml::value_set_real(&gml::load_request_global(), 0.0);
        gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = checkpoint ? 1 : 0;
        gml::GMLInstance* decals = FloorWithDecals();
        Set(VariableId::fade_level, 15.0);
        Set(VariableId::transition_pending, 1.0);
        EndStep();
        EXPECT_EQ(LoadRequested(), "") << "not before the fade-out ends";
        EndStep();
        EXPECT_EQ(LoadRequested(), checkpoint ? "tempsave" : "");
        EXPECT_FALSE(RestartRequested());
        EXPECT_EQ(Room(), kPlainRoom);
        EXPECT_EQ(Get(VariableId::transition_pending), 0.0);
        EXPECT_EQ(Instances(ObjectId::objRoomSnapshot).size(), 0u);
        if (!checkpoint) {
            EXPECT_NE(gml::script::get(decals, VariableId::screen_surface), -1.0) << "kept";
        }
        DestroyAll(ObjectId::objFloorDecals);
    }
}

TEST_F(ControllerEndStep, EnemiesChasingCountsTheSignOfEachDefinedChaseState)
{
    struct Case {
        const char* what;
        std::vector<double> states;  // NaN: never given a chase state
        double chasing;
    } cases[] = {
        {"nobody", {}, 0},
        {"idle and undefined", {0, NAN}, 0},
        {"three chasing", {1, 2, 3}, 3},
        {"a negative state counts against", {3, -2, 1}, 1},
        {"fractions count whole", {0.25, -0.5, 0.75}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objEnemyParent);
        bool child = false;
        for (double state : c.states) {
            // Parents and descendants alike.
            gml::GMLInstance* enemy = Create(child ? ObjectId::objEnemyCommonKind : ObjectId::objEnemyParent);
            child = !child;
            if (!std::isnan(state)) gml::script::set(enemy, VariableId::chase_state, state);
        }
        // Not an enemy: never counted.
        gml::script::set(Create(ObjectId::objDeadBody), VariableId::chase_state, 1.0);
        EndStep();
        EXPECT_EQ(Get(GlobalSlot::enemies_chasing), c.chasing);
    }
}

TEST_F(ControllerEndStep, DangerStepsCountWhileEnemiesDownedEnemiesOrBulletsAreAbout)
{
    struct Case {
        const char* what;
        std::vector<ObjectId> present;
        double added;
    } cases[] = {
        {"nothing", {}, 0},
        {"an enemy", {ObjectId::objEnemyParent}, 1},
        {"a descendant enemy", {ObjectId::objEnemyChaserA}, 1},
        {"a downed enemy", {ObjectId::objEnemyDowned}, 1},
        {"a bullet", {ObjectId::objEnemyBullet}, 1},
        {"all three", {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objEnemyBullet}, 1},
        {"a dead body", {ObjectId::objDeadBody}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (ObjectId object :
             {ObjectId::objEnemyParent, ObjectId::objEnemyDowned, ObjectId::objEnemyBullet, ObjectId::objDeadBody})
            DestroyAll(object);
        for (ObjectId object : c.present) Create(object);
        Set(GlobalSlot::danger_steps, 10.0);
        EndStep();
        EXPECT_EQ(Get(GlobalSlot::danger_steps), 10.0 + c.added);
    }
}

// Room 2's reward appears once, in the first end step that finds no enemy
// and no downed enemy left.
TEST_F(ControllerEndStep, RoomTwoGetsItsRewardOnceTheArenaIsClear)
{
    EnterRoom(RoomId::room_2);
    Set(VariableId::arena_done, 0.0);
    gml::GMLInstance* enemy = Create(ObjectId::objEnemyChaserA);
    gml::GMLInstance* downed = Create(ObjectId::objEnemyDowned);
    const auto rewards = [] { return Instances(ObjectId::objClearBanner).size(); };
    EndStep();
    gml::instance_destroy(enemy);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EndStep();
    EXPECT_EQ(rewards(), 0u) << "a downed enemy is left";
    gml::instance_destroy(downed);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EndStep();
    ASSERT_EQ(rewards(), 1u);
    gml::GMLInstance* reward = Instances(ObjectId::objClearBanner)[0];
    EXPECT_EQ(gml::script::get(reward, gml::script::Builtin::x), 320.0);
    EXPECT_EQ(gml::script::get(reward, gml::script::Builtin::y), 180.0);
    EXPECT_EQ(Get(VariableId::arena_done), 1.0);
    EndStep();
    EXPECT_EQ(rewards(), 1u) << "once";

    // Elsewhere a clear room gets nothing.
    DestroyAll(ObjectId::objClearBanner);
    EnterRoom(kPlainRoom);
    Set(VariableId::arena_done, 0.0);
    EndStep();
    EXPECT_EQ(rewards(), 0u);
}

// The shake loses 0.2 a step and moves view 0 by less than a third of what
// is left, each way; without shake the view stays.
TEST_F(ControllerEndStep, TheShakeMovesTheViewAndDiesDown)
{
    gml::room_array_set(gml::kViewXView, 0, 100.0);
    gml::room_array_set(gml::kViewYView, 0, 50.0);
    Set(GlobalSlot::shake, 4.0);
    bool moved = false;
    int steps = 0;
    while (Get(GlobalSlot::shake) > 0.0 && steps < 40) {
        const double x = gml::room_array_number(gml::kViewXView, 0);
        const double y = gml::room_array_number(gml::kViewYView, 0);
        EndStep();
        ++steps;
        const double left = Get(GlobalSlot::shake);
        EXPECT_NEAR(left, 4.0 - 0.2 * steps, 1e-9);
        const double dx = gml::room_array_number(gml::kViewXView, 0) - x;
        const double dy = gml::room_array_number(gml::kViewYView, 0) - y;
        EXPECT_LE(std::fabs(dx), std::fabs(left) * 0.33 + 1e-9);
        EXPECT_LE(std::fabs(dy), std::fabs(left) * 0.33 + 1e-9);
        moved = moved || dx != 0.0 || dy != 0.0;
    }
    EXPECT_GE(steps, 20);
    EXPECT_LE(steps, 21);
    EXPECT_TRUE(moved);
    const double x = gml::room_array_number(gml::kViewXView, 0);
    const double y = gml::room_array_number(gml::kViewYView, 0);
    const double left = Get(GlobalSlot::shake);
    ASSERT_LE(left, 0.0);
    EndStep();
    EXPECT_EQ(gml::room_array_number(gml::kViewXView, 0), x);
    EXPECT_EQ(gml::room_array_number(gml::kViewYView, 0), y);
    EXPECT_EQ(Get(GlobalSlot::shake), left);
}

// The shake a scene effect raises (the car blast's 39.34 on its first
// set-off frame, written to screen_shake) is the one the controller's end
// step lowers. (The blast's own raise is tested with the blast.)
TEST_F(ControllerEndStep, TheShakeOfTheSceneEffectsDiesDownByTheController)
{
    Set(GlobalSlot::screen_shake, 39.34);
    EndStep();
    EXPECT_NEAR(Get(GlobalSlot::screen_shake), 39.14, 1e-9);
    EXPECT_NEAR(Get(GlobalSlot::shake), 39.14, 1e-9);
}

}  // namespace
}  // namespace controllertest
