// The room-end handler of the objects that keep one surface in their
// surface variable: the surface is freed and the variable left at -1.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void room_end_free_surface(gml::GMLInstance* self, gml::GMLInstance* other);
