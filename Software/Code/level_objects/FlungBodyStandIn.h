// Least form of the flung body (objFlungBody, 142) until its own handlers
// come: its creator gives it its sprite, motion, friction and alarm 0, it
// slides to rest under its friction, and its alarm 0 sheds a hit particle
// and a spray drop where it lies.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void flung_body_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
