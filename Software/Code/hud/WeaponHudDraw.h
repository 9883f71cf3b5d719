// The drawing half of the weapon HUD: the darkening bands under the three
// panels, then the score, combo and ammunition texts in their layers, and
// the weapon icons.
#pragma once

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

}  // namespace qwv2::hud
