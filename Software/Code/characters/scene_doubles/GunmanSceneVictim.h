// objGunmanSceneVictim (object 2098): placed in a scene room where the player
// would stand, with the gunman objSceneGunman2099 (2099) of the same room,
// which this object moves. After 30 steps dialogues 0 and 1 play; the gunman
// turns until it faces this object; dialogue 2 plays; this object plays its
// sprite to frame 14; the gunman fires one enemy bullet at it, which kills
// it; 100 steps later it asks the level controller to leave for room 182 and
// names room 299 and the track "\CalmBreathing.mp3" as the next scene. Its
// draw is the runtime's default draw.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// image_speed 0, state 0, dialogue_index 0, countdown 30.
void objGunmanSceneVictim_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The scene's four states in order, and in every state the bullet hit.
void objGunmanSceneVictim_Step(gml::GMLInstance* self, gml::GMLInstance* other);
