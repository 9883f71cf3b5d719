/*
 * Runs a parked car through an arrival and a departure, both worked from the step handler once the
 * car's speed is zero. With trigger_mode at 1, arrive opens the door and creates the character;
 * walk_out then moves it until the controls are handed over and trigger_mode becomes 2. While
 * level_exit_open is 1, exit_phase works the door and, with the player aboard, calls depart step
 * after step until the level ends. The phases share door_angle, and phase_timer holds the
 * departure countdown from create onward.
 */
#include "Software/Code/scenes/story_cars/VariantArrivalCar.h"

#include "Software/Code/kit/angles/RotatedOffset.h"
#include "Software/Code/kit/characters/CharacterChecks.h"
#include "Software/Code/menus/unlocks/StyleSelect.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace variant_car {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// From 0 in steps of 5 the door is at 75 after 15 calls of arrive, and the 16th creates the
// character.
constexpr double kDoorOpen = 75;
constexpr double kDoorStep = 5;
constexpr double kWalkSteps = 18;
constexpr double kSideTurn = 90;
constexpr double kEngineSteps = 30;
constexpr double kDepartLastFrame = 5;
// Starting at frame 0, quarter frames reach 5 after 20 steps, inside the 30 that phase_timer
// counts.
constexpr double kDepartFrameStep = 0.25;
constexpr double kHingeAhead = 9;
constexpr double kHingeSide = -18;
constexpr double kShakeLevel = 0.5;

constexpr double kAtRest = ToIndex(SpriteId::sprite_2439);
constexpr double kDeparting = ToIndex(SpriteId::sprite_2443);

void arrive(gml::GMLInstance* self)
{
    const double door = get(self, VariableId::door_angle);
    // arrival_state stays 0 while the door swings, which is what brings the step handler back
    // here.
    if (door < kDoorOpen) {
        set(self, VariableId::door_angle, door + kDoorStep);
        return;
    }
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objDualWieldPlayer);
    set(self, VariableId::linked_instance, made);
    Value ignored;
    player_character_index_set(ignored.out(), self, self);
    // If no instance is found the setup is skipped, yet arrival_state still moves on to 1. The
    // character starts with its controls off, facing 90 degrees counterclockwise from the car's
    // angle.
    if (gml::GMLInstance* character = instance_of(made)) {
        set(character, VariableId::control_enabled, 0);
        set(character, Builtin::direction, get(self, Builtin::image_angle) + kSideTurn);
        set(character, VariableId::phase_timer, 0);
        // The variant's number, and for variants 0 and 2 their look and kit.
        qwv2::choice::style_character_apply(character, global_number(GlobalSlot::character_variant));
    }
    car_destroy_bodies();
    set(self, VariableId::wait_steps, kWalkSteps);
    set(self, VariableId::arrival_state, 1);
}

void walk_out(gml::GMLInstance* self)
{
    // Called on every step at rest, whatever the arrival state. The handover is tried only in a
    // step where the walk returns false, and trigger_mode changes only when the handover succeeds.
    if (car_walk_out_step(self, kSideTurn) || !car_hand_over_controls(self)) return;
    set(self, VariableId::trigger_mode, 2);
}

void depart(gml::GMLInstance* self)
{
    // The sprite change waits for the door: an angle above 5 loses 5 a call, while 5 or less
    // becomes 0 as the sounds play and the sprite switches. After that the sprite no longer
    // matches, so the sounds are not started again.
    if (get(self, Builtin::sprite_index) == kAtRest) {
        const double door = get(self, VariableId::door_angle);
        if (door > kDoorStep) {
            set(self, VariableId::door_angle, door - kDoorStep);
        } else {
            play_sound(ToIndex(SoundId::sound_93));
            play_sound(ToIndex(SoundId::sndSceneCue));
            set(self, Builtin::sprite_index, kDeparting);
            set(self, VariableId::door_angle, 0);
        }
    }
    // A switch made just above carries on in the same call, so the frame and the countdown move at
    // once.
    if (get(self, Builtin::sprite_index) != kDeparting) return;
    const double frame = get(self, Builtin::image_index);
    if (frame < kDepartLastFrame) set(self, Builtin::image_index, frame + kDepartFrameStep);
    // Thirty calls take the timer from 30 to 0 and the next one goes on to the level end. The
    // timer then stays at 0, so further calls come through here too.
    const double left = get(self, VariableId::phase_timer);
    if (left > 0) {
        set(self, VariableId::phase_timer, left - 1);
        return;
    }
    gml::GMLInstance* controller = first_instance(ObjectId::objGameController);
    // Made before the level end is asked for, and only while transition_state is 0, which keeps it
    // from running on later calls once a transition is under way.
    if (controller != nullptr && get(controller, VariableId::transition_state) == 0) achievement10_check(self, self);
    car_level_end(self, true);
}

