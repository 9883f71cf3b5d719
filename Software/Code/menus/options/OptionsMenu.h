// The options menu (objOptionsMenu): one instance holds five pages of
// entries (top, controls, graphics, audio, cross-save), the values they
// show, three surfaces and the animation clock. The step paints the current
// page and the backdrop into the surfaces every step; the draw puts them on
// the screen with the sliders, the opening and closing fades, and changes to
// the main menu once the closing fade has run. Its input filter answers
// Enter, Escape and the arrows from the menu actions, so W, A, S, D, a pad
// and a left click (as Enter) drive it too.
//
// Top page: CONTENT and LANGUAGE are edited in place, CONTROLS, GRAPHICS and
// AUDIO open their pages, ACHIEVEMENTS replaces the menu by the achievement
// list; the seventh entry, CROSS-SAVE, is built but not offered. Enter
// starts and ends editing an entry; Left and Right change the value being
// edited; held Left and Right move the volume and sensitivity sliders.
// Escape ends editing, leaves a page (saving the sliders), or on the top
// page starts the closing fade.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objOptionsMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_KeyEnter(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_KeyUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_KeyDown(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_KeyLeft(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_KeyRight(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_HoldLeft(gml::GMLInstance* self, gml::GMLInstance* other);
void objOptionsMenu_HoldRight(gml::GMLInstance* self, gml::GMLInstance* other);
// Frees the three surfaces.
void objOptionsMenu_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);
