// Props drawn from several layers of their sprite (or a second one): the
// offset-frame props 1658 and 1669 (a half-transparent frame 4 or 3 ahead
// with their shadow and sprite), the base 1659 that lays a 1658 over
// itself, the underlaid prop 1981 (sprite 3415 under it), the three-layer
// props 1506 to 1509 (frames 2, 1 and 0; invisible, drawn by their layer
// object 2332), the plain darkening overlay
// 267 with the create it shares with eight others, and the room snapshot
// 237 (its sprite at half size in fuchsia at the room origin).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void offset_frame_base_create(gml::GMLInstance* self, gml::GMLInstance* other);
void offset_frame_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void offset_frame_draw_b(gml::GMLInstance* self, gml::GMLInstance* other);
void underlaid_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void three_layer_create(gml::GMLInstance* self, gml::GMLInstance* other);
void three_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void plain_darken_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void room_snapshot_draw(gml::GMLInstance* self, gml::GMLInstance* other);
