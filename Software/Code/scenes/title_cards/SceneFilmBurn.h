// objSceneFilmBurn (object 2051): the freeze-frame burn of the special
// rooms' scenes. Rooms other than room 266 start white and fade in; a scene
// object sets burn_phase to 2, the next step freezes the view with the
// room's overlay picture and burns it (the shared film burn); 540 steps
// later its alarm (the shared flag handler) starts the fade to white, and
// once the view is white it goes to the next room (room 268 from room 273).
// Its room end frees the frozen frame (the shared surface room end).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objSceneFilmBurn_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// A lost surface made again; the burn and the room change once white, or
// the capture asked for.
void objSceneFilmBurn_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The burning frame with its fade to white; the fade in from white.
void objSceneFilmBurn_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
