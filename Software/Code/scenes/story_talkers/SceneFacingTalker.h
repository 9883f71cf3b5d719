// The facing talker of the weapon rack (objSceneFacingTalker, object
// 1773): a player within 64 px is held and faced toward it while it turns
// toward the player by 10 degrees a step; facing the player exactly it
// switches the rack on and runs dialogues 0 to 6; after the last, control
// comes back whenever the player is near. Drawn by default.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneFacingTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneFacingTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
