// Rain seen from straight above: the grey controller (663), which spawns
// twenty drops a step in room 190 and six elsewhere and lowers them by 10,
// and the green controller (1282), which spawns one drop a step one time in
// four at height 10 and lowers every drop by 2. Both drop around view 0,
// remove a new drop at once under a roof rectangle (strictly inside), turn
// a drop that reached the floor into a splash, and draw each drop as a
// streak pointing away from the view's centre, longer the higher and the
// farther out it is. The drop (664) and the splash (665) are shared.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// drop_height = 100; image_alpha = 0.5.
void rain_drop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0.25; image_angle = random(360); unit scales; alpha 0.5.
void rain_splash_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The roof test of the controller's new_drop: removed by the first roof it
// lies strictly inside; a drop gone or never made is tested no further.
void rain_shelter_new_drop(gml::GMLInstance* controller);
void rain_controller_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Additive grey streaks (0x808080 at the drop, 0x404040 10 units higher).
void rain_controller_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void green_rain_controller_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Lime to green streaks at alpha 0.5.
void green_rain_controller_draw(gml::GMLInstance* self, gml::GMLInstance* other);
