// Two small objects of the chase: objSideCurtain (1830) blacks out the room
// beyond its x with a soft 16 px edge until a target is shot, and
// objWreckPiece (1831), flung from a shot target, is drawn lifted by ten
// times its animation speed, which dies away so the piece hops and settles.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSideCurtain_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objWreckPiece_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objWreckPiece_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
