// Least form of the flung body (objFlungBody, 142) until its own handlers
// come: its creator gives it its sprite, motion, friction and alarm 0, it
// slides to rest under its friction, and its alarm 0 sheds a hit particle
// and a spray drop where it lies. A Space press while it shows sprite 37
// and touches a player character hands the player's place to the
// carry-over intro character (object 143) at its position and angle.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flung_body_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void flung_body_key_press_space(gml::GMLInstance* self, gml::GMLInstance* other);
