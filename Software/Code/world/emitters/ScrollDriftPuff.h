// The puff riding the background scroll (objScrollDriftPuff, 1061) that a
// scene's player throws out: it slows by friction 0.1, bobs less and less
// and animates more slowly as it slows, is carried by background 0's
// scroll, and goes once outside the room with x below -12.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void scroll_drift_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
void scroll_drift_puff_step(gml::GMLInstance* self, gml::GMLInstance* other);
void scroll_drift_puff_outside_room(gml::GMLInstance* self, gml::GMLInstance* other);
