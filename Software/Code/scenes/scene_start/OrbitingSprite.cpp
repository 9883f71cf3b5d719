/*
 * Adds a small pull toward the target to the sprite's velocity on each step, caps the speed and
 * points the image along the motion. Create only varies the animation and the opacity, so that
 * several sprites do not look alike. The target variable has to be set from outside, since create
 * leaves it alone.
 */
#include "Software/Code/scenes/scene_start/OrbitingSprite.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kOrbitPull = 0.1;
constexpr double kOrbitTopSpeed = 2.0;

}  // namespace

void objOrbitingSprite_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, gml::random_real(0.1) + 0.2);
    set(self, Builtin::image_index, gml::random_real(360.0));
    // Gives an opacity between 0.5 and 1.
    qwv2::props::set_image_alpha(self, gml::random_real(0.5) + 0.5);
}

void objOrbitingSprite_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double targetId = get(self, VariableId::target);
    // Looked up again on each step, because the target may be destroyed while this sprite lives
    // on.
    gml::GMLInstance* target = exists(static_cast<int32_t>(targetId)) ? instance_of(targetId) : nullptr;
    if (target != nullptr) {
        Value direction(gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(target, Builtin::x),
                                             get(target, Builtin::y)));
        Value pull(kOrbitPull);
        // Adds a vector to the present motion instead of replacing it, so the path bends
        // gradually. From rest, a steady pull reaches the top speed in about 20 steps.
        gml::motion_add(self, direction.get(), pull.get());
    }
    // Comes after the pull, which can push the speed past 2; setting speed shortens the motion and
    // keeps its direction.
    if (get(self, Builtin::speed) > kOrbitTopSpeed) set(self, Builtin::speed, kOrbitTopSpeed);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    const double heading = get(self, Builtin::direction);
    if (heading > 90 && heading < 270) set(self, Builtin::image_yscale, -1.0);
}
