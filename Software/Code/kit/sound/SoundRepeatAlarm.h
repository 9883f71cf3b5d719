// The alarm 0 of two scene objects that repeat a sound: while the owner's
// repeat_sound is not 0, sound 108 plays once and alarm 0 is set to 300
// steps again; once it is 0 the alarm stays off and the repetition ends
// (a play under way goes on).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void sound_repeat_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
