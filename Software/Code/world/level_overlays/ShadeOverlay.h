// The shade overlay (object 1370): a mask surface as large as its rectangle,
// white, with the glowing frames of the light props (1491, 1487, 1488, 1502)
// and a soft hole round every marker 1500 cut into it once, drawn over the
// rectangle every frame in the darkening blend, in a colour swinging between
// light grey and a tint that steps aqua, fuchsia, red. A lost mask is made
// and cut again; room end frees it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shade_overlay_create(gml::GMLInstance* self, gml::GMLInstance* other);
void shade_overlay_step(gml::GMLInstance* self, gml::GMLInstance* other);
void shade_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void shade_overlay_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
