/*
 * Gives a new drifter a random frame position from 0 to 4, stops its animation so that the frame
 * stays, and sets its blend colour to 0, which is black.
 */
#include "Software/Code/menus/results/ResultsDrifter.h"

#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/VariableRef.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

void objResultsDrifter_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    set(self, Builtin::image_index, gml::random_real(4));
    set(self, Builtin::image_speed, 0);
    gml::VariableRef blend;
    gml::set_via_ref(gml::ref_image_blend(&blend, self), Value(0));
}
