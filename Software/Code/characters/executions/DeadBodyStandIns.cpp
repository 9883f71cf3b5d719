#include "Software/Code/characters/executions/DeadBodyStandIns.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/gore/HitParticles.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kBodyFriction = 0.2;

}  // namespace

void thrown_body_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    const double frames = qwv2::props::sprite_frames(get(self, Builtin::sprite_index));
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(frames)));
    qwv2::props::set_friction(self, kBodyFriction);
}

void objDeadBody_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    thrown_body_create(self, other);
    set(self, VariableId::timer, 0.0);
    set(self, VariableId::timer_on, 0.0);
    // A body counts as the player's death (the HUD offers a restart over it)
    // unless its maker clears this, as the cars do for their hidden stand-in.
    set(self, VariableId::counts_as_death, 1.0);
}

void dead_body_bleed(gml::GMLInstance* self, gml::GMLInstance*)
{
    spawn_hit_particles(get(self, Builtin::x), get(self, Builtin::y));
}
