// The creation code subsystem's tables: the room code of the level rooms.
#include "Software/Code/app/Registration.h"
#include "Software/Code/creation_code/LevelRoomCode.h"

namespace qwv2 {

namespace {

using enum catalogue::RoomId;

constexpr RoomCodeEntry kRoomCode[] = {
    {room_179, room179_Create},
    {room_180, room179_Create},
    {room_350, room179_Create},
    {room_351, room179_Create},
};

}  // namespace

SubsystemTables creation_code_registrations() { return {.name = "creation_code", .roomCode = kRoomCode}; }

}  // namespace qwv2
