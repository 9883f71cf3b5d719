// The dodge roll, one phase over the roll sprite it is given (1808 for the
// rolling character, 2346 for the dual-wield one): the space key starts a
// roll in a fixed direction at 3.5 pixels a step, without steering, attack
// or aim; the step advances it by hand at 0.25 frames a step, frames 12 to
// 16 being the recovery, entered at frame 12, at a wall, or when the key is
// let go after frame 4; at frame 16 the saved sprite and control come back.
// Another roll may start 30 steps (outside the roll) later.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// The probes that let a nearby object take the space key: an
// objSpaceKeyInteractable that accepts it and touches a player-side
// instance at three times its size, or a picture collectible that does at
// five times its size 11 pixels up. Sets space_action_taken = 1 when one
// takes it; both are scaled back to 1.
void space_key_probes();
// Whether the character is in the roll or still cooling down from one.
bool dodge_roll_busy(gml::GMLInstance* self, double rollSprite);
// Starts the roll: the animation-end table's next sprite saved, the roll
// sprite, the cooldown of 30, the direction (the walking velocity, or with
// movement_mode 1 the held keys, or without a key the facing snapped to 45
// degrees), its step, and control and aim off.
void dodge_roll_start(gml::GMLInstance* self, gml::GMLInstance* other, double rollSprite);
// The step of the roll (the step event ends after it).
void dodge_roll_phase(gml::GMLInstance* self, gml::GMLInstance* other);
// The space key of a rolling character: with control and no dialogue, the
// shared space action, the probes, then the roll unless busy.
void dodge_roll_space_key(gml::GMLInstance* self, gml::GMLInstance* other, double rollSprite);

}  // namespace qwv2::player
