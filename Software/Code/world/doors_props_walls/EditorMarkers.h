// The level editor's player and vehicle markers (1582, 1583): one still
// frame, and no object to spawn until the editor gives them one.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0; spawn_object := 0 (the frame is left as given).
void editor_marker_create(gml::GMLInstance* self, gml::GMLInstance* other);
