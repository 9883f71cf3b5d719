// The lock-on natives: a pick releases a live lock or takes the nearest
// enemy (within 32 pixels unless the stick aims), first of equals winning,
// and latches the stick; a switch takes the enemy nearest to the ray from
// the locked one, counting one level with it and skipping those behind.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/kit/aim/LockOnTargets.h"

namespace choicetest {
namespace {

constexpr double kNoInstance = -1234;

struct Spot {
    double x, y;
    bool child = false;  // an instance of a descendant of objEnemyParent
};

class LockOnTest : public LevelRoom {
protected:
    void SetUp() override
    {
        LevelRoom::SetUp();
        aim_state() = AimState{};
        SetGlobal(GlobalSlot::aim_target, kNoInstance);
    }
    void TearDown() override
    {
        aim_state() = AimState{};
        LevelRoom::TearDown();
    }

    // The enemies' ids, in the order made.
    std::vector<double> Place(const std::vector<Spot>& spots)
    {
        std::vector<double> ids;
        for (const Spot& s : spots)
            ids.push_back(Create(s.child ? ObjectId::objEnemyGangParent : ObjectId::objEnemyParent, s.x, s.y)->id);
        return ids;
    }
    void ClearEnemies()
    {
        Clear(ObjectId::objEnemyParent);
        aim_state() = AimState{};
    }
    static double Target() { return gml::value_number(Global(GlobalSlot::aim_target)); }

