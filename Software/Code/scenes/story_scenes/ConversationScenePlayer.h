// The conversation scene with a static-noise opening, run by its scene-room
// player character (objConversationScenePlayer): its create holds the game
// for 45 frames of static with sound 31, then puts the camera at the foot
// of the room and starts "\StudioHills.mp3"; the camera rises to the other
// speaker (object 309); dialogues 0 to 13 play with the camera on, and only
// the animation of, whoever speaks; a 200-step pause follows in which
// object 315 animates and, at its frame 11, the scene turns ("\Feathers.mp3",
// props changed or gone); dialogues 14 to 24, then the level controller
// leaves for room 80 with the chapter tables' next scene and track. Its
// room end is scene_sound_room_end; the rest it takes from objPlayerParent.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objConversationScenePlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objConversationScenePlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objConversationScenePlayer_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objConversationScenePlayer_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
