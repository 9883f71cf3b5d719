// objOpeningSceneController, the controller of room 7: once the start-up
// screen has handed over (global.startup_screen_done is 1) its step sends
// the game on to room 0. The opening scene it plays otherwise is not built
// yet, so otherwise its step does nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objOpeningSceneController_Step(gml::GMLInstance* self, gml::GMLInstance* other);
