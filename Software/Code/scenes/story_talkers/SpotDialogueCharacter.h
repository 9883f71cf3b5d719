// The spot dialogue character (objSpotDialogueCharacter, object 1135) and
// the create its family shares (objects 1120, 1135, 1264, 1305 and 1628:
// scene_state = 0). On its spot (300 < y < 310, 192 < x < 224, strict) the
// character holds the player, turns every player instance toward itself by
// 10 degrees a step, runs dialogues 0 to 8 with the camera between the two
// (40 px aside), animates at 0.1 while its own cue sprite shows, and hands
// control back after the last.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void spot_family_create(gml::GMLInstance* self, gml::GMLInstance* other);
void objSpotDialogueCharacter_Step(gml::GMLInstance* self, gml::GMLInstance* other);
