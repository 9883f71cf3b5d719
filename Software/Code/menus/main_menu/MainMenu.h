// objMainMenu, the game's front door: an animated title, four rows (NEW
// GAME, CONTINUE, OPTIONS, QUIT GAME) over a drifting backdrop. Up and
// down move the highlight with wrap, confirm chooses the highlighted row
// (or, once the game has been finished, opens NORMAL and HARD under NEW
// GAME), back returns from the difficulty rows. Choosing only marks the
// choice: the draw event flashes, fades to black and then carries out the
// row's action (MainMenuDraw.h). The step paints the two surfaces the
// draw event shows (MainMenuStep.h).
//
// The object's input filter passes W (up), S (down), Esc (back) and the
// left mouse button (confirm) from the menu actions, so every key, button
// and pad control bound to those actions works; Up, Down and Enter are
// reached only through the handlers that perform them.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The entries a row can show, by entry id; the rows hold entry ids.
namespace qwv2::main_menu {
constexpr double kEntryNewGame = 0;   // NEW GAME; NORMAL in the difficulty rows
constexpr double kEntryContinue = 1;  // CONTINUE; HARD in the difficulty rows
constexpr double kEntryEditor = 2;    // never shown
constexpr double kEntryOptions = 3;
constexpr double kEntryQuit = 4;
constexpr int kEntryCount = 5;
// The depth of a row's layer stack at rest.
constexpr double kRestSize = 3;
}  // namespace qwv2::main_menu

// Deletes the player file, makes both surfaces, sets the rows, places seven
// backdrop and five sky figures, starts "\rays.mp3", the first-run cloud
// sync, and drops any pending level jump. CONTINUE is highlighted.
void objMainMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The main rows with the top row highlighted; no result.
gml::GMLValue* main_menu_entries(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other);
// Down (S) and up (W) with wrap; nothing once a row is chosen.
void objMainMenu_KeyS(gml::GMLInstance* self, gml::GMLInstance* other);
void objMainMenu_KeyW(gml::GMLInstance* self, gml::GMLInstance* other);
// From the difficulty rows back to the main rows (even after a choice).
void objMainMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
// Confirm: opens the difficulty rows from NEW GAME once the game has been
// finished, else chooses the highlighted row and sets the location card
// descriptor. Not blocked by an earlier choice.
void objMainMenu_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
// global.target_level := 0 and no row chosen.
void objMainMenu_RoomStart(gml::GMLInstance* self, gml::GMLInstance* other);
// The highlight to row 0; both surfaces freed.
void objMainMenu_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
