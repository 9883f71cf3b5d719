// objPursuer (2100): the pursuer of room 289, which also runs its scene.
// Its intro walks the player in, shuts the door behind (door_id), starts
// "\LeVoyeur.mp3" and plays dialogue 0; then it hunts the player in a
// cycle of pursuit, wind-up and charge. Faced at close range by an armed
// player it dies; touching the player first it catches them (the catch is
// objPursuerCatch's). While it lives it marks every weapon in the room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPursuer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPursuer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPursuer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Collisions with objPlayerParent (the catch), objSightBlocker (the wall)
// and objWeaponParent (the deflection).
void objPursuer_CollidePlayer(gml::GMLInstance* self, gml::GMLInstance* other);
void objPursuer_CollideWall(gml::GMLInstance* self, gml::GMLInstance* other);
void objPursuer_CollideWeapon(gml::GMLInstance* self, gml::GMLInstance* other);
