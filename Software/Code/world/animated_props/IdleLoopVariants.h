// Idle loops that break now and then: the very slow loop (1136, 2271 to
// 2273), the occasional variant pass of 1136, the slow prop that rests one
// play in nine (2227), and the prop that rests one play in twelve (2115).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0.065.
void prop_very_slow_animation(gml::GMLInstance* self, gml::GMLInstance* other);
// 1136's animation end: after a pass of sprite 1899, sprite 1900 one time
// in eight; after anything else, sprite 1899.
void occasional_variant_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// 2227's create: image_speed = 0.05.
void slow_pausing_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// 2227's animation end: image_speed = choose(0.1 eight times, 0); a rest of
// 100 to 299 steps when the choice was 0.
void slow_pausing_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// 2115's animation end: when round(random(12)) = 2, a rest of random(200)
// steps (below one step: never woken).
void random_pause_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
