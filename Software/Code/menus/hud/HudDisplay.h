// objHudDisplay (object 308): the HUD's score, combo and ammunition panels
// drawn from sample values of its own (36000pts, 12x, 12/24rnds) that
// nothing changes, sliding in like the level's HUD. Only a room's data
// places one.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// ammo 12, max_ammo 24, wave 0, score 36000, the panels out (ammunition and
// combo at -160, score at 160), combo 12.
void objHudDisplay_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The panels' layers (score and combo only where the room shows the score
// HUD), then wave += 4 and each panel 8 pixels further in: the ammunition
// panel only while ammo is above -1 (else out toward -160).
void objHudDisplay_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
