// A 640 x 360 level room for benchmarks that call the handlers of level
// objects by hand (no event tables): the runtime with rooms, instances,
// collisions and alarms, every game object with the catalogue's parents
// and one 16 x 16 sprite that collides, and the collision grid over the
// room; shared by the level exits' and the scene controllers' benchmarks.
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
#include "tests/support/ScriptWorld.h"

namespace benchsupport {

class LevelBenchRuntime {
public:
    // The runtime started with the room `room` entered.
    explicit LevelBenchRuntime(int32_t room) : room_(room)
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"level bench", {}, {}}};
        runtime_.Start({.sineTable = true,
                        .variableCount = worldsupport::kGameVariableCount,
                        .globalCount = worldsupport::kGameGlobalCount,
                        .rooms = true,
                        .resources = true,
                        .sprites = true,
                        .instances = true,
                        .collision = true,
                        .ticks = true,
                        .tables = FillTables,
                        .events = kNoEvents,
                        .handles = true,
                        .globals = true,
                        .room = &room_});
        gml::CollisionManager::Instance()->SetupGrid(640 + 64, 360 + 64, 16, 16);
        worldsupport::enter_room(room);
    }
    ~LevelBenchRuntime() { runtime_.Stop(); }
    LevelBenchRuntime(const LevelBenchRuntime&) = delete;
    LevelBenchRuntime& operator=(const LevelBenchRuntime&) = delete;

    // instance_create; no create event runs (no tables).
    static gml::GMLInstance* Create(qwv2::catalogue::ObjectId object, double x, double y)
    {
        gml::script::Value vx(x), vy(y), vo(qwv2::catalogue::ToIndex(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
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
        for (const ObjectParent& entry : kObjectParents)
            objects[static_cast<size_t>(ToIndex(entry.object))].parentIndex = ToIndex(entry.parent);
        database.SetObjects(objects);
        database.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {1, 16, 16}));
    }

    gml::ResidentRoom room_;
    gml::HeadlessRuntime runtime_;
};

}  // namespace benchsupport
