/*
 * Puts prepared surfaces on the screen, for each panel or banner instance, through a shared helper
 * that fixes the other drawing settings. The panel pass also animates: it colours the outline from
 * prompt_flash and then lowers that value, so a second call in one frame would double the fade.
 * The banner pass changes no instance and measures its surface anew at each call.
 */
#include "Software/Code/menus/hud/SurfaceBanners.h"

#include "Software/Code/menus/hud/HudDrawing.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::hud::view0;

// The panel's outline flash fades by this while above its floor.
constexpr double kPanelFlashStep = 0.05;
constexpr double kPanelFlashFloor = 0.1;

void banner_outlined(const GMLValue* surface, double x, double y, double outline)
{
    const Value one(1), zero(0);
    gml::draw_surface_outlined(surface, Value(x), Value(y), one, one, zero, Value(kWhite), one, Value(outline), zero,
                               one);
}

// Wraps a measuring builtin that answers through a result slot, so that width and height share one
// path.
double banner_size(GMLValue* (*measure)(GMLValue*, const GMLValue*), const GMLValue* surface)
{
    Value out;
    measure(out.out(), surface);
    return out.Number();
}

}  // namespace

gml::GMLValue* panel_surface_draw(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    with_object(ObjectId::objSurfacePanel, [](GMLInstance* panel) {
        // Read once before the fade, so the outline shows this frame's value and the lowered one
        // takes effect in the next frame.
        const double flash = get(panel, VariableId::prompt_flash);
        set(panel, VariableId::option_colour, merge_colour(kBlack, kYellow, flash));
        banner_outlined(slot(panel, VariableId::panel_surface), 0, view0(gml::kViewHView) / 3,
                        get(panel, VariableId::option_colour));
        if (flash > kPanelFlashFloor) set(panel, VariableId::prompt_flash, flash - kPanelFlashStep);
    });
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* level_clear_banner_draw(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    with_object(ObjectId::objLevelClearBanner, [](GMLInstance* banner) {
        const GMLValue* surface = slot(banner, VariableId::text_surface);
        // Centres by the surface's own size: a surface 100 wide in a view 400 wide starts at 200 -
        // 50 = 150.
        const double x = view0(gml::kViewWView) / 2 - banner_size(gml::surface_get_width, surface) / 2;
        const double y = view0(gml::kViewHView) / 2 - banner_size(gml::surface_get_height, surface) / 2;
        banner_outlined(surface, x, y, kBlack);
    });
    return gml::value_init_real(result, 0.0);
}
