// The trail effects: every step the previous picture is fed back into the
// trail surface slightly zoomed, jittered and tinted toward a cycling hue,
// eroded by 60 stamps (not in the ending's room), and the scene's objects are
// painted over it, so moving things leave trails that drift and dissolve.
// The screen trail (object 1870) keeps surfaces of the base screen size over
// view 0; the room trail (object 1186) keeps room-sized ones and starts from
// black. Lost surfaces are made again at the next step; room end frees them.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void trail_effect_create(gml::GMLInstance* self, gml::GMLInstance* other);
void trail_effect_step(gml::GMLInstance* self, gml::GMLInstance* other);
void trail_effect_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void room_trail_effect_create(gml::GMLInstance* self, gml::GMLInstance* other);
void room_trail_effect_step(gml::GMLInstance* self, gml::GMLInstance* other);
void room_trail_effect_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The room end of both: frees the two surfaces.
void trail_effect_room_end(gml::GMLInstance* self, gml::GMLInstance* other);
