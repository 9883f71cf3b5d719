/*
 * Runs a car that plays a row of dialogues, lets a character out and then serves as the way out of
 * the level. scene_state counts the dialogues from 0 to 5, is 6 while the door opens and 7 once
 * the exit is usable. The step leaves early during the first pause and whenever it starts a
 * dialogue, so each stage begins only after the one before has ended. image_index is the door's
 * position in the later stages, with 12 as fully open.
 */
#include "Software/Code/scenes/story_actors/SceneDropOffCar.h"

#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace drop_off_car {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kPause = 60;
// Both the number of dialogues and the state that follows the last one, in which the door opens.
constexpr double kDialogues = 6;
constexpr double kDoorOpen = 12;
constexpr double kDoorStep = 0.15;
constexpr double kNearOpenStep = 0.5;
constexpr double kShutStep = 0.25;
constexpr double kStepOutLeft = 79;
constexpr double kExitOpen = 7;

constexpr double kBeforeOpening = ToIndex(SpriteId::sprite_1882);
constexpr double kOpening = ToIndex(SpriteId::sprite_1883);
constexpr double kDoor = ToIndex(SpriteId::sprite_1886);

void door_opening(gml::GMLInstance* self)
{
    // Done only on the first call, since the sprite no longer matches afterwards; the automatic
    // animation stops here and the door is moved by hand.
    if (get(self, Builtin::sprite_index) == kBeforeOpening) {
        set(self, Builtin::sprite_index, kOpening);
        set(self, Builtin::image_speed, 0);
        set(self, Builtin::image_index, 0);
    }
    const double frame = get(self, Builtin::image_index);
    // From 0 to 12 at 0.15 a step the door needs about 80 steps, and nothing below runs before
    // that.
    if (frame < kDoorOpen) {
        set(self, Builtin::image_index, frame + kDoorStep);
        return;
    }
    set_global(GlobalSlot::level_exit_open, 1);
    set(self, VariableId::scene_state, kExitOpen);
    const double made = create(get(self, Builtin::x) - kStepOutLeft, get(self, Builtin::y), ObjectId::objPlayerWalker);
    set(self, VariableId::linked_instance, made);
    if (gml::GMLInstance* character = instance_of(made))
        set(character, Builtin::sprite_index, ToIndex(SpriteId::sprite_468));
    if (gml::GMLInstance* body = instance_of(get(self, VariableId::proxy_body))) gml::instance_destroy(body);
}

// The door closed behind the hidden player: the sound once, then the level
// end asked for every step.
void depart(gml::GMLInstance* self)
{
    // phase_timer is a mark here, not a count: it turns 1 with the sound and keeps it from playing
    // again.
    if (get(self, VariableId::phase_timer) == 0) {
        set(self, VariableId::phase_timer, 1);
        play_sound(ToIndex(SoundId::sndSceneCue));
    }
    set(self, Builtin::image_index, 0);
    car_level_end(self, true);
}

void exit_open(gml::GMLInstance* self)
{
    if (get(self, Builtin::sprite_index) == kOpening) set(self, Builtin::sprite_index, kDoor);
    // Should the exit be shut again, the door stops where it is and boarding is ignored.
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    const double frame = get(self, Builtin::image_index);
    if (car_player_near(get(self, Builtin::x), get(self, Builtin::y))) {
        if (frame < kDoorOpen) set(self, Builtin::image_index, frame + kNearOpenStep);
    } else if (get(self, Builtin::sprite_index) == kDoor && frame > kShutStep) {
        set(self, Builtin::image_index, frame - kShutStep);
    }
    if (!car_boarded(self)) return;
    // The player is pulled on each step of boarding, and the companions follow even while the
    // player is still on the way in; the door waits for the player alone.
    const bool inside = car_pull_player(self);
    car_pull_after_player(ObjectId::objCompanionGunner);
    if (!inside || get(self, Builtin::sprite_index) != kDoor) return;
    // Read again because the nearness branch may have moved the door in this step. When the player
    // does not count as near, both places close it, which makes 0.5 a step.
    const double now = get(self, Builtin::image_index);
    if (now > kShutStep) set(self, Builtin::image_index, now - kShutStep);
    else depart(self);
}

}  // namespace drop_off_car
}  // namespace

void objSceneDropOffCar_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace drop_off_car;
    set(self, Builtin::image_speed, 0.125);
    set(self, VariableId::scene_state, 0);
    set(self, VariableId::wait_steps, kPause);
    set(self, VariableId::phase_timer, 0);
    set(self, VariableId::boarding, 0);
    set(self, VariableId::aim_direction, 0);
    set(self, VariableId::proxy_body, car_substitute_body(self, false));
    set(self, VariableId::overlay_instance, car_overlay(self, ObjectId::objCarOverlay, ToIndex(SpriteId::sprite_1884)));
}

void objSceneDropOffCar_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace drop_off_car;
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    const double state = get(self, VariableId::scene_state);
    // The state is itself the dialogue number: state 3 starts dialogue 3 and becomes 4, and the
    // next waits until no dialogue controller is left.
    if (state < kDialogues && !exists(ObjectId::objDialogueController)) {
        Value ignored, number(state);
        dialogue_start(ignored.out(), self, self, number.get());
        set(self, VariableId::scene_state, state + 1);
        return;
    }
    if (get(self, VariableId::scene_state) == kDialogues && !exists(ObjectId::objDialogueController))
        door_opening(self);
    // Tested after the door has opened, so the step that sets state 7 already switches to the door
    // sprite.
    if (get(self, VariableId::scene_state) == kExitOpen) exit_open(self);
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_1885));
}
