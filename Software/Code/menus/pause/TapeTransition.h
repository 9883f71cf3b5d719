// The tape transition screen (objTapeTransition): a blue screen, noisy
// playback, rolling bands, then the picture closes and the game enters
// next_room with that room's music. Each step copies the work surface and
// lets the effect of the current state draw the next frame into it; the
// draw shows it with the deck's glyph and the opening flash. In the tape
// shortcut room it starts at the bands, without glyph or flash.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objTapeTransition_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objTapeTransition_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objTapeTransition_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Frees both surfaces.
void objTapeTransition_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
