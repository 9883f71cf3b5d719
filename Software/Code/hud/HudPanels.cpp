/*
 * Gives four HUD panel scripts one shared body that draws nothing and returns 0.
 */
#include "Software/Code/hud/HudPanels.h"

namespace {

gml::GMLValue* draws_nothing(gml::GMLValue* result) { return gml::value_init_real(result, 0.0); }

}  // namespace

// The instance parameters stay unnamed because the body uses only result.
#define QWV2_HUD_PANEL(name) \
    gml::GMLValue* name(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*) { return draws_nothing(result); }

QWV2_HUD_PANEL(hud_character_select_panel)
QWV2_HUD_PANEL(hud_loadout_panel)
QWV2_HUD_PANEL(hud_style_select_panel)
QWV2_HUD_PANEL(hud_weapon_choice_panel)

#undef QWV2_HUD_PANEL
