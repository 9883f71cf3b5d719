// The per-room questions: the level's place name, whether a level exit may
// be used yet, the exit pointer, what the HUD shows, a room feature and
// whether the restart prompt may appear. Each looks at the built-in global
// `room` (and a few flags and instances) and answers 1 or 0 unless said
// otherwise; none takes arguments.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// 1 and the caller's location_name set when the room has a place name;
// else 0 and location_name unchanged.
gml::GMLValue* street_names(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 0 while the calling exit (its exit_side_x and exit_side_y) may not be used.
gml::GMLValue* level_exit_allowed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The exit-pointer sprite, or 0 for none.
gml::GMLValue* room_based_sprite_choice(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_weapon_shown(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* hud_score_shown(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* room_feature_allowed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* restart_prompt_allowed(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
