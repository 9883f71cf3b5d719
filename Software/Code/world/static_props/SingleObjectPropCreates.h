// The creates of five single props that set up their own look the way the
// shared prop handlers do: the third-speed loop (2282), the slow loop from a
// random frame (735), the tinted still prop turned at random (92), the
// fast loop from a random phase (1717) and the prop that picks one of three
// sprites and stands still in room 84 (312).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void object_2282_create(gml::GMLInstance* self, gml::GMLInstance* other);
void object_735_create(gml::GMLInstance* self, gml::GMLInstance* other);
void object_92_create(gml::GMLInstance* self, gml::GMLInstance* other);
void object_1717_create(gml::GMLInstance* self, gml::GMLInstance* other);
void object_312_create(gml::GMLInstance* self, gml::GMLInstance* other);
