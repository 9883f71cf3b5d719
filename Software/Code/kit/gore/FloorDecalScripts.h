// The floor-decal controller's scripts: the picture of the room's static
// floor taken into the controller's `scene_surf`, the repairs after a
// temporary save has been loaded, and the paired sprites of the decals.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result; self is the floor-decal controller. Draws the room with
// its floor tile layer (depth 1002) and without its layers of depths 1000
// and 1000000 into a new room-size surface held in self's `scene_surf`,
// with every other instance deactivated while the room is drawn; then
// bakes objects 1727 (drawn and hidden) and 2332 (their draw events) into
// it. The surface held before is not freed.
gml::GMLValue* scene_capture_to_surface(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// (), no result. Trims `global.level_list` back to
// `global.level_list_saved_size` entries from its end.
gml::GMLValue* level_list_restore(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// (), no result. In room 196 only: every object-1780 set piece ends at
// y = 760, moved diagonally, turned to 90 degrees on frame 12, and the
// first player character may attack again. Without a player character the
// set pieces are still moved.
gml::GMLValue* room196_set_piece_restore(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// (sprite) -> the decal sprite's pair, -123854985 for any other value.
gml::GMLValue* decal_pair_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                 const gml::GMLValue* sprite);

// The partner of a decal sprite (105 to 113 give 114 to 122), -123854985
// (which names no sprite) for any other.
double decal_partner(double sprite);
// Whether the value names a live sprite.
bool sprite_live(double sprite);
