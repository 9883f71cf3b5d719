/*
 * Runs the talk scene as a chain of numbered states kept in scene_step, from 0 (idle) to 12
 * (clicked). The step handler tests the states in rising order and reads scene_step anew each
 * time, so a state that ends can hand over to the next within the same step. In states 0 to 2 and
 * 7 to 8 the number also selects the dialogue to start. The functions move the player, the click
 * target and the walker by hand, and from state 1 to 9 the camera is framed last, after those
 * moves.
 */
#include "Software/Code/scenes/cutscenes/TalkSceneDirector.h"

#include <cmath>
#include <utility>

#include "Software/Code/scenes/cutscenes/SceneTalk.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::dialogue;
using gml::GMLInstance;

constexpr double kTalkSceneIdleSpeed = 0.125;
constexpr double kTalkSceneReach = 64;
constexpr double kTalkSceneApproachLine = 320;
constexpr double kTalkSceneTurn = 10;
// The player's place for the talk: any x from 312 to 314 will do, which gives the walk a little
// slack, but y has to be 356.
constexpr double kTalkSceneMarkLeft = 312, kTalkSceneMarkRight = 314, kTalkSceneMarkY = 356;
constexpr double kTalkSceneFaceAbove = 8;
// Degrees taken off the direction to the click target for the player's final angle.
constexpr double kTalkSceneTargetOffset = 5;
// The walker stops once it is no more than this many px above the player.
constexpr double kTalkSceneWalkerGap = 28;
constexpr double kTalkSceneFrameStep = 0.15;
constexpr double kTalkSceneTalkSpeed = 0.1;
constexpr double kTalkSceneCameraShift = 60;
constexpr double kTalkSceneFacingReach = 96;

double talk_sprite(SpriteId sprite) { return ToIndex(sprite); }
bool talk_shows(GMLInstance* i, SpriteId sprite) { return get(i, Builtin::sprite_index) == talk_sprite(sprite); }
void talk_add(GMLInstance* i, Builtin variable, double amount) { set(i, variable, get(i, variable) + amount); }
void talk_add(GMLInstance* i, VariableId variable, double amount) { set(i, variable, get(i, variable) + amount); }
double talk_step(GMLInstance* self) { return get(self, VariableId::scene_step); }
GMLInstance* talk_target() { return first_instance(ObjectId::objTalkSceneClickTarget); }
GMLInstance* talk_walker() { return first_instance(ObjectId::objPuffingCompanion); }
double talk_distance(GMLInstance* a, GMLInstance* b)
{
    return gml::point_distance(get(a, Builtin::x), get(a, Builtin::y), get(b, Builtin::x), get(b, Builtin::y));
}
double talk_direction(GMLInstance* from, GMLInstance* to)
{
    return gml::point_direction(get(from, Builtin::x), get(from, Builtin::y), get(to, Builtin::x), get(to, Builtin::y));
}
void talk_face(GMLInstance* i, double direction)
{
    set(i, Builtin::image_angle, angle_turn_towards(get(i, Builtin::image_angle), direction, kTalkSceneTurn));
}
// The frame advanced toward `until`; true once it has got there.
bool talk_play_to(GMLInstance* i, double until)
{
    // The frame is left where it lands and the call after that reports the end: from 0 to 5 at
    // 0.15 a call, 34 calls bring it to 5.1 and the 35th returns true.
    if (get(i, Builtin::image_index) < until) {
        talk_add(i, Builtin::image_index, kTalkSceneFrameStep);
        return false;
    }
    return true;
}

void talk_approach(GMLInstance* self, GMLInstance* player)
{
    // The player has to be below y 320 as well as near, so coming close from above does not start
    // the talk.
    if (player == nullptr || !(get(player, Builtin::y) > kTalkSceneApproachLine)) return;
    if (!(talk_distance(self, player) < kTalkSceneReach)) return;
    set(player, VariableId::control_enabled, 0);
    set(player, VariableId::aim_enabled, 0);
    set(player, VariableId::body_angle,
        angle_turn_towards(get(player, VariableId::body_angle), talk_direction(player, self), kTalkSceneTurn));
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::sprite_index, talk_sprite(SpriteId::sprite_2235));
    set(self, Builtin::image_index, 0);
    set_global(GlobalSlot::objective_stage, 0);
    // What stands above repeats in each step of states 1 and 2, which keeps the player turning
    // while a dialogue runs. Only the start of the next dialogue waits.
    if (dialogue_shown()) return;
    const double step = talk_step(self);
    // The state is the dialogue's number: states 0, 1 and 2 start dialogues 0, 1 and 2, and the
    // last one leaves state 3 behind.
    start_dialogue(self, step);
    set(self, VariableId::scene_step, step + 1);
}

