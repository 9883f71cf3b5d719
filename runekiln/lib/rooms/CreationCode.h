// How the game's generated room and instance creation code reaches the
// runtime. The game keeps, per subsystem file, constant lists of
// (room) -> code and (room, instance id) -> code and a static registrar over
// them, the way event handlers are registered:
//
//     namespace {
//     constexpr gml::RoomCreationCode kRooms[] = {{5, room5_Create}};
//     constexpr gml::InstanceCreationCode kInstances[] = {{5, 100123, inst100123_Create}};
//     const gml::CreationCodeRegistrar kRegistrar(kRooms, kInstances);
//     }
//
// Lookups see every list registered at the time of the call.
#pragma once

#include <cstdint>
#include <span>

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

class CreationCodeRegistrar {
public:
    CreationCodeRegistrar(std::span<const RoomCreationCode> rooms, std::span<const InstanceCreationCode> instances);
    ~CreationCodeRegistrar();
    CreationCodeRegistrar(const CreationCodeRegistrar&) = delete;
    CreationCodeRegistrar& operator=(const CreationCodeRegistrar&) = delete;

private:
    std::span<const RoomCreationCode> rooms_;
    std::span<const InstanceCreationCode> instances_;
};

// The room's creation code, or null.
CreationCodeFunction get_room_creation_code(int32_t room);
// The creation code of a placed instance of a room, or null.
CreationCodeFunction get_instance_creation_code(int32_t room, int32_t instanceId);

}  // namespace gml
