/*
 * Frees surfaces held in instance variables by walking a small table of holder objects, and picks
 * the starting fade delay from the current room.
 */
#include "Software/Code/kit/camera/LevelSurfaces.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The objects holding surfaces and their two surface variables each, in the
// order they are freed.
struct SurfaceHolder {
    ObjectId object;
    VariableId first;
    VariableId second;
};
// Another object with two surfaces needs only a row here, as the loop below takes both variables
// from the table.
constexpr SurfaceHolder kHolders[] = {
    {ObjectId::objEffectSwapStub, VariableId::held_surface, VariableId::subtitle_surface},
    {ObjectId::objFloorDecals, VariableId::screen_surface, VariableId::scene_surf},
};

constexpr int32_t kSlowFadeRoom = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_81);
constexpr double kSlowFadeDelay = 180.0;

}  // namespace

gml::GMLValue* level_surfaces_free(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    for (const SurfaceHolder& holder : kHolders) {
        with_object(holder.object, [&holder](GMLInstance* instance) {
            // Passes the variable itself and not a copy of its number, so that surface_free can
            // leave -1 in it.
            gml::surface_free(slot(instance, holder.first));
            gml::surface_free(slot(instance, holder.second));
        });
    }
    return gml::value_init_real(result, 0.0);
}

// Writes the 0 as well, so a delay the controller held before does not carry over into an ordinary
// room.
gml::GMLValue* controller_fade_delay_init(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::fade_delay, gml::room_global() == kSlowFadeRoom ? kSlowFadeDelay : 0.0);
    return gml::value_init_real(result, 0.0);
}
