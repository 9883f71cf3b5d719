// objRushPlayer (object 866), the rush character: from pose 3869 the right
// button starts the rush (sprite 3871 at 0.35 frames a step, its blows'
// sounds on 30 frames) and blocks the attack for 480 drawn frames; the body
// turns to the walking direction during the rush; the throw animation (sprite
// 3858) launches an objThrownWeapon along the facing as it passes frame 3;
// the frame overlay is worn once the loadout screen has been used; loadout 2
// takes the pick-up away and lets the sweep knock the special kind 1464 down.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create, the room's start pose, the overlay offsets.
void objRushPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The throw at frame 3, then the frame with the rush sounds.
void objRushPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The overlay offsets for a new sprite, glow, legs (sprite 1411), body and
// the worn overlay.
void objRushPlayer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The rush from pose 3869, or the pick-up or throw.
void objRushPlayer_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
