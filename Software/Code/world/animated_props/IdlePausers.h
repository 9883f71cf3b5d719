// Figures that play their idle, pause and play again with handlers of their
// own: the wide pause (725, 726, 1774), the pause that lets out a dust puff
// (727, 770), the chance pauses (1107, 1211, 2072, 2073, 2076), the figure
// that swaps its idle sprite (2047) and the overlay figure's create and
// draw (1774).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0; alarm[0] = random(300) + 150.
void prop_pause_random_wide(gml::GMLInstance* self, gml::GMLInstance* other);
// The wide pause, then a dust puff 4 px ahead along image_angle, drifting
// that way at 0.25 (last_puff names it).
void prop_pause_and_puff(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = choose(0, 0.15); when it is 0, alarm[0] = random(200) + 120.
void prop_maybe_pause(gml::GMLInstance* self, gml::GMLInstance* other);
// 1774's create: still, alarm[0] = random(100) + 100, overlay_frame = 0.
void overlay_idler_create(gml::GMLInstance* self, gml::GMLInstance* other);
// 1774's draw: with sprite 3079 the overlay (sprite 1398) under the figure,
// each first in black at half alpha without offset.
void overlay_idler_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// 727's alarm 0: image_speed = 0.125 only while it shows sprite 1201.
void puffing_idler_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// 1107's animation end: a pause one time in two; the alarm, 100 to 459
// steps, armed in every case.
void coin_pause_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// 1211's animation end: one time in ten a pause of exactly 100 steps.
void rare_pause_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// 2072's create: image_speed = choose(0.15, 0); when 0, alarm[0] =
// random(100) + 120.
void maybe_still_start_create(gml::GMLInstance* self, gml::GMLInstance* other);
// 2076's create: image_speed = choose(0.15, 0); when 0, alarm[0] =
// random(200) (below one step: still for good).
void maybe_still_start_wide_create(gml::GMLInstance* self, gml::GMLInstance* other);
// 2076's animation end: image_speed = 0; alarm[0] = random(200) + 120.
void always_pause_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// 2047's animation end: after sprite 3488, choose(3488 three times, 3489,
// 3490); after anything else, 3488.
void variant_idler_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
