// The location card (objLocationTitleCard): opens a story scene with its
// place, date and time. Its create event looks the room up in the location
// table and runs the card's intro; the card then holds its texts over a
// dark flickering veil for 15 frames, slides them out in 11 and removes
// itself.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLocationTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Renders the date, place, time and divider bars into the card surface.
void objLocationTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The veil, the card surface, then the hold, slide-out and end counts.
void objLocationTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
