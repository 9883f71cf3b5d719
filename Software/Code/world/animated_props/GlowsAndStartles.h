// The light glow overlay (2327), which paints additive glows that swing
// and pulse with each light's phase over the lights 1487, 1488 and 1502;
// the startling scene figures (1614, 2093), whose action animation startles
// every bump-react prop (1215) at its frames 7 and 12; the menu's drifting
// piece (2218); and the tumbling piece (2202).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void light_glow_overlay_draw(gml::GMLInstance* self, gml::GMLInstance* other);

// image_speed = 0; alarm[0] = 60.
void startle_actor_create(gml::GMLInstance* self, gml::GMLInstance* other);
// A play at 0.2 while it shows its action sprite 2778.
void startle_actor_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Still; the next play 60 to 119 steps on while it shows sprite 2778.
void startle_actor_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// The checks at frames 7 and 12, away from the first player character.
void startle_player_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The same, away from the first 2093.
void startle_actor_step(gml::GMLInstance* self, gml::GMLInstance* other);

// One piece in six animated; the rest still on a random frame, turned.
void menu_tumbler_piece_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Gone past the right edge; a still piece turns 3 degrees a step.
void menu_tumbler_piece_step(gml::GMLInstance* self, gml::GMLInstance* other);

// friction 0.1; turning 3 degrees per pixel of speed, by vspeed's sign.
void thrown_piece_turn_step(gml::GMLInstance* self, gml::GMLInstance* other);
// move_bounce_solid(0) off the secondary wall; a fifth of the speed kept.
void thrown_piece_bounce_solid(gml::GMLInstance* self, gml::GMLInstance* other);
// move_bounce_all(0) off walls and doors; a fifth of the speed kept.
void bounce_off_any_slow(gml::GMLInstance* self, gml::GMLInstance* other);
