// The enemy break-in prop: once the scripted kill's intro passes frame 3 it
// plays its break-in (sprite 1615) at 0.15 a step; at its last frame the
// door 946 stops being solid, a melee patrol comes out of the prop heading
// down and the motion grid is built again.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Waiting (sprite 1602), breaking in (sprite 1615 to frame 11), gone.
void break_in_step(gml::GMLInstance* self, gml::GMLInstance* other);
