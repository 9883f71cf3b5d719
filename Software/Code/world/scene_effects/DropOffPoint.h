// The drop-off point (objDropOffPoint, 1141) that ends the level of room
// 100: two frames of its sprite over a dark texture that scrolls with the
// view. A player stepping on it from below while carrying the objective item
// throws a new, inert one down into it, takes the final pose and leaves for
// room 87 through the level controller, whose fade it slows. Elsewhere it
// is only drawn.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void drop_off_point_create(gml::GMLInstance* self, gml::GMLInstance* other);
void drop_off_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void drop_off_point_step(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::effects {

// The texture window's top for a view top: a tenth of it, wrapped every 51
// pixels.
double drop_off_window_top(double viewTop);

}  // namespace qwv2::effects
