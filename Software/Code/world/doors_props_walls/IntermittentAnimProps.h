// Props that stand still, play their animation after a random wait and stop
// again (738, 1043, 1039, 1745, 2125; the long pause of 2285 is
// world/animated_props/PausingAnimProps.h), and the story-scene prop 309 that may
// change its sprite after each play.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := 0.125; image_angle := random(360).
void fidgeting_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := random(120) + 80.
void fidgeting_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// Unless speed > 0: a sprite of 1210-1212, a turn of -30 to 30 degrees
// added, image_speed := 0.125.
void fidgeting_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := random(100) + 60.
void occasional_anim_create_a(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.1; alarm 0 := random(160) + 160.
void occasional_anim_alarm_a(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := random(240) + 120.
void occasional_anim_create_b(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0.1; alarm 0 := random(240) + 220.
void occasional_anim_alarm_b(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; alarm 0 := random(200) (below 1 it never fires).
void short_pause_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; plays sound 26.
void scene_shuffle_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// When round(random(3)) == 2: a sprite of 493-495.
void scene_shuffle_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
