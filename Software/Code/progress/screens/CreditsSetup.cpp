/*
 * Both functions answer 0; the first touches nothing, while the second can run again at will, as
 * it puts its two flags back to 0 whatever they held.
 */
#include "Software/Code/progress/screens/CreditsSetup.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

gml::GMLValue* credits_effect_setup(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* credits_texts_setup(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, qwv2::catalogue::VariableId::credits_active, 0.0);
    gml::script::set(self, qwv2::catalogue::VariableId::credits_done, 0.0);
    return gml::value_init_real(result, 0.0);
}
