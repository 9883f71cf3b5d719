// The built-in writes and sprite queries the enemy scripts make that the
// script-access header does not name: friction, the speed components, alarms and a sprite's frame
// count.
#pragma once

#include <cstdint>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::enemy_writes {

// Through the variable's setter; a null instance is left alone.
void set_friction(gml::GMLInstance* self, double friction);
void set_hspeed(gml::GMLInstance* self, double hspeed);
void set_vspeed(gml::GMLInstance* self, double vspeed);
// Alarm n counts the value truncated toward zero.
void set_alarm(gml::GMLInstance* self, int32_t n, double steps);
// sprite_get_number.
double sprite_frames(double sprite);
// round: halves away from zero.
double round_half(double x);

}  // namespace qwv2::enemy_writes
