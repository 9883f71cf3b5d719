#include "Software/Code/level/creation_code/LevelNumberBodies.h"

#include "Software/Code/level/creation_code/BodyForms.h"
#include "Software/Code/state/tables/ChapterTables.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;

// The level select and the story road enter a level's first floor with the
// level's number stored (its chapter row); a floor entered straight (the
// demo switch goes from the loader into the room) still holds the game
// start's 0, the prologue's number, whose score target is 0: its results
// would grade every score against no target and keep it as the prologue's.
// The floor's own row gives the number instead.
void icc_11_111038(GMLInstance*, GMLInstance*)
{
    const int level = chapter_level_of_room(gml::script::current_room());
    if (level >= 0) gml::script::set_global(GlobalSlot::current_level, level);
}
