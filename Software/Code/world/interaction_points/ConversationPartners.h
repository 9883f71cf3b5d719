// The conversation partners of the story scenes: a conversation of
// several dialogue parts, `count` up to `part_count` - 1, one after
// another, with the player frozen facing the partner; after the last part
// the player is let go and the end recorded on the partner's `done` in the
// rooms that keep it there, else on `objective_done`. objConversationPartner
// (2035) starts on a confirm press beside it (its press is the talk
// sequence's), steers the view between itself and the player and animates
// only while its own speaker's line is shown; objProximityPartner (2037)
// starts as soon as the player walks into its mask at four times its size
// (in room 252 from part 1). The scene pickup 2044 is taken by a confirm
// press at its mask at twice its size, changing the player's pose. Without
// a player nothing is read from or written to one.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void conversation_partner_create(gml::GMLInstance* self, gml::GMLInstance* other);
void conversation_partner_step(gml::GMLInstance* self, gml::GMLInstance* other);
void proximity_partner_create(gml::GMLInstance* self, gml::GMLInstance* other);
void proximity_partner_step(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_pickup_2044_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void scene_pickup_2044_press(gml::GMLInstance* self, gml::GMLInstance* other);
