// The armed guard talker (objArmedGuardTalker, object 1113): idle while
// enemies remain; once the room is clear a marker bobs below it, the
// nearest barred door opens and the exit is held shut; a player just below
// it is held and given dialogues 0 to 5 (dropping what it carries at the
// second, except the character 1051), the guard rising and turning toward
// it; then the player is walked down, control comes back and the exit
// opens. A player who comes back into the firing zone draws three shots.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objArmedGuardTalker_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objArmedGuardTalker_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objArmedGuardTalker_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
