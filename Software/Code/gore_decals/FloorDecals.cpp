#include "Software/Code/gore_decals/FloorDecals.h"

#include "Software/Code/shared_scripts/gore/FloorDecalScripts.h"
#include "Software/Code/shared_scripts/choices/NamedResources.h"
#include "catalogue/InstanceVariables.h"
#include "engine/system/TxCommandLine.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::shared;
using qwv2::catalogue::VariableId;

// The value of a surface variable that holds no surface.
constexpr double kNoSurface = -1234.0;

void run_capture(GMLInstance* self)
{
    Value ignored;
    scene_capture_to_surface(ignored.out(), self, self);
}

// Where both surfaces are drawn: half a pixel in under Direct3D while the
// credits roll controller exists, which draws the level from them.
double draw_offset()
{
    const int32_t credits = named_resources().objCreditsRoll;
    if (TxUseDirect3D() == 0 || credits < 0) return 0.0;
    return exists(credits) ? 0.5 : 0.0;
}

void draw_scaled(GMLInstance* self, VariableId surface, double offset, double scale)
{
    Value x(offset), y(offset), xscale(scale), yscale(scale), angle(0.0), colour(kWhite), alpha(1.0);
    gml::draw_surface_ext(slot(self, surface), x.get(), y.get(), xscale.get(), yscale.get(), angle.get(), colour.get(),
                          alpha.get());
}

}  // namespace

void objFloorDecals_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::scene_surf, kNoSurface);
    Value width(gml::value_number(&gml::room_width_global()) * 2.0);
    Value height(gml::value_number(&gml::room_height_global()) * 2.0);
    Value made;
    gml::surface_create(made.out(), width.get(), height.get());
    set(self, VariableId::screen_surface, made.Number());
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    Value black(0.0), transparent(0.0);
    gml::draw_clear_alpha(black.get(), transparent.get());
    gml::surface_reset_target();
}

void objFloorDecals_RoomStart(gml::GMLInstance* self, gml::GMLInstance*) { run_capture(self); }

void objFloorDecals_Alarm1(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::scene_surf));
    run_capture(self);
}

void objFloorDecals_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::screen_surface));
    gml::surface_free(slot(self, VariableId::scene_surf));
    set(self, VariableId::screen_surface, kNoSurface);
    set(self, VariableId::scene_surf, kNoSurface);
}

void objFloorDecals_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double offset = draw_offset();
    draw_scaled(self, VariableId::scene_surf, offset, 1.0);
    draw_scaled(self, VariableId::screen_surface, offset, 0.5);
}
