// Least forms of the pause handlers that animated props share: a first
// play 1 to 300 steps after creation, an alarm that starts a play at 0.2
// and arms itself again 60 to 159 steps on, a rest of 100 steps after each
// play, and a 1-in-12 chance of a rest of 0 to 199 steps at a play's end.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// alarm[0] = 1 + random(300); image_speed = 0.
void random_pause_create(gml::GMLInstance* self, gml::GMLInstance* other);
// alarm[0] = 60 + random(100); image_speed = 0.2.
void delayed_anim_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0; alarm[0] = 100.
void rest_after_play_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// When round(random(12)) == 2: image_speed = 0; alarm[0] = random(200).
void chance_pause_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
