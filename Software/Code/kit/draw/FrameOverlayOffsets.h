// The per-frame overlay offsets: for the sprites of the overlay table, the
// point of the body an overlay follows on each frame, written into the
// instance's arrays overlay_dx and overlay_dy (30 entries each);
// overlay_sprite remembers the sprite they were last cleared or filled for.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Arguments are ignored; no result.
gml::GMLValue* frame_overlay_offsets_reset(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* frame_overlay_offsets(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void frame_overlay_offsets_reset(gml::GMLInstance* self);
void frame_overlay_offsets(gml::GMLInstance* self);
