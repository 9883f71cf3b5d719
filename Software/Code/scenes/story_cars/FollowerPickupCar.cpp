/*
 * Boards the player and the followers once the level may be left, then counts down to the level
 * end. The step pulls them in and calls inside, which latches departing and runs phase_timer; the
 * draw reads departing to shake the body and level_exit_open to show the pointer. aim_direction
 * serves here as the pointer's animation phase, not as an aim. Create must set these variables
 * before the first step or draw reads them.
 */
#include "Software/Code/scenes/story_cars/FollowerPickupCar.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/CarPattern.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace follower_pickup_car {

using namespace gml::script;
using namespace qwv2::cars;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SoundId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kEngineSteps = 30;
constexpr double kShakeLevel = 0.5;
constexpr double kPointerAhead = 48;
// The pointer's x runs from 44 to 52 pixels right of the car, 48 minus or plus 4.
constexpr double kPointerSwing = 4;
// Degrees per draw, so one full swing takes 360 / 4 = 90 draws.
constexpr double kPointerPhaseStep = 4;
constexpr double kPointerFrame = 2;

// Called on each step with the player inside. The first call plays the sound, sets departing to 1
// and already counts: calls 1 to 30 take phase_timer from 30 to 0, and from call 31 on the level
// end is requested.
void inside(gml::GMLInstance* self)
{
    if (get(self, VariableId::departing) == 0) {
        play_sound(ToIndex(SoundId::sndSceneCue));
        set(self, VariableId::departing, 1);
    }
    if (get(self, VariableId::departing) != 1) return;
    const double left = get(self, VariableId::phase_timer);
    if (left > 0) set(self, VariableId::phase_timer, left - 1);
    else car_level_end(self, true);
}

}  // namespace follower_pickup_car

void objFollowerPickupCar_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace follower_pickup_car;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::overlay_instance, car_overlay(self, ObjectId::objFollowerPickupCarOverlay, -1));
    set(self, VariableId::boarding, 0);
    set(self, VariableId::phase_timer, kEngineSteps);
    set(self, VariableId::departing, 0);
    set(self, VariableId::aim_direction, 0);
}

void objFollowerPickupCar_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace follower_pickup_car;
    // A moving car does nothing at all, not even update its mask.
    if (get(self, Builtin::speed) > 0) return;
    if (global_number(GlobalSlot::level_exit_open) == 0) {
        set(self, Builtin::mask_index, get(self, Builtin::sprite_index));
        return;
    }
    if (car_boarded(self)) {
        qwv2::props::set_depth(self, 1);
        const bool in = car_pull_player(self);
        // Followers are pulled on each boarded step, but only the player's being inside starts the
        // countdown.
        car_pull_after_player(ObjectId::objPlayerFollower);
        if (in) inside(self);
    }
    set(self, Builtin::mask_index, ToIndex(SpriteId::sprite_2273));
}

void objFollowerPickupCar_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace follower_pickup_car;
    if (get(self, VariableId::departing) == 1) {
        car_shake(self, kShakeLevel, VariableId::shake_x, VariableId::shake_y);
    } else {
        set(self, VariableId::shake_x, 0);
        set(self, VariableId::shake_y, 0);
    }
    car_draw_body(self, get(self, VariableId::shake_x), get(self, VariableId::shake_y), 1);
    if (global_number(GlobalSlot::level_exit_open) != 1) return;
    // Only x uses the phase: 0 gives x + 52 and 180 gives x + 44. The phase is never wrapped,
    // which lengthdir_x allows because it repeats every 360 degrees.
    const double phase = get(self, VariableId::aim_direction);
    gml::draw_sprite(Value(ToIndex(SpriteId::sprInteractPreviewMarker)), Value(kPointerFrame),
                     Value(get(self, Builtin::x) + kPointerAhead + gml::lengthdir_x(kPointerSwing, phase)),
                     Value(get(self, Builtin::y)));
    set(self, VariableId::aim_direction, phase + kPointerPhaseStep);
}
