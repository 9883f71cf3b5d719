// A demo room entered in this process with the game's own handlers, its one
// playable character of object 35 at hand; and the demo level's enemies
// taken away for a test of something else (the player's moves, a weapon, a
// pad): they see, hunt and kill the player, and the enemies' own tests run
// them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demolevel {

// The demo room Room entered after the loader's stages, its playable
// character in player_; the game is closed after each test.
template <int32_t Room>
class DemoRoomTest : public demoapp::DemoTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoTest::SetUp());
        ASSERT_TRUE(StartInRoom(Room)) << "every loader stage ran and the room was entered";
        const std::vector<gml::GMLInstance*> players = Instances(qwv2::catalogue::ObjectId::objPlayerWithUseKey);
        ASSERT_EQ(players.size(), 1u);
        player_ = players[0];
    }
    void TearDown() override
    {
        if (app_) Close();
    }

    void Tick(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i) DemoApp::Tick();
    }
    // Whether the instance is still one of the kind's live instances.
    static bool Alive(gml::GMLInstance* instance, qwv2::catalogue::ObjectId kind)
    {
        for (gml::GMLInstance* i : Instances(kind))
            if (i == instance) return true;
        return false;
    }

    gml::GMLInstance* player_ = nullptr;
};

// The enemies of the demo level taken away; the one kept, when given, stays.

inline void take_away_enemies(gml::GMLInstance* kept = nullptr)
{
    using qwv2::catalogue::ObjectId;
    for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyCommonKind})
        gml::script::with_object(kind, [kept](gml::GMLInstance* enemy) {
            if (enemy != kept) gml::instance_destroy(enemy);
        });
    gml::InstanceManager::Instance()->FlushDestroyQueue();
}

// The pickup that was not among those lying before: the weapon an enemy
// dropped.
inline gml::GMLInstance* new_pickup(const std::vector<gml::GMLInstance*>& before)
{
    using qwv2::catalogue::ObjectId;
    gml::GMLInstance* found = nullptr;
    gml::script::with_object(ObjectId::objWeaponParent, [&](gml::GMLInstance* i) {
        if (found == nullptr && std::find(before.begin(), before.end(), i) == before.end()) found = i;
    });
    return found;
}

}  // namespace demolevel
