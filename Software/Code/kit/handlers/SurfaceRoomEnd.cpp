/*
 * Frees a surface whose id the caller keeps in one of its variables. The two handlers differ in
 * which variable they hand to surface_free.
 */
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"

#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

void room_end_free_surface(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Passes the variable's slot and not a copy of its number, so the call can reset the stored
    // id.
    gml::surface_free(gml::script::slot(self, qwv2::catalogue::VariableId::surface_id));
}

void room_end_free_render_surface(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(gml::script::slot(self, qwv2::catalogue::VariableId::render_surface));
}
