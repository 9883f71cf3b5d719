// The in-level HUD the game controller draws each frame: the score at the
// top right, the combo counter at the top left and the ammunition panel at
// the bottom left (the held weapon's icon and its count, or a short
// objective). It also runs the HUD's own state: the shown score counting up
// to the score, the end of a combo (achievements, a pop-up and the combo
// points) and the panels sliding in and out, 8 pixels per drawn frame.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Runs in the calling instance (the controller), whose hud_text, panel
// offsets, wave, i, last_created and level_clear it reads and writes.
gml::GMLValue* hud_weapon_and_objectives(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The same for the two characters that carry a second counter (objects 324
// and 859): a second icon and count, no room objectives, no achievements,
// no score gates.
gml::GMLValue* hud_weapon_alt(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
