#include "Software/Code/characters/player_behaviour/WalkPoses.h"

#include "Software/Code/state/tables/SpriteTables.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

gml::GMLValue* sprite_is_walk_pose(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                   const gml::GMLValue*, const gml::GMLValue*)
{
    const double sprite = gml::script::get(self, gml::script::Builtin::sprite_index);
    // Only a value a 32-bit sprite index can hold is looked up; NaN, the
    // infinities and anything beyond the range are no sprite of the set.
    if (!(sprite > -2147483649.0 && sprite < 2147483648.0)) return gml::value_init_real(result, 0.0);
    gml::script::Value truncated(sprite);
    return sprite_in_pair_set(result, truncated.get());
}
