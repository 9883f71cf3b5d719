// The rooms that the compiled game code names (the catalogue's room
// constants), and their binder.
#include "Software/Code/creation_code/RoomConstants.h"

#include "catalogue/Resources.h"

std::span<const IndexRange> room_constant_ranges() { return qwv2::catalogue::kRoomIdConstants; }

void bind_room_constants() { bind_resource_constants(ResourceKind::Room); }
