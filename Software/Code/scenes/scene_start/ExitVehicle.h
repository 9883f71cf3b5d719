// The vehicle a level is left by (objExitVehicle). While enemies remain its
// door (frames 0 to 14 of its sprite, moved by hand) opens only while the
// player stands at it; once the room is clear the door opens by itself and a
// pointer arrow bobs beside it. A player who comes onto the vehicle with the
// room clear is taken: the door closes while the player is pulled to the
// door point, then the vehicle asks the level controller to leave for its
// target_room and hands the player its arrival position, every step until
// the room changes. A player who was at the vehicle while the exit could not
// fire (or at the room's start) must step off once first.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objExitVehicle_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objExitVehicle_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Arms the exit for a player who already stands at the vehicle.
void objExitVehicle_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objExitVehicle_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objExitVehicle_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
void objExitVehicle_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
