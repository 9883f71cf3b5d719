// The level controller's picture over a frame drawn by hand (the colour
// effect screen and the restart prompt drawer switch automatic drawing off):
// for every objGameController, the restart prompt rising in at the bottom
// left while a dead body lies in the room, a flickering grain, a darkening
// vignette, the HUD scripts, the level's fade gradient (the music fading
// with it), the white flash and the static overlay. The two forms differ in
// the prompt's condition, the grain's blend and the HUD scripts' order.
#pragma once

#include <span>

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is the calling instance, whose input_device takes the last input
// device; other is not read. The grain brightens the picture.
gml::GMLValue* restart_prompt_redraw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The same, with the grain darkening the picture and the prompt shown only
// while the first dead body is visible.
gml::GMLValue* restart_prompt_redraw_dark(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::hud {

using HudScript = gml::GMLValue* (*)(gml::GMLValue*, gml::GMLInstance*, gml::GMLInstance*);

// The HUD scripts a form runs for each controller, in order, after the
// weapon HUD, in the current room (room 211 has its own skip prompt).
std::span<const HudScript> restart_prompt_hud_scripts(bool dark, int32_t room);

}  // namespace qwv2::hud
