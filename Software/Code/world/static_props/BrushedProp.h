// The prop characters walk through (228), something hanging or growing that
// stirs when brushed: a moving playable character or a moving enemy sets its
// animation going at 0.35 frames a step; it slows to a stop and then winds
// its frame back, a tenth of a frame a step, to the first one. A character
// standing in it does not move it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void brushed_prop_player_brush(gml::GMLInstance* self, gml::GMLInstance* other);
void brushed_prop_enemy_brush(gml::GMLInstance* self, gml::GMLInstance* other);
void brushed_prop_settle(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

// Whether the object is one of the twelve playable character objects.
bool is_listed_player_object(double object);

}  // namespace qwv2::props
