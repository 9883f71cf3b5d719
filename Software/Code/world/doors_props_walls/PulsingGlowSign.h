// The green glow sign 2279: its three frames drawn additively, each pulsing
// in brightness a third of a cycle after the one before with a slight
// flicker from lime toward green; glow_phase grows by 1 per drawn frame.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void pulsing_glow_sign_draw(gml::GMLInstance* self, gml::GMLInstance* other);
