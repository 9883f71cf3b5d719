// The timed backdrop scene (objTimedBackdropScene): shows its backdrop for
// 240 steps, then tells the room's transition overlay to close, which ends
// the room. Its create flushes the save data and cancels a level jump.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void timed_backdrop_create(gml::GMLInstance* self, gml::GMLInstance* other);
// `closing` := 1 on the first transition overlay; nothing without one.
void timed_backdrop_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
