// The still prop that lies at a new angle each time its room is entered
// (1824); the runtime's default draw shows it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_angle := random(360); image_speed := 0.
void random_angle_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
