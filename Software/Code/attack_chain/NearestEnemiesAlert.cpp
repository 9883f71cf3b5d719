/*
 * The result-returning form forwards to the plain one, then stores real 0 for script callers.
 */
#include "Software/Code/attack_chain/NearestEnemiesAlert.h"

void alert_nearest_enemies(gml::GMLInstance*, gml::GMLInstance*) {}

gml::GMLValue* alert_nearest_enemies(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    alert_nearest_enemies(self, other);
    return gml::value_init_real(result, 0.0);
}
