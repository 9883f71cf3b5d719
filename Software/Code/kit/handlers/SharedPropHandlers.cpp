/*
 * Settles how a prop rests or animates by writing its built-in sprite variables, often from random
 * numbers. Small setters in the unnamed namespace do much of the writing, and the freezing
 * handlers differ in the bound, the rounding and the order of their random calls. Other handlers
 * here also reset state variables, start alarm 0 or stop a sound.
 */
#include "Software/Code/kit/handlers/SharedPropHandlers.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using gml::script::Builtin;

void prop_stop_animation(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
}

namespace {

// At 0.1 frames a step, one frame stays up for ten steps.
constexpr double kSlowSpeed = 0.1;
constexpr double kRandomStartRange = 100.0;
constexpr double kFullTurn = 360.0;

void set_still(gml::GMLInstance* self) { gml::script::set(self, Builtin::image_speed, 0.0); }
void set_frame(gml::GMLInstance* self, double frame) { gml::script::set(self, Builtin::image_index, frame); }
void set_random_angle(gml::GMLInstance* self)
{
    gml::script::set(self, Builtin::image_angle, gml::random_real(kFullTurn));
}

// random(frame count) with the count 0 of a missing or empty sprite giving
// 0: random itself answers 0 for 0, and nothing divides by the count.
double random_below_frame_count(gml::GMLInstance* self) { return qwv2::props::random_frame(self); }

void freeze_whole_frame_and_angle(gml::GMLInstance* self, double bound)
{
    set_still(self);
    // Flooring turns the random real into a whole frame: with bound 3, a draw of 2.7 gives frame
    // 2, so the choice is among 0, 1 and 2. The bound comes from the caller and is not compared
    // with the sprite's own frame count.
    set_frame(self, gml::floor_real(gml::random_real(bound)));
    set_random_angle(self);
}

}  // namespace

void prop_slow_animation(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, kSlowSpeed);
}

void prop_slow_animation_random_start(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The range does not depend on the sprite: 37.4 on a sprite of eight frames wraps to phase
    // 5.4, so instances created together do not animate in step.
    set_frame(self, gml::random_real(kRandomStartRange));
    gml::script::set(self, Builtin::image_speed, kSlowSpeed);
}

void prop_freeze_random_frame(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_still(self);
    set_frame(self, gml::floor_real(random_below_frame_count(self)));
}

void prop_freeze_random_frame_and_angle(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_still(self);
    // The angle takes its random number before the frame here, the reverse of
    // freeze_whole_frame_and_angle. Swapping the two calls would give other poses from the same
    // random sequence.
    set_random_angle(self);
    set_frame(self, gml::floor_real(random_below_frame_count(self)));
}

void prop_freeze_random_phase_and_angle(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_still(self);
    // Not floored, unlike the handler above: a draw of 2.6 stays 2.6 in image_index. The frame's
    // random number comes before the angle's.
    set_frame(self, random_below_frame_count(self));
    set_random_angle(self);
}

void prop_freeze_phase_below_5(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_still(self);
    // The fraction is kept, so the result is a phase such as 3.6 and not a frame number.
    set_frame(self, gml::random_real(5.0));
}

void prop_freeze_phase_below_4(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_still(self);
    set_frame(self, gml::random_real(4.0));
}

void prop_freeze_frame_below_4(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_still(self);
    // Floored, so 3.6 becomes 3 and the prop rests on one of the frames 0 to 3.
    set_frame(self, gml::floor_real(gml::random_real(4.0)));
}

void prop_freeze_frame_below_3_and_angle(gml::GMLInstance* self, gml::GMLInstance*)
{
    freeze_whole_frame_and_angle(self, 3.0);
}

void prop_freeze_frame_below_5_and_angle(gml::GMLInstance* self, gml::GMLInstance*)
{
    freeze_whole_frame_and_angle(self, 5.0);
}

void prop_freeze_frame_below_7_and_angle(gml::GMLInstance* self, gml::GMLInstance*)
{
    freeze_whole_frame_and_angle(self, 7.0);
}

void prop_pause_random_long(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Only the speed changes, so the prop pauses on the frame its animation had reached.
    gml::script::set(self, Builtin::image_speed, 0.0);
    // The cast drops the fraction: a draw of 57.8 gives 157.8 and so a pause of 157 steps.
    gml::instance_alarm_set_steps(self->alarms, 0, static_cast<int32_t>(100.0 + gml::random_real(200.0)));
}

void scene_prop_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::scene_state, 0.0);
}

void prop_create_still_marker(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::use_state, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::pointer_phase, 0.0);
}

void prop_create_still_state_marker(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::state, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::dir, 0.0);
}

void prop_create_still_state(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::state, 0.0);
}

void ringing_sound_room_end(gml::GMLInstance*, gml::GMLInstance*)
{
    // sound_stop writes its result through a pointer, so a Value has to be there to receive it
    // even though it is not read.
    gml::script::Value sound(qwv2::catalogue::ToIndex(qwv2::catalogue::SoundId::sound_108)), ignored;
    gml::sound_stop(ignored.out(), sound);
}

void prop_pause_random_short(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    // The sum goes to set_alarm as a real number, where the long pause truncates it here and
    // writes the alarm itself. A draw of 40 asks for 140 steps.
    qwv2::props::set_alarm(self, 0, gml::random_real(100.0) + 100.0);
}
