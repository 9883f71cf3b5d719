// The flock spawners: the wait before the step launches, the count of
// launches, and no path left behind by a room with spawners: each leader's
// copy goes with its leader and the master with its spawner.
#include <gtest/gtest.h>

#include "Software/Code/world/emitters/FlockSpawners.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/events/EventLookup.h"
#include "tests/support/worlds/PropsWorld.h"

namespace qwv2 {
SubsystemTables emitters_registrations();
SubsystemTables emitters_shared_users_registrations();
}  // namespace qwv2

namespace {

using namespace props_test;

class FlockSpawners : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start({qwv2::emitters_shared_users_registrations(), qwv2::emitters_registrations()}));
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static int LivePaths()
    {
        int live = 0;
        for (int path = 0; path < 4096; ++path) {
            script::Value exists;
            gml::path_exists(exists.out(), script::Value(path));
            if (exists.Number() != 0) ++live;
        }
        return live;
    }
    // What leaving the room does to its instances: their room end, then
    // they are gone.
    static void LeaveRoom()
    {
        for (ObjectId object : {ObjectId::objFlockSpawner, ObjectId::objFlockSpawnerArc, ObjectId::objFlockLeader}) {
            const gml::EventHandler roomEnd = gml::event_lookup(ToIndex(object), gml::kEventOther, gml::kOtherRoomEnd);
            for (GMLInstance* instance : All(object)) roomEnd(instance, instance);
        }
        for (ObjectId object : {ObjectId::objFlockSpawner, ObjectId::objFlockSpawnerArc, ObjectId::objFlockLeader,
                                ObjectId::objFlockFollower})
            for (GMLInstance* instance : All(object)) gml::instance_destroy(instance);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// The create launches one leader and waits 4 steps; the spawner then
// launches every step, 200 more in all; the arc spawner 2 to 5 steps apart.
TEST_F(FlockSpawners, LaunchesWaitForTheReloadAndStopWhenSpent)
{
    GMLInstance* spawner = Put(ObjectId::objFlockSpawner, 0, 0);
    EXPECT_EQ(Count(ObjectId::objFlockLeader), 1u);
    EXPECT_EQ(Get(spawner, VariableId::reload), 4);
    for (int step = 1; step <= 4; ++step) {
        flock_spawner_step(spawner, spawner);
        EXPECT_EQ(Count(ObjectId::objFlockLeader), 1u) << "no launch while reload is above 0";
    }
    flock_spawner_step(spawner, spawner);
    EXPECT_EQ(Count(ObjectId::objFlockLeader), 2u);
    for (int step = 0; step < 250; ++step) flock_spawner_step(spawner, spawner);
    EXPECT_EQ(Count(ObjectId::objFlockLeader), 201u);
    EXPECT_EQ(Get(spawner, VariableId::reload), 0) << "a spent spawner leaves its reload at 0";
    LeaveRoom();

    GMLInstance* arc = Put(ObjectId::objFlockSpawnerArc, 0, 0);
    script::set(arc, VariableId::spawn_left, 45.3);
    int steps = 0, launches = 0;
    size_t before = Count(ObjectId::objFlockLeader);
    while (steps < 400) {
        flock_spawner_arc_step(arc, arc);
        ++steps;
        const size_t now = Count(ObjectId::objFlockLeader);
        if (now > before) {
            ++launches;
            const double reload = Get(arc, VariableId::reload);
            EXPECT_GE(reload, 1);
            EXPECT_LE(reload, 4);
        }
        before = now;
    }
    EXPECT_EQ(launches, 46) << "45.3 launches rounded up";
    LeaveRoom();
}

// Three visits of a room with both spawners leave the live path count
// where it was.
TEST_F(FlockSpawners, ThreeVisitsLeaveNoPathBehind)
{
    const int before = LivePaths();
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        GMLInstance* spawner = Put(ObjectId::objFlockSpawner, 0, 0);
        GMLInstance* arc = Put(ObjectId::objFlockSpawnerArc, 0, 0);
        for (int step = 0; step < 60; ++step) {
            flock_spawner_step(spawner, spawner);
            flock_spawner_arc_step(arc, arc);
        }
        EXPECT_GT(LivePaths(), before + 50);
        LeaveRoom();
        EXPECT_EQ(LivePaths(), before);
    }
    // A leader destroyed during the visit frees its copy at once.
    Put(ObjectId::objFlockSpawner, 0, 0);
    const int withOne = LivePaths();
    for (GMLInstance* leader : All(ObjectId::objFlockLeader)) gml::instance_destroy(leader);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(LivePaths(), withOne - 1);
    LeaveRoom();
    EXPECT_EQ(LivePaths(), before);
}

}  // namespace
