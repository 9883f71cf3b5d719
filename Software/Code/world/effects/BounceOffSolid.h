// The wall contact that bounces an instance off solid instances by its own
// direction and speed (move_bounce_solid without the precise test), shared
// by the body dragger (object 1461) and two other objects.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void move_bounce_solid_handler(gml::GMLInstance* self, gml::GMLInstance* other);
