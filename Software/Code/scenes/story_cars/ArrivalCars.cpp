/*
 * Runs a car through a passenger's arrival and the later departure, as a state machine kept in
 * instance variables. With trigger_mode 1 and arrival_state 0 the step opens the door, then arrive
 * makes the character and sets arrival_state 1; walk_out moves it clear and sets trigger_mode 2
 * once control is handed over. At arrival_state 2 the door shuts, and when level_exit_open becomes
 * 1 exit_phase takes over the door, boards the player and calls depart. image_index doubles as the
 * door position, and the current sprite tells parked from engine running. Alarm 0 saves a state
 * that restore_spawn completes after loading.
 */
#include "Software/Code/scenes/story_cars/ArrivalCars.h"

#include <vector>

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/CharacterChecks.h"
#include "Software/Code/kit/choices/SelectableCharacters.h"
#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace arrival_cars {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

// How the two cars differ.
struct ArrivalCarKind {
    // Compared with the instance's object_index in kind_of to pick the row.
    ObjectId object;
    SpriteId parked;   // stopped at create; its door shuts at the exit
    SpriteId overlay;  // the objCarOverlay's sprite
    SpriteId engine;   // the engine running: shaking, frames 0 to 5
    // Set as the collision mask at the end of each exit_phase step, whichever sprite is showing.
    SpriteId exitMask;
    // In room 66 the car starts its arrival itself, with a fixed character and the camera on it,
    // instead of waiting for a choice.
    bool startsInRoom66;
    // While the car moves or shows sprite_2775, the step only keeps the mask in line with the
    // sprite and skips arrival and exit.
    bool sceneryGuard;
    bool companionWalkIn;
    // True refreshes the mask on each step of the closing door; false waits until the door frame
    // is down to 0.
    bool maskOnEveryClosingStep;
    bool achievementCheck;
};

// The initialisers are positional, so the five flags must keep the order of the struct's fields.
// The first row is also the fallback of kind_of.
constexpr ArrivalCarKind kKinds[] = {
    {ObjectId::objArrivalCar, SpriteId::sprite_392, SpriteId::sprite_2777, SpriteId::sprite_473, SpriteId::sprite_448,
     true, true, true, true, true},
    {ObjectId::objArrivalCarB, SpriteId::sprite_3951, SpriteId::sprite_3952, SpriteId::sprite_3953,
     SpriteId::sprite_3954, false, false, false, false, false},
};

constexpr double kDoorOpen = 12;
// Image frames per step: from frame 0 the arrival door needs about 60 steps to reach kDoorOpen,
// since 12 / 0.2 = 60.
constexpr double kArrivalDoorStep = 0.2;
constexpr double kExitOpenStep = 0.5;
constexpr double kExitShutStep = 0.25;
constexpr double kEngineLastFrame = 5;
constexpr double kEngineFrameStep = 0.25;
constexpr double kEngineSteps = 30;
constexpr double kWalkSteps = 18;
// arrive sets wait_steps to 18; the companion is walked only while the count is below 8, so it
// leaves the car after the character.
constexpr double kCompanionJoins = 8;
constexpr double kCompanionWait = 10;
constexpr double kSideTurn = 90;
constexpr double kCompanionWalkInTurn = 145;
constexpr double kRestoreCharacterDistance = 40;
constexpr double kRestoreCompanionDistance = 50;
constexpr double kRestoreCompanionTurn = 110;
constexpr double kRestorePush = 12;
// Marks companion_instance as unset; companion_of turns it into nullptr before any lookup.
constexpr double kNoCompanion = -1234;
constexpr double kSaveDelay = 3;
constexpr double kShakeLevel = 0.5;

// Looked up afresh in each event, so the instance stores no kind. An object found in no row is
// treated as the first car.
const ArrivalCarKind& kind_of(gml::GMLInstance* self)
{
    const double object = get(self, Builtin::object_index);
    for (const ArrivalCarKind& kind : kKinds)
        if (ToIndex(kind.object) == object) return kind;
    return kKinds[0];
}

double sprite(SpriteId id) { return ToIndex(id); }

// The character the object number names when it is one of the character
// select's four; anything else (an unset choice, a damaged or foreign player
// file) is the first character, so that nothing makes an arbitrary object.
double chosen_character(double object)
{
    const auto characters = qwv2::front_end::character_select_characters();
    const int entry = qwv2::front_end::character_select_entry_of(object);
    // The negative entry must be replaced before the cast, as it would otherwise become a huge
    // index.
    return ToIndex(characters[entry < 0 ? 0 : static_cast<size_t>(entry)]);
}

bool is_companion_character(double object) { return object == ToIndex(ObjectId::objPlayerWithPartner); }

