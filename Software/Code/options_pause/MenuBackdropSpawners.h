// The animated backdrop that the options menu, the controls menu and the
// achievement list share: their alarms 0 to 3 each send one backdrop
// element across the room and set themselves again, so the backdrop keeps
// moving for as long as the menu is open. One handler serves all three
// menus. Alarms 0 to 2 set their alarm first and then create the element
// (whose create event already sees the new alarm); alarm 3 creates first.
//
//   alarm 0: objBackdropDrifterFast at (room_width, 0), again in 150 + random(350)
//   alarm 1: objBackdropDrifterMedium at (room_width, 0), again in 176 + random(400)
//   alarm 2: objBackdropDrifterSlow at (room_width, 30), again in 160 + random(40)
//   alarm 3: objBackdropDrifterRightward at (-240, room_height * (0.3 + random(0.7))),
//            again in 200 + random(150)
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void backdrop_spawn_fast(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_spawn_medium(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_spawn_slow(gml::GMLInstance* self, gml::GMLInstance* other);
void backdrop_spawn_rightward(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2 {

// The menus' create events arm the four alarms with these first values:
// 150 + random(350), 176 + random(400), 160 + random(40) and 300, each cut
// to whole steps, in this order.
void menu_backdrop_arm_alarms(gml::GMLInstance* self);

}  // namespace qwv2
