// The least forms of two player scripts whose full forms come later: the
// contact of an attacking character with an enemy and the Space action.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the touching enemy, other the character (run inside a `with` over
// the touching enemies); the first argument is the enemy's object index,
// the other five are not read. Knocks the enemy down (enemy_knock_down),
// which leaves a knocked-down body in its place. No result.
gml::GMLValue* player_step_combat(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* object, const gml::GMLValue* unused1,
                                  const gml::GMLValue* unused2, const gml::GMLValue* unused3,
                                  const gml::GMLValue* unused4, const gml::GMLValue* unused5);
// Self the character; the two arguments are not read. Does nothing yet.
gml::GMLValue* player_space_action(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                   const gml::GMLValue* unused0, const gml::GMLValue* unused1);
