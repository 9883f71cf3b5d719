// objPassageExit (object 1285, persistent): a passage the player leaves the
// room by and comes out of in the next room in the room order. Once no
// enemy is left, a player who steps up to it first kicks its cover
// (objPassageCover) away, when one lies there unkicked; otherwise the
// player is taken over, drops what its sprite holds, turns to face right,
// shuffles in and plays its entering animation, and the passage asks the
// level controller for the next room with "\Zadezave.mp3". At the next
// room's start the passage puts the player beside itself, plays the
// coming-out animation and gives control back. Its create is
// create_state_wave_zero (scene_effects/).
//
// state: 0 waiting, 1 turning and walking in, 2 entering (the request),
// 3 coming out, 4 done. With no objPlayerParent instance in the room the
// step and the room start do nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPassageExit_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPassageExit_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// Its own sprite, and a swaying arrow while the guide character (object
// 1287) waits in its state 8 in a level without enemies.
void objPassageExit_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
