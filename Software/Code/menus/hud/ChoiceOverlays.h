// The choice overlays the level controller draws over a choice screen
// (character, loadout, style and weapon): the darkening disc, the eight
// bars that sweep in while the choice is open and out after it, the row of
// option images with the selected one enlarged, and the screen's text
// surface with a one-pixel outline. Each call is one animation step of every
// live instance of its object; the closing animation's end destroys it.
#pragma once

#include "catalogue/Objects.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* draw_character_choice(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* draw_loadout_choice(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* draw_style_choice(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
gml::GMLValue* draw_weapon_choice(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
