#include "Software/Code/scene_dialogue/DialogueContent.h"

// The passages are filled in with the scene dialogue scripts; until then no
// room and key has lines here.

gml::GMLValue* dialogue_content_part_1(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* dialogue_content_part_2(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* dialogue_content_part_3(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*,
                                       const gml::GMLValue*)
{
    return gml::value_init_real(result, 0.0);
}
