/*
 * Switches a prop's animation between running and still on a self-renewing random timer. The
 * create picks one of the two states and arms alarm 0; each alarm flips image_speed and arms it
 * again. The puffing prop also stops itself when a play ends and releases a puff, but leaves the
 * alarm alone, so the pending alarm decides when the next play starts.
 */
#include "Software/Code/world/doors_props_walls/TimedAnimProps.h"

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

constexpr double kTimedSpeed = 0.125;
constexpr double kTimedSpread = 100;
constexpr double kIntermittentLeast = 120;
constexpr double kPuffingLeast = 220;
constexpr double kTimedPuffReach = 4;
constexpr double kTimedPuffSpeed = 0.25;

void timed_start(GMLInstance* self, double least)
{
    set(self, Builtin::image_speed, choose(0, kTimedSpeed));
    // With least = 120 the wait lies between 120 and 220 steps, so props created together drift
    // apart.
    qwv2::props::set_alarm(self, 0, gml::random_real(kTimedSpread) + least);
}

void timed_flip(GMLInstance* self, double least)
{
    set(self, Builtin::image_speed, get(self, Builtin::image_speed) > 0 ? 0.0 : kTimedSpeed);
    // An alarm fires once, so without arming it again the prop would stay in this state.
    qwv2::props::set_alarm(self, 0, gml::random_real(kTimedSpread) + least);
}

}  // namespace

void intermittent_anim_create(GMLInstance* self, GMLInstance*) { timed_start(self, kIntermittentLeast); }
void intermittent_anim_alarm(GMLInstance* self, GMLInstance*) { timed_flip(self, kIntermittentLeast); }
void puffing_prop_create(GMLInstance* self, GMLInstance*) { timed_start(self, kPuffingLeast); }
void puffing_prop_alarm(GMLInstance* self, GMLInstance*) { timed_flip(self, kPuffingLeast); }

void puffing_prop_animation_end(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    const double angle = get(self, Builtin::image_angle);
    // At image_angle 90 the offset is (0, -4), which puts the puff 4 pixels higher, since y grows
    // downwards.
    const double puff =
        create(get(self, Builtin::x) + gml::lengthdir_x(kTimedPuffReach, angle),
               get(self, Builtin::y) + gml::lengthdir_y(kTimedPuffReach, angle), ObjectId::objDriftingPuff);
    set(self, VariableId::created_id, puff);
    set_direction(puff, angle);
    set_speed(puff, kTimedPuffSpeed);
    set_image_angle(puff, angle);
}
