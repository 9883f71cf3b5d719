#include "Software/Code/world/doors_props_walls/PaneDebrisStandIns.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kFragmentSpin = 6.0;

}  // namespace

void spinning_fragment_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_friction(self, gml::random_real(0.1) + 0.15);
    set(self, VariableId::spin_sign, choose(-1.0, 1.0));
    const double scale = gml::random_real(0.6) + 0.4;
    set(self, Builtin::image_xscale, scale);
    set(self, Builtin::image_yscale, scale);
}

void spinning_fragment_step(GMLInstance* self, GMLInstance*)
{
    const double turn = get(self, Builtin::speed) * get(self, VariableId::spin_sign) * kFragmentSpin;
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + turn);
}

void flicker_puff_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, gml::random_real(0.2) + 0.8);
}

void flicker_puff_step(GMLInstance* self, GMLInstance*) { qwv2::props::set_image_alpha(self, gml::random_real(1)); }
