// The title menu (objTitleMenu): a title screen that takes no input. Over a
// colour-cycling backdrop with a glow, a scrolling horizon and drifting
// figures it shows "Quillwave 3" and four rows (the first always lit), with
// a noise intro on its first 50 frames; after 300 steps it stops the music
// and goes to the scene title card's room with room 0 as the level room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objTitleMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// One more drifter at the right edge every 50 steps.
void objTitleMenu_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// The end: the title card flag, the level room, no music, the card's room.
void objTitleMenu_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
// Turns view 0 and redraws backdrop_surface: title layers, rows, side pieces.
void objTitleMenu_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objTitleMenu_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
