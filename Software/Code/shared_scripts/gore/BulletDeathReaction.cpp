#include "Software/Code/shared_scripts/gore/BulletDeathReaction.h"

gml::GMLValue* bullet_death_reaction(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*,
                                     const gml::GMLValue*)
{
    // The characters' deaths are carried out with the enemy behaviour
    // scripts.
    return gml::value_init_real(result, 0.0);
}
