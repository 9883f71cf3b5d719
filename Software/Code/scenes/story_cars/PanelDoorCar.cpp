/*
 * Plays both ends of a level as phases kept in the car's own variables. On arrival, trigger_mode 1
 * with arrival_state 0 opens the door and makes the character, and the shared car helpers then
 * walk it out and hand over the controls. Once the global level_exit_open is 1, the exit phase
 * moves the door by the player's nearness, and boarding leads to the engine countdown and the
 * level end. The step runs these phases in a fixed order, and the draw turns door_swing into the
 * panel's angle.
 */
#include "Software/Code/scenes/story_cars/PanelDoorCar.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "Software/Code/state/files/TempSave.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace panel_door_car {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kDoorOpen = 6;
constexpr double kArrivalDoorStep = 0.2;
constexpr double kExitOpenStep = 0.5;
constexpr double kExitShutStep = 0.25;
constexpr double kWalkSteps = 18;
constexpr double kSideTurn = 90;
constexpr double kEngineSteps = 30;
constexpr double kEngineLastFrame = 3;
constexpr double kEngineFrameStep = 0.25;
constexpr double kNearAhead = 6;
constexpr double kHingeAhead = 14;
constexpr double kHingeSide = 22;
constexpr double kDoorTurn = 10;

constexpr double kParked = ToIndex(SpriteId::sprite_1933);
constexpr double kEngine = ToIndex(SpriteId::sprite_1936);

void door_and_character(gml::GMLInstance* self)
{
    // A car created while a player existed has trigger_mode 0 and stops here on every step. The
    // arrival_state of 1 set at the end keeps a second character from being made.
    if (get(self, VariableId::trigger_mode) != 1 || get(self, VariableId::arrival_state) != 0) return;
    const double door = get(self, VariableId::door_swing);
    // At 0.2 a step the door needs about 30 steps to go from 0 to 6, and the character is not made
    // before then.
    if (door < kDoorOpen) {
        set(self, VariableId::door_swing, door + kArrivalDoorStep);
        return;
    }
    // The new character's id replaces the one that the create event left in linked_instance.
    const double made = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerRiser);
    set(self, VariableId::linked_instance, made);
    if (gml::GMLInstance* character = instance_of(made)) {
        set(character, VariableId::control_enabled, 0);
        set(character, Builtin::direction, get(self, Builtin::image_angle) + kSideTurn);
    }
    car_destroy_bodies();
    set(self, VariableId::wait_steps, kWalkSteps);
    set(self, VariableId::arrival_state, 1);
}

void walk_out(gml::GMLInstance* self)
{
    // The order of the two calls matters: while the walk-out call returns true, the hand-over is
    // not even tried. The save and the change to trigger_mode 2 wait for a step in which the walk
    // is done and the hand-over succeeds.
    if (car_walk_out_step(self, kSideTurn) || !car_hand_over_controls(self)) return;
    qwv2::props::set_depth(self, 1);
    Value ignored;
    tempsave_write(ignored.out(), self, self);
    set(self, VariableId::trigger_mode, 2);
}

void depart(gml::GMLInstance* self)
{
    // Changing the sprite makes this test false on later calls, so the sound and the frame reset
    // happen once. The same call then goes on to the countdown below.
    if (get(self, Builtin::sprite_index) == kParked) {
        play_sound(ToIndex(SoundId::sndSceneCue));
        set(self, Builtin::sprite_index, kEngine);
        set(self, Builtin::image_index, 0);
    }
    if (get(self, Builtin::sprite_index) != kEngine) return;
    const double frame = get(self, Builtin::image_index);
    // The frame climbs from 0 to 3 in 12 calls and then holds; image_speed is 0, so nothing else
    // advances it.
    if (frame < kEngineLastFrame) set(self, Builtin::image_index, frame + kEngineFrameStep);
    // The timer starts at 30: the 30th call brings it to 0 and the 31st asks for the level end.
    const double left = get(self, VariableId::phase_timer);
    if (left > 0) set(self, VariableId::phase_timer, left - 1);
    else car_level_end(self, true);
}

void exit_phase(gml::GMLInstance* self)
{
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const bool near = car_player_near(x + gml::lengthdir_x(kNearAhead, get(self, Builtin::image_angle)), y);
    const double door = get(self, VariableId::door_swing);
    // Once boarding is no longer 0 the door shuts even with the player still near.
    if (near && get(self, VariableId::boarding) == 0)
        set(self, VariableId::door_swing, car_door_open(door, kDoorOpen, kExitOpenStep));
    else set(self, VariableId::door_swing, car_door_shut(door, kExitShutStep));
    if (car_boarded(self)) {
        qwv2::props::set_depth(self, -1);
        // The engine countdown advances only in steps where the pull returns true.
        if (car_pull_player(self)) depart(self);
    }
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_1436));
}

}  // namespace panel_door_car

void objPanelDoorCar_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace panel_door_car;
    set(self, VariableId::door_swing, 0);
    set(self, VariableId::linked_instance, car_overlay(self, ObjectId::objPanelDoorCarOverlay, -1));
    // The mode is fixed here for good: a player already in the room means the car skips the
    // arrival and serves as an exit.
    if (exists(ObjectId::objPlayerParent)) {
        set(self, VariableId::trigger_mode, 0);
    } else {
        set(self, VariableId::trigger_mode, 1);
        Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
        camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
        qwv2::props::set_depth(self, -1);
    }
    set(self, VariableId::arrival_state, 0);
    set(self, Builtin::image_speed, 0);
    if (!exists(ObjectId::objPlayerParent)) set(self, VariableId::linked_instance, car_substitute_body(self, true));
    set(self, VariableId::wait_steps, 0);
    set(self, VariableId::phase_timer, kEngineSteps);
    set(self, VariableId::boarding, 0);
}

void objPanelDoorCar_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace panel_door_car;
    door_and_character(self);
    walk_out(self);
    // This closing needs level_exit_open at 0 and exit_phase needs it at 1, so the two never move
    // the door in the same step.
    if (get(self, VariableId::arrival_state) == 2 && global_number(GlobalSlot::level_exit_open) == 0)
        set(self, VariableId::door_swing, car_door_shut(get(self, VariableId::door_swing), kArrivalDoorStep));
    exit_phase(self);
}

void objPanelDoorCar_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace panel_door_car;
    car_draw_body(self, 0, 0, 1);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), a = get(self, Builtin::image_angle);
    // The hinge lies 14 pixels ahead and 22 to the side, turned with the car. At angle 0 that is
    // (x + 14, y - 22), since y grows downward.
    const double hingeX = x + gml::lengthdir_x(kHingeAhead, a) + gml::lengthdir_x(kHingeSide, a + kSideTurn);
    const double hingeY = y + gml::lengthdir_y(kHingeAhead, a) + gml::lengthdir_y(kHingeSide, a + kSideTurn);
    // A full swing of 6 turns the panel 60 degrees clockwise from the car's own angle.
    car_draw_sprite(self, ToIndex(SpriteId::sprite_1934), 0, hingeX, hingeY,
                    a - get(self, VariableId::door_swing) * kDoorTurn);
}
