// Game-control built-ins: taking a sprite from the screen, messages,
// sleeping, and the requests to end or restart the game.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {

// A run-time sprite of the graphics base size under the given name, filled
// with the current frame by the graphics thread. Its id, or -1 when no
// sprite slot can be had (the blend factors are left as they were).
GMLValue* sprite_create_from_screen(GMLValue* result, const GMLValue* name);
// The screen kept as the run-time sprite of that name (sprite_add finds it
// by the name); no file is written. Answers 0.
GMLValue* screen_save(GMLValue* result, const GMLValue* name);
// Hands the text to the application's message operation, which shows
// nothing on this platform.
GMLValue* show_message(GMLValue* result, const GMLValue* text);
// The calling thread sleeps that many milliseconds (a negative count: not at all).
GMLValue* sleep(GMLValue* result, const GMLValue* milliseconds);
GMLValue* game_end(GMLValue* result);
GMLValue* game_restart(GMLValue* result);
GMLValue* return_undefined(GMLValue* result);

}  // namespace gml
