// The scene gunmen (objSceneGunman, object 822) and their leader
// (objSceneGunmanLeader, object 823). In rooms 58 and 313 both show only
// while the level may be left and wake once the player is below y 448: the
// leader holds and turns the player, talks (dialogues 0 to 3), has the
// player drop its weapon, sets its gunmen raising their guns and lets the
// player go. In room 81 a gunman faces a fixed point; in room 231 it tracks
// the player while a scene holds the player. In any room a gunman fires an
// enemy bullet and ejects a casing every 21 steps while its fire_enabled is
// 1. The blocks that read the player or the reference point (object 782)
// are skipped while that instance is missing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneGunman_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneGunman_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneGunman_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneGunmanLeader_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneGunmanLeader_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
