// Rooms of placed instances for the worlds that stand on the runtime's own
// room changes: a room record of placed instances, a world's options with
// the rooms, resources and instances over its own tables, the room entered
// as the game enters it and a placed instance found by its id.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace progresstest {

// A room of the size at speed 60 holding the placed instances.
inline gml::RoomRecord placed_room(int32_t index, int32_t width, int32_t height, std::vector<gml::RoomInstance> placed)
{
    gml::RoomRecord room;
    room.roomIndex = static_cast<int16_t>(index);
    room.width = width;
    room.height = height;
    room.speed = 60;
    room.instances = std::move(placed);
    return room;
}

// The options with two rooms, one sprite and `objects` objects filled by
// `tables`, and the rooms', resources' and instances' services.
inline gml::HeadlessOptions with_placed_rooms(gml::HeadlessOptions options, int32_t objects,
                                              std::function<void(gml::ResourceDatabase&)> tables)
{
    options.resourceCounts = gml::ResourceCounts{0, 0, objects, 2, 0, 1};
    options.rooms = options.resources = options.atlases = options.sprites = true;
    options.instances = options.input = options.collision = true;
    options.tables = std::move(tables);
    return options;
}

// The room entered at once, as a room change is carried out; whether the
// change was made.
inline bool enter_placed_room(int32_t room)
{
    gml::GMLValue index;
    gml::value_init_real(&index, room);
    gml::room_set(&index);
    return gml::RoomManager::Instance()->ProcessRoomChange();
}

// The placed instance with the id while it lives, else null.
inline gml::GMLInstance* find_placed(int32_t id)
{
    gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
    return core && core->IsLive() ? core->instance : nullptr;
}

}  // namespace progresstest
