#include "Software/Code/player_behaviour/CombatStandIns.h"

#include "Software/Code/enemy_scripts/EnemyKnockDown.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using gml::script::Builtin;

// The least form: every enemy an attacking character touches is knocked
// down, flung away from the character. The kill classes by pose, the
// finishing moves, points and sounds are not made yet.
gml::GMLValue* player_step_combat(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other,
                                  const gml::GMLValue* object, const gml::GMLValue*, const gml::GMLValue*,
                                  const gml::GMLValue*, const gml::GMLValue*, const gml::GMLValue*)
{
    if (self != nullptr && other != nullptr) {
        const double away =
            gml::point_direction(gml::script::get(other, Builtin::x), gml::script::get(other, Builtin::y),
                                 gml::script::get(self, Builtin::x), gml::script::get(self, Builtin::y));
        enemy_knock_down(self, gml::arg_real(object), away);
    }
    return gml::value_init_real(result, 0.0);
}

// The least form: no finishing move and no item drop yet.
gml::GMLValue* player_space_action(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*,
                                   const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}
