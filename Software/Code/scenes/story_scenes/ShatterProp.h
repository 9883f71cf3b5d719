// objShatterProp (1935): the prop the throw pose throws. It slides to a
// stop playing frames 0 to 5, then shatters once (sound 91,
// "\Screenglow.mp3", eight fragments from a point 39 pixels behind it);
// fifteen steps later it and the player are made persistent and the game
// moves on to the next room. It is destroyed when room 228 ends.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objShatterProp_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objShatterProp_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objShatterProp_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void objShatterProp_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
