// The HUD's drawing scripts that the game controller's draw event calls,
// each with (controller, other) and no result, that draw nothing yet: the
// panels of the choice screens come with the HUD. The dialogue overlay
// (skip_prompt) is DialogueOverlay.h's.
#pragma once

#include "Software/Code/hud/DialogueOverlay.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* hud_character_select_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_loadout_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_style_select_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_weapon_choice_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
