// The arrival cars (objArrivalCar, object 236, and objArrivalCarB, object
// 2284): the car in which the chosen playable character arrives and in which
// it leaves. It waits parked beside the character select, in place of the
// player a hidden body; once the choice is made it opens its door, makes the
// chosen character (and the companion of character 1051) inside itself and
// walks them out of its side. Three steps after its creation, while the
// choice is still open, it writes the temporary save with its arrival done
// and a restore spawn pending, so that a restored save places the character
// from the player file beside the car at once. While the level may be left
// it opens its door as the player comes near, pulls a touching player in,
// starts its engine and 30 steps later asks the game controller for the
// closing fade into the next room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void arrival_car_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The alarm 0 both cars share: the temporary save while the choice is open.
void arrival_car_alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
void arrival_car_step(gml::GMLInstance* self, gml::GMLInstance* other);
// The car's sprite, shaking while its engine runs.
void arrival_car_draw(gml::GMLInstance* self, gml::GMLInstance* other);
