// The rooms that the compiled game code names (the catalogue's room
// constants), and their binder.
#include "Software/Code/level/creation_code/RoomConstants.h"

#include "catalogue/Resources.h"

void bind_room_constants() { bind_resource_constants(ResourceKind::Room); }
