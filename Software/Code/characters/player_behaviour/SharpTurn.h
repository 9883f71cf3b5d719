// sharp_turn_step: the turn animation of a character in one of its turnable
// poses (sprites 1242, 1250 and the turn itself, 1340). A swing of the
// facing by more than 40 degrees in one step (folded into a half turn)
// starts the turn at frame 11.75, mirrored toward the swing; the turn holds
// that frame for 30 steps, winds back by 0.25 a step to frame 2 and then
// returns to sprite 1242 at frame 0. Outside the turnable poses nothing is
// done, not even the record of the facing.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Self the character; no arguments, no result.
gml::GMLValue* sharp_turn_step(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// 1 when the value is the turn sprite 1340, else 0.
gml::GMLValue* sprite_is_turning(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                 const gml::GMLValue* sprite);

namespace qwv2::player {

void sharp_turn_step(gml::GMLInstance* self);

}  // namespace qwv2::player
