/*
 * Hands a held right button, wherever the pointer is, straight to the shared attack chain; no
 * state is kept here.
 */
#include "Software/Code/scenes/story_characters/CompanionGunner.h"

#include "Software/Code/characters/attack_chain/AttackChain.h"

void objCompanionGunner_GlobalRightHeld(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // Nothing is checked first, so on each step with the button held the chain itself decides what
    // happens.
    player_attack_chain(self, other);
}
