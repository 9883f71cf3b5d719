// objLightWallExitScene (1832): a wall of seven light bars drawn in code
// that ends its level with a walk-out. The player walking into its zone is
// frozen while the double exit doors (1835 to 90 degrees, 1836 to 270) swing
// open and the music fades; with both open "\Ashfall.mp3" fades in and the
// player is walked up out of the room, after which objects 1059 and 1186
// are set going. About once in 80 steps it flickers object 1191.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLightWallExitScene_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLightWallExitScene_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLightWallExitScene_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The exit doors 1835 and 1836: a create that makes them solid.
void light_wall_door_create(gml::GMLInstance* self, gml::GMLInstance* other);
