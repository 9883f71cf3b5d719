// The level's render surfaces released before the level is left or
// reloaded, and the game controller's starting fade delay.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (), no result. Frees `held_surface` and `subtitle_surface` of every
// object-6 instance and `screen_surface` and `scene_surf` of every
// floor-decal controller; each of those variables then holds -1.
gml::GMLValue* level_surfaces_free(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);

// (), no result; self is the game controller. Its `fade_delay`: 180 steps
// in room 81, else 0.
gml::GMLValue* controller_fade_delay_init(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
