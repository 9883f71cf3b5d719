// The pause screen's picture: the frozen last frame of the game, damaged
// like a paused video tape. Back to front: three tracking bands (the
// snapshot one row at a time, each row pushed sideways more the lower it
// lies), the four parts between them in pale tints, a half-alpha ghost of the
// previous picture, the clean snapshot fading out as the effect grows, a
// white noise bar with rows of coloured specks along its edges, and ten
// faint static lines. Self is the pause screen; its fade (0 to 1.1) is the
// strength; once paused is 0 the bar slides down 11 pixels a call. Drawn
// into the current target, which covers the room one to one.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

gml::GMLValue* draw_tape_pause_frame(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
