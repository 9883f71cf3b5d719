// The pause room's screen (objPauseScreen): the frozen picture of the level
// as a paused tape with a flickering glyph in the corner and a white flash
// at the opening, the pause loop sound, and the way back. Once resumed (its
// Escape, or the pause menu's PLAY) it fades its picture out, deletes the
// kept screen sprite, stops the pause sounds, plays the return sound,
// resumes the music and goes back to the level room, which goes on where it
// stopped. Its input filter answers Escape and Q from actions 13 and 15.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objPauseScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseScreen_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objPauseScreen_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Resumes, unless already resumed, while the controls screen is open, or
// while the pause menu is still opening.
void objPauseScreen_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
// Frees the three surfaces and saves the volumes.
void objPauseScreen_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
