/*
 * Plays two scripted scenes, each stepped by its own scene_state, through shared helpers for
 * state, camera and dialogue. The states are tested in ascending order with a fresh read for most
 * tests, so a state can hand over to the next within one step. Dialogue paces both scenes: a new
 * one is requested only when none is running. wait_steps is a countdown reused by several states,
 * and step_cycle is the leg frame that the shared draw reads. The shooter ends by setting up a
 * room change on the game controller, the talker by returning control to the player.
 */
#include "Software/Code/scenes/story_actors/PacingShooterScene.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kPacerLegs = ToIndex(SpriteId::sprite_1236);
constexpr double kPacerHeld = ToIndex(SpriteId::sprite_2618);
constexpr double kPacerWalkRight = ToIndex(SpriteId::sprite_2614);
constexpr double kPacerRaise = ToIndex(SpriteId::sprite_2615);
constexpr double kPacerFire = ToIndex(SpriteId::sprite_2616);
constexpr const char* kPacerNextTrack = "\\CalmBreathing.mp3";

double pacer_state(GMLInstance* self) { return get(self, VariableId::scene_state); }
void pacer_to(GMLInstance* self, double state) { set(self, VariableId::scene_state, state); }
void pacer_add(GMLInstance* i, Builtin b, double amount) { set(i, b, get(i, b) + amount); }
void pacer_add(GMLInstance* i, VariableId v, double amount) { set(i, v, get(i, v) + amount); }
bool pacer_talking() { return qwv2::characters::dialogue_running(); }
// Callers test pacer_talking first, so a request is not made over a running dialogue.
void pacer_say(GMLInstance* self, double number)
{
    qwv2::characters::start_dialogue_checked(self, qwv2::dialogue::scene_dialogue_service(), number);
}
void pacer_follow(GMLInstance* self, double x, double y)
{
    Value ignored;
    camera_follow_point(ignored.out(), self, self, Value(x).get(), Value(y).get());
}
// The camera point between the shooter and the room's character (none: the
// shooter's own row).
void pacer_follow_mid(GMLInstance* self)
{
    GMLInstance* anchor = first_instance(ObjectId::objStrikerSceneAnchor);
    const double y = get(self, Builtin::y);
    const double ay = anchor != nullptr ? get(anchor, Builtin::y) : y;
    // The camera is offset sideways by 40 pixels: to the right when view_turn_mode is 0, to the
    // left when it is 1, as 40 - 80 gives -40.
    pacer_follow(self, get(self, Builtin::x) + 40 - 80 * global_number(GlobalSlot::view_turn_mode), (ay + y) * 0.5);
}
// Dialogues from dialogue_step up to `last` - 1; true once they are all said.
bool pacer_talk_until(GMLInstance* self, double last)
{
    // Returns false while a dialogue runs, even after the last number was requested, so true means
    // that the last one has also ended. For `last` 3 it requests 0, 1 and 2 one by one.
    // dialogue_step then stays at 3, which is why the later call with 5 continues with 3 and 4.
    if (pacer_talking()) return false;
    if (get(self, VariableId::dialogue_step) >= last) return true;
    pacer_say(self, get(self, VariableId::dialogue_step));
    pacer_add(self, VariableId::dialogue_step, 1);
    return false;
}

void pacer_walk_right(GMLInstance* self)
{
    // During the wait and the walk the camera stays on the anchor instead of the shooter. Without
    // an anchor this call is skipped.
    if (GMLInstance* anchor = first_instance(ObjectId::objStrikerSceneAnchor))
        pacer_follow(self, get(anchor, Builtin::x), get(anchor, Builtin::y));
    if (get(self, VariableId::wait_steps) > 0) {
        pacer_add(self, VariableId::wait_steps, -1);
        return;
    }
    // The angle is cleared only while the held sprite is still set. The next line replaces that
    // sprite, so this happens once and cannot undo the turn to 90 made further down.
    if (get(self, Builtin::sprite_index) == kPacerHeld) set(self, Builtin::image_angle, 0);
    set(self, Builtin::sprite_index, kPacerWalkRight);
    // Two pixels a step, so from x 96 the walk to 464 takes 184 steps.
    if (get(self, Builtin::x) < 464) {
        pacer_add(self, Builtin::x, 2);
        pacer_add(self, Builtin::image_index, 0.15);
        pacer_add(self, VariableId::step_cycle, 0.3);
        return;
    }
    set(self, VariableId::step_cycle, 0);
    set(self, Builtin::image_index, 0);
    // After the walk at angle 0, nine steps of 10 degrees bring it to 90, and the tenth moves to
    // state 3.
    if (get(self, Builtin::image_angle) < 90) pacer_add(self, Builtin::image_angle, 10);
    else pacer_to(self, 3);
    pacer_follow_mid(self);
}

