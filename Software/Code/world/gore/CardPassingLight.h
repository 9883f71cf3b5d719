// The light post (object 21) that passes the level-name card's scene: it
// travels left in room 5 and right in room 182 and goes once past the edge;
// the card draws it.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCardPassingLight_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCardPassingLight_Step(gml::GMLInstance* self, gml::GMLInstance* other);