// The click target's two short animations, then its long one.
void talk_target_intermediates(GMLInstance* target)
{
    set(target, Builtin::image_speed, 0);
    // The idle sprite can be at any frame when the director takes over, so the first short
    // animation is started from 0.
    if (talk_shows(target, SpriteId::sprite_2228)) {
        set(target, Builtin::image_index, 0);
        set(target, Builtin::sprite_index, talk_sprite(SpriteId::sprite_2230));
    }
    // The pairs stand in playing order: a sprite set by the first is found by the second in the
    // same pass and begins to play at once.
    for (const auto& [from, to] : {std::pair{SpriteId::sprite_2230, SpriteId::sprite_2244},
                                   std::pair{SpriteId::sprite_2244, SpriteId::sprite_2229}}) {
        if (!talk_shows(target, from)) continue;
        if (talk_play_to(target, 5)) {
            set(target, Builtin::image_index, 0);
            set(target, Builtin::sprite_index, talk_sprite(to));
        }
    }
}

void talk_guided_walk(GMLInstance* self, GMLInstance* player)
{
    if (player == nullptr) return;
    // The place before the move, kept to tell below whether the player still walks and in which
    // direction its legs point.
    const double prevX = get(player, Builtin::x), prevY = get(player, Builtin::y);
    set(self, VariableId::player_prev_x, prevX);
    set(self, VariableId::player_prev_y, prevY);
    // Each axis moves by 1 px a step on its own: from (320, 350) both arrive after six steps, at
    // (314, 356), along a diagonal.
    if (get(player, Builtin::x) > kTalkSceneMarkRight) talk_add(player, Builtin::x, -1);
    if (get(player, Builtin::x) < kTalkSceneMarkLeft) talk_add(player, Builtin::x, 1);
    if (get(player, Builtin::y) > kTalkSceneMarkY) talk_add(player, Builtin::y, -1);
    if (get(player, Builtin::y) < kTalkSceneMarkY) talk_add(player, Builtin::y, 1);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    GMLInstance* target = talk_target();
    // The 0 for a missing target is only a filler, as both uses below test the target first.
    const double toPlayer = target == nullptr ? 0
                                              : gml::point_direction(get(target, Builtin::x), get(target, Builtin::y),
                                                                     px, py - kTalkSceneFaceAbove);
    // No movement in this step means the player has arrived.
    if (gml::point_distance(prevX, prevY, px, py) > 0) {
        set(player, VariableId::legs_angle, gml::point_direction(prevX, prevY, px, py));
        talk_add(player, Builtin::image_index, 0.1);
        talk_add(player, VariableId::anim_counter, 0.15);
    } else {
        set(player, VariableId::anim_counter, 0);
        // State 4 needs the target to face the player and to have finished both short animations.
        // The turn comes further down, so this sees the angle left by the step before. Without a
        // target the scene stays in state 3.
        if (target != nullptr && get(target, Builtin::image_angle) == toPlayer &&
            talk_shows(target, SpriteId::sprite_2229)) {
            set(self, VariableId::scene_step, 4);
            set(self, VariableId::target_angle, talk_direction(player, target) - kTalkSceneTargetOffset);
        }
    }
    if (target != nullptr) talk_face(target, toPlayer);
    // Runs during the walk as well, so the animations may be over by the time the player arrives.
    with_object(ObjectId::objTalkSceneClickTarget, talk_target_intermediates);
}

