// The room-end handlers of the objects that keep one surface: in their
// surface variable (freed, the variable left at -1), or in their render
// surface (the level select, the stain strips' live layer).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void room_end_free_surface(gml::GMLInstance* self, gml::GMLInstance* other);
void room_end_free_render_surface(gml::GMLInstance* self, gml::GMLInstance* other);
