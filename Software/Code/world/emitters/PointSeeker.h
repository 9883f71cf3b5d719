// The point seeker (objPointSeeker, 1842) a scene's finisher launches
// backward: each step it pulls 0.2 toward the room point (240, 240) with
// its speed held to 1, faces where it moves, leaves now and then a trail
// particle (48) of sprite 3204 that lasts one frame, and goes once within
// 4 pixels of the point. With the instance pool full no particle is made
// and nothing is written.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void point_seeker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void point_seeker_step(gml::GMLInstance* self, gml::GMLInstance* other);
