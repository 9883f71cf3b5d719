// The props whose sprite is tinted by a colour swinging slowly between two
// mixes, like a glowing light (668, 670 and 1571). Each puts its companion
// (669, or 671 for 670) down at its own point, scaled and turned as it is.
// The two-layer props draw frame 0 in a cold tint and frame 1 in a warm one;
// the approach prop draws one warm layer and runs its frames up to 3 while a
// player is within 96 pixels, back to 0 once the player has gone. The pulse
// advances by 3 degrees per drawn frame.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void pulse_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pulse_prop_alt_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pulse_prop_two_layer_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void approach_pulse_prop_step(gml::GMLInstance* self, gml::GMLInstance* other);
void approach_pulse_prop_draw(gml::GMLInstance* self, gml::GMLInstance* other);
