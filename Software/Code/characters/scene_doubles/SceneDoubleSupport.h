// What the scene doubles share: the test for a running dialogue, the
// dialogue start and the camera scripts with plain numbers, the character a
// double turns into made at its position (its create run at once), and the
// step out of solid instances downward that some of those characters take.
#pragma once

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// The double's countdown: above 0, it is lowered by 1 and the answer is
// true (the double still waits); otherwise false.
bool count_down(gml::GMLInstance* self);
// Whether an objDialogueController exists.
bool dialogue_running();
// dialogue_start(index) run by the double (nothing starts while a
// dialogue runs).
void start_dialogue(gml::GMLInstance* self, double index);
// camera_follow_point and camera_centre_on_point run by the double.
void camera_follow(gml::GMLInstance* self, double x, double y);
void camera_centre(gml::GMLInstance* self, double x, double y);
// instance_create(x, y, object) at the double's position, its id kept in
// the double's new_instance; the new instance (null when none was made).
gml::GMLInstance* replace_at_self(gml::GMLInstance* self, catalogue::ObjectId object);
// move_outside_solid(270, 16) run by the instance: at most 16 pixels down
// until it meets no solid instance.
void move_down_out_of_solids(gml::GMLInstance* instance);
// The axis a push sets the speed on: hspeed (across) or vspeed (down).
enum class PushAxis { Across, Down };
// Every instance of `propObject` that, placed at its own position, meets an
// instance of `pusher` (the test made from the prop's side) gets the speed
// on the axis (the other component kept) and the friction.
void push_props_meeting(catalogue::ObjectId propObject, catalogue::ObjectId pusher, PushAxis axis, double speed,
                        double friction);
// Turns image_angle toward the target by at most `step` degrees.
void turn_image_angle(gml::GMLInstance* instance, double target, double step);

}  // namespace qwv2::player
