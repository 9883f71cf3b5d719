#include "Software/Code/attack_chain/AttackChain.h"

void player_attack_chain(gml::GMLInstance*, gml::GMLInstance*) {}

gml::GMLValue* player_attack_chain(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    player_attack_chain(self, other);
    return gml::value_init_real(result, 0.0);
}
