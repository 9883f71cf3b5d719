// The controller (1703) that arms the player characters' alarm 1 two seconds after it is
// made, polling every step until a player character exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// alarm 0 := 120.
void player_alarm_trigger_create(gml::GMLInstance* self, gml::GMLInstance* other);
// With a player character: alarm 1 := 2 on every objPlayerParent instance;
// without one: alarm 0 := 1.
void player_alarm_trigger_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
