// Two puffs that grow by 6 % a step and end at random. The red burst puff
// (objRedBurstPuff, 1196), eight at a time from the radial burst script,
// stands still, steps through frames 0 to 4 by hand, flickers toward
// maroon and, once larger than ten times its size, ends one step in
// twenty. The drift puff (objDriftPuff, 1198), placed in rooms, wanders
// off its course, speeds up and, after 60 steps, ends one step in sixty,
// at the latest 161 steps after its creation.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void red_burst_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void red_burst_puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
void drift_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void drift_puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