// Null both when no companion was made and when instance_of finds none for the stored id, so
// callers test the result on each use.
gml::GMLInstance* companion_of(gml::GMLInstance* self)
{
    const double id = get(self, VariableId::companion_instance);
    return id == kNoCompanion ? nullptr : instance_of(id);
}

void index_player_character(gml::GMLInstance* self)
{
    Value ignored;
    player_character_index_set(ignored.out(), self, self);
}

// The restored save: the character from the player file beside the car at
// once, pushed out of walls, and the companion for character 1051.
void restore_spawn(gml::GMLInstance* self)
{
    set(self, VariableId::restore_spawn, 0);
    // The character comes from the player file rather than from the saved character_ref, which is
    // then overwritten to match. The flag was cleared first, so this runs for one step only.
    const double character = chosen_character(player_file_number(self));
    set(self, VariableId::character_ref, character);
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), a = get(self, Builtin::image_angle);
    // The car's side is 90 degrees from its angle. At image_angle 0 the side is 90, which is up in
    // room coordinates, so the character appears 40 pixels above the car.
    const double side = a + kSideTurn;
    const double made = create(x + gml::lengthdir_x(kRestoreCharacterDistance, side),
                               y + gml::lengthdir_y(kRestoreCharacterDistance, side), static_cast<int32_t>(character));
    set(self, VariableId::linked_instance, made);
    index_player_character(self);
    set_global(GlobalSlot::spawn_push_direction, side);
    // The fixed spot may lie in a wall, so the character is moved up to 12 pixels further along
    // the same side until it is free.
    if (gml::GMLInstance* spawned = instance_of(made)) {
        Value ignored, direction(side), distance(kRestorePush);
        gml::move_outside_solid(ignored.out(), spawned, self, direction.get(), distance.get());
        set(spawned, Builtin::direction, side);
    }
    if (is_companion_character(character)) {
        // The companion stands at a different angle and distance so the two do not overlap at one
        // point: at image_angle 0 it is about 17 pixels left and 47 above the car, against the
        // character's 0 and 40.
        const double turn = a + kRestoreCompanionTurn;
        const double companion =
            create(x + gml::lengthdir_x(kRestoreCompanionDistance, turn),
                   y + gml::lengthdir_y(kRestoreCompanionDistance, turn), ObjectId::objCompanionGunner);
        set(self, VariableId::companion_instance, companion);
        if (gml::GMLInstance* partner = instance_of(companion)) {
            set(partner, VariableId::control_enabled, 1);
            set(partner, VariableId::aim_direction, side);
        }
    }
    car_destroy_bodies();
    // The screens are gathered first and destroyed afterwards, so the object list is not changed
    // while with_object walks it.
    std::vector<gml::GMLInstance*> screens;
    with_object(ObjectId::objCharacterSelect, [&screens](gml::GMLInstance* s) { screens.push_back(s); });
    for (gml::GMLInstance* screen : screens) {
        // The restored screen's surface belongs to the run that saved it.
        qwv2::choice::choice_surface_forget(screen);
        gml::instance_destroy(screen);
    }
}

// The door has opened: the chosen character (and the companion of 1051) is
// made inside the car and the walk-out begins.
void arrive(gml::GMLInstance* self)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const double side = get(self, Builtin::image_angle) + kSideTurn;
    const double character = chosen_character(get(self, VariableId::character_ref));
    // Made at the car's own position with control off; walk_out brings it outside before control
    // is handed over. The final arrival_state 1 keeps the step from calling arrive again.
    const double made = create(x, y, static_cast<int32_t>(character));
    set(self, VariableId::linked_instance, made);
    if (gml::GMLInstance* spawned = instance_of(made)) {
        set(spawned, VariableId::control_enabled, 0);
        set(spawned, Builtin::direction, side);
        set(spawned, VariableId::phase_timer, 0);
    }
    index_player_character(self);
    if (is_companion_character(character)) {
        const double companion = create(x, y, ObjectId::objCompanionGunner);
        set(self, VariableId::companion_instance, companion);
        if (gml::GMLInstance* partner = instance_of(companion)) {
            set(partner, VariableId::control_enabled, 0);
            set(partner, VariableId::aim_direction, side);
        }
    }
    car_destroy_bodies();
    set(self, VariableId::wait_steps, kWalkSteps);
    set(self, VariableId::arrival_state, 1);
}

