/*
 * Evaluates one finisher rule: rule_holds tests its conditions against the player, the finisher
 * and the body, and rule_result then picks its first or second value through choice_first. Nothing
 * here changes the player or plays a sound.
 */
#include "Software/Code/characters/player_behaviour/FinisherRules.h"

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

using namespace gml::script;
using catalogue::VariableId;

bool choice_first(Choice choice, GMLInstance* player)
{
    switch (choice) {
    case Choice::One:
        return true;
    case Choice::SpecialCountBelow2: {
        // Read as a raw value so that its type can be tested first: a text gives false, and with
        // it the second value.
        const GMLValue* count = slot(player, VariableId::special_count);
        return gml::value_tag(count) != gml::ValueTag::String && gml::value_number(count) < 2.0;
    }
    case Choice::AmmoAbove0:
        return get(player, VariableId::ammo) > 0.0;
    case Choice::PlayStyle1:
        return get(player, VariableId::play_style) == 1.0;
    }
    return true;
}

bool sprite_in(double sprite, const int32_t* list, size_t size)
{
    // 0 both ends a list and marks an empty one, so sprite number 0 cannot be listed.
    if (size == 0 || list[0] == 0) return true;
    for (size_t i = 0; i < size && list[i] != 0; ++i)
        if (is_bound_sprite(sprite, list[i])) return true;
    return false;
}

// The rule's poses are not tested here; callers must pass rules already selected by pose. Without
// a finisher, a rule that names a finisher or victims fails.
bool rule_holds(const FinisherRule& rule, GMLInstance* player, double bodySprite, GMLInstance* finisher)
{
    if (rule.player != 0 && get(player, Builtin::object_index) != rule.player) return false;
    if (rule.finisher != 0 && (finisher == nullptr || get(finisher, Builtin::object_index) != rule.finisher))
        return false;
    if (rule.victims[0] != 0 &&
        (finisher == nullptr ||
         !sprite_in(gml::value_number(slot(finisher, VariableId::victim_sprite)), rule.victims.data(), 2)))
        return false;
    return sprite_in(bodySprite, rule.bodies.data(), rule.bodies.size());
}

double rule_result(const FinisherRule& rule, GMLInstance* player)
{
    return choice_first(rule.choice, player) ? rule.first : rule.second;
}

}  // namespace qwv2::player
