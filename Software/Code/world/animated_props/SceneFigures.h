// Background figures driven by their step: the cowering figure (305), which
// ducks while any bullet is in flight and gets up 100 steps after the last;
// the repeating thrower (2118), which flings three to five chunks 200 steps
// apart; and the departing prop (1375), which drives off to the left 200
// steps after it is made.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0.125; calm_timer = 0.
void cowering_figure_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Idle passes: the variant sprite 489 one pass in seven.
void cowering_figure_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// Duck on any shot, hold while shots exist and 100 steps after, rise.
void cowering_figure_step(gml::GMLInstance* self, gml::GMLInstance* other);

// alarm[0] = random(300); image_speed = 0; throws_left = 3 to 5.
void repeating_thrower_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The chunk in the step that reaches frame 7.
void repeating_thrower_step(gml::GMLInstance* self, gml::GMLInstance* other);
// One throw fewer; the next 200 steps on while any are left.
void repeating_thrower_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);

// image_speed = 0; alarm[0] = 200; departing = 0.
void departing_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// departing = 1.
void departing_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// While departing, hspeed -= 0.1 a step.
void departing_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
