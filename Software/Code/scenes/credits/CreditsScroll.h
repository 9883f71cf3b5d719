// The scrolling credits (objCreditsScroll): one long text rises from below
// the room until its last line, "THE END", rests at 45 % of the room
// height; the screen then fades to a flickering near-black with the music,
// after which Escape restarts the game, and the closing alarm leaves the
// room 3000 frames after the stop.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCreditsScroll_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsScroll_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsScroll_KeyPressEscape(gml::GMLInstance* self, gml::GMLInstance* other);
