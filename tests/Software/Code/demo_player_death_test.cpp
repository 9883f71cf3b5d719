// The death of the playable character in the demo's level of the enemies,
// run in this process with the game's own handlers: the enemy that reaches
// the standing player kills it, and what it leaves (a dead body or a
// thrown body, the character gone) is the death scripts'. The player stands
// in the lower corridor, where the common kind creeps and nobody else is.
// R does nothing in this room: the level's restart is not offered there.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using script::Builtin;

constexpr int32_t kDeathLevelRoom = 179;

class DemoPlayerDeath : public demoapp::DemoTest {};

TEST_F(DemoPlayerDeath, TheEnemyThatReachesThePlayerKillsIt)
{
    ASSERT_TRUE(StartInRoom(kDeathLevelRoom));
    ASSERT_EQ(Instances(ObjectId::objPlayerWithUseKey).size(), 1u);
    ASSERT_EQ(Instances(ObjectId::objEnemyCommonKind).size(), 1u);
    demolevel::take_away_enemies(Instances(ObjectId::objEnemyCommonKind)[0]);
    gml::GMLInstance* player = Instances(ObjectId::objPlayerWithUseKey)[0];
    script::set(player, Builtin::x, 320.0);
    script::set(player, Builtin::y, 320.0);
    const double px = X(player);
    int steps = 0;
    ASSERT_TRUE(TickUntil(
        [&steps] {
            ++steps;
            return Instances(ObjectId::objPlayerWithUseKey).empty();
        },
        1500))
        << "an enemy reached the standing player";
    const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
    const std::vector<gml::GMLInstance*> thrown = Instances(ObjectId::objPlayerDownedBody);
    ASSERT_EQ(bodies.size() + thrown.size(), 1u) << "one body takes the character's place";
    if (!bodies.empty()) {
        // The chaser's touch: the body of the use-key character, thrown
        // away from the killer.
        EXPECT_EQ(script::get(bodies[0], Builtin::sprite_index), 18);
        EXPECT_NEAR(X(bodies[0]), px, 40);
    } else {
        // The common kind's run: the thrown body in the character's frame.
        EXPECT_EQ(script::get(thrown[0], Builtin::sprite_index), 1772);
        EXPECT_EQ(script::get(thrown[0], Builtin::image_index), 0);
        EXPECT_NEAR(X(thrown[0]), px, 40);
    }
    std::printf("the player died after %d steps: %s\n", steps, bodies.empty() ? "run down" : "touched");
    // The bodies stay in the room while the level runs on.
    for (int i = 0; i < 60; ++i) Tick();
    EXPECT_EQ(Instances(ObjectId::objDeadBody).size() + Instances(ObjectId::objPlayerDownedBody).size(), 1u);
    EXPECT_EQ(Current(), kDeathLevelRoom);
}

}  // namespace
