// The action room (ActionRoom.h) configured for the enemy kinds, for the
// tests and the benchmarks (EnemyRuntime), and as a test fixture that starts
// it before each test and must get every instance back after it
// (EnemyWorld). It runs the enemies' and enemy scripts' tables over every
// catalogued object with its catalogue parent and a collision
// shape (16 x 16 around its point; walls 16 x 16 from their corner), the
// sprite constants bound to their own indexes and the sprite tables built,
// sprites with the frame counts the steps count to (legs 16 frames, dying
// sprites 12, block sprites 16, the opening sprite 6, the stationary
// gunner's reload sprite 13, the opening-animation sprites 4001 to 4039
// four, the fat kind's burst 8, the stun attack 4 and the brawler's punch
// 6), rooms drawn as ASCII maps of 16-pixel cells.
//
// Map characters: '#' objWall, 'P' the player parent, and an enemy kind's
// letter from the map's legend at the cell's centre.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/CatalogueObjects.h"

namespace qwv2 {
SubsystemTables enemies_registrations();
SubsystemTables enemy_scripts_registrations();
SubsystemTables enemies_shared_users_registrations();
}  // namespace qwv2

namespace enemies_test {

using gml::GMLInstance;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
namespace script = gml::script;
using Builtin = gml::script::Builtin;

constexpr int32_t kCell = 16;
constexpr int32_t kWallSprite = 0;
constexpr int32_t kActorSprite = 1;
constexpr int32_t kSpriteCount = 4100;
constexpr int32_t kOpeningFrames = 4;
constexpr int32_t kGunnerReloadSprite = 3012;
constexpr int32_t kGunnerReloadFrames = 13;

class EnemyRuntime : public worldsupport::ActionRoom {
public:
    // False when the runtime cannot be made. The extra tables (of the
    // weapons, for a benchmark's projectiles) join the enemies' own.
    bool Start(bool graphics = false, const std::vector<qwv2::SubsystemTables>& extra = {})
    {
        worldsupport::ActionRoomSpec spec{.name = "enemies test",
                                          .tables = {qwv2::enemies_registrations(), qwv2::enemy_scripts_registrations(),
                                                     qwv2::enemies_shared_users_registrations()},
                                          .fill = FillTables,
                                          .graphics = graphics,
                                          .boundSprites = kSpriteCount};
        spec.tables.insert(spec.tables.end(), extra.begin(), extra.end());
        return ActionRoom::Start(std::move(spec));
    }

    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        for (gml::ObjectRecord& record : objects) {
            record.spriteIndex = kActorSprite;
            record.collision = 1;
        }
        objects[static_cast<size_t>(ToIndex(ObjectId::objWall))].spriteIndex = kWallSprite;
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(kSpriteCount, gml::SpriteSize{1, 16, 16});
        for (int32_t legs : {76, 233, 234, 236, 299, 1119, 1554, 2193, 2296, 2601, 2685, 3600, 3682})
            sprites[static_cast<size_t>(legs)].frameCount = 16;
        for (int32_t dying : {1166, 1266, 1573, 2190, 2599, 3684}) sprites[static_cast<size_t>(dying)].frameCount = 12;
        for (int32_t block : {3286, 3724, 3972, 3976}) sprites[static_cast<size_t>(block)].frameCount = 16;
        sprites[3288].frameCount = 6;
        sprites[kGunnerReloadSprite].frameCount = kGunnerReloadFrames;
        // The burst to frame 7, the stun attack and the punch.
        for (auto [sprite, frames] : {std::pair{3228, 8}, std::pair{242, 4}, std::pair{27, 6}})
            sprites[static_cast<size_t>(sprite)].frameCount = frames;
        for (int32_t opening = 4001; opening <= 4039; ++opening)
            sprites[static_cast<size_t>(opening)].frameCount = kOpeningFrames;
        data.SetSprites(sprites);
        for (int32_t s = 1; s < kSpriteCount; ++s)
            data.GetSpriteRecord(s)->xOrigin = data.GetSpriteRecord(s)->yOrigin = 8;
    }

    // An instance whose create event has run (null when none was made).
    static GMLInstance* Put(ObjectId object, double x, double y)
    {
        return script::instance_of(script::create(x, y, object));
    }

    // The room of the map: its size, walls, player and enemies (the legend
    // gives each enemy letter its kind); the enemies in map order.
    std::vector<GMLInstance*> Draw(const std::vector<std::string>& map, const std::map<char, ObjectId>& legend)
    {
        size_t columns = 0;
        for (const std::string& row : map) columns = std::max(columns, row.size());
        SetRoomSize(static_cast<double>(columns * kCell), static_cast<double>(map.size() * kCell));
        std::vector<GMLInstance*> enemies;
        for (size_t r = 0; r < map.size(); ++r) {
            for (size_t c = 0; c < map[r].size(); ++c) {
                const double x = static_cast<double>(c * kCell), y = static_cast<double>(r * kCell);
                const char cell = map[r][c];
                if (cell == '#') Put(ObjectId::objWall, x, y);
                if (cell == 'P') player_ = Put(ObjectId::objPlayerParent, x + kCell / 2, y + kCell / 2);
                if (auto kind = legend.find(cell); kind != legend.end())
                    enemies.push_back(Put(kind->second, x + kCell / 2, y + kCell / 2));
            }
        }
        return enemies;
    }

    // The game view's rectangle (view 0), which the culling reads.
    static void Camera(double left, double top, double width, double height)
    {
        const std::pair<gml::RoomArrayGlobal, double> view[] = {
            {gml::kViewXView, left}, {gml::kViewYView, top}, {gml::kViewWView, width}, {gml::kViewHView, height}};
        for (const auto& [which, value] : view)
            gml::value_set_real(gml::value_element(&gml::room_array_global(which), 0), value);
    }

    static void Clear(ObjectId object)
    {
        script::with_object(object, [](GMLInstance* instance) { gml::instance_destroy(instance); });
    }
    static double Get(GMLInstance* i, Builtin v) { return script::get(i, v); }
    static double Get(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static void Set(GMLInstance* i, Builtin v, double value) { script::set(i, v, value); }
    static void Set(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }
    static double HSpeed(const GMLInstance* i) { return gml::read_hspeed(i); }
    static double VSpeed(const GMLInstance* i) { return gml::read_vspeed(i); }
    static int32_t Alarm(GMLInstance* i, int32_t n) { return gml::instance_alarm_steps(i->alarms, n); }

    GMLInstance* player_ = nullptr;
};

class EnemyWorld : public ::testing::Test, public EnemyRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace enemies_test