// Fills in the room change on the controller and names the level and track that follow. The move
// to state 7 happens even without a controller, and the fade there looks the controller up again.
void pacer_end_scene(GMLInstance* self)
{
    if (GMLInstance* controller = first_instance(ObjectId::objGameController)) {
        set(controller, VariableId::transition_state, 1);
        set(controller, VariableId::keep_temp_save, 1);
        set(controller, VariableId::transition_room, ToIndex(RoomId::room_182));
        // The presence of the strike target at this moment picks the next level, so it has to be
        // settled before the scene ends.
        set_global(GlobalSlot::next_level_room,
                   exists(ObjectId::objStrikeTarget) ? ToIndex(RoomId::room_299) : ToIndex(RoomId::room_298));
        gml::value_set_string(global(GlobalSlot::next_level_track),
                              TxString(qwv2::progress::track_path(kPacerNextTrack).c_str()));
        set(controller, VariableId::transition_track_change, 0);
    }
    pacer_to(self, 7);
}

}  // namespace

void legs_under_body_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    // The legs copy the body's draw values, so place, angle and scale agree, and only sprite and
    // frame differ. The legs are drawn completely before the body, so the body's shadow falls on
    // them.
    qwv2::props::SpriteDraw legs = body;
    legs.sprite = kPacerLegs;
    legs.frame = get(self, VariableId::step_cycle);
    qwv2::props::draw_sprite_with_shadow(legs);
    qwv2::props::draw_sprite_with_shadow(body);
}

void objScenePacingShooter_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    pacer_to(self, 0);
    set(self, Builtin::image_angle, 90);
    set(self, VariableId::wait_steps, 60);
    set(self, VariableId::dialogue_step, 0);
    GMLInstance* anchor = first_instance(ObjectId::objStrikerSceneAnchor);
    const double y = get(self, Builtin::y);
    Value ignored;
    // Centres the view at once on the point 40 pixels to the right, halfway between the two rows:
    // with rows 100 and 200 the camera goes to 150.
    camera_centre_on_point(ignored.out(), self, self, Value(get(self, Builtin::x) + 40).get(),
                           Value(((anchor != nullptr ? get(anchor, Builtin::y) : y) + y) * 0.5).get());
    set(self, VariableId::step_cycle, 0);
}

