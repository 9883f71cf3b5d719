// The shooting scene's three characters. The director (object 1967) takes
// the player once it is above y 196, walks it up to y 164, clears every
// enemy, runs dialogues 0 to 2 while the victim (object 1969) is brought out
// at its place, makes the player fire one shot at it, runs dialogue 3 and
// lets the player go. The bystander (1968) turns to a near player and talks
// (lines 4 to 7, 10 to 12 once the director has brought the victim out); the
// corpse talker (1970), once an enemy corpse exists and the player is below
// it, starts lines 8 and 9 and opens the level exit. Work that needs an
// actor missing from the room (the player, the director, the victim) is
// skipped.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objShootingSceneDirector_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objShootingSceneDirector_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneBystanderTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneBystanderTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneCorpseTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneCorpseTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
