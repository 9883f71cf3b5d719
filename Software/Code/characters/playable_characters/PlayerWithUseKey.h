// objPlayerWithUseKey (object 35), the playable character with the
// enemy-clearing key: in its charge pose, running into an enemy knocks the
// enemy down with a sound; key E destroys every enemy of the room; its
// attack and pick-up buttons work with any control value but 0; two of
// its animations end by giving control back; and it never ends a carry-over
// between rooms by itself. Its bullet hit and space key are the shared
// handlers; the other events come from the player parent.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create sequence, then played-character number 0.
void objPlayerWithUseKey_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// Countdown, the shared step, the level-exit walk or the movement (with
// control 1), then the contact sweep while the pose has a kind.
void objPlayerWithUseKey_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, legs (sprite 101) and body; the cooldown and glow count down.
void objPlayerWithUseKey_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Destroys every enemy.
void objPlayerWithUseKey_KeyPressE(gml::GMLInstance* self, gml::GMLInstance* other);
// Nothing while attack_cooldown > 0; else the attack chain unless has_control is 0.
void objPlayerWithUseKey_GlobalLeftHeld(gml::GMLInstance* self, gml::GMLInstance* other);
// Pick up or throw unless has_control is 0.
void objPlayerWithUseKey_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
// The animation-end table; after sprite 249, or sprite 12 without control in
// room 8, back to the starting sprite with control, and the table once more.
void objPlayerWithUseKey_AnimationEnd(gml::GMLInstance* self, gml::GMLInstance* other);