// Runs each step. While car_walk_out_step returns true the character is still walking and the
// function ends there; otherwise the handover is tried, and trigger_mode becomes 2 only when it
// reports success.
void walk_out(gml::GMLInstance* self)
{
    if (car_walk_out_step(self, kSideTurn)) {
        // The companion joins for the walk-out's last steps.
        gml::GMLInstance* partner = companion_of(self);
        if (partner != nullptr && get(self, VariableId::wait_steps) < kCompanionJoins) {
            set(partner, VariableId::aim_direction, get(self, Builtin::image_angle) + kSideTurn);
            set(partner, VariableId::wait_steps, kCompanionWait);
            car_walk_step(self, partner, kSideTurn, false);
        }
        return;
    }
    if (car_hand_over_controls(self)) set(self, VariableId::trigger_mode, 2);
}

// While character 1051 plays its opening animation, its companion walks on
// until it is level with it.
void companion_walk_in(gml::GMLInstance* self)
{
    gml::GMLInstance* partner = companion_of(self);
    gml::GMLInstance* player = car_player();
    if (partner == nullptr || player == nullptr) return;
    if (get(player, Builtin::sprite_index) != sprite(SpriteId::sprite_1755)) return;
    gml::GMLInstance* character = first_instance(ObjectId::objPlayerWithPartner);
    if (character == nullptr) return;
    const double a = get(self, Builtin::image_angle);
    // Only the sign matters: it tells whether the car's side points down or up the room. At
    // image_angle 180 the side is 270 and the value is 1, so the companion walks while its y is
    // smaller than the character's and stops once level.
    const double down = gml::lengthdir_y(1, a + kSideTurn);
    const double py = get(partner, Builtin::y), cy = get(character, Builtin::y);
    if (!((down > 0 && py < cy) || (down < 0 && py > cy))) return;
    set(partner, VariableId::aim_direction, a + kCompanionWalkInTurn);
    set(partner, VariableId::wait_steps, kCompanionWait);
    car_walk_step(self, partner, kCompanionWalkInTurn, false);
}

void close_after_arrival(gml::GMLInstance* self, const ArrivalCarKind& kind)
{
    // Once the exit is open, exit_phase drives image_index, so this closing must stand aside or
    // the two would work the door against each other.
    if (get(self, VariableId::arrival_state) != 2 || global_number(GlobalSlot::level_exit_open) != 0) return;
    const double frame = get(self, Builtin::image_index);
    const double shut = car_door_shut(frame, kArrivalDoorStep);
    // With shut above 0 the row's flag decides; at 0 the mask is set for both cars, so it matches
    // the sprite once the door is closed.
    if (shut > 0 ? kind.maskOnEveryClosingStep : true) set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
    set(self, Builtin::image_index, shut);
}

// The player is inside: the door shuts, the engine starts and runs for 30
// steps, then the level end is asked for every step.
void depart(gml::GMLInstance* self, const ArrivalCarKind& kind)
{
    // The parked sprite means the door is still closing. image_index is read again because
    // exit_phase may have just changed it. At frame 0.25 or lower the sounds play and the sprite
    // changes, which makes this branch a one-time switch.
    if (get(self, Builtin::sprite_index) == sprite(kind.parked)) {
        const double frame = get(self, Builtin::image_index);
        if (frame > kExitShutStep) {
            set(self, Builtin::image_index, frame - kExitShutStep);
        } else {
            play_sound(ToIndex(SoundId::sound_93));
            play_sound(ToIndex(SoundId::sndSceneCue));
            set(self, Builtin::sprite_index, sprite(kind.engine));
            set(self, Builtin::image_index, 0);
        }
    }
    // Not an else: the step that switches to the engine sprite already counts as the first engine
    // step.
    if (get(self, Builtin::sprite_index) != sprite(kind.engine)) return;
    const double frame = get(self, Builtin::image_index);
    if (frame < kEngineLastFrame) set(self, Builtin::image_index, frame + kEngineFrameStep);
    // Create sets the count to 30. Engine steps 1 to 30 lower it to 0, and from step 31 on the
    // code below is reached.
    const double left = get(self, VariableId::phase_timer);
    if (left > 0) {
        set(self, VariableId::phase_timer, left - 1);
        return;
    }
    gml::GMLInstance* controller = first_instance(ObjectId::objGameController);
    // The code below the countdown repeats each step, so the check is tied to transition_state 0
    // and stops once the controller leaves that state.
    if (kind.achievementCheck && controller != nullptr && get(controller, VariableId::transition_state) == 0)
        achievement9_check(self, self);
    car_level_end(self, true);
}

