// The least form of achievement 12's check (a level of its rooms cleared
// without a kill), until the achievement checks' own: it records nothing
// yet. The cleared-level exit of room 139 and the top-edge exit call it on
// every step of their walk-out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void achievement12_check(gml::GMLInstance* self, gml::GMLInstance* other);
