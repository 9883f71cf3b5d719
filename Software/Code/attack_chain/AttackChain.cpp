#include "Software/Code/attack_chain/AttackChain.h"

#include "Software/Code/attack_chain/SwingsAndGuns.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

void player_attack_chain(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (gml::script::exists(qwv2::catalogue::ObjectId::objDialogueController)) return;
    // The attack scripts in their fixed order; each acts only for the held
    // poses it lists, and none sets a sprite a later one lists. The slots
    // of the scripts not built yet are named where they go.
    // 1: attack_guns_with_smoke
    // 2: dual_gunner_attack
    attack_swings_and_guns(self, other);
    // 4: melee_and_firearm_attack
    // 5: attack_swing_and_shoot
    // 6: stream_gunner_attack
    // 7 to 12: attack_script_7 to attack_script_12
}

gml::GMLValue* player_attack_chain(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    player_attack_chain(self, other);
    return gml::value_init_real(result, 0.0);
}
