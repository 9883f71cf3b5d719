/*
 * Gives several kinds of thrown pieces their starting motion and look, and moves on the two that
 * need work each step. Friction and vspeed are set once and the built-in motion does the rest. The
 * spark's step counts down the life its create drew, and the loop prop's step only watches its
 * height.
 */
#include "Software/Code/world/level_props/FlungPieces.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kPuffFriction = 0.1;
constexpr double kSparkLife = 30.0;
constexpr double kSparkFrames = 32.0;
constexpr double kShardFriction = 0.125;
constexpr double kLoopPropFrameSpeed = 0.15;
constexpr double kLoopPropTop = -64.0;

}  // namespace

void burst_puff_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, gml::random_real(0.1) + 0.3);
    set(self, Builtin::image_index, 1.0);
    qwv2::props::set_friction(self, kPuffFriction);
}

void flicker_spark_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::life, gml::random_real(kSparkLife));
}

// Life is tested before it is lowered, so a spark with life 2.5 goes through 1.5, 0.5 and -0.5 and
// is destroyed in its fourth step.
void flicker_spark_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_index, gml::random_real(kSparkFrames));
    const double life = get(self, VariableId::life);
    if (life > 0.0) set(self, VariableId::life, life - 1.0);
    else gml::instance_destroy(self);
}

// The spin comes from rounding a number between 0 and 1 to 0 or 1, then doubling and taking 1
// away: 0 gives -1 and 1 gives 1, so a shard is never left without a spin.
void sliding_shard_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::set_friction(self, kShardFriction);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::spin_dir, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
    set(self, Builtin::image_angle, gml::random_real(360.0));
}

void falling_loop_prop_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, kLoopPropFrameSpeed);
    qwv2::props::set_vspeed(self, 1.0);
}

void falling_loop_prop_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Only y is put back; x and vspeed stay, so the prop falls down the same column again.
    if (get(self, Builtin::y) > gml::value_number(&gml::room_width_global())) set(self, Builtin::y, kLoopPropTop);
}
