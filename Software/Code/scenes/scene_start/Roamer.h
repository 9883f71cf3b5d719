// objRoamer (object 1187): a sprite that roams the room at speed 1, turning
// 10 degrees a step toward a heading it re-picks about once in 80 steps, at
// random or, twice as likely, toward the middle of the room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objRoamer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objRoamer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