void talk_walker_comes(GMLInstance* self, GMLInstance* player)
{
    if (player == nullptr) return;
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // Each walker comes down 1 px a step and closes in sideways until it is within 1 px of the
    // player's x: for a player at 100, one at 105 stops at 101. Its own speed and animation are
    // set to 0 so that only these moves count.
    with_object(ObjectId::objPuffingCompanion, [px, py](GMLInstance* walker) {
        if (get(walker, Builtin::y) < py - kTalkSceneWalkerGap) {
            if (get(walker, Builtin::x) > px + 1) talk_add(walker, Builtin::x, -1);
            if (get(walker, Builtin::x) < px - 1) talk_add(walker, Builtin::x, 1);
            talk_add(walker, Builtin::y, 1);
            talk_add(walker, Builtin::image_index, kTalkSceneFrameStep);
            talk_add(walker, VariableId::anim_counter, 0.2);
        }
        set(walker, Builtin::speed, 0);
        set(walker, Builtin::image_speed, 0);
    });
    // The player turns while the walker is still on its way, so the two waits overlap.
    const double target = get(self, VariableId::target_angle);
    set(player, VariableId::body_angle,
        angle_turn_towards(get(player, VariableId::body_angle), target, kTalkSceneTurn));
    // With no walker there is nobody to wait for.
    GMLInstance* walker = talk_walker();
    // Reaching the height is enough; the walker's x is not tested.
    if (walker != nullptr && get(walker, Builtin::y) < py - kTalkSceneWalkerGap) return;
    // The turn can end a whole turn away from a target below 0 degrees.
    if (same_direction(get(player, VariableId::body_angle), target)) set(self, VariableId::scene_step, 5);
    set(player, Builtin::image_index, 0);
}

void talk_hand_over(GMLInstance* self, GMLInstance* player)
{
    // The walker is hidden while the player's sprite 2243 plays, and talk_release shows it again.
    if (GMLInstance* walker = talk_walker()) set(walker, Builtin::visible, 0);
    if (player == nullptr) return;
    set(player, Builtin::sprite_index, talk_sprite(SpriteId::sprite_2243));
    // The player's frame was set to 0 at the end of state 4, so this plays from the start and
    // stops a little past 5.
    if (talk_play_to(player, 5)) set(self, VariableId::scene_step, 6);
}

void talk_long_dialogues(GMLInstance* self, GMLInstance* player)
{
    // Carries on from the frame the hand-over left, through states 7 to 9, up to frame 11.
    if (player != nullptr && get(player, Builtin::image_index) < 11)
        talk_add(player, Builtin::image_index, kTalkSceneFrameStep);
    if (dialogue_shown()) return;
    const double step = talk_step(self);
    // State 7 starts dialogue 3 and state 8 starts dialogue 4. State 9 then waits for the last one
    // to close.
    start_dialogue(self, step - 4);
    set(self, VariableId::scene_step, step + 1);
}

void talk_long_end(GMLInstance* self, GMLInstance* player)
{
    set(self, Builtin::image_speed, 0);
    set(self, Builtin::image_index, 0);
    // The target's long animation goes on from about frame 64, where state 6 left it, which takes
    // some 74 steps. Without a target the scene stays in state 9.
    if (GMLInstance* target = talk_target())
        if (talk_play_to(target, 75)) set(self, VariableId::scene_step, 10);
    if (player != nullptr && get(player, Builtin::image_index) < 11)
        talk_add(player, Builtin::image_index, kTalkSceneFrameStep);
}

void talk_release(GMLInstance* self, GMLInstance* player)
{
    if (player != nullptr) {
        set(player, Builtin::sprite_index, talk_sprite(SpriteId::sprWeaponChooser));
        // Ends the hold that talk_approach began in the first state.
        set_player_control(player, 1);
    }
    if (GMLInstance* walker = talk_walker()) {
        set(walker, Builtin::visible, 1);
        set(walker, Builtin::direction, get(self, VariableId::target_angle));
    }
    set(self, VariableId::scene_step, 11);
}

void talk_wait_for_click(GMLInstance* self, GMLInstance* player)
{
    if (player != nullptr)
        with_object(ObjectId::objTalkSceneClickTarget, [player](GMLInstance* target) {
            // The target follows the player with its face only within 64 px; farther away it keeps
            // its last angle.
            if (talk_distance(target, player) < kTalkSceneReach) talk_face(target, talk_direction(target, player));
        });
    GMLInstance* target = talk_target();
    // None of the step handler's tests match 12, so the scene rests there.
    if (target != nullptr && get(target, VariableId::clicked) == 1) set(self, VariableId::scene_step, 12);
}

