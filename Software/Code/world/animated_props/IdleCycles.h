// The idle cycles of the decor props: an animation played once, a rest on
// the frame it wrapped to, and a play again when alarm 0 fires. The fixed
// pause many props share (the random ones are the kit's,
// `prop_pause_random_short` and `prop_pause_random_long`), and the own handlers of the periodic prop (156),
// the pausing loop (1572) and the reacting figure (978).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0; alarm[0] = 100.
void prop_pause_fixed(gml::GMLInstance* self, gml::GMLInstance* other);

// 156's alarm 0: a play at 0.125 and the alarm armed again, 100 to 199
// steps, whatever the animation does.
void periodic_anim_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// 1572's animation end: a rest of 200 to 299 steps.
void pausing_loop_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// 978's alarm 0: a play at 0.2 only while it idles (sprite 1638).
void reacting_figure_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// 978's step: once switched to sprite 1632, frames 0 to 5 by hand at 0.2 a
// step, then depth 1 on frame 5.
void reacting_figure_step(gml::GMLInstance* self, gml::GMLInstance* other);
