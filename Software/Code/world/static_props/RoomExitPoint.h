// The room exit point (objRoomExitPoint, 1951): the way out of room 234.
// A marker bobs at its right there; when the cop character touches the point
// 12 pixels to its right, the point takes it over, turns it left, starts its
// exit animation and asks the controller for room 236 without a change of
// music, then slows the fade and plays the animation on while the contact
// lasts. Its create is the scene objects' shared one.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void exit_point_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void exit_point_step(gml::GMLInstance* self, gml::GMLInstance* other);
