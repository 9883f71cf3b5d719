// The level's floor kept while the game is away from the room: before a
// level room is left (a transition to another room, or the pause screen),
// the floor-decal controller's floor surface becomes a run-time sprite held
// by a new objRoomSnapshot in the room being left, and the surface is
// freed. The sprite is listed in global.dynamic_sprites, from which
// sprite_list_delete_all deletes it later.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the level controller, whose `spawned` and
// `snapshot_sprite` take the new instance and its sprite. Nothing happens
// without a floor-decal controller holding a live `screen_surface`, nor, when
// global.paused is 0, in the rooms whose floor is not kept.
gml::GMLValue* capture_room_snapshot(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