void exit_phase(gml::GMLInstance* self)
{
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    const double door = get(self, VariableId::door_angle);
    // Shutting is limited to the resting sprite; after the switch to the departing one, a door
    // with no player near is left as it is.
    if (car_player_near(get(self, Builtin::x), get(self, Builtin::y)))
        set(self, VariableId::door_angle, car_door_open(door, kDoorOpen, kDoorStep));
    else if (get(self, Builtin::sprite_index) == kAtRest)
        set(self, VariableId::door_angle, car_door_shut(door, kDoorStep));
    // The pull is tried only once the car is boarded, and depart runs only in steps where both
    // return true.
    if (car_boarded(self) && car_pull_player(self)) depart(self);
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_2440));
}

}  // namespace variant_car

void objVariantArrivalCar_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace variant_car;
    set(self, Builtin::image_speed, 0);
    car_destroy_bodies();
    if (!exists(ObjectId::objPlayerParent)) set(self, VariableId::linked_instance, car_substitute_body(self, true));
    set(self, VariableId::overlay_instance, car_overlay(self, ObjectId::objVariantCarOverlay, -1));
    set(self, VariableId::arrival_state, 0);
    set(self, VariableId::trigger_mode, 0);
    set(self, VariableId::wait_steps, 0);
    set(self, VariableId::phase_timer, kEngineSteps);
    set(self, VariableId::boarding, 0);
    set(self, VariableId::door_angle, 0);
}

void objVariantArrivalCar_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace variant_car;
    // While the car still rolls nothing below runs, so a trigger set early waits until it stops.
    if (get(self, Builtin::speed) > 0) return;
    if (get(self, VariableId::trigger_mode) == 1 && get(self, VariableId::arrival_state) == 0) arrive(self);
    walk_out(self);
    // Limited to a closed exit, because exit_phase moves the door once level_exit_open is 1.
    if (get(self, VariableId::arrival_state) == 2 && global_number(GlobalSlot::level_exit_open) == 0)
        set(self, VariableId::door_angle, car_door_shut(get(self, VariableId::door_angle), kDoorStep));
    exit_phase(self);
    // Must follow exit_phase, which sets mask 2440 on each step with the exit open: a shut door
    // with no player overlapping puts 2096 back. While a player still overlaps, the mask is left
    // alone.
    if (get(self, VariableId::door_angle) == 0 &&
        !place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent))
        set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_2096));
}

void objVariantArrivalCar_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace variant_car;
    // Outside the departure the offsets are zeroed, so the drawing below can add them in either
    // case.
    if (get(self, Builtin::sprite_index) == kDeparting) {
        car_shake(self, kShakeLevel, VariableId::shake_x, VariableId::shake_y);
    } else {
        set(self, VariableId::shake_x, 0);
        set(self, VariableId::shake_y, 0);
    }
    const double dx = get(self, VariableId::shake_x), dy = get(self, VariableId::shake_y);
    car_draw_body(self, dx, dy, -1);
    const double a = get(self, Builtin::image_angle);
    // The panel takes the same shake as the body and its hinge point turns with the car, while
    // door_angle is taken off the panel's angle alone: with the car at 90 and the door at 75 it is
    // drawn at 15.
    car_draw_sprite(self, ToIndex(SpriteId::sprite_2441), get(self, Builtin::image_index),
                    get(self, Builtin::x) + dx + rotated_offset_x(kHingeAhead, kHingeSide, a),
                    get(self, Builtin::y) + dy + rotated_offset_y(kHingeAhead, kHingeSide, a),
                    a - get(self, VariableId::door_angle));
}
