// The managers a script world stands on, shared by the event, script and
// collision fixtures and the event benchmarks: over a resource database the
// caller has filled, the sprite manager (one entry per database sprite), the
// handle registry, the room manager with the caller's resident room as the
// current room, and the collision, instance and tick managers; and the
// event tables built from one registration list with the database's parents.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runekiln/lib/alarms/TickManager.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTables.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace worldsupport {

inline void create_world_managers(gml::ResidentRoom& room)
{
    gml::SpriteManager::Create(gml::ResourceDatabase::Instance()->SpriteCount());
    gml::HandleRegistry::Create();
    gml::RoomManager::Create();
    gml::RoomManager::Instance()->SetCurrentRoom(&room);
    gml::CollisionManager::Create();
    gml::InstanceManager::Create();
    gml::TickManager::Create();
}

// Destroys the managers, every instance list entry, the resource database
// and the event tables.
inline void destroy_world_managers()
{
    gml::TickManager::Destroy();
    gml::InstanceManager::Destroy();
    gml::HandleRegistry::Destroy();
    gml::CollisionManager::Destroy();
    gml::RoomManager::Destroy();
    gml::all_instances_list().Clear();
    gml::SpriteManager::Destroy();
    gml::ResourceDatabase::Destroy();
    gml::event_tables_clear();
}

// Sets the built-in global `room`, as a script assignment does.
inline void enter_room(int32_t room)
{
    gml::GMLValue index;
    gml::value_init_real(&index, room);
    gml::room_set(&index);
}

inline void set_room_globals(double width, double height)
{
    gml::value_set_real(&gml::room_width_global(), width);
    gml::value_set_real(&gml::room_height_global(), height);
}

// The parent of each of the resource database's objects, by object index.
inline std::vector<int32_t> database_parents()
{
    std::vector<int32_t> parents;
    const gml::ResourceDatabase* database = gml::ResourceDatabase::Instance();
    for (int32_t i = 0; i < database->ObjectCount(); ++i)
        parents.push_back(database->GetObjectRecord(i).parentIndex);
    return parents;
}

// Builds the event tables from one registration list, sized to the
// resource database's objects and with the parents of its object records.
inline gml::EventTableReport build_event_tables(const char* name, std::span<const gml::EventRegistration> events,
                                                std::span<const gml::InputFilterRegistration> filters = {})
{
    const std::vector<int32_t> parents = database_parents();
    const gml::RegistrationList lists[] = {{name, events, filters}};
    gml::EventTableSource source;
    source.objectCount = gml::ResourceDatabase::Instance()->ObjectCount();
    source.parents = parents;
    source.lists = lists;
    return gml::event_tables_build(source);
}

}  // namespace worldsupport
