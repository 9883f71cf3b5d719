// The scripted player of the play-through tests keeps a person's limits, on
// the real content of the first level: an enemy that comes into view (on
// the screen, no wall between) is aimed at no sooner than a person's
// reaction time after it, and soon after that; an enemy behind a wall is
// not aimed at at all. The player and the enemy are held where the case
// puts them, and the weapons are taken off the floor, so that the enemy is
// what the unarmed player makes for.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/ScriptedPlayer.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace scripted_player_limits_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kFirstLevelRoom = 11;
// Where the first level's player starts, in the top left cabin.
constexpr double kStartX = 72;
constexpr double kStartY = 88;
// The steps watched, and how near the pointer's room point must come to an
// enemy to be aimed at it.
constexpr int kWatchedSteps = 60;
constexpr double kOnTarget = 6.0;
// A person's reaction: 250 ms at sixty steps a second.
constexpr int kReactionSteps = 15;

class ScriptedPlayerLimits : public demoapp::DemoTest {};

TEST_F(ScriptedPlayerLimits, AnEnemyIsAimedAtAPersonsReactionAfterItComesIntoViewAndNeverBehindAWall)
{
    const struct {
        const char* what;
        double x, y;   // where the enemy is held
        bool aimedAt;  // whether the pointer comes onto it
    } cases[] = {
        // Across the start cabin, in the open.
        {"in view", kStartX + 150, kStartY, true},
        // In the next cabin, behind the wall between them.
        {"behind a wall", 264, 152, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartInRoom(kFirstLevelRoom));
        ASSERT_TRUE(TickUntil(
            [] {
                gml::GMLInstance* p = scripted::ScriptedPlayer::Player();
                return p != nullptr && script::get(p, VariableId::control_enabled) != 0;
            },
            300));
        // A hand-to-hand fighter, which cannot reach the player from where it
        // is held.
        std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objGangMeleeRandom);
        ASSERT_FALSE(enemies.empty());
        gml::GMLInstance* enemy = enemies.front();
        // No weapon to go for first: the enemy is the player's goal.
        for (gml::GMLInstance* weapon : Instances(ObjectId::objWeaponParent)) gml::instance_destroy(weapon);
        scripted::ScriptedPlayer player;
        int aimed = -1;
        for (int step = 0; step < kWatchedSteps && aimed < 0; ++step) {
            gml::GMLInstance* body = scripted::ScriptedPlayer::Player();
            ASSERT_NE(body, nullptr);
            ASSERT_FALSE(scripted::ScriptedPlayer::Dead());
            Place(body, kStartX, kStartY);
            Place(enemy, c.x, c.y);
            script::set(enemy, script::Builtin::speed, 0.0);
            player.Step();
            Tick();
            // The room point under the pointer, as the view shows it now.
            const gml::InputManager* mouse = gml::InputManager::Instance();
            const gml::ScreenPoint under = gml::screen_to_room({mouse->ScreenMouseX(), mouse->ScreenMouseY()});
            if (std::hypot(under.x - c.x, under.y - c.y) < kOnTarget) aimed = step;
        }
        player.ReleaseAll();
        if (c.aimedAt) {
            ASSERT_GE(aimed, 0) << "never aimed at";
            EXPECT_GE(aimed, kReactionSteps) << "aimed at before a person could react";
            EXPECT_LT(aimed, 2 * kReactionSteps) << "aimed at only long after";
        } else {
            EXPECT_EQ(aimed, -1) << "aimed at through a wall";
        }
    }
}

}  // namespace scripted_player_limits_test
