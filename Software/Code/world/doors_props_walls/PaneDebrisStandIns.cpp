/*
 * Gives a puff one random animation speed when it is made and an unrelated new alpha on each step,
 * so it flickers instead of fading.
 */
#include "Software/Code/world/doors_props_walls/PaneDebrisStandIns.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

}  // namespace

void flicker_puff_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, gml::random_real(0.2) + 0.8);
}

void flicker_puff_step(GMLInstance* self, GMLInstance*) { qwv2::props::set_image_alpha(self, gml::random_real(1)); }
