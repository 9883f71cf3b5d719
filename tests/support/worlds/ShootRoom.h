// The action room (ActionRoom.h) configured for the shared gameplay scripts,
// for their tests and benchmarks (ShootRoomRuntime), and as a test fixture
// that starts it before each test and must get every instance back after it
// (ShootRoom): all 2334 game objects
// with the catalogue's parents (players under objPlayerParent, enemies
// under objEnemyParent, children of objSolidObstacle and objWeaponParent),
// collision shapes for every object, the sight and bullet masks, the event
// handlers its caller gives (none: event tables without a handler; the
// enemy objects' come with ShootWorld.h), script globals, and rooms drawn as
// ASCII maps of 16-pixel cells.
//
// Map characters: '#' objWall, 'O' objSolidObstacle, 'S' objSightBlocker,
// 'W' objSightWallA, 'D' objSwingDoorB (solid), 'd' objSwingDoorB (open),
// 'A' objSwingDoorA (solid), 'B' objPathBlockerA, 'X' objBreakableWallA; an
// actor letter puts an actor at the cell's centre: 'P' the player (object
// 1805), 'C' a chaser (1886), 'K' the common kind (1064), 'T' the player
// trail marker. Anything else is floor.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "platform/CRand.h"
#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/builtins/SineTable.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/events/EventDelivery.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/BuiltinVariable.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/ActionRoom.h"

namespace shared_test {

using gml::GMLInstance;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
namespace shared = qwv2::shared;
namespace script = gml::script;

constexpr int32_t kCell = 16;

// Sprites of the world.
enum WorldSprite : int32_t {
    kWallSprite = 0,     // 16 x 16, origin (0, 0): a wall fills its cell
    kActorSprite = 1,    // 16 x 16, origin (8, 8): an actor centred on its point
    kSightMask = 2,      // 4 x 4, origin (2, 2)
    kBulletMask = 3,     // 2 x 2, origin (1, 1)
    kStrikeSprite = 13,  // an actor sprite the fixed-speed table lists (kind 1)
    kWorldSpriteCount = 20,
};

inline int32_t object_index(ObjectId object) { return qwv2::catalogue::ToIndex(object); }

class ShootRoomRuntime : public worldsupport::ActionRoom {
public:
    static constexpr int32_t kRoomIndex = kActionRoomIndex;

    // False when the runtime cannot be made. The room runs the handlers of
    // `events` (none: event tables without a handler).
    bool Start(std::span<const gml::RegistrationList> events = {})
    {
        if (!ActionRoom::Start(
                {.name = "shoot test", .events = events, .emptyEventTables = events.empty(), .fill = FillTables}))
            return false;
        shared::named_resources_pin({kSightMask, kBulletMask, -1, -1, -1});
        platform::CSrand(1);
        return true;
    }

    // Whether every instance record and core went back to its pool.
    bool Stop()
    {
        shared::named_resources_clear();
        return ActionRoom::Stop();
    }

    // Every game object with the catalogue's parents, shown with the actor
    // sprite (walls with the wall sprite) and with a collision shape; the
    // world's sprites.
    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects(qwv2::catalogue::kObjectIdCount);
        for (int32_t i = 0; i < qwv2::catalogue::kObjectIdCount; ++i) {
            gml::ObjectRecord& record = objects[static_cast<size_t>(i)];
            record.objectIndex = i;
            record.spriteIndex = kActorSprite;
            record.collision = 1;
        }
        for (const qwv2::catalogue::ObjectParent& entry : qwv2::catalogue::kObjectParents)
            objects[static_cast<size_t>(qwv2::catalogue::ToIndex(entry.object))].parentIndex =
                qwv2::catalogue::ToIndex(entry.parent);
        for (ObjectId wall :
             {ObjectId::objWall, ObjectId::objSolidObstacle, ObjectId::objSightBlocker, ObjectId::objSightWallA,
              ObjectId::objSightWallB, ObjectId::objSwingDoorA, ObjectId::objSwingDoorB, ObjectId::objPathBlockerA,
              ObjectId::objBreakableWallA, ObjectId::objBreakableWallB})
            objects[static_cast<size_t>(object_index(wall))].spriteIndex = kWallSprite;
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(kWorldSpriteCount, gml::SpriteSize{1, 16, 16});
        sprites[kSightMask] = {1, 4, 4};
        sprites[kBulletMask] = {1, 2, 2};
        data.SetSprites(sprites);
        for (int32_t s = 0; s < kWorldSpriteCount; ++s) {
            gml::SpriteRecord& record = *data.GetSpriteRecord(s);
            if (s == kWallSprite) continue;
            record.xOrigin = record.yOrigin = s == kSightMask ? 2 : s == kBulletMask ? 1 : 8;
        }
    }

