// objLevelEndingScene (1943): the closing scene of a level. A player
// stepping into its strip lets go of its weapon and is walked up to y 96;
// dialogues 0 to 3 play (the player on sprite 1337 from dialogue 1 on);
// then the room's gunmen fire and 45 steps later the level ends: the noise
// overlay, sound 31, an exit to room 238 with "\Screenglow.mp3", the
// finishing time recorded. Its room end is scene_sound_room_end.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEndingScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEndingScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The level end.
void objLevelEndingScene_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
