#include "Software/Code/characters/player_behaviour/SpriteClass.h"

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/SpriteRuleIndex.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::player::RuleSprites;

// The class of the rule's poses; kStyleClass: 0 while the player's
// play_style is 1, else 4.
constexpr double kStyleClass = -1.0;

struct ClassRule {
    RuleSprites poses;
    double attackClass;
};

// The rules in their order; no two name the same pose.
constexpr ClassRule kClassRules[] = {
    {{13, 16, 1575}, 0},
    {{291, 298}, 0},
    {{2853, 2881, 315, 1830, 1817, 1819, 1415, 1412, 316, 317, 1249, 1246, 1247, 1789}, 0},
    {{1790, 1792, 3895}, 0},
    {{340, 1818, 1791, 1413, 1418, 1094, 1095, 1099, 1098, 1096, 1097, 1248}, 1},
    {{319, 1835, 1257, 1421, 1807, 1414}, 4},
    {{1576}, 5},
    {{3994}, 5},
    {{1736}, 2},
    {{2359, 2365, 2369}, 0},
    {{2364, 2339, 2366}, 2},
    {{2361}, 1},
    {{2370}, kStyleClass},
    {{2407, 2406}, 0},
    {{2411}, 1},
    {{2417}, 4},
    {{3909}, 2},
    {{3611, 3607}, 0},
    {{3610}, 1},
    {{3612}, 4},
    {{3608}, 7},
    {{3705, 3700}, 0},
    {{3703}, 1},
    {{3706}, 4},
    {{3701}, 7},
    {{3870, 3871, 3362}, 0},
    {{2013, 2538}, 4},
    {{2003, 2466, 2004, 2333}, 6},
    {{2549}, 1},
    {{2530, 2535, 2532, 2531}, 0},
};

qwv2::player::SpriteRuleIndex& class_index()
{
    static qwv2::player::SpriteRuleIndex index;
    return index;
}

}  // namespace

void player_sprite_class_build() { class_index().Build(std::span<const ClassRule>(kClassRules), &ClassRule::poses); }

namespace qwv2::player {

double sprite_class(gml::GMLInstance* self)
{
    GMLInstance* player = first_player();
    double attackClass = kUndefined;
    for (uint16_t r : class_index().Candidates(get(player, Builtin::sprite_index))) {
        attackClass = kClassRules[r].attackClass;
        if (attackClass == kStyleClass) attackClass = get(player, VariableId::play_style) == 1.0 ? 0.0 : 4.0;
    }
    if (attackClass == 2.0 &&
        parent_of(get(self, Builtin::object_index)) == ToIndex(ObjectId::objEnemyWeaponGrabberParent))
        attackClass = get(self, Builtin::object_index) == ToIndex(ObjectId::objBulletproofMelee) ? 2.0 : 1.0;
    return attackClass;
}

}  // namespace qwv2::player

gml::GMLValue* player_sprite_class(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                   const gml::GMLValue*, const gml::GMLValue*)
{
    return qwv2::player::result_of(result, qwv2::player::sprite_class(self));
}
