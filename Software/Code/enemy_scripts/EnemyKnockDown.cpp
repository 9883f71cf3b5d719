/*
 * Replaces an enemy with a sliding knocked-down body. The script form turns its arguments into
 * numbers and returns 0; the plain form does the work and does not use the object index.
 */
#include "Software/Code/enemy_scripts/EnemyKnockDown.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/VariableAccess.h"
#include "runekiln/lib/variables/VariableWrites.h"

namespace {

constexpr double kKnockDownFriction = 0.15;

}  // namespace

void enemy_knock_down(gml::GMLInstance* self, double, double direction)
{
    namespace script = gml::script;
    // A destroyed enemy can still be handed in before it is removed, and without this test each
    // such call would make another body.
    if (self == nullptr || self->queuedForDestroy) return;
    const double body = script::create(script::get(self, script::Builtin::x), script::get(self, script::Builtin::y),
                                       qwv2::catalogue::ObjectId::objEnemyDowned);
    script::set_direction(body, direction);
    script::set_speed(body, 2.0 + gml::random_real(2.0));
    script::Value id(body), friction(kKnockDownFriction);
    gml::VariableRef ref;
    // Friction is taken off the speed every step, so a body flung at 3 slides for about 20 steps.
    gml::set_friction_via_ref(gml::ref_friction_of(&ref, id.get()), friction.get());
    gml::instance_destroy(self);
}

gml::GMLValue* enemy_knock_down(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                const gml::GMLValue* object, const gml::GMLValue* direction)
{
    enemy_knock_down(self, gml::value_number(object), gml::value_number(direction));
    return gml::value_init_real(result, 0.0);
}
