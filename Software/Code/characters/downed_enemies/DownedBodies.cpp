/*
 * Takes a knocked-down body from lying to standing through its events: creation freezes the
 * animation, alarm 0 restarts it, and its end calls enemy_get_up.
 */
#include "Software/Code/characters/downed_enemies/DownedBodies.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/enemy_scripts/EnemyGetUp.h"
#include "runekiln/lib/builtins/CollisionBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;

constexpr double kLyingFrame = 1;
constexpr double kGetUpSpeed = 0.25;
constexpr double kLyingSteps = 120;
constexpr double kLyingStepsSpread = 100;
constexpr double kKnockedWallReach = 8.0;

// Speed 0 matters as much as the frame: a running animation would reach its end and make the body
// get up without waiting for the alarm.
void lie_still(GMLInstance* self)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, kLyingFrame);
}

}  // namespace

void objEnemyDowned_Create(GMLInstance* self, GMLInstance*)
{
    lie_still(self);
    // Gives 120 to 220 steps, so bodies downed together do not all rise together.
    qwv2::props::set_alarm(self, 0, kLyingSteps + gml::random_real(kLyingStepsSpread));
}

// Sets no alarm, so the variant starts to rise only once other code sets its alarm 0.
void objEnemyDownedVariant_Create(GMLInstance* self, GMLInstance*) { lie_still(self); }

void downed_body_alarm0(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, kGetUpSpeed); }

void downed_body_animation_end(GMLInstance* self, GMLInstance*) { enemy_get_up(self); }

void downed_variant_wall_contact(GMLInstance* self, GMLInstance* other)
{
    Value direction(get(self, Builtin::image_angle)), reach(kKnockedWallReach), ignored;
    gml::move_contact_solid(ignored.out(), self, other, direction.get(), reach.get());
}
