/*
 * Gives a fragment its random look and spin sense once, at creation, with the sprite's own
 * animation stopped so that the fragment keeps one frame.
 */
#include "Software/Code/world/animated_props/SpinningFragment.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

}  // namespace

// The height scale is read back from the width scale, since a second random draw would stretch the
// fragment. random_level is a whole number from 3 to 7.
void spinning_fragment_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_speed, 0.0);
    // Friction lies between 0.15 and 0.25. For spin_dir the rounding gives 0 or 1, so the result
    // is 0 * 2 - 1 = -1 or 1 * 2 - 1 = 1, never 0.
    qwv2::props::set_friction(self, gml::random_real(0.1) + 0.15);
    set(self, VariableId::spin_dir, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
    set(self, VariableId::top_speed, 1.0);
    set(self, Builtin::image_xscale, gml::random_real(0.6) + 0.4);
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::random_level, gml::round_real(gml::random_real(4.0)) + 3.0);
}
