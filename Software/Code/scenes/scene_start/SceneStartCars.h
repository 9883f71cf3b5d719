// The player's car at a level's start and end, one set of handlers for the
// three cars (their differences are the rows of SceneStartCarKinds.h).
// Arrival: in a room that starts without a player the car stands in for one
// (a hidden placeholder body), opens its door, lets a playable character
// walk out 36 pixels to its left, shuts the door, gives the character
// control and writes the level's checkpoint. Departure: once the level is
// cleared the door opens as the player comes near; touching the car boards
// it, the player is pulled in and hidden, the boarding animation plays and
// 30 steps later the car asks the level controller to leave for the next
// scene with its track, every step from then on.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The create of all three cars. objSceneStart hands over to objSceneStartAlt
// in rooms 168, 169 and 131 when money_unlocked is 1, before it makes its
// placeholder body, so that the twin runs the arrival.
void scene_start_car_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The step of all three cars (objSceneStartTrunk moves its boot lid first).
void scene_start_car_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The draw of all three cars: shadow, car, door.
void scene_start_car_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The boot lid (objSceneStartTrunkLid) at the frame the first boot car gives.
void objSceneStartTrunkLid_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
