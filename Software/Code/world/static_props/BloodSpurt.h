// The blood spurt (objBloodSpurt, 82): a short jet at a wound, pointed by
// its image_angle. While it animates it paints one or two drops a step
// straight into the floor decal controller's floor surface, at a reach that
// swells and shrinks with its sweep, and now and then throws a fast spray
// from the jet's tip; the shared destroy ends it with its animation.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void blood_spurt_create(gml::GMLInstance* self, gml::GMLInstance* other);
void blood_spurt_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The jet's reach for its sprite, length factor and sweep.
double blood_spurt_reach(double sprite, double xscale, double sweep);
