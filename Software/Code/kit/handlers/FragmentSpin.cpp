#include "Software/Code/kit/handlers/FragmentSpin.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kSpinPerSpeed = 6.0;

}  // namespace

void fragment_spin_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    set(self, Builtin::image_angle,
        get(self, Builtin::image_angle) + get(self, Builtin::speed) * get(self, VariableId::spin_dir) * kSpinPerSpeed);
}
