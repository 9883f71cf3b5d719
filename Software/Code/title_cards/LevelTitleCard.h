// The level-name card (object 19): the level's title and scene number over a
// night scene of skylines, ground rows, light posts and sparks, with drips
// smeared into two surfaces for six titles; it fades in, holds 240 steps,
// fades out and goes on to the level's own room (room 0 when the chapter
// tables named no room).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The level cards' room end: frees the two drip surfaces and the title
// surface.
void objLevelTitleCard_RoomEnd(gml::GMLInstance* self, gml::GMLInstance* other);

// The room the card goes on to: current_level_room when it names a room,
// else room 0.
double level_title_card_next_room();

// The title painting of every step, into title_surface (the step has made
// it the render target; the painting resets it).
void level_title_card_paint_title(gml::GMLInstance* self);
