// Small pieces that others throw out in numbers and that then live by
// themselves: the burst puff (2265) plays its animation once while it
// slows; the flicker spark (2266) shows a new random frame every step for a
// short random life; the sliding shard (1173) spins one way or the other
// as it slows and is painted into the floor once it rests; the falling loop
// prop (1188) falls forever, put back above the room once it is past it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0.3 to 0.4 from frame 1, friction 0.1.
void burst_puff_create(gml::GMLInstance* self, gml::GMLInstance* other);
// life: random(30), a real number.
void flicker_spark_create(gml::GMLInstance* self, gml::GMLInstance* other);
// A random frame of 32; one step less of life, gone once none is left.
void flicker_spark_step(gml::GMLInstance* self, gml::GMLInstance* other);
// friction 0.125, image_speed 0, spin -1 or 1, a random angle.
void sliding_shard_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed 0.15, vspeed 1.
void falling_loop_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Back to y = -64 once y is past the room's width (the width, as the
// prop's rooms are laid out).
void falling_loop_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
