/*
 * Holds back a ready flag until the room has no enemies left, standing or downed.
 */
#include "Software/Code/world/level_objects/TalkPointStandIn.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

void talk_point_stand_in_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::talk_enabled, 0);
    set(self, VariableId::trigger_mode, 0);
}

void talk_point_stand_in_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Nothing here sets the flag back, so enemies that appear later do not make the talk point
    // unready again.
    if (!exists(ObjectId::objEnemyParent) && !exists(ObjectId::objEnemyDowned)) set(self, VariableId::talk_enabled, 1);
}
