/*
 * Sets the starting state of thrown fragments; the debris create builds on the quarter create and
 * adds a random frame.
 */
#include "Software/Code/world/devices/DeviceFragments.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kFragmentFriction = 0.2;

}  // namespace

void device_quarter_create(GMLInstance* self, GMLInstance*)
{
    // The spin direction below comes from a rounded 0 or 1, doubled and lowered by 1, so it is -1
    // or 1 and never 0.
    qwv2::props::set_friction(self, kFragmentFriction);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::spin_dir, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
    set(self, Builtin::image_angle, gml::random_real(360.0));
}

void device_debris_create(GMLInstance* self, GMLInstance* other)
{
    // Stops the animation first, so the frame picked next stays; a sprite of 4 frames gives 0 to
    // 3.
    device_quarter_create(self, other);
    set(self, Builtin::image_index,
        gml::floor_real(gml::random_real(qwv2::props::sprite_frames(get(self, Builtin::sprite_index)))));
}
