// Least form of achievement 16's counter, until the achievement checks'
// own: every death of a playable character at an enemy's hands adds one to
// a count kept for the running program; nothing is stored or unlocked yet.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self and other are not read.
void achievement16_count(gml::GMLInstance* self, gml::GMLInstance* other);
// The deaths counted since the program started.
long achievement16_deaths();
