/*
 * Offers one call that gives every attack script its turn on the same character. Control runs
 * straight down the list with no early exit after a match, so each script must recognise its own
 * poses and ignore the rest. Scripts communicate only through the instances and globals they
 * change, which makes the order of calls part of the behaviour.
 */
#include "Software/Code/characters/attack_chain/AttackChain.h"

#include "Software/Code/characters/attack_chain/DualGunner.h"
#include "Software/Code/characters/attack_chain/GunsWithSmoke.h"
#include "Software/Code/characters/attack_chain/MeleeAndFirearm.h"
#include "Software/Code/characters/attack_chain/StreamGunner.h"
#include "Software/Code/characters/attack_chain/SwingAndShoot.h"
#include "Software/Code/characters/attack_chain/SwingsAndGuns.h"
#include "Software/Code/characters/attack_chain/AuthorAttack.h"
#include "Software/Code/characters/attack_chain/FoxAttack.h"
#include "Software/Code/characters/attack_chain/FoxVariantsAttack.h"
#include "Software/Code/characters/attack_chain/InspectorAttack.h"
#include "Software/Code/characters/attack_chain/ViperAttack.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

void player_attack_chain(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // While the controller exists nothing below runs, so attack delays counted down by these
    // scripts stand still too.
    if (gml::script::exists(qwv2::catalogue::ObjectId::objDialogueController)) return;
    // The attack scripts in their fixed order; each acts only for the held
    // poses it lists, and none sets a sprite a later one lists.
    attack_guns_with_smoke(self, other);
    dual_gunner_attack(self, other);
    attack_swings_and_guns(self, other);
    melee_and_firearm_attack(self, other);
    attack_swing_and_shoot(self, other);
    stream_gunner_attack(self, other);
    attack_script_inspector(self, other);
    attack_script_fox(self, other);
    attack_script_fox_prison(self, other);
    attack_script_fox_guard(self, other);
    attack_script_author(self, other);
    attack_script_viper(self, other);
}

// Adapter for callers that expect a script's return value: the result is always real 0, even when
// the chain stopped at its first test.
gml::GMLValue* player_attack_chain(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    player_attack_chain(self, other);
    return gml::value_init_real(result, 0.0);
}
