// The puffing companion 1321. Idle (sprite 1201) it plays its animation at
// 0.125, stops at its end, puffs smoke 60 steps later (alarm 0) and starts
// again 200 to 239 steps after the end (alarm 1). Once object 324 is in the
// room and the player is active it turns into the walker (sprite 2242) and
// follows the player, drawn as a body over legs sprite 1119 with shadows.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void puffing_companion_create(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_companion_step(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_companion_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_companion_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
