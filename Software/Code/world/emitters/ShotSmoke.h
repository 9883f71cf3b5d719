// The smoke of a shot and its embers. The smoke puff (objShotSmoke, 1200)
// drifts as the shot sent it, steps through its frames by hand and, at
// frame 8, turns into an ember; on its way it sheds an ember one step in
// twelve. The ember (objShotEmber, 1201) is a growing fire-coloured spark
// that slows, keeps its angle, lives at most 41 steps and ends one step in
// a hundred. Both are tinted from their plain colour (grey smoke, fire)
// toward a random rainbow colour by `colour_mix`, which the creator gives
// the puff and the puff hands to its embers. The default draw shows both.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void shot_smoke_create(gml::GMLInstance* self, gml::GMLInstance* other);
void shot_smoke_step(gml::GMLInstance* self, gml::GMLInstance* other);
void shot_ember_create(gml::GMLInstance* self, gml::GMLInstance* other);
void shot_ember_step(gml::GMLInstance* self, gml::GMLInstance* other);
