// The pause screen as the level controller's Esc key and the application's
// pause hook open it: the level is kept (its room stays as it is while the
// game is away) and the game goes to the pause room. The pause menu itself
// belongs to the title menu and front end subsystem.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// global.paused := 1; the current room becomes persistent and the pause
// room is asked for (entered at the next room-change check). Nothing
// happens when the content has no pause room.
void pause_screen(gml::GMLInstance* self);
