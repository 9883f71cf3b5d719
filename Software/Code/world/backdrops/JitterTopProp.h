// The prop with a jittering top layer (objJitterTopProp): its own sprite
// with a one-pixel shadow and, over it, sprite 1174 turned to an angle
// chosen at creation that trembles by a small random amount in every draw
// (its shadow three pixels off).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void jitter_top_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void jitter_top_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void jitter_top_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
