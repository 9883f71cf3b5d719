// The periodic spark emitter (objSparkEmitter, 2206), an animated prop:
// every 200 steps a burst of exactly 30 steps in which, one step in six, a
// blue spark (1164) appears within 8 pixels of its centre and drifts away
// from it at below a pixel a step. Its draw is the shared shadowed draw.
// With the instance pool full no spark is made and nothing is written.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void spark_emitter_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spark_emitter_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void spark_emitter_step(gml::GMLInstance* self, gml::GMLInstance* other);
