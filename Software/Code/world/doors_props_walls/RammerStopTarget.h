// The rammer's stop target (objRammerStopTarget, 1398; the blast's trigger):
// the first step a player or enemy bullet overlaps it, it stops every rammer
// (the blast wakes: the stopped look, sound 107, the music ducked, the
// moment recorded), leaves a wreck, bursts into 64 pieces of debris flying
// from its centre and goes. Its create and draw are the panes'.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void rammer_stop_target_step(gml::GMLInstance* self, gml::GMLInstance* other);
