// Questions about the calling instance, a value or the current player
// character answered from fixed lists of objects and sprites, and the
// release of the run-time sprites the game has captured.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// 0 for the enemies the automatic targeting never picks (by object, or
// showing sprite 207), else 1.
gml::GMLValue* lock_on_allowed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 0, 1 or the calling corpse's body_flag, by the corpse's sprite.
gml::GMLValue* corpse_bleeds(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* is_one_of_six_sprites(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                     const gml::GMLValue* value);
gml::GMLValue* is_one_of_three_sprites(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                       const gml::GMLValue* value);
// The pose sprite of the current player character; undefined for an
// unlisted character and when no player character is in the room.
gml::GMLValue* character_pose_sprite(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The second pose sprite, by the caller's sprite and the current player
// character; undefined for an unlisted sprite.
gml::GMLValue* character_pose_sprite_b(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Deletes the live sprites of global.dynamic_sprites and sets
// global.dynamic_sprite_count to 0; counts in the caller's loop_index. No
// result.
gml::GMLValue* sprite_list_delete_all(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
