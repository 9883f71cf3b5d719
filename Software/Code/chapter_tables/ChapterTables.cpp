#include "Software/Code/chapter_tables/ChapterTables.h"

void chapter_info_select(gml::GMLInstance*, gml::GMLInstance*, const gml::GMLValue*, const gml::GMLValue*)
{
    // The chapter tables are filled in with their subsystem.
}