void objScenePacingShooter_Step(GMLInstance* self, GMLInstance*)
{
    if (pacer_state(self) == 0) {
        if (get(self, VariableId::wait_steps) > 0) pacer_add(self, VariableId::wait_steps, -1);
        else if (pacer_talk_until(self, 3)) pacer_to(self, 1);
    }
    if (pacer_state(self) == 1 && !pacer_talking()) {
        // The walk needs the angle to be exactly 180, so angle_turn_towards has to land on that
        // value. From the starting 90, ten degrees a step make nine turning steps.
        if (get(self, Builtin::image_angle) == 180) {
            if (get(self, Builtin::x) > 96) {
                pacer_add(self, Builtin::x, -2);
                pacer_add(self, Builtin::image_index, 0.15);
                pacer_add(self, VariableId::step_cycle, 0.3);
                pacer_follow(self, get(self, Builtin::x), get(self, Builtin::y));
            } else {
                pacer_to(self, 2);
                set(self, VariableId::wait_steps, 100);
            }
        } else {
            set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), 180, 10));
        }
    }
    if (pacer_state(self) == 2) pacer_walk_right(self);
    if (pacer_state(self) == 3) {
        pacer_follow_mid(self);
        if (pacer_talk_until(self, 5)) pacer_to(self, 4);
    }
    if (pacer_state(self) == 4 && !pacer_talking()) {
        // True only on the first pass, because the sprite changes here. Without this test the
        // frame would return to 0 each step and never reach 4.
        if (get(self, Builtin::sprite_index) == kPacerWalkRight) {
            set(self, Builtin::sprite_index, kPacerRaise);
            set(self, Builtin::image_index, 0);
        }
        if (get(self, Builtin::image_index) < 4) {
            pacer_add(self, Builtin::image_index, 0.2);
        } else {
            set(self, Builtin::sprite_index, kPacerFire);
            set(self, Builtin::image_index, 0);
            // State 5 is tested later in the same step, so the bullet appears in the step that
            // starts the sound.
            pacer_to(self, 5);
            play_sound(ToIndex(SoundId::sound_18));
        }
    }
    if (pacer_state(self) == 5) {
        // Frame 0 marks the first pass of this state. The frame rises to 0.25 right below, so one
        // bullet is made. The fifth pass finds frame 1 and goes on to state 6.
        if (get(self, Builtin::image_index) == 0) {
            const double made = create(get(self, Builtin::x), get(self, Builtin::y) - 16, ObjectId::objEnemyBullet);
            set(self, VariableId::linked_instance, made);
            if (GMLInstance* bullet = instance_of(made)) {
                set(bullet, Builtin::direction, 90);
                set(bullet, Builtin::image_angle, 90);
                set(bullet, Builtin::speed, 12);
            }
        }
        if (get(self, Builtin::image_index) < 1) {
            pacer_add(self, Builtin::image_index, 0.25);
        } else {
            set(self, Builtin::sprite_index, kPacerRaise);
            pacer_to(self, 6);
            set(self, Builtin::image_index, 4);
            set(self, VariableId::wait_steps, 100);
        }
    }
    if (pacer_state(self) == 6) {
        // After 100 steps of waiting, the raise animation is played backwards from frame 4 in
        // steps of 0.2, and then the scene is closed.
        if (get(self, VariableId::wait_steps) > 0) pacer_add(self, VariableId::wait_steps, -1);
        else if (get(self, Builtin::image_index) > 0) pacer_add(self, Builtin::image_index, -0.2);
        else pacer_end_scene(self);
    }
    if (pacer_state(self) == 7) {
        // Runs on each step in state 7, beginning with the one in which pacer_end_scene set it,
        // and changes the controller's fade level by a fixed amount.
        if (GMLInstance* controller = first_instance(ObjectId::objGameController))
            pacer_add(controller, VariableId::fade_level, -14.5);
    }
}

void objSceneApproachTalker_Step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player the whole scene pauses in its current state, as each part needs the
    // player's position or variables.
    if (player == nullptr) return;
    const double px = get(player, Builtin::x), py = get(player, Builtin::y);
    // At less than 80 pixels the player loses control and is turned to face the talker. Both flags
    // switched off here are switched on again in state 18.
    if (pacer_state(self) == 0 && gml::point_distance(get(self, Builtin::x), get(self, Builtin::y), px, py) < 80) {
        set(player, VariableId::control_enabled, 0);
        set(player, VariableId::aim_direction,
            gml::point_direction(px, py, get(self, Builtin::x), get(self, Builtin::y)));
        set(player, VariableId::actions_enabled, 0);
        pacer_to(self, 1);
    }
    if (pacer_state(self) == 1) {
        const double x = get(self, Builtin::x), y = get(self, Builtin::y);
        pacer_follow(self, x, y);
        // One pixel a step along a direction worked out afresh each time, so from 80 pixels it
        // takes about 32 steps to come within 48. The walk follows the aim directly, while the
        // sprite turns toward it by 10 degrees a step.
        if (gml::point_distance(x, y, px, py) > 48) {
            const double aim = gml::point_direction(x, y, px, py);
            set(self, VariableId::aim_direction, aim);
            set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), aim, 10));
            set(self, Builtin::x, x + gml::lengthdir_x(1, aim));
            set(self, Builtin::y, y + gml::lengthdir_y(1, aim));
            pacer_add(self, Builtin::image_index, 0.1);
            pacer_add(self, VariableId::step_cycle, 0.2);
        } else {
            pacer_to(self, 2);
        }
    }
    const double state = pacer_state(self);
    // States 2 to 17 each request one dialogue, numbered two below the state: state 2 starts 0 and
    // state 17 starts 15. The state is read once above, so at most one dialogue is requested per
    // step.
    if (state >= 2 && state <= 17 && !pacer_talking()) {
        pacer_say(self, state - 2);
        pacer_to(self, state + 1);
    }
    // State 18 holds until the last dialogue has ended. State 19 matches no test, so control is
    // handed back once and the exit flag is set once.
    if (pacer_state(self) == 18 && !pacer_talking()) {
        set(player, VariableId::control_enabled, 1);
        set(player, VariableId::actions_enabled, 1);
        set_global(GlobalSlot::level_exit_open, 1);
        pacer_to(self, 19);
    }
}
