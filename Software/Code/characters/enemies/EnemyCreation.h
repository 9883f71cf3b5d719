// The create handler of the standard, fat and bulletproof enemy kinds: the
// kind's create script, then (for kinds with weapon variants) a random
// weapon sprite of its faction, then the rounds of that sprite. The fat
// kinds start with 5 hit points and their bleeding countdown; the frozen
// MAFIA melee kind starts with nothing saved.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void enemy_create(gml::GMLInstance* self, gml::GMLInstance* other);
