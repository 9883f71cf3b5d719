// The gate keeper talker (objGateKeeperTalker, object 1214): a marker
// swings beside it while its talk is pending; a player in the band at its
// height (within 16 px) and left of x + 64 (no left limit) is held, every
// player instance turned toward it, through dialogues 0 to 12 with the
// camera between the two; it animates while its own cue shows and plays a
// gesture at the last dialogue's second line; at the end the pickups become
// usable, the gate doors passable and its frame runs back to 0.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objGateKeeperTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objGateKeeperTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objGateKeeperTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
