// The wall contact that bounces an instance off solid instances by its own
// direction and speed (move_bounce_solid without the precise test), shared
// by the scene walker (object 2172), the self-colliding prop (1265) and the
// body dragger (1461).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void bounce_off_solid(gml::GMLInstance* self, gml::GMLInstance* other);
