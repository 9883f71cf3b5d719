#include "Software/Code/dialogue_cutscenes/DialogueContentLate.h"

// The passages are filled in with the dialogue scripts and cutscenes; until
// then no room and key has lines here.

gml::GMLValue* dialogue_content_part_4(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* dialogue_content_part_5(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* dialogue_content_part_6(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}
