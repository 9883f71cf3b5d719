// The prop that is knocked over and spills (object 1100): the player
// character coming within 32 px knocks it onto its second frame, away from
// the player (sound 91, no longer solid, sliding at 1.5 and slowing by
// 0.1); a puddle then spreads under it over 92 steps to frame 23 while it
// fades to a quarter. Its draw: the puddle, its soft dark copy, itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void spilling_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void spilling_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void spilling_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
