/*
 * Script functions that prepare the credits: one only returns 0, the other also clears two state
 * variables on the calling instance.
 */
#include "Software/Code/controls_config/CreditsSetup.h"

#include "Software/Code/shared_scripts/ScriptAccess.h"

gml::GMLValue* credits_effect_setup(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* credits_texts_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // Both variables go back to 0 on every call, so a repeated call resets them.
    qwv2::shared::set(self, qwv2::catalogue::VariableId::credits_active, 0.0);
    qwv2::shared::set(self, qwv2::catalogue::VariableId::credits_done, 0.0);
    return gml::value_init_real(result, 0.0);
}
