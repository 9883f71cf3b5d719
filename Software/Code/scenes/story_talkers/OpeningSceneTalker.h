// The opening scene talker (objOpeningSceneTalker, object 2077): it holds
// the player facing left from its create, lets the camera settle between
// the two for 20 steps, runs dialogues 0 to 8 with the camera 48 px to the
// side of whoever the game controller's cue names, then gives control back
// and opens the level exit.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objOpeningSceneTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objOpeningSceneTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
