/*
 * Creates another object at the caller's position and then either removes the caller or links the
 * two. The link runs both ways: the anchor keeps the follower's id in `last_spawn`, and the
 * follower gets the anchor's id in `follow_target`.
 */
#include "Software/Code/kit/handlers/SpawningStubs.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

}  // namespace

void objEffectSwapStub_Create(GMLInstance* self, GMLInstance*)
{
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objNeonBackdrop);
    // Comes last, because the position passed to create is read from this instance.
    gml::instance_destroy(self);
}

void objFollowerAnchor_Create(GMLInstance* self, GMLInstance*)
{
    const double follower = create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objOrbitingSprite);
    set(self, VariableId::last_spawn, follower);
    // The follower learns its anchor only once its create has run.
    if (GMLValue* target = variable_of(follower, VariableId::follow_target))
        gml::value_set_real(target, get(self, Builtin::id));
}