void talk_framing(GMLInstance* self, GMLInstance* player)
{
    GMLInstance* game = first_instance(ObjectId::objGameController);
    // The director plays its talking animation only while the dialogue shows portrait sprite 1671;
    // otherwise it stands on frame 0.
    if (dialogue_shown() && game != nullptr && get(game, VariableId::portrait) == talk_sprite(SpriteId::sprite_1671)) {
        set(self, Builtin::image_speed, kTalkSceneTalkSpeed);
    } else {
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
    }
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    const double turned = global_number(GlobalSlot::view_turn_mode);
    // The camera looks at the midpoint of the two, shifted sideways by 60 px. With the player at
    // 300 and the director at 340 the midpoint is 320, which gives 380 for view_turn_mode 0 and
    // 260 for 1.
    Value cx((px + x) * 0.5 + kTalkSceneCameraShift - turned * 2 * kTalkSceneCameraShift), cy((py + y) * 0.5);
    Value ignored;
    camera_follow_point(ignored.out(), self, self, cx.get(), cy.get());
    if (talk_distance(self, player) < kTalkSceneFacingReach) talk_face(self, talk_direction(self, player));
}

}  // namespace

namespace qwv2::dialogue {

// Compares two angles as directions, whole turns ignored: 358 and -2 differ by 360, which leaves a
// rest of 0, so they count as the same.
bool same_direction(double a, double b)
{
    constexpr double kWholeTurn = 360, kTolerance = 1e-9;
    double apart = std::fmod(a - b, kWholeTurn);
    // fmod keeps the sign of the difference, so a negative rest is lifted into the range from 0 to
    // 360.
    if (apart < 0) apart += kWholeTurn;
    // The second test catches a rest just below a whole turn, which rounding can leave for angles
    // that are in fact equal.
    return apart < kTolerance || kWholeTurn - apart < kTolerance;
}

}  // namespace qwv2::dialogue

void objTalkSceneDirector_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kTalkSceneIdleSpeed);
    set(self, VariableId::scene_step, 0);
}

void objTalkSceneDirector_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = scene_player();
    if (talk_step(self) < 3) talk_approach(self, player);
    // The last opening dialogue has to close before the player is led to its place.
    if (talk_step(self) == 3 && !dialogue_shown()) talk_guided_walk(self, player);
    if (talk_step(self) == 4) talk_walker_comes(self, player);
    if (talk_step(self) == 5) talk_hand_over(self, player);
    if (talk_step(self) == 6) {
        // State 6 plays the target's long animation to frame 64 before the next dialogue starts.
        GMLInstance* target = talk_target();
        if (target != nullptr && talk_play_to(target, 64)) set(self, VariableId::scene_step, 7);
    }
    if (talk_step(self) >= 7 && talk_step(self) <= 8) talk_long_dialogues(self, player);
    if (talk_step(self) == 9 && !dialogue_shown()) talk_long_end(self, player);
    if (talk_step(self) == 10) talk_release(self, player);
    if (talk_step(self) == 11) talk_wait_for_click(self, player);
    // Left out in state 0, before the talk, and from 10 on, when the player has control again.
    if (talk_step(self) > 0 && talk_step(self) < 10) talk_framing(self, player);
}

void objTalkSceneDirector_Alarm0(GMLInstance* self, GMLInstance*)
{
    // The talk may have begun since the alarm was set, and the idle speed must not return then.
    if (talk_step(self) == 0) set(self, Builtin::image_speed, kTalkSceneIdleSpeed);
}

void objTalkSceneDirector_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    // From state 1 on the sprite belongs to the talk, so the idle change is limited to state 0.
    if (talk_step(self) != 0) return;
    // A draw from 0 to 4 rounds to 2 between 1.5 and 2.5, so about one animation end in four swaps
    // the two idle sprites.
    if (gml::round_real(gml::random_real(4)) != 2) return;
    set(self, Builtin::sprite_index,
        talk_sprite(talk_shows(self, SpriteId::sprite_2235) ? SpriteId::sprite_2236 : SpriteId::sprite_2235));
}
