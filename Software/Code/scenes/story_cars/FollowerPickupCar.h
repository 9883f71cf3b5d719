// The level-exit car for the player and followers (objFollowerPickupCar,
// object 1341): it stands still until the level may be left, then shows a
// bobbing pointer beside itself; a touching player is drawn in and vanishes
// once close, every player follower walks to the player, sound 25 plays, the
// body shakes, and 30 steps later the game controller is told to close the
// level with the next room and its track.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objFollowerPickupCar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objFollowerPickupCar_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow and body, shaking once the player is inside, and the pointer while
// the level may be left.
void objFollowerPickupCar_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
