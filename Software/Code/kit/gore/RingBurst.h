// A ring of burst particles around a point with a few specks: the particles
// leave at even angles with speeds that run 1.8, 1.6, 1.4, 1.6 around the
// ring, the specks drift off slowly in random directions.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self makes the burst at its own burst_x, burst_y: counter counts the
// ring's particles (10 to 29, in burst_count), then 8 to 16 specks follow;
// created holds each as it is set up.
void ring_burst_at_mark(gml::GMLInstance* self);
