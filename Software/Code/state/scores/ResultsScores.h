// The four score parts worked out when a level is over, run by the results
// screen's create event in this order before it adds up the level score.
// Each adds to its part's global and gives no result.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// A tenth of the length of every leg between two consecutive recorded
// kills, each rounded down, into global.score_mobility; counts in the
// caller's loop_index.
gml::GMLValue* score_mobility_add(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 1000 for every distinct player sprite among the kills into
// global.score_flexibility; global.level_list is left empty.
gml::GMLValue* score_flexibility_add(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The kills weighed by the steps left of three minutes without danger, into
// global.score_time_bonus; never below 0.
gml::GMLValue* score_time_bonus_add(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// The bonuses of the special flags into global.score_special.
gml::GMLValue* score_special_add(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
