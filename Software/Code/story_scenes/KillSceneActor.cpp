/*
 * Gives a new actor its starting values: its sequence begins at state 0 with awaiting_player set.
 */
#include "Software/Code/story_scenes/KillSceneActor.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

void objKillSceneActor_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    set(self, qwv2::catalogue::VariableId::state, 0.0);
    set(self, qwv2::catalogue::VariableId::awaiting_player, 1.0);
}
