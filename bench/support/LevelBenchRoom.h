// A 640 x 360 level room for the benchmarks of level objects that are
// stepped by hand: the runtime with every game object (the catalogue's
// parents, one 16 x 16 sprite that collides), rooms, instances, collisions
// and the sine table, no event tables, and the room entered; instances are
// made with their create events (none registered) through Create.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ScriptWorld.h"

namespace benchsupport {

// Starts a headless game world, lays a collision grid over one room and enters that room, so that
// a benchmark can place and move level objects by hand. FillTables supplies the object and sprite
// tables for the start. Create and MoveTo are static and work on the runtime's shared managers, so
// they need a live LevelBenchRoom.
class LevelBenchRoom {
public:
    LevelBenchRoom(const char* name, int32_t room) : room_(room)
    {
        lists_[0] = {name, {}, {}};
        world_.Start({.name = "LevelBenchRoom",
                      .options = {.sineTable = true,
                                  .variableCount = worldsupport::kGameVariableCount,
                                  .globalCount = worldsupport::kGameGlobalCount,
                                  .rooms = true,
                                  .resources = true,
                                  .sprites = true,
                                  .instances = true,
                                  .collision = true,
                                  .ticks = true,
                                  .tables = FillTables,
                                  .events = lists_,
                                  .handles = true,
                                  .globals = true,
                                  .room = &room_}});
        // The grid spans 704 x 424, which is 64 more than the room each way. It is set up after
        // Start, which is asked for collisions, and before the room is entered.
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        worldsupport::enter_room(room);
    }
    ~LevelBenchRoom() { world_.Stop(); }
    LevelBenchRoom(const LevelBenchRoom&) = delete;
    LevelBenchRoom& operator=(const LevelBenchRoom&) = delete;

    // Makes the instance through the script call, which hands back only an id, then looks that id
    // up; the result is null when the lookup finds nothing.
    static gml::GMLInstance* Create(qwv2::catalogue::ObjectId object, double x, double y)
    {
        gml::script::Value vx(x), vy(y), vo(qwv2::catalogue::ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }
    // Two separate writes, x first: going from (0, 0) to (100, 50) passes through (100, 0).
    static void MoveTo(gml::GMLInstance* instance, double x, double y)
    {
        gml::script::set(instance, gml::script::Builtin::x, x);
        gml::script::set(instance, gml::script::Builtin::y, y);
    }

private:
    static void FillTables(gml::ResourceDatabase& database)
    {
        using namespace qwv2::catalogue;
        std::vector<gml::ObjectRecord> objects(static_cast<size_t>(kObjectIdCount));
        for (int32_t i = 0; i < kObjectIdCount; ++i) {
            objects[static_cast<size_t>(i)].objectIndex = i;
            objects[static_cast<size_t>(i)].spriteIndex = 0;
            objects[static_cast<size_t>(i)].collision = 1;
        }
        // Only objects listed in kObjectParents get a parent here; the others keep the record's
        // default.
        for (const ObjectParent& entry : kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        database.SetObjects(objects);
        database.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {1, 16, 16}));
    }

    // Start is given lists_ and the address of room_, so both are declared before world_ and
    // outlive it.
    gml::RegistrationList lists_[1];
    gml::ResidentRoom room_;
    worldsupport::GameWorld world_;
};

}  // namespace benchsupport
