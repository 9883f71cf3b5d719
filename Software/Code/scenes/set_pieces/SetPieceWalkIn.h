// The first fight's walk-in: two objSetPieceWalkIn (1814) pieces placed in
// the room, the one turned 0 walking right and the other left, once they
// are below the top of the view. While they walk the player is held facing
// up and the camera glides to the middle of the room at the right piece's
// height; the right piece sends two objSetPieceFlyby (1816) diagonally up
// across the room, 60 and 120 steps after the room starts. When the pieces
// meet the screen flashes white and the right piece makes the controller in
// the middle of the room with its two actors 16 px to either side.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSetPieceWalkIn_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalkIn_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalkIn_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceWalkIn_MeetsPiece(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceFlyby_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSetPieceFlyby_Step(gml::GMLInstance* self, gml::GMLInstance* other);