    // An instance of the object at (x, y) with unit scale and the given
    // solidity; its create event has run.
    GMLInstance* Put(ObjectId object, double x, double y, int32_t solid = 0)
    {
        gml::GMLValue vx, vy, vo, result;
        gml::value_init_real(&vx, x);
        gml::value_init_real(&vy, y);
        gml::value_init_real(&vo, object_index(object));
        gml::instance_create(&result, &vx, &vy, &vo);
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(&result));
        if (!core) return nullptr;
        GMLInstance* instance = core->instance;
        script::set(instance, script::Builtin::image_xscale, 1.0);
        script::set(instance, script::Builtin::image_yscale, 1.0);
        script::set(instance, script::Builtin::solid, solid);
        return instance;
    }

    struct Actors {
        std::vector<GMLInstance*> players, chasers, common, markers;
    };

    // Builds the room of the map: its size, its walls and its actors.
    Actors Draw(const std::vector<std::string>& map)
    {
        size_t columns = 0;
        for (const std::string& row : map) columns = std::max(columns, row.size());
        SetRoomSize(static_cast<double>(columns * kCell), static_cast<double>(map.size() * kCell));
        Actors actors;
        for (size_t r = 0; r < map.size(); ++r) {
            for (size_t c = 0; c < map[r].size(); ++c) {
                const double x = static_cast<double>(c * kCell), y = static_cast<double>(r * kCell);
                const double cx = x + kCell / 2, cy = y + kCell / 2;
                switch (map[r][c]) {
                case '#':
                    Put(ObjectId::objWall, x, y);
                    break;
                case 'O':
                    Put(ObjectId::objSolidObstacle, x, y, 1);
                    break;
                case 'S':
                    Put(ObjectId::objSightBlocker, x, y, 1);
                    break;
                case 'W':
                    Put(ObjectId::objSightWallA, x, y);
                    break;
                case 'D':
                    Put(ObjectId::objSwingDoorB, x, y, 1);
                    break;
                case 'd':
                    Put(ObjectId::objSwingDoorB, x, y, 0);
                    break;
                case 'A':
                    Put(ObjectId::objSwingDoorA, x, y, 1);
                    break;
                case 'B':
                    Put(ObjectId::objPathBlockerA, x, y);
                    break;
                case 'X':
                    Put(ObjectId::objBreakableWallA, x, y, 1);
                    break;
                case 'P':
                    actors.players.push_back(Put(ObjectId::objPlayerWalkerTwin, cx, cy));
                    break;
                case 'C':
                    actors.chasers.push_back(Put(ObjectId::objEnemyChaserA, cx, cy));
                    break;
                case 'K':
                    actors.common.push_back(Put(ObjectId::objEnemyCommonKind, cx, cy));
                    break;
                case 'T':
                    actors.markers.push_back(Put(ObjectId::objPlayerOverlayToggle, cx, cy));
                    break;
                default:
                    break;
                }
            }
        }
        return actors;
    }

    static bool Alive(int32_t id)
    {
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
        return core && !core->instance->queuedForDestroy;
    }

    static double X(GMLInstance* i) { return script::get(i, script::Builtin::x); }
    static double Y(GMLInstance* i) { return script::get(i, script::Builtin::y); }
    static double Var(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static void SetVar(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }

    // The sprite constants the tables read, bound to their own indexes
    // (those listed here), the others unbound.
    static void BindSpriteConstants(std::initializer_list<int32_t> sprites)
    {
        for (int32_t i = 0; i < 4096; ++i) {
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i)) {
                gml::value_destroy(constant);
                gml::value_clear(constant);
            }
        }
        for (int32_t sprite : sprites)
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, sprite))
                gml::value_set_real(constant, sprite);
    }
};

class ShootRoom : public ::testing::Test, public ShootRoomRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace shared_test
