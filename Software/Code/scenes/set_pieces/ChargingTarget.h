// objSetPieceTarget (1828), the target that charges across the chase room:
// it fades in, kills every member of the player family it touches and
// leaves the room on the far side. A player bullet makes it explode into a
// corpse, gore and wreck pieces, opens the side curtains and ends the chase.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSetPieceTarget_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceTarget_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceTarget_Shot(gml::GMLInstance* self, gml::GMLInstance* other);
