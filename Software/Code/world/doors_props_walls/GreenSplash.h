// The green splash 1273, which lives only over object 1274: it runs its
// frame from 0 to 5 by 0.25 a step while it fades (alpha less 0.17 a
// frame) and flickers between lime and green, drawn with sprite 2167 over
// it; and the silhouette layer 2324, which draws every instance of object
// 1826 in white fog, tinted by how fast it moves against its top speed,
// with a second copy over it at that fraction of opacity while it moves.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void green_splash_create(gml::GMLInstance* self, gml::GMLInstance* other);
void green_splash_step(gml::GMLInstance* self, gml::GMLInstance* other);
void green_splash_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void silhouette_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
