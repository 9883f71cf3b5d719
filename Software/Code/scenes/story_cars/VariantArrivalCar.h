// The variant arrival car (objVariantArrivalCar, object 1366): a car with a
// hinged door that waits for the style choice, swings its door open, makes
// playable character 1347 dressed for the chosen variant and walks it out of
// its side. While the level may be left its door opens as the player comes
// near; a touching player is drawn in and hidden, the car shakes and
// departs, and 30 steps later the game controller is asked for the closing
// fade. A hidden body stands in for the player until the character exists.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objVariantArrivalCar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objVariantArrivalCar_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The car, shaking while it departs, and its door panel turned open.
void objVariantArrivalCar_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
