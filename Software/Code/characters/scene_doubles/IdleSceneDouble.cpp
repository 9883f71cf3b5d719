/*
 * Plays a tinted instance's animation again and again with a random pause between starts. Create
 * and the alarm handler use the same rearm helper, so each alarm sets up the one after it.
 */
#include "Software/Code/characters/scene_doubles/IdleSceneDouble.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kIdleDoubleSpeed = 0.125;
constexpr double kIdleDoublePauseLeast = 180.0;
constexpr double kIdleDoublePauseSpread = 200.0;
// Packed BGR: grey is 128 on every channel, purple red 128, green 0, blue 128.
constexpr double kIdleDoubleGrey = 128.0 + 128.0 * 256.0 + 128.0 * 65536.0;
constexpr double kIdleDoublePurple = 128.0 + 128.0 * 65536.0;
// The share of purple in the mix: green falls from 128 to about 109, while red and blue are 128 in
// both colours and stay there.
constexpr double kIdleDoubleTint = 0.15;

void idle_double_rearm(GMLInstance* self)
{
    qwv2::props::set_alarm(self, 0, kIdleDoublePauseLeast + gml::random_real(kIdleDoublePauseSpread));
}

}  // namespace

void objIdleSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kIdleDoubleSpeed);
    idle_double_rearm(self);
    const double tint = merge_colour(kIdleDoubleGrey, kIdleDoublePurple, kIdleDoubleTint);
    // The same value goes into saved_blend, so the tint can be read back if image_blend is
    // changed.
    qwv2::props::set_image_blend(self, tint);
    set(self, VariableId::saved_blend, tint);
    set(self, VariableId::transition_timer, 0.0);
}

void objIdleSceneDouble_Alarm0(GMLInstance* self, GMLInstance*)
{
    // An alarm fires once, so without this the animation would be started only one more time.
    idle_double_rearm(self);
    set(self, Builtin::image_speed, kIdleDoubleSpeed);
}
