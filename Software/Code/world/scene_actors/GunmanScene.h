// The gunman scene's controller (object 1697). The player and the companion
// (object 1052, made at the player when the room has none) come through the
// door; once both are more than 8 pixels past it the player is held and the
// companion becomes the walking figure 1699. Both walk right to x 435 (the
// player toward y 300, the companion toward 240), the companion plays its
// sprite 2887 and says parts 0 to 5, the camera on whoever speaks. Then the
// gunman (1702) comes in at the door, shoots the companion while the music
// fades, part 6, turns to the player, part 7, shoots the player twice, drops
// his gun 60 steps later and walks off slowly while "\Ashfall.mp3" fades in
// and the game controller's level end takes the game to room 67 (room 240
// next). Without the player, the door or the walking figures the scene
// waits; without a game controller it writes nothing there.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void gunman_scene_create(gml::GMLInstance* self, gml::GMLInstance* other);
void gunman_scene_step(gml::GMLInstance* self, gml::GMLInstance* other);
