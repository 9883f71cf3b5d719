// The linked stain strip 1270: a stain strip laid in chains. Each step a
// piece pulls into its own layer the layers of the other pieces that touch
// it (its shape within 2 pixels along an axis), so marks spread along the
// chain; its layer decays by a red redraw at alpha 0.9999 (and a sub-pixel
// blur one step in two), marks are stamped dark red, and the last segment
// shows end_sprite at end_frame.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void linked_stain_strip_create(gml::GMLInstance* self, gml::GMLInstance* other);
void linked_stain_strip_step(gml::GMLInstance* self, gml::GMLInstance* other);
void linked_stain_strip_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// surf freed and left at -1234535; the layer copy freed.
void linked_stain_strip_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