    static void Pick(double x, double y, double mode = 0)
    {
        Value vx(x), vy(y), vm(mode), result;
        lock_on_pick_nearest(result.out(), vx.get(), vy.get(), vm.get());
    }
    static void Switch(double dx, double dy)
    {
        Value vx(dx), vy(dy), result;
        lock_on_switch_target(result.out(), vx.get(), vy.get());
    }
};

struct PickCase {
    const char* name;
    std::vector<Spot> enemies;
    double stickAim;
    double x, y, mode;
    int picked;  // index into enemies, -1 for none (the lock stays cleared)
};

const PickCase kPickCases[] = {
    {"mouse aim: 31 pixels away is in reach", {{131, 100}}, 0, 100, 100, 0, 0},
    {"mouse aim: 40 pixels away is not", {{140, 100}}, 0, 100, 100, 0, -1},
    {"mouse aim: 32 pixels away is not", {{100, 132}}, 0, 100, 100, 0, -1},
    {"mouse aim: the nearest in reach", {{120, 100}, {110, 100}, {100, 125}}, 0, 100, 100, 0, 1},
    {"stick aim: the nearest anywhere", {{900, 100}, {600, 500}, {1200, 900}}, 1, 100, 100, 0, 1},
    {"stick aim: a descendant counts", {{900, 100}, {700, 100, true}}, 1, 100, 100, 0, 1},
    {"the first of equally near wins", {{130, 100}, {70, 100}, {100, 130}}, 1, 100, 100, 0, 0},
    {"the first of equally near wins, descendant first", {{70, 100, true}, {130, 100}}, 1, 100, 100, 0, 0},
    {"mode 1 picks as mode 0", {{140, 100}, {120, 100}}, 1, 100, 100, 1, 1},
    {"no enemies", {}, 1, 100, 100, 0, -1},
};

TEST_F(LockOnTest, APickTakesTheNearestEnemyInReachAndLatchesTheStick)
{
    for (const PickCase& c : kPickCases) {
        SCOPED_TRACE(c.name);
        ClearEnemies();
        SetGlobal(GlobalSlot::aim_target, kNoInstance);
        SetGlobal(GlobalSlot::stick_aim_active, c.stickAim);
        const std::vector<double> ids = Place(c.enemies);
        Pick(c.x, c.y, c.mode);
        EXPECT_EQ(Target(), c.picked < 0 ? kNoInstance : ids[static_cast<size_t>(c.picked)]);
        EXPECT_TRUE(aim_state().lockOnStickLatch) << "set after every pick";
    }
}

// A live lock is released, even with the cursor over another enemy, and
// the release does not latch the stick.
TEST_F(LockOnTest, APickWithALiveLockReleasesIt)
{
    SetGlobal(GlobalSlot::stick_aim_active, 1);
    const std::vector<double> ids = Place({{100, 100}, {300, 300}});
    SetGlobal(GlobalSlot::aim_target, ids[0]);
    Pick(300, 300);
    EXPECT_EQ(Target(), kNoInstance);
    EXPECT_FALSE(aim_state().lockOnStickLatch);
    Pick(300, 300);
    EXPECT_EQ(Target(), ids[1]) << "the next press locks again";
    Pick(100, 100, 1);
    EXPECT_EQ(Target(), kNoInstance) << "mode 1 only releases too";
}

// A lock on an enemy that is gone is no lock: the pick takes a new one.
TEST_F(LockOnTest, ALockOnAnEnemyThatIsGoneIsReplaced)
{
    SetGlobal(GlobalSlot::stick_aim_active, 1);
    gml::GMLInstance* gone = Create(ObjectId::objEnemyParent, 100, 100);
    const double goneId = gone->id;
    const double other = Create(ObjectId::objEnemyParent, 400, 100)->id;
    gml::instance_destroy(gone);
    SetGlobal(GlobalSlot::aim_target, goneId);
    Pick(100, 100);
    EXPECT_EQ(Target(), other) << "the destroyed enemy is not a candidate either";
    gml::InstanceManager::Instance()->FlushDestroyQueue();
}

struct SwitchCase {
    const char* name;
    std::vector<Spot> enemies;  // the first is the locked one
    double dx, dy;
    int chosen;  // index into enemies; 0 when the lock stays
};

// The locked enemy stands at (1000, 1000); y grows downward.
const SwitchCase kSwitchCases[] = {
    {"right: 500 right and 100 up beats 300 left", {{1000, 1000}, {1500, 900}, {700, 1000}}, 1, 0, 1},
    {"left: the one 300 left", {{1000, 1000}, {1500, 900}, {700, 1000}}, -1, 0, 2},
    {"nearest to the ray, not to the target", {{1000, 1000}, {1100, 1200}, {1800, 1010}}, 1, 0, 2},
    {"one on the target's position counts, at distance 0", {{1000, 1000}, {1200, 1001}, {1000, 1000}}, 1, 0, 2},
    {"level with the target (p = 0) counts", {{1000, 1000}, {1000, 1300}}, 1, 0, 1},
    {"only enemies behind: the lock stays", {{1000, 1000}, {900, 1000}, {999, 400}}, 1, 0, 0},
    {"999 pixels off the ray is in reach", {{1000, 1000}, {1100, 1999}}, 1, 0, 1},
    {"1000 pixels off the ray is not", {{1000, 1000}, {1100, 2000}}, 1, 0, 0},
    {"down (stick y down)", {{1000, 1000}, {1000, 800}, {1010, 1400}}, 0, 1, 2},
    {"diagonal, unnormalised", {{1000, 1000}, {1300, 1400}, {1000, 1500}}, 3, 4, 1},
    {"the first of equals wins", {{1000, 1000}, {1200, 950}, {1200, 1050}}, 1, 0, 1},
    {"a descendant counts", {{1000, 1000}, {1400, 1000, true}}, 1, 0, 1},
    {"no other enemy: the lock stays", {{1000, 1000}}, 1, 0, 0},
};

TEST_F(LockOnTest, ASwitchMovesTheLockAlongTheDirection)
{
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.name);
        ClearEnemies();
        const std::vector<double> ids = Place(c.enemies);
        SetGlobal(GlobalSlot::aim_target, ids[0]);
        Switch(c.dx, c.dy);
        EXPECT_EQ(Target(), ids[static_cast<size_t>(c.chosen)]);
        EXPECT_FALSE(aim_state().lockOnStickLatch) << "the stick handler keeps its own latch";
    }
}

// Without a live lock a switch does nothing.
TEST_F(LockOnTest, ASwitchWithoutALiveLockDoesNothing)
{
    const std::vector<double> ids = Place({{1000, 1000}, {1200, 1000}});
    for (double held : {kNoInstance, 0.0, 99999999.0}) {
        SCOPED_TRACE(held);
        SetGlobal(GlobalSlot::aim_target, held);
        Switch(1, 0);
        EXPECT_EQ(Target(), held);
    }
    gml::instance_destroy(Instances(ObjectId::objEnemyParent).at(0));
    SetGlobal(GlobalSlot::aim_target, ids[0]);
    Switch(1, 0);
    EXPECT_EQ(Target(), ids[0]) << "a destroyed lock does not move";
    gml::InstanceManager::Instance()->FlushDestroyQueue();
}

}  // namespace
}  // namespace choicetest
