// The hit-particle burst that many hits and kills throw at the point of the
// hit: slower particles and faster sprays in every direction, and, while
// the character with the use key is the one in play, decals round the
// point. Each new instance is kept in the caller's temp_instance (when a
// caller is given) while its motion is set, so the caller holds the last.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// 14 instances with the use-key character in play (6 particles, 5 sprays,
// 3 decals within 12 px), 6 with any other character or none (2 particles,
// 4 sprays). A creation that gives no instance (a full pool) ends the
// burst.
void spawn_hit_particles(double x, double y, gml::GMLInstance* caller = nullptr);
