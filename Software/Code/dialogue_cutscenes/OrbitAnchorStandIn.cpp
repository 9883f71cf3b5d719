/*
 * Creates one instance and links the pair both ways, each holding the other's id.
 */
#include "Software/Code/dialogue_cutscenes/OrbitAnchorStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

void orbit_anchor_stand_in_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using namespace qwv2::catalogue;
    const double sprite = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objOrbitingSprite);
    set(self, VariableId::created_instance, sprite);
    // The lookup can yield null, and the link is then skipped instead of written through it.
    if (GMLValue* target = variable_of(sprite, VariableId::target)) gml::value_set_real(target, get(self, Builtin::id));
}
