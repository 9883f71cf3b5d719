// Creatures that take to the air. The startled flyer (1743) faces a random
// way, now and then plays one of two idles, and takes off the way it faces
// as soon as any shot is in flight anywhere (a player projectile or an enemy
// bullet), bending slowly and flapping faster up to speed 4.5, removed once
// outside the view. The departing flyer (1846) starts up on the spot,
// drifts at 0.5, then flies at up to 4 toward a point near the view's right
// edge and is removed 76 px short of that edge.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed = 0; alarm[0] = random(320); image_angle = random(360).
void startled_flyer_create(gml::GMLInstance* self, gml::GMLInstance* other);
// While idle: the alarm again and one of the two idles at 0.15.
void startled_flyer_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// While idle: the idle stops on its last frame.
void startled_flyer_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// The take-off on any shot, then the flight.
void startled_flyer_step(gml::GMLInstance* self, gml::GMLInstance* other);

// image_speed = 0; image_angle = 180.
void departing_flyer_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Start-up, drift and flight by sprite, each phase handing over in the
// same step.
void departing_flyer_step(gml::GMLInstance* self, gml::GMLInstance* other);
