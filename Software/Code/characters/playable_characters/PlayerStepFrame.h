// The character step frame: the steps a playable character's step event
// runs around its own logic, in this order: the countdown (by the
// character's rule), space_action_taken = 0, the shared step (the camera),
// then either the level-exit walk (the step ends) or the movement (with
// control 1) and the contact sweep (while the pose has a kind), which visits
// every enemy with the enemy as self. The characters differ only in what a
// CharacterFrame names: the countdown rule, how the exit walk starts and
// animates, which enemies the sweep spares, whether it tests contact first,
// what a touching enemy gets, and the hooks where a character's own logic
// runs inside the frame.
#pragma once

#include <cstdint>
#include <span>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

// How the frame counts countdown: not at all; down by 1 while above 0; or
// down by 1 while above 0 and otherwise persistent = 0 (the carry-over
// between rooms lasts only while it counts).
enum class CountdownRule { None, CountOnly, ClearPersistent };

// When the exit walk runs and how it animates. The walk runs while the
// character is carried over (persistent 1) and the controller's
// room_change_pending is 1, or (AtExitTrigger) while the controller's
// transition_timer is above 0 and the character overlaps a level-exit
// trigger. It moves by step_dx where the place is free, then by step_dy
// (tested at the moved x). Always: the frame steps by 0.15 whenever
// image_speed is 0 and the legs by 0.4 in every walk step. WhileMoving: both
// only while image_speed is 0 and the walk has a step. AtExitTrigger: both
// whenever image_speed is 0.
enum class ExitWalkAnimation { Always, WhileMoving, AtExitTrigger };

// Whether the sweep compares every enemy with the spared kinds first (a
// spared enemy is spared wherever it stands) or tests contact first (only a
// touching enemy is compared, and the class test runs only for it).
enum class SweepOrder { SpareFirst, ContactFirst };

// What the sweep does next after a touching enemy was handled.
enum class SweepGoesOn { Yes, Stop };

using FrameHook = void (*)(gml::GMLInstance* self, gml::GMLInstance* other);
// A touching enemy that no spare names: the enemy and the character.
using TouchRule = SweepGoesOn (*)(gml::GMLInstance* enemy, gml::GMLInstance* character);

struct CharacterFrame {
    CountdownRule countdown = CountdownRule::None;
    ExitWalkAnimation exitWalk = ExitWalkAnimation::WhileMoving;
    SweepOrder order = SweepOrder::SpareFirst;
    // Enemies spared by their object_index.
    std::span<const int32_t> sparedObjects = {};
    // Enemies spared while player_sprite_class (with the enemy as self) is
    // 4: by the parent of their object, or by their object_index.
    std::span<const int32_t> sparedClassParents = {};
    std::span<const int32_t> sparedClassObjects = {};
    // Whether a spared enemy gets passive = 1.
    bool markSparedPassive = true;
    // What a touching enemy that is not spared gets; null: player_step_combat
    // with its object_index and five zeros.
    TouchRule touch = nullptr;
    // Runs after the shared step, before the exit walk.
    FrameHook afterCommon = nullptr;
    // Runs after the movement, before the sweep's kind test, whatever the
    // control (not during the exit walk).
    FrameHook afterMovement = nullptr;
    // Runs at the end of a step that did not walk out (after the sweep, also
    // when the pose has no kind).
    FrameHook afterSweep = nullptr;
};

// Runs the frame. Answers false when the step ended in the exit walk.
bool character_step_frame(gml::GMLInstance* self, gml::GMLInstance* other, const CharacterFrame& frame);

// front_probe_dx and front_probe_dy: 12 pixels along the character's facing.
void set_front_probe(gml::GMLInstance* self);
// Whether the enemy overlaps a player-side instance where it stands or 12
// pixels toward the sweeping character (the front probe back from it).
bool enemy_touches_player(gml::GMLInstance* enemy);
// player_step_combat with the enemy as self, the character as other and the
// enemy's object_index as the first of its six arguments.
void hand_to_combat(gml::GMLInstance* enemy, gml::GMLInstance* character);
// enemy_knock_down of the enemy toward where the first player-side instance
// sees it, then sounds 17 and 103: how several sweeps floor the special kinds.
void knock_down_with_blows(gml::GMLInstance* enemy, gml::GMLInstance* character);

}  // namespace qwv2::player
