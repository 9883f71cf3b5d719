// The surface built-ins that make surfaces and read them (game thread).
// Surfaces are drawn, set as targets and freed by the draw built-ins.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// A new surface of the size; its render target is made by the graphics
// command thread. The new id, or -1 without a surface pool.
GMLValue* surface_create(GMLValue* result, const GMLValue* width, const GMLValue* height);
// The same, taking a spare target of the key's pool when one is ready.
GMLValue* surface_create_keyed(GMLValue* result, const GMLValue* width, const GMLValue* height, const GMLValue* key);
// The size the surface was made with; 0 for an id that is not live.
GMLValue* surface_get_width(GMLValue* result, const GMLValue* surface);
GMLValue* surface_get_height(GMLValue* result, const GMLValue* surface);
// The id of the texture record naming the surface, made on the first call;
// -1 for an id that is not live.
GMLValue* surface_get_texture(GMLValue* result, const GMLValue* surface);
// Draws the source into the destination at (x, y), replacing what is there
// (blend factors one, zero); the script's blend factors are restored after.
// Nothing is recorded when the destination is not live.
void surface_copy(const GMLValue* destination, const GMLValue* x, const GMLValue* y, const GMLValue* source);

}  // namespace gml
