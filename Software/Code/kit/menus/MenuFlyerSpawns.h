// The flyers that cross a menu's backdrop from the left, as the options
// menu and the achievement list send them each step: three independent
// rolls, near, middle and far, each succeeding when random(n) rounds to 2
// (n 60, 30 and 10, about once in n steps). A flyer is created at
// (-32, random(room_height)) as objOptionsFlyerB or objOptionsFlyerA at even
// chance, its id kept in the menu's spawned_id, then given its band's scale
// (both axes) and rightward speed:
//
//   near   0.8 + random(0.4)   6 + random(1)
//   middle 0.5 + random(0.2)   4 + random(1)
//   far    0.3 + random(0.1)   2 + random(1)
//
// so the backdrop painting puts each flyer in the layer of its speed.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void menu_flyers_spawn(gml::GMLInstance* self);
