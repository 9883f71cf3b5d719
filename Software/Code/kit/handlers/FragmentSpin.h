// The step the spinning fragments share: the fragment turns by six degrees
// per pixel of speed each step, the way its `spin_dir` (-1 or 1) says, and
// stops turning when it stops. The speed flash the spinning pieces draw: the
// highest speed a piece reached kept in its `top_speed`, and its tint.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void fragment_spin_step(gml::GMLInstance* self, gml::GMLInstance* other);

// The piece's top speed raised to its speed; the tint speed / top speed +
// 0.5, at most 1.
double spin_speed_tint(gml::GMLInstance* self);
