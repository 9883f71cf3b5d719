// The pause: the level controller's Esc key and the application's pause
// request take the game from a level into the pause room. The level room is
// kept (persistent), the return room recorded, the screen kept as a sprite
// and the music paused; the pause room's screen and menu take it from there.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Self is a level controller. Refused, with no effect at all, while the
// controller's transition runs or its fade has not cleared, while a room
// card or act card runs, in a story scene without a dialogue, once the exit
// vehicle has taken the player, in the rooms without a pause, and while the
// room already names the pause room (a second call in the same step).
void pause_screen(gml::GMLInstance* self, gml::GMLInstance* other);
