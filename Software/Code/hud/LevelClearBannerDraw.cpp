// The level-clear banner on the screen: the game controller's draw puts the
// surface each banner draws into at the centre of the camera, white, with a
// black outline.
#include "Software/Code/hud/HudPanels.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBannerDrawWhite = 16777215;
constexpr double kBannerDrawBlack = 0;
constexpr double kBannerDrawOutline = 1;

// measure is a builtin of the form (result, surface), so width and height share this one helper.
double banner_draw_size(GMLValue* (*measure)(GMLValue*, const GMLValue*), const GMLValue* surface)
{
    Value out;
    measure(out.out(), surface);
    return out.Number();
}

}  // namespace

gml::GMLValue* hud_level_clear_panel(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    // The body runs for each banner instance, so with no banner nothing is drawn.
    with_object(ObjectId::objLevelClearBanner, [](GMLInstance* banner) {
        const GMLValue* surface = slot(banner, VariableId::banner_surface);
        // Half the camera less half the surface brings the two centres together: a camera 640 wide
        // and a surface 200 wide give x = 320 - 100 = 220. The camera's position is not added, so
        // the drawing must be in screen coordinates, with 0, 0 at the camera's corner.
        const double x =
            global_number(GlobalSlot::camera_width) / 2 - banner_draw_size(gml::surface_get_width, surface) / 2;
        const double y =
            global_number(GlobalSlot::camera_height) / 2 - banner_draw_size(gml::surface_get_height, surface) / 2;
        gml::draw_surface_outlined(surface, Value(x), Value(y), Value(1), Value(1), Value(0), Value(kBannerDrawWhite),
                                   Value(1), Value(kBannerDrawBlack), Value(0), Value(kBannerDrawOutline));
    });
    return gml::value_init_real(result, 0.0);
}
