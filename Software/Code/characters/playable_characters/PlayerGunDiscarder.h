// objPlayerGunDiscarder (object 1048), the gun-discarding character: its
// throw starts one of seven discard animations, during which (and during its
// finale, sprite 2567) its space key and buttons do nothing, and
// discard_pieces_step tosses the gun or guns aside at their frames; its
// sweep spares the two special kinds and, while the pose class is 4, the
// weapon-grabber family; it walks out by its exit steps while it overlaps a
// level-exit trigger as the level controller fades out.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create with the kill count and the fade at 0, the room's
// start pose, then played-character number 9.
void objPlayerGunDiscarder_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The frame, then the discard pieces.
void objPlayerGunDiscarder_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, legs (sprite 1656) and body, turned toward the cursor with control.
void objPlayerGunDiscarder_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The space action, the attack chain and the pick-up or throw, each refused
// while a discard animation or the finale shows (and the space key and
// the pick-up also while the pose has a sweep kind).
void objPlayerGunDiscarder_KeyPressSpace(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerGunDiscarder_GlobalLeftHeld(gml::GMLInstance* self, gml::GMLInstance* other);
void objPlayerGunDiscarder_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
