// The pause screen as the application's pause hook opens it: the game
// script that opens the pause screen for a controller instance. The screen
// itself belongs to the title menu and front end subsystem.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void pause_screen(gml::GMLInstance* self);
