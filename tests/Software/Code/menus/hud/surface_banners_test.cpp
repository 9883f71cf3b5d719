// The panel's outline flash, which fades from 1 to a hair below 0.1 in 18
// frames and holds there, with or without a surface to draw; and its
// outline colour from the flash.
#include "HudColours.h"
#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/menus/hud/SurfaceBanners.h"

namespace surface_banners_test {

using namespace hudtest;
namespace script = gml::script;

class SurfaceBanners : public HudWorld {};

TEST_F(SurfaceBanners, ThePanelFlashFadesToATenthAndHoldsWhetherOrNotItsSurfaceExists)
{
    gml::GMLInstance* panel = Create(ObjectId::objSurfacePanel);
    script::set(panel, VariableId::prompt_flash, 1);
    script::set(panel, VariableId::panel_surface, -1);
    Value ignored;
    panel_surface_draw(ignored.out(), controller_, controller_);
    expect_colour(script::get(panel, VariableId::option_colour), {255, 255, 0});
    for (int i = 1; i < 18; ++i) panel_surface_draw(ignored.out(), controller_, controller_);
    const double rest = script::get(panel, VariableId::prompt_flash);
    EXPECT_LT(rest, 0.1);
    EXPECT_GT(rest, 0.1 - 1e-9);
    panel_surface_draw(ignored.out(), controller_, controller_);
    EXPECT_EQ(script::get(panel, VariableId::prompt_flash), rest);
    expect_colour(script::get(panel, VariableId::option_colour), {25.5, 25.5, 0});
}

}  // namespace surface_banners_test
