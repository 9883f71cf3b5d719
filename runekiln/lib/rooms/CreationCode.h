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
//
// The content lists are the code of rooms only one content has: they run
// besides the lists (after them, so a key the lists give holds) only while
// the content in use is said to be theirs (creation_code_use_content). Each
// call starts with that switch off: a switch set for the lists of before
// never reaches the code set now.
void creation_code_set(std::span<const CreationCodeList> lists, std::span<const CreationCodeList> contentLists = {});

// Whether the content in use is the one the content lists were set for; its
// lists are indexed in or out with it. Kept until the next
// creation_code_set.
void creation_code_use_content(bool on);
// What creation_code_use_content was last told since the last
// creation_code_set (false before it).
bool creation_code_content_in_use();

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
