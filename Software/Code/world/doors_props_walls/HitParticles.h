// The spatter pieces of a hit (objects 44 and 46, of the stain family):
// they fly off as their creator sends them and slow by friction or their
// alarm; on their first step at rest they throw 3 to 7 flying drops and
// stamp small marks around themselves into the floor surface (only while
// the floor controller and its surface exist), then play their frames at
// 0.25 a step and flag themselves settled for the floor controller to bake.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void hit_particle_create(gml::GMLInstance* self, gml::GMLInstance* other);
void hit_spray_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The particle throws and stamps all round; the spray within 30 degrees of
// its image_angle.
void hit_particle_step(gml::GMLInstance* self, gml::GMLInstance* other);
void hit_spray_step(gml::GMLInstance* self, gml::GMLInstance* other);
