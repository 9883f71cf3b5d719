/*
 * Gives a new piece friction and a frozen frame, keeping any frame other than 0 that was already
 * set.
 */
#include "Software/Code/world/effects/SpinningPiece.h"

#include "Software/Code/base/InstanceEffects.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objSpinningPiece_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    qwv2::props::set_friction(self, 0.2);
    set(self, Builtin::image_speed, 0.0);
    if (get(self, Builtin::image_index) == 0.0) set(self, Builtin::image_index, choose(1, 0));
}
