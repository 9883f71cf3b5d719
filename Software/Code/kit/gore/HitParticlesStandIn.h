// The least form of the hit-particle burst, until the gore's own: one
// objHitParticle at the point.
#pragma once

void spawn_hit_particles(double x, double y);
