// The menu fade overlay (object 1335) of the level select's room: fades the
// screen in, flashes white on request, and once closing fades to black and
// leaves for the chapter table's first room with its track, or for room 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objMenuFadeOverlay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objMenuFadeOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
