// The sprite built-ins of the scripts: existence, size, origin and frame
// count of database and run-time sprites, texture handles of sprite frames,
// run-time sprites by name, and an object's sprite. Unknown handles give 0.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

GMLValue* sprite_exists(GMLValue* result, const GMLValue* sprite);
GMLValue* sprite_get_width(GMLValue* result, const GMLValue* sprite);
GMLValue* sprite_get_height(GMLValue* result, const GMLValue* sprite);
GMLValue* sprite_get_xoffset(GMLValue* result, const GMLValue* sprite);
GMLValue* sprite_get_yoffset(GMLValue* result, const GMLValue* sprite);
GMLValue* sprite_get_number(GMLValue* result, const GMLValue* sprite);
// The texture handle of a frame (the frame taken modulo the frame count,
// a run-time sprite without frames counting as one); 0 for an unknown
// sprite.
GMLValue* sprite_get_texture(GMLValue* result, const GMLValue* sprite, const GMLValue* subimage);
// The run-time sprite registered under the name (-1 when none); the other
// arguments are not used.
GMLValue* sprite_add(GMLValue* result, const GMLValue* name);
// The object's sprite index, -1 for an object without a record.
GMLValue* object_get_sprite(GMLValue* result, const GMLValue* object);
// Graphics thread: a run-time sprite is released for sprite >= 0.
void sprite_delete_exec(int32_t sprite);

}  // namespace gml
