// The talk props: still props on one of five frames, each started once by a
// confirm press from a spot beside it. The one above (objTalkPropAbove,
// 869) is talked to from just above and starts dialogue 6; the one below
// (objTalkPropBelow, 1153) from just below, shows a marker under itself
// until used, starts dialogue 0 and completes the objective. Both bob by a
// pixel while the player stands at their spot.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void talk_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_prop_above_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_prop_above_press(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_prop_below_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void talk_prop_below_press(gml::GMLInstance* self, gml::GMLInstance* other);
