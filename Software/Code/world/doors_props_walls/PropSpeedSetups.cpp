/*
 * Gives each prop its starting look in one create event, with no step code here to change it
 * later. Most of the creates only write built-in animation variables, some through a shared helper
 * that sets speed and frame together. The paired creates also spawn a second object.
 */
#include "Software/Code/world/doors_props_walls/PropSpeedSetups.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kSetupStillAlpha = 0.8;

void speed_then_frame(GMLInstance* self, double speed, double frame)
{
    set(self, Builtin::image_speed, speed);
    set(self, Builtin::image_index, frame);
}

void paired_prop(GMLInstance* self, ObjectId part)
{
    // Speed 0 holds frame 1, the second frame, since frames count from 0.
    speed_then_frame(self, 0, 1);
    create(get(self, Builtin::x), get(self, Builtin::y), part);
}

}  // namespace

void fast_random_phase_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    set(self, Builtin::image_speed, 0.6);
}

void slow_random_phase_create_a(GMLInstance* self, GMLInstance*)
{
    // The draw goes up to just under 100 whatever the sprite's length, because the runtime wraps
    // image_index when drawing: 37.5 on a four-frame sprite shows frame 1.
    speed_then_frame(self, 0.13, gml::random_real(100));
}
void slow_random_phase_create_b(GMLInstance* self, GMLInstance*)
{
    speed_then_frame(self, 0.16, gml::random_real(100));
}

// The floor starts the prop exactly on a frame, so at 0.125 a step the first frame stays for a
// full 8 steps; a start at 2.75 would leave it after 2.
void eighth_speed_anim_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.125);
    set(self, Builtin::image_index, gml::floor_real(qwv2::props::random_frame(self)));
}

void plain_half_speed_create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, 0.5); }

void random_still_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
}

void spun_eight_frame_create(GMLInstance* self, GMLInstance*)
{
    // The floor gives a whole frame from 0 to 7, so this expects a sprite of eight frames.
    speed_then_frame(self, 0, gml::floor_real(gml::random_real(8)));
    set(self, Builtin::image_angle, gml::random_real(360));
}

void translucent_still_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_image_alpha(self, kSetupStillAlpha);
}

void paired_prop_create_a(GMLInstance* self, GMLInstance*) { paired_prop(self, ObjectId::objPairedPartA); }
void paired_prop_create_b(GMLInstance* self, GMLInstance*) { paired_prop(self, ObjectId::objPairedPartB); }

void scene_animated_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::scene_flag, 0.0);
}
