/*
 * Creates one hit particle and sets no motion on it.
 */
#include "Software/Code/kit/gore/HitParticlesStandIn.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

void spawn_hit_particles(double x, double y) { gml::script::create(x, y, qwv2::catalogue::ObjectId::objHitParticle); }
