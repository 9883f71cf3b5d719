// The HUD's drawing scripts that the game controller's draw event calls,
// each with (controller, other) and no result. They draw nothing yet, but
// for the level-clear banner's surface (LevelClearBannerDraw.cpp): the
// messages, the skip prompt, the panels of the choice screens and the
// screen overlays come with the HUD.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// In room coordinates, before the cursor is drawn.
gml::GMLValue* hud_world_markers(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_variant_cursor(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// In screen coordinates.
gml::GMLValue* hud_room_tint(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_countdown_overlay(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_screen_gradient(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_grain_overlay(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_messages(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_reward_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The surface of every level-clear banner, centred on the screen with a
// black outline one pixel wide (level_clear_banner_draw).
gml::GMLValue* hud_level_clear_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* skip_prompt(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Room 211's form of the skip prompt.
gml::GMLValue* skip_prompt_variant(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_character_select_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_loadout_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_style_select_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_weapon_choice_panel(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
