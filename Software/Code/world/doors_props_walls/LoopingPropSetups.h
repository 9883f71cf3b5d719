// Props that loop their animation from a random phase (834, 1678, 1682,
// 827, 1663-1666, 250, 716) and the half-transparent still prop 2096.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed := the kind's speed; image_index := floor(random(n)).
void quarter_speed_loop_create(gml::GMLInstance* self, gml::GMLInstance* other);  // 0.25, n 5
void half_speed_loop_create(gml::GMLInstance* self, gml::GMLInstance* other);     // 0.5, n 3
void slow_loop_create(gml::GMLInstance* self, gml::GMLInstance* other);           // 0.15, n 5
void fifth_speed_loop_create(gml::GMLInstance* self, gml::GMLInstance* other);    // 0.2, n 5
// image_index := random(frame count), kept fractional; image_speed := 0.1.
void tenth_speed_loop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed := 0; image_alpha := 0.65.
void translucent_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
