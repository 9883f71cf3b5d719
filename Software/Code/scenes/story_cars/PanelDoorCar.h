// The panel-door car (objPanelDoorCar, object 1147): in a room that starts
// without a player it centres the camera on itself, swings its door panel
// open, makes playable character 1067 inside itself, walks it out of its
// side, hands it the controls, closes the door and writes the temporary
// save. While the level may be left the door swings open as the player comes
// near; a touching player is drawn in and hidden, the engine starts, and 30
// steps later the car hands the room change to the game controller.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPanelDoorCar_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPanelDoorCar_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Shadow, car, and the door panel turned open on its hinge.
void objPanelDoorCar_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
