// Props that stand still on their first frame and start at a random moment
// of the room's first five seconds (1650 to 1653, 2188, 2285); the rest of
// 2188 between plays.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// alarm[0] = random(300) + 1; image_speed = 0: the first play after 1 to
// 300 steps.
void prop_wait_random_start(gml::GMLInstance* self, gml::GMLInstance* other);
// 2188's animation end: image_speed = 0; alarm[0] = 200.
void fixed_rest_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
