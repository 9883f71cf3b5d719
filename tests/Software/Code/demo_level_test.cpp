// The demo's level of the enemies, entered from the game's first rooms and
// run in this process with the game's own handlers and creation code for a
// fixed number of steps: the grid is built as the room starts, the chaser
// walks a grid path around the sight blocker to the player, the common kind
// creeps along the walls of the lower corridor, where it cannot see the
// player's start, then runs at the player once the player comes into its
// corridor and disappears on contact, running the standing player down, and
// nobody ever overlaps a wall, the door, the sight blocker or the pane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/LiveInstances.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr int32_t kLevelRoom = 179;
constexpr int kSteps = 1500;
// The step in which the player is put into the lower corridor, and where.
constexpr int kCorridorStep = 400;
constexpr double kCorridorX = 320, kCorridorY = 320;
// Where the chaser starts, behind the sight blockers from the player.
constexpr double kChaserX = 72, kChaserY = 104;

struct Box {
    double left, top, right, bottom;
};

bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class DemoLevel : public demoapp::DemoTest {
protected:
    static int32_t Id(gml::GMLInstance* i) { return static_cast<int32_t>(script::get(i, Builtin::id)); }
    static bool Alive(int32_t id)
    {
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
        return core && core->instance && !core->instance->queuedForDestroy;
    }
    // The 16 x 16 body of an actor, centred on its position, less the one
    // pixel at its edges that a path cutting past a corner may graze: a
    // body that enters a block goes deeper than that.
    static Box Body(gml::GMLInstance* i) { return {X(i) - 7, Y(i) - 7, X(i) + 7, Y(i) + 7}; }
};

