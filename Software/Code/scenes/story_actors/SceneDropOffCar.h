// The scene drop-off car (objSceneDropOffCar, object 1109): a car in a story
// room that opens the scene without a playable character. After a pause it
// runs dialogues 0 to 5, opens its door, lets playable character 266 step
// out beside it and opens the level exit. Then its door follows the player's
// nearness; a touching player is pulled in and hidden, the companions are
// gathered, the door closes and the game controller is asked for the closing
// fade into the next level's room with its track. A hidden body stands in
// for the player until the character steps out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneDropOffCar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSceneDropOffCar_Step(gml::GMLInstance* self, gml::GMLInstance* other);
