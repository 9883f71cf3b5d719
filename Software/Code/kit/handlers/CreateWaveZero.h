// The create events that only start an object's phase: the passage exit and
// two scene objects start their state and wave at 0, and eight scene objects
// (the top-edge exit among them) their wave.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// state := 0, wave := 0.
void create_state_wave_zero(gml::GMLInstance* self, gml::GMLInstance* other);
// wave := 0.
void create_wave_zero(gml::GMLInstance* self, gml::GMLInstance* other);
