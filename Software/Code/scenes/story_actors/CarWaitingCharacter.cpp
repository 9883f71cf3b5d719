/*
 * Runs a scripted scene as a small state machine held in scene_state, which climbs from 0 to 5.
 * Create sets the starting values Step relies on. Step tests the states in ascending order and
 * reads scene_state again before each test, so one step can finish a state and begin the next.
 * wait_steps and drop_pending carry progress between steps, and linked_instance holds the dropped
 * item first and the car later. Draw shows the current sprite and frame, while RoomStart can swap
 * the character for another scene object instead.
 */
#include "Software/Code/scenes/story_actors/CarWaitingCharacter.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {
namespace car_waiting_character {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kFirstLastFrame = 44;
constexpr double kFirstFrameStep = 0.15;
constexpr double kSecondLastFrame = 14;
constexpr double kSecondFrameStep = 0.2;
constexpr double kDropFrame = 11;
constexpr double kDropX = -8;
constexpr double kDropY = 9;
constexpr double kDropSpeed = 6;
constexpr double kCarWait = 30;
constexpr double kCarBeyondRight = 100;
constexpr double kCarRow = -84;
constexpr double kCarSpeed = -12;
constexpr double kCarFacing = 180;
constexpr double kDialogue = 2;
constexpr double kUnderShadowAlpha = 0.5;

// Create sets image_speed to 0, so the frame is advanced by hand here. At 0.15 a step, frame 44 is
// reached after about 294 steps, and the step after that moves to state 1.
void first_animation(gml::GMLInstance* self)
{
    const double frame = get(self, Builtin::image_index);
    if (frame < kFirstLastFrame) set(self, Builtin::image_index, frame + kFirstFrameStep);
    else set(self, VariableId::scene_state, 1);
}

// Holds until the dialogue controller is gone, then swaps the sprite once, as the sprite test
// fails afterwards. Without the reset to frame 0 the second animation would start near frame 44,
// already past its end at 14.
void second_animation(gml::GMLInstance* self)
{
    if (exists(ObjectId::objDialogueController)) return;
    if (get(self, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1838)) {
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1839));
        set(self, Builtin::image_index, 0);
    }
    // The frame stays above 11 for several steps on its way to 14, so drop_pending is what limits
    // this to one item. From x 100, y 50 the item appears at 92, 59.
    if (get(self, Builtin::image_index) > kDropFrame && get(self, VariableId::drop_pending) == 1) {
        play_sound(ToIndex(SoundId::sound_11));
        const double drop =
            create(get(self, Builtin::x) + kDropX, get(self, Builtin::y) + kDropY, ObjectId::objDroppedSceneItem);
        set(self, VariableId::linked_instance, drop);
        if (gml::GMLInstance* item = instance_of(drop)) {
            qwv2::props::set_vspeed(item, kDropSpeed);
            qwv2::props::set_friction(item, 0);
            qwv2::props::set_depth(item, 0);
        }
        set(self, VariableId::drop_pending, 0);
    }
    const double frame = get(self, Builtin::image_index);
    // The early return keeps state 2 until frame 14. After that the wait must be loaded before the
    // state changes, because send_car runs later in the same step and takes its first count there.
    if (frame < kSecondLastFrame) {
        set(self, Builtin::image_index, frame + kSecondFrameStep);
        return;
    }
    set(self, VariableId::wait_steps, kCarWait);
    set(self, VariableId::scene_state, 3);
}

void send_car(gml::GMLInstance* self)
{
    // The 30 counts use up 30 calls, and the next call makes the car. Moving to state 4 at the end
    // keeps a second car from being made.
    const double left = get(self, VariableId::wait_steps);
    if (left > 0) {
        set(self, VariableId::wait_steps, left - 1);
        return;
    }
    // In a room 640 wide the car starts at x 740 and, at 12 pixels a step to the left, passes the
    // right edge on its ninth step.
    const double car =
        create(gml::value_number(&gml::room_width_global()) + kCarBeyondRight, kCarRow, ObjectId::objDriveInCar);
    set(self, VariableId::linked_instance, car);
    if (gml::GMLInstance* made = instance_of(car)) {
        qwv2::props::set_hspeed(made, kCarSpeed);
        set(made, Builtin::image_angle, kCarFacing);
    }
    play_sound(ToIndex(SoundId::sound_152));
    set(self, VariableId::scene_state, 4);
}

}  // namespace car_waiting_character
}  // namespace

void objCarWaitingCharacter_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace car_waiting_character;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::scene_state, 0);
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1838));
    set(self, VariableId::character_ref, car_substitute_body(self, false));
    set(self, VariableId::drop_pending, 1);
    Value ignored, x(get(self, Builtin::x)), y(get(self, Builtin::y));
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
}

void objCarWaitingCharacter_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace car_waiting_character;
    if (get(self, VariableId::scene_state) == 0) first_animation(self);
    if (get(self, VariableId::scene_state) == 1) {
        Value ignored, number(kDialogue);
        dialogue_start(ignored.out(), self, self, number.get());
        set(self, VariableId::scene_state, 2);
    }
    if (get(self, VariableId::scene_state) == 2) second_animation(self);
    if (get(self, VariableId::scene_state) == 3) send_car(self);
    // State 5 matches no test in Step, so the scene rests once a player exists.
    if (get(self, VariableId::scene_state) == 4 && player_exists()) set(self, VariableId::scene_state, 5);
}

void objCarWaitingCharacter_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace car_waiting_character;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y), a = get(self, Builtin::image_angle);
    const double frame = get(self, Builtin::image_index);
    const double under = ToIndex(SpriteId::sprite_481);
    // The under sprite shares the body's frame number. Its black, half-opaque copy lies one pixel
    // right and down of the real one and is drawn first to stay beneath it.
    gml::draw_sprite_ext(Value(under), Value(frame), Value(x + 1), Value(y - 3),
                         Value(get(self, Builtin::image_xscale)), Value(get(self, Builtin::image_yscale)), Value(a),
                         Value(0), Value(kUnderShadowAlpha));
    gml::draw_sprite_ext(Value(under), Value(frame), Value(x), Value(y - 4), Value(get(self, Builtin::image_xscale)),
                         Value(get(self, Builtin::image_yscale)), Value(a),
                         Value(gml::value_number(self->Slot(gml::kVarImageBlend))), Value(1));
    car_draw_sprite(self, get(self, Builtin::sprite_index), frame, x, y, a);
}

void objCarWaitingCharacter_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace car_waiting_character;
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    // The position is read before the character is destroyed, and nothing after that call touches
    // self.
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objClimaxScene);
    gml::instance_destroy(self);
    // The first instances of both, as a reference to the object reaches.
    if (gml::GMLInstance* gate = first_instance(ObjectId::object_281)) {
        set(gate, Builtin::image_index, 1);
        set(gate, Builtin::solid, 0);
    }
    if (gml::GMLInstance* layer = first_instance(ObjectId::object_274)) qwv2::props::set_depth(layer, 3);
}
