// The closing credit cards (objects 2053-2056, 2058, 2059): each shows a
// few pages of a heading over a block of names, fades them in and out by
// its own rule in its draw event, over the old-film look, and then leaves
// its room.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objCreditsCardEngine_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardAuthors_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardPublisher_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardMusic_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardExtra_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardThanks_Create(gml::GMLInstance* self, gml::GMLInstance* other);

void objCreditsCardEngine_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardAuthors_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardPublisher_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardMusic_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardExtra_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
void objCreditsCardThanks_Draw(gml::GMLInstance* self, gml::GMLInstance* other);

// Once the card is done: the next room in the room order.
void credit_card_step_next(gml::GMLInstance* self, gml::GMLInstance* other);
// Once the card is done: room 274 when element 1 of ending_flags is 1,
// else room 273.
void objCreditsCardAuthors_Step(gml::GMLInstance* self, gml::GMLInstance* other);
