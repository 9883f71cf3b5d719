// Where a corpse bleeds from: its sprite and frame choose the kind of
// bleed point, whether the frame sprays spurts and which gore it throws;
// the kind places the point (and a second one) around the corpse.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// (sprite, frame, gore), no result; self is the corpse. Sets bleed_point
// (kept on a sprite or frame the table does not list), bleed_spurt,
// bleed_angle, bleed_x and bleed_y (and bleed_x2, bleed_y2 for the two-point
// kind); with gore 1 it also throws the frame's chunks, pieces, scraps and
// strips, each left in new_instance while its motion is set.
gml::GMLValue* corpse_bleed_point(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* sprite, const gml::GMLValue* frame, const gml::GMLValue* gore);
