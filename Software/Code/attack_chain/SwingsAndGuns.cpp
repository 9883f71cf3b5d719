/*
 * Script callers use the form with a result, which runs the plain one and stores 0.
 */
#include "Software/Code/attack_chain/SwingsAndGuns.h"

void attack_swings_and_guns(gml::GMLInstance*, gml::GMLInstance*) {}

gml::GMLValue* attack_swings_and_guns(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    attack_swings_and_guns(self, other);
    return gml::value_init_real(result, 0.0);
}
