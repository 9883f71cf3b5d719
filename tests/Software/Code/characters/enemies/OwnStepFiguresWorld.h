// The enemy runtime (tests/support/worlds/EnemyWorld.h) as a fixture for the
// figures that move by steps of their own (the bursting fat kind, the door runner, the
// brawler, the stun attacker, the pair spawner and the bystander) with the
// sounds they play loaded so a test hears them, and the helpers their tests
// share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/kit/paths/GridPaths.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "tests/support/worlds/EnemyWorld.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/LiveInstances.h"

namespace enemies_test {

class OwnStepFiguresWorld : public ::testing::Test, public EnemyRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({13, 14, 15, 17, 121}));
    }
    void TearDown() override
    {
        sounds_.Unload();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }

    // An open room of the size given in cells, walls round its edge.
    void OpenRoom(size_t columns = 40, size_t rows = 30)
    {
        std::string inner(columns, '.');
        inner.front() = inner.back() = '#';
        std::vector<std::string> map(rows, inner);
        map.front() = map.back() = std::string(columns, '#');
        Draw(map, {});
    }
    // The open room with its motion grid built.
    void OpenGriddedRoom()
    {
        OpenRoom();
        path_grid_build();
    }
    GMLInstance* Player(double x, double y) { return player_ = Put(ObjectId::objPlayerParent, x, y); }
    static bool Alive(const GMLInstance* i) { return worldsupport::is_active_instance(i); }
    static size_t Count(ObjectId object)
    {
        size_t n = 0;
        for (GMLInstance* i : All(object)) n += Alive(i) ? 1 : 0;
        return n;
    }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static void Place(GMLInstance* i, double x, double y)
    {
        script::set(i, Builtin::x, x);
        script::set(i, Builtin::y, y);
    }
    std::vector<int32_t> Heard() const { return sounds_.TakeHeard(); }

    shared_test::HeardSounds sounds_;
};

}  // namespace enemies_test