void exit_phase(gml::GMLInstance* self, const ArrivalCarKind& kind)
{
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const bool near = car_player_near(x, y);
    const double frame = get(self, Builtin::image_index);
    if (near && frame < kDoorOpen) set(self, Builtin::image_index, car_door_open(frame, kDoorOpen, kExitOpenStep));
    // Limited to the parked sprite, because on the engine sprite image_index is an animation frame
    // and not a door position.
    if (!near && get(self, Builtin::sprite_index) == sprite(kind.parked))
        set(self, Builtin::image_index, car_door_shut(frame, kExitShutStep));
    if (car_boarded(self)) {
        // The companion is pulled on each boarded step, whether or not the player is inside yet;
        // the departure waits for the player alone.
        const bool inside = car_pull_player(self);
        car_pull_after_player(ObjectId::objCompanionGunner);
        if (inside) depart(self, kind);
    }
    set(self, Builtin::mask_index, sprite(kind.exitMask));
}

}  // namespace arrival_cars

void arrival_car_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace arrival_cars;
    const ArrivalCarKind& kind = kind_of(self);
    // Animation is stopped because the code sets image_index by hand as the door position.
    if (get(self, Builtin::sprite_index) == sprite(kind.parked)) set(self, Builtin::image_speed, 0);
    // Must come before the next line, which may make a new substitute body and keep it in
    // linked_instance.
    car_destroy_bodies();
    if (!exists(ObjectId::objPlayerParent)) set(self, VariableId::linked_instance, car_substitute_body(self, true));
    else set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
    set(self, VariableId::overlay_instance, car_overlay(self, ObjectId::objCarOverlay, sprite(kind.overlay)));
    set(self, VariableId::arrival_state, 0);
    set(self, VariableId::trigger_mode, 0);
    set(self, VariableId::wait_steps, 0);
    set(self, VariableId::phase_timer, kEngineSteps);
    set(self, VariableId::boarding, 0);
    if (kind.startsInRoom66 && current_room() == ToIndex(RoomId::room_66)) {
        set(self, VariableId::trigger_mode, 1);
        set(self, VariableId::character_ref, ToIndex(ObjectId::objAkimboPlayer));
        // This room has no choice to wait for: trigger_mode 1 with arrival_state 0 starts the door
        // on the next step that reaches that test.
        Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
        camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
    }
    set(self, VariableId::companion_instance, kNoCompanion);
    set(self, VariableId::restore_spawn, 0);
    qwv2::choice::choice_set_alarm(self, 0, kSaveDelay);
}

// The three variables hold the restored car's state only while the save is written, then return to
// 0 so the live car keeps waiting for the choice. In the save, arrival_state 2 and trigger_mode 2
// keep arrive from running, and restore_spawn 1 makes the first step place the character. The
// write must therefore stay between the two groups of assignments.
void arrival_car_alarm0(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace arrival_cars;
    if (!exists(ObjectId::objCharacterSelect)) return;
    set(self, VariableId::arrival_state, 2);
    set(self, VariableId::trigger_mode, 2);
    set(self, VariableId::restore_spawn, 1);
    Value ignored;
    tempsave_write(ignored.out(), self, self);
    set(self, VariableId::arrival_state, 0);
    set(self, VariableId::restore_spawn, 0);
    set(self, VariableId::trigger_mode, 0);
}

void arrival_car_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace arrival_cars;
    const ArrivalCarKind& kind = kind_of(self);
    // Comes before the scenery guard, whose early return would otherwise delay the restored
    // character.
    if (get(self, VariableId::restore_spawn) == 1) restore_spawn(self);
    if (kind.sceneryGuard &&
        (get(self, Builtin::speed) > 0 || get(self, Builtin::sprite_index) == sprite(SpriteId::sprite_2775))) {
        set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
        return;
    }
    if (get(self, VariableId::trigger_mode) == 1 && get(self, VariableId::arrival_state) == 0) {
        const double frame = get(self, Builtin::image_index);
        // The door gains 0.2 a step until it is at 12 or more; a later step then calls arrive.
        if (frame < kDoorOpen) set(self, Builtin::image_index, frame + kArrivalDoorStep);
        else arrive(self);
    }
    walk_out(self);
    if (kind.companionWalkIn) companion_walk_in(self);
    close_after_arrival(self, kind);
    exit_phase(self, kind);
}

void arrival_car_draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace arrival_cars;
    const ArrivalCarKind& kind = kind_of(self);
    // The offsets are reset whenever the engine is not running, so a past shake cannot leave the
    // body displaced.
    if (get(self, Builtin::sprite_index) == sprite(kind.engine)) {
        car_shake(self, kShakeLevel, VariableId::shake_x, VariableId::shake_y);
    } else {
        set(self, VariableId::shake_x, 0);
        set(self, VariableId::shake_y, 0);
    }
    car_draw_body(self, get(self, VariableId::shake_x), get(self, VariableId::shake_y), -1);
}
