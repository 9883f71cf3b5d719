// Least forms of the achievement scripts a weapon kill calls, until the
// achievement checks' own: achievement 14's check and achievement 17's
// counter record nothing yet, and the weapon mark of achievement 14 only
// clears the killer's check_result.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the instance that reported the kill, other the caller's other.
void achievement14_check(gml::GMLInstance* self, gml::GMLInstance* other);
void achievement17_count(gml::GMLInstance* self);
// Self the killing weapon or shot, other the enemy.
void achievement14_mark_weapon(gml::GMLInstance* self, gml::GMLInstance* other);
