// The options menu's controls screen (objControlsMenu): a character strip
// on the left, the rebindable entries with their bindings and the chosen
// character's action names and animated previews on the right, over the
// backdrop the options menu shares. Up and Down pick a character (state 0)
// or a row (state 1); Enter enters the list, then captures a new binding
// for the row (state 2, ended by the capture itself); Escape goes back from
// the list, and from the character choice to a new options menu on its
// controls page, saving the bindings. Its input filter answers Enter,
// Escape, Up and Down from the menu actions.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objControlsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Sways the view, spawns flyers, runs a capture, and paints the text page
// and the backdrop into their surfaces.
void objControlsMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objControlsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objControlsMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
void objControlsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objControlsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objControlsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);
// Frees the surfaces, saves the bindings and flushes the save data.
void objControlsMenu_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
