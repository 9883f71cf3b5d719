/*
 * Runs a repeating cycle on two alarms: creation arms alarm 1 for the first play, and the end of
 * each animation holds the image still and arms both alarms again. The puff alarm then creates the
 * puff and gives it its motion.
 */
#include "Software/Code/kit/handlers/IdleFrontSpawner.h"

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

constexpr double kFrontSpawnReach = 4;
constexpr double kFrontSpawnDrift = 0.25;
constexpr double kFrontSpawnFirstPlay = 300;
constexpr double kFrontSpawnDelay = 100;
constexpr double kFrontSpawnRest = 200, kFrontSpawnRestSpread = 40;

}  // namespace

void objIdleFrontSpawner_Create(GMLInstance* self, GMLInstance*)
{
    qwv2::props::set_alarm(self, 1, gml::random_real(kFrontSpawnFirstPlay));
    set(self, Builtin::image_speed, 0);
}

void objIdleFrontSpawner_AnimationEnd(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    qwv2::props::set_alarm(self, 0, kFrontSpawnDelay);
    // The rest is at least 200 steps, longer than the 100 of the puff alarm, so the puff leaves
    // before the next play is due.
    qwv2::props::set_alarm(self, 1, gml::random_real(kFrontSpawnRestSpread) + kFrontSpawnRest);
}

void front_spawn_alarm(GMLInstance* self, GMLInstance*)
{
    const double angle = get(self, Builtin::image_angle);
    // At angle 0 the puff starts 4 px to the right; at 90 it starts 4 px higher, since y grows
    // downward.
    const double puff =
        create(get(self, Builtin::x) + gml::lengthdir_x(kFrontSpawnReach, angle),
               get(self, Builtin::y) + gml::lengthdir_y(kFrontSpawnReach, angle), ObjectId::objDriftingPuff);
    set(self, VariableId::last_spawn, puff);
    // A full instance pool makes no puff: nothing is written then.
    if (instance_of(puff) == nullptr) return;
    // Direction and speed move the puff, while image_angle only turns its picture, so both need
    // the angle.
    set_direction(puff, angle);
    set_speed(puff, kFrontSpawnDrift);
    set_image_angle(puff, angle);
}
