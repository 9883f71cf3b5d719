// The props that swing when the player bumps into them (objBumpProp,
// objBumpPropSided) start still and not yet bumped; they and the solid
// obstacle 1505 draw a half-transparent black shadow two pixels down and
// right under themselves.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void bump_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void bump_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
