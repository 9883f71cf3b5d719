// The patrol lookout with one waypoint (every arrival heads for it again)
// and with none (it stands and watches without reading an empty list); the
// footstep spawner's marks at phases 4 and 12 of the walk cycle, none for
// a standing character or at the wrapped phase 1.
#include <gtest/gtest.h>

#include "Software/Code/characters/downed_enemies/FootstepSpawner.h"
#include "Software/Code/characters/downed_enemies/PatrolLookout.h"
#include "tests/support/worlds/SetPieceWorld.h"

namespace setpieces_test {
namespace {

// Each test builds a small scene, sets the variables the code under test reads, calls the step
// handler directly and checks what it left behind. The lookout tests differ in the waypoints
// placed before the lookout, because its last_waypoint is already expected right after Put. The
// footstep test runs one spawner over a table of walk phases. Start() and Stop() bracket every
// test, and a failed Start() ends it before the body runs.
class LookoutAndFootsteps : public ::testing::Test, public SetPieceRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()); }
    // A lookout past its introduction, walking.
    static GMLInstance* Lookout(double x, double y)
    {
        GMLInstance* lookout = Put(ObjectId::objPatrolLookout, x, y);
        // The sprite is forced by hand so that a test can begin with the walk, without stepping
        // through what comes before it.
        Set(lookout, Builtin::sprite_index, ToIndex(SpriteId::sprite_3272));
        return lookout;
    }
};

TEST_F(LookoutAndFootsteps, WithOneWaypointEveryArrivalHeadsForItAgain)
{
    Put(ObjectId::objPlayerParent, 600, 460);
    GMLInstance* waypoint = Put(ObjectId::objPatrolWaypoint, 105, 100);
    GMLInstance* lookout = Lookout(100, 100);
    // last_waypoint is an index, not a count: one waypoint gives 0, and none gives -1 in the next
    // test.
    EXPECT_EQ(Get(lookout, VariableId::last_waypoint), 0);
    // Three passes show that the choice stays at index 0 instead of running on to 1 after an
    // arrival.
    for (int step = 0; step < 3; ++step) {
        objPatrolLookout_Step(lookout, lookout);
        EXPECT_EQ(Get(lookout, VariableId::count), 0) << "the only waypoint, again";
    }
    EXPECT_TRUE(Alive(waypoint));
}

TEST_F(LookoutAndFootsteps, WithoutWaypointsTheLookoutStandsAndWatches)
{
    GMLInstance* player = Put(ObjectId::objPlayerParent, 140, 100);
    GMLInstance* lookout = Lookout(100, 100);
    EXPECT_EQ(Get(lookout, VariableId::last_waypoint), -1);
    Set(lookout, VariableId::cooldown, 0);
    objPatrolLookout_Step(lookout, lookout);
    EXPECT_EQ(Get(lookout, Builtin::speed), 0);
    EXPECT_EQ(Get(lookout, Builtin::sprite_index), ToIndex(SpriteId::sprite_3269)) << "it still sees the player";
    EXPECT_TRUE(Alive(lookout));
    (void)player;
}

TEST_F(LookoutAndFootsteps, MarksFallAtPhases4And12AndOnlyWhileWalking)
{
    struct Case {
        const char* what;
        double phase, moveX;
        size_t marks;
    };
    // With walk_rate 1, phase 4.05 lies one step after 3.05, so 4 was crossed in this step; 12.05
    // does the same for 12. Phase 8 is far from both, and the last row has the right phase but no
    // movement.
    const Case cases[] = {
        {"phase 4 just passed", 4.05, 1, 1}, {"phase 12 just passed", 12.05, 1, 1}, {"between the feet", 8, 1, 0},
        {"the wrapped phase 1", 1, 1, 0},    {"standing on phase 4", 4, 0, 0},
    };
    GMLInstance* spawner = Put(ObjectId::objFootstepSpawner, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMLInstance* player = Put(ObjectId::objPlayerWithUseKey, 200, 200);
        Set(player, VariableId::legs_frame, c.phase);
        Set(player, VariableId::move_x, c.moveX);
        Set(player, VariableId::move_y, 0);
        Set(player, VariableId::walk_rate, 1);
        Set(player, VariableId::flip, 1);
        Set(player, VariableId::legs_dir, 0);
        objFootstepSpawner_Step(spawner, spawner);
        const std::vector<GMLInstance*> marks = All(ObjectId::objFootstepMark);
        EXPECT_EQ(marks.size(), c.marks);
        for (GMLInstance* mark : marks) {
            // The player stands at 200, 200 with legs_dir 0, so 11 pixels along the legs give x
            // 211. The mark may lie at y 195 or 205, hence the absolute difference.
            EXPECT_NEAR(Get(mark, Builtin::x), 211, 0.05) << "11 px along the legs";
            EXPECT_NEAR(std::abs(Get(mark, Builtin::y) - 200), 5, 0.05) << "5 px to one side";
            gml::instance_destroy(mark);
        }
        gml::instance_destroy(player);
        // The step lets the destroyed marks and player go before the next case counts marks again.
        Step();
    }
}

}  // namespace
}  // namespace setpieces_test
