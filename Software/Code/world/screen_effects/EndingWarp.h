// The ending's picture: the room picture of this step laid on the frame
// through a lens, a triangle fan whose centre follows the player and whose
// rim of 30 points wobbles with the player's speed and fades to nothing; with
// a glow argument above 0, a second fan of the same shape drawn additively
// with pulsing tints and a swinging centre; then the restart prompt's
// overlay. Self is the ending controller (its scene_surface, ring, look
// scales and wave_phase); coordinates are those of the 0.9 projection the
// controller sets. With no player instance at all the lens centres on the
// view.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* draw_scene_warp(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                               const gml::GMLValue* glow);
