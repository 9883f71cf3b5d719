#include "Software/Code/chapter_tables/ChapterTables.h"

void chapter_info_select(gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*, const gml::GMLValue*)
{
    // The chapter tables are filled in with their subsystem.
}

gml::GMLValue* level_score_targets_init(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    // The score targets are filled in with their subsystem.
    return gml::value_init_real(result, 0.0);
}
