// The two cars that frame a scene level, both acting only while they face
// straight down (image_angle 270). The arrival car (objSceneArrivalCar,
// object 2045) drives down from above the room to a stop beside the pickup
// point, shudders, opens its door, lets the character it makes walk out to
// the left, closes, hands the controls over and drives off downward, gone
// once outside the view. The pickup car (objScenePickupCar, object 2038),
// made by the pickup point above the view, drives down to the player's row,
// shudders, opens, takes the player in to the right, closes, asks the game
// controller to close the level, and drives off while the screen darkens.
// Both draw their body shaken by their shake level.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneArrivalCar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneArrivalCar_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Outside view 0: gone once a player exists.
void objSceneArrivalCar_OutsideView(gml::GMLInstance* self, gml::GMLInstance* other);
void objScenePickupCar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objScenePickupCar_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Room end: the driving-off sound stops when the level is left for room 73.
void objScenePickupCar_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
// The draw both share: shadow and body at the same shaken offset.
void scene_pickup_car_draw(gml::GMLInstance* self, gml::GMLInstance* other);
