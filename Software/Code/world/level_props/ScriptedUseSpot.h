// The scripted use spot of a story room (objScriptedUseSpot, object 855;
// its create is the talk points' shared one). Until used it draws a
// swaying marker 40 pixels to its left, where the player must stand. A
// confirm press with a player character there starts dialogue part 0,
// hides the prop 856 and freezes every player character in the use pose
// (sprite 1382) facing the spot. Its step then runs parts 1 to 3 as each
// one ends and plays the use pose of the playable character 763; at frame
// 21 that character shows sprite 1243, the prop comes back sliding right
// on its second frame and six fragments 861 fly off it. Once the fourth
// part has ended the player gets control back (while the first player
// character shows sprite 1243) and `sequence_done` is 1.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void use_spot_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void use_spot_left_press(gml::GMLInstance* self, gml::GMLInstance* other);
void use_spot_step(gml::GMLInstance* self, gml::GMLInstance* other);
