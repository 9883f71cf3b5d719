// How the game's generated room and instance creation code reaches the
// runtime. Each of the game's subsystems keeps constant tables of
// (room) -> code and (room, instance id) -> code, and the game hands every
// subsystem's tables to the runtime before the loader starts, the way it
// hands over its event handlers (EventRegistry.h):
//
//     constexpr gml::RoomCreationCode kRooms[] = {{5, room5_Create}};
//     constexpr gml::InstanceCreationCode kInstances[] = {{5, 100123, inst100123_Create}};
//     const gml::CreationCodeList lists[] = {{"levels", kRooms, kInstances}};
//     gml::creation_code_set(lists);
//
// Nothing is registered during static initialisation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runekiln/lib/events/EventTypes.h"

namespace gml {

// Creation code is called as code(self, other).
using CreationCodeFunction = EventHandler;

struct RoomCreationCode {
    int32_t room;
    CreationCodeFunction code;
};

struct InstanceCreationCode {
    int32_t room;
    int32_t instanceId;
    CreationCodeFunction code;
};

// One subsystem's tables, and the subsystem's name for messages.
struct CreationCodeList {
    const char* source = "";
    std::span<const RoomCreationCode> rooms;
    std::span<const InstanceCreationCode> instances;
};

// What is wrong in the lists: a room or instance given code twice, or an
// entry without code. Each line names the room (and instance) and the lists.
std::vector<std::string> creation_code_check(std::span<const CreationCodeList> lists);

// Makes the lists the code that rooms and placed instances run (replacing
// what was set before; an empty span sets none). The tables are indexed at
// once; they are not copied and must outlive their use. Where a key is given
// twice the first list's entry holds.
void creation_code_set(std::span<const CreationCodeList> lists);

// The room's creation code, or null (any room index is accepted: one
// outside the game's rooms has none).
CreationCodeFunction get_room_creation_code(int32_t room);
// The creation code of a placed instance of a room, or null: the key is the
// (room, id) pair, so an id keyed in one room finds nothing in another.
// Any pair is accepted; it allocates nothing and changes nothing.
CreationCodeFunction find_instance_creation_code(int32_t room, int32_t instanceId);
// The entry the room runtime calls: find_instance_creation_code's answer.
CreationCodeFunction get_instance_creation_code(int32_t room, int32_t instanceId);

}  // namespace gml
