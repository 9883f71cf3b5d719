// The firearm scripts of object 324: the reload animations, played by hand
// frame by frame while they move cartridges from the reserve into the
// magazine, and the right button's switch between each weapon's normal and
// alternate (holstered) pose. Self is the character; no arguments, no result.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Whole-magazine reloads (sprites 1264 and 1262) play on at 0.25 a step with
// sound 68 at frame 7 and at their last frame move one magazine_size of
// reserve_ammo (or the rest) into ammo; the one-at-a-time reload (sprite
// 1263) loops frames 5 to 9 once per cartridge while the reserve lasts and
// the magazine is not full, then plays on to sprite 535.
gml::GMLValue* reload_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void reload_step(gml::GMLInstance* self);
// The first matching row of the pose table switches the pose, sets alt_pose
// and plays sound 65 (to the alternate pose) or 16 (back); any other sprite:
// nothing.
gml::GMLValue* weapon_pose_toggle(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
void weapon_pose_toggle(gml::GMLInstance* self);
