// Least forms of the two scene actors the choice screens work beside, until
// their own scenes come: the scene-opening actor (object 236), at whose spot
// a character select starts and which brings the chosen character in, and
// the style actor (object 1366), who turns into the styled character once
// the style select has signalled.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Scene-opening actor: idle (state 0) until the character select's confirm
// sets state 1; then its image index rises by 0.2 a step up to 12, and it
// creates the object in character_ref at its own spot (state 2 after).
// Three steps after its creation, while a character select is up, it takes
// the level's temporary save with checkpoint_pending at 1; the copy a
// restart brings back creates the character named in the player file at
// once and removes every character select.
void objSceneOpeningActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneOpeningActor_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneOpeningActor_Step(gml::GMLInstance* self, gml::GMLInstance* other);

// Style actor: with state 1 and stage 0 (the style select's go signal) it
// stands up by 5 a step; at 75 it clears the dead bodies, creates the styled
// character at its spot with the chosen style (stage 1) and releases it ten
// steps later (state and stage 2). With state and stage at 2 it does
// nothing.
void objStyleSceneActor_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objStyleSceneActor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
