// The scene items the player takes with the confirm press:
// objStageItemPickup (2009), an item lying at a random angle with a marker
// beside it, whose take moves the staged talk point to its second stage;
// objDialoguePickup (2299), taken in a small sequence: dialogue 0 while the
// player plays its pick-up animation (the item vanishes past frame 4),
// then dialogue 1, then control back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void stage_item_pickup_create(gml::GMLInstance* self, gml::GMLInstance* other);
void stage_item_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void stage_item_pickup_press(gml::GMLInstance* self, gml::GMLInstance* other);

void dialogue_pickup_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void dialogue_pickup_press(gml::GMLInstance* self, gml::GMLInstance* other);
void dialogue_pickup_step(gml::GMLInstance* self, gml::GMLInstance* other);
