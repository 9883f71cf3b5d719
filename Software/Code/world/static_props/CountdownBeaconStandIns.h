// Least forms of two level objects the HUD's overlays read, until their own:
// the countdown timer (object 2278), whose whiteout the HUD raises, and the
// light beacon (object 1775), whose position and phase the light overlay
// reads.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// countdown_minutes, countdown_seconds, fade_in_fast and fade_in_slow 0.
void objCountdownTimer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Once fade_in_fast and fade_in_slow both equal 1, the first player is
// replaced by a dead body where it stands.
void objCountdownTimer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// wave (its animation phase) 0.
void objLightBeacon_Create(gml::GMLInstance* self, gml::GMLInstance* other);
