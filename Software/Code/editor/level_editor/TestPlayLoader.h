// The loader (1584) the level editor puts into its play room: its create
// rebuilds the exported level from the two test-play files, instances
// before tiles, and, unless the level's character is 0, 4 or 6, arms alarm
// 0 for the checkpoint save five steps later.
//
// Until the level's player has control (behind the mask choice, while the
// car's door opens and he walks out of it) a hidden stand-in body lies
// beside him: every enemy kind stands down while a dead body lies in the
// room, as behind the car's own stand-in, so no enemy placed near the car
// kills him before he can move. The car clears every body when its door
// opens; the loader lays its stand-in again at the start of each step until
// the player has control, then takes it away for good. Like the car's, the
// stand-in is no death for the restart prompt, which stays down while the
// player walks out of the car. Until then the loader also holds the level
// controller's cleared flag, which its level-clear check passes over: the
// car takes every body away in its step, before the controller's end step
// counts, so a level without enemies would be cleared, and the player taken
// away by the car, while he is still in it. Once he has control the flag is
// let go, the level clears when nothing is left to fight, and he ends the
// play by walking into the car.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void testplay_loader_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The checkpoint save (tempsave_write); not armed again.
void testplay_loader_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// The stand-in laid again while the player has no control, taken away once
// he has (begin step).
void testplay_loader_begin_step(gml::GMLInstance* self, gml::GMLInstance* other);
