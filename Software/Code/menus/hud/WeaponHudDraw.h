// The drawing half of the weapon HUD: the darkening bands under the three
// panels, then the score, combo and ammunition texts in their layers, and
// the weapon icons.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::hud {

struct WeaponHudLook {
    bool dual;        // the second icon and counter, and no score gates
    bool scoreShown;  // the room shows the score and combo panels
    bool icon;        // the panel shows a count, so the icon may show
};

// Draws with the caller's hud_text, panel offsets and wave; leaves i at 6
// (and second_ammo_text set in the dual form).
void weapon_hud_draw(gml::GMLInstance* self, const WeaponHudLook& look);

// The texts of the stand-alone HUD display's panels.
struct HudDisplayTexts {
    const gml::GMLValue* score;
    const gml::GMLValue* combo;
    const gml::GMLValue* ammo;
};

// The same score, combo and ammunition layers with the caller's panel
// offsets and wave, without bands or icon, the ammunition text 8 pixels
// further left; the score and combo only where the room shows them.
void hud_display_draw(gml::GMLInstance* self, const HudDisplayTexts& texts, bool scoreShown);

}  // namespace qwv2::hud
