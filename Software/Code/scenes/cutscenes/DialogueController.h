// The dialogue controller (objDialogueController, object 37): it holds the
// pages the dialogue content wrote into it (line_top, line_bottom,
// last_page, portrait), shows page `page` through the game controller's
// HUD, turns a page on each accepted press of the advance action (its input
// filter answers the left button with action 20) once advance_delay has
// counted down from 10, and destroys itself after the last page. Holding
// the skip action for more than 60 steps ends it, outside rooms 211 and 79.
// Room 211 switches the portrait on page 1 and holds there; one
// announcement line plays a sound and one closing line changes the music.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// advance_delay 10, page 0, portrait_frame 0, portrait_frame_speed 0.15;
// every player's anim_counter 0; destroyed at once while skip is held.
void objDialogueController_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The page advance (the global left press).
void objDialogueController_GlobalLeftPress(gml::GMLInstance* self, gml::GMLInstance* other);
// Room start and room end: advance_delay 10.
void objDialogueController_RoomEdge(gml::GMLInstance* self, gml::GMLInstance* other);
// The skip check, the delay's countdown and the portrait's animation.
void objDialogueController_Step(gml::GMLInstance* self, gml::GMLInstance* other);
