// The blood bursts of hits and deaths: round particles in every direction
// and faster sprays in a cone around the hit direction, with floor decals
// (a death by bullet), an impact flash (a shot) or spurts around a gore
// piece that has come to rest. Each leaves the last instance it made in the
// caller's new_instance.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (x, y, amount, direction), no result. Each loop makes amount + 3
// instances, rounded up; direction is the centre of the spray cone.
gml::GMLValue* spawn_particle_burst(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                    const gml::GMLValue* x, const gml::GMLValue* y, const gml::GMLValue* amount,
                                    const gml::GMLValue* direction);
// The burst, decals within 12 pixels, then the character's death by bullet.
gml::GMLValue* spawn_death_burst(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                 const gml::GMLValue* x, const gml::GMLValue* y, const gml::GMLValue* amount,
                                 const gml::GMLValue* direction);
// The burst, an impact flash along the shot and, on a coin toss, a spurt.
gml::GMLValue* spawn_shot_burst(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                const gml::GMLValue* x, const gml::GMLValue* y, const gml::GMLValue* amount,
                                const gml::GMLValue* direction);
// Spurts placed by the frame the calling gore piece shows; no result.
gml::GMLValue* gore_piece_spurts(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2 {

// Keeps a new instance's id in the caller's new_instance, where the scripts
// set the new instance's variables through it; gives the id back.
double keep_new_instance(gml::GMLInstance* self, double id);

}  // namespace qwv2