TEST_F(DemoLevel, TheChaserReachesThePlayerAndTheCommonKindRunsAtIt)
{
    ASSERT_EQ(app_->Init(), 1) << "every loader stage ran";
    // The game starts in the progress loader's room, which this process may
    // already have left for another room; the level is entered from there
    // as any room change enters it.
    app_->Frame();
    app_->Step();
    app_->Frame();
    ASSERT_NE(Current(), kLevelRoom) << "the level is not the first room";
    // The rooms before it drew with the random stream; the level starts from
    // the stream's first state, as when it was entered first, so that its
    // run does not hang on what they drew.
    platform::CSrand(1);
    GoTo(kLevelRoom);
    app_->Frame();
    app_->Step();
    ASSERT_EQ(Current(), kLevelRoom);
    ASSERT_GE(script::global_number(GlobalSlot::path_grid), 0) << "the room's creation code built the grid";

    // What nobody may enter: the walls (16 x 16) and the closed swing door
    // (16 x 32) with any part of the body; the sight blockers (16 x 16) and
    // the pane (8 x 32) with the body's centre (the grid's routes may cut
    // past the corner of a blocked cell diagonally, as the route search
    // does, so a body may graze a blocker's corner on its way round it).
    std::vector<Box> walls, blockers;
    struct Kind {
        ObjectId object;
        double width, height;
        std::vector<Box>& into;
    };
    for (const Kind& kind :
         {Kind{ObjectId::objWall, 16, 16, walls}, Kind{ObjectId::objSwingDoorB, 16, 32, walls},
          Kind{ObjectId::objSightBlocker, 16, 16, blockers}, Kind{ObjectId::objPaneVertical, 8, 32, blockers}})
        for (gml::GMLInstance* i : Instances(kind.object))
            kind.into.push_back({X(i), Y(i), X(i) + kind.width, Y(i) + kind.height});
    ASSERT_GT(walls.size(), 150u);
    ASSERT_EQ(blockers.size(), 8u);
    const auto clear = [&walls, &blockers](gml::GMLInstance* i) {
        const Box centre{X(i), Y(i), X(i) + 1e-9, Y(i) + 1e-9};
        for (const Box& wall : walls)
            if (overlap(Body(i), wall)) return false;
        for (const Box& blocker : blockers)
            if (overlap(centre, blocker)) return false;
        return true;
    };

    const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerWithUseKey);
    const std::vector<gml::GMLInstance*> chasers = Instances(ObjectId::objEnemyChaserA);
    const std::vector<gml::GMLInstance*> common = Instances(ObjectId::objEnemyCommonKind);
    ASSERT_EQ(players.size(), 1u);
    ASSERT_EQ(chasers.size(), 1u);
    ASSERT_EQ(common.size(), 1u);
    gml::GMLInstance* player = players[0];
    gml::GMLInstance* chaser = chasers[0];
    const int32_t commonId = Id(common[0]);
    const int32_t chaserId = Id(chaser);
    // Its swing held back (its cooldown never runs out), so that the player
    // it reaches lives on for the corridor; the swing itself is the special
    // enemies' demo room's test.
    script::set(chaser, VariableId::fire_cooldown, 1e9);
    // The level keeps the chaser in the closed lower corridor, out of the
    // player's way; here it starts in the upper room's corner, where the
    // sight blockers hide the standing player from it.
    script::set(chaser, Builtin::x, kChaserX);
    script::set(chaser, Builtin::y, kChaserY);
    double px = X(player), py = Y(player);
    const double startX = px, startY = py;

    int reachedAt = -1, goneAt = -1, creepSteps = 0, runSteps = 0, pathSteps = 0;
    bool playerMoved = false;
    double lastDistance = 1e9, crept = 0;
    for (int step = 0; step < kSteps && (reachedAt < 0 || goneAt < 0); ++step) {
        if (step == kCorridorStep) {
            ASSERT_GE(reachedAt, 0) << "the chaser reached the player before it left";
            EXPECT_EQ(X(player), startX) << "the player stood until then";
            EXPECT_EQ(Y(player), startY);
            EXPECT_EQ(script::get(common[0], VariableId::chase_state), 0) << "nothing showed it the player's start";
            // The chaser and the corridor's own patrols go, so that only the
            // common kind meets the player there.
            gml::instance_destroy(chaser);
            for (gml::GMLInstance* patrol : Instances(ObjectId::objEnemyParent))
                if (Y(patrol) > kCorridorY - 40 && Id(patrol) != commonId) gml::instance_destroy(patrol);
            gml::InstanceManager::Instance()->FlushDestroyQueue();
            script::set(player, Builtin::x, kCorridorX);
            script::set(player, Builtin::y, kCorridorY);
            px = kCorridorX;
            py = kCorridorY;
        }
        const bool commonAlive = Alive(commonId);
        const double cx = commonAlive ? X(common[0]) : 0, cy = commonAlive ? Y(common[0]) : 0;
        app_->Step();
        app_->Frame();
        ASSERT_EQ(Current(), kLevelRoom);
        // Run down, the player's record goes back to the pool: it is read
        // only while the instance manager holds it.
        if (worldsupport::is_live_instance(player) && (X(player) != px || Y(player) != py)) playerMoved = true;
        if (Alive(chaserId)) {
            ASSERT_TRUE(clear(chaser)) << "the chaser at " << X(chaser) << ", " << Y(chaser) << " in step " << step;
        }
        if (Alive(commonId)) {
            ASSERT_TRUE(clear(common[0]))
                << "the common kind at " << X(common[0]) << ", " << Y(common[0]) << " in step " << step;
        }
        if (Alive(chaserId)) {
            if (script::get(chaser, Builtin::path_index) >= 0 && script::get(chaser, VariableId::chase_state) == 3)
                ++pathSteps;
            if (reachedAt < 0 && std::hypot(X(chaser) - px, Y(chaser) - py) < 22) reachedAt = step;
        }
        if (commonAlive && Alive(commonId)) {
            const double state = script::get(common[0], VariableId::chase_state);
            if (state == 0 && runSteps == 0) {
                ++creepSteps;
                crept += std::hypot(X(common[0]) - cx, Y(common[0]) - cy);
            }
            if (state != 0) ++runSteps;
            lastDistance = std::hypot(X(common[0]) - px, Y(common[0]) - py);
        } else if (commonAlive && goneAt < 0) {
            goneAt = step;
        }
    }
    EXPECT_GT(pathSteps, 10) << "the blocker hid the player, so the chaser followed a grid path";
    EXPECT_GE(reachedAt, 0) << "the chaser ended at " << X(chaser) << ", " << Y(chaser);
    EXPECT_GE(creepSteps, kCorridorStep) << "the common kind crept along its corridor until the player came";
    EXPECT_GT(crept, 200) << "and moved while it crept";
    EXPECT_GT(runSteps, 0) << "it ran at the player";
    EXPECT_GE(goneAt, 0) << "it disappeared on contact";
    EXPECT_LT(lastDistance, 30) << "it was close when it went";
    EXPECT_FALSE(playerMoved) << "the player stood in the corridor";
    EXPECT_FALSE(worldsupport::is_live_instance(player)) << "the contact ran the player down";
    EXPECT_EQ(Instances(ObjectId::objPlayerDownedBody).size(), 1u) << "and left its body";
    std::printf(
        "chaser reached the player in step %d after %d path steps; the common kind crept %d steps "
        "(%.0f pixels), ran %d and went in step %d\n",
        reachedAt, pathSteps, creepSteps, crept, runSteps, goneAt);
}

}  // namespace
