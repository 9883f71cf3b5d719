/*
 * Stops a new marker's animation and gives spawn_object a starting value of 0, leaving image_index
 * alone.
 */
#include "Software/Code/world/doors_props_walls/EditorMarkers.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

void editor_marker_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    set(self, Builtin::image_speed, 0.0);
    set(self, qwv2::catalogue::VariableId::spawn_object, 0.0);
}
