/*
 * Reads the global story_route flag afresh on each call, storing nothing.
 */
#include "Software/Code/scenes/cutscenes/StoryRoute.h"

#include "catalogue/Globals.h"
#include "runekiln/lib/script/ScriptAccess.h"

double story_route() { return gml::script::global_number(qwv2::catalogue::GlobalSlot::story_route); }
