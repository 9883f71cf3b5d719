/*
 * Runs the menu's work for one step: timers, camera sway, flyers, surfaces and painting. The
 * surfaces are checked before the painting because both paint calls draw into them. The sway reads
 * the same phase that paint_page raises afterwards.
 */
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/kit/menus/MenuFlyerSpawns.h"
#include "Software/Code/menus/options/OptionsMenu.h"
#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::options::room_height;
using qwv2::options::room_width;

// The largest tilt of view 0 in degrees, to either side. The phase is scaled by 0.125, so 4
// degrees a step become 0.5 and one full sway takes 720 steps.
constexpr double kStepSway = 1.5;

void step_count_down(GMLInstance* self, VariableId timer)
{
    if (get(self, timer) > 0) set(self, timer, get(self, timer) - 1);
}

// Surfaces can be lost while the game runs, for example with the graphics device, so they are
// checked in each step and made again at room size.
void options_keep_surface(GMLInstance* self, VariableId surface)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, surface));
    if (live.Number() > 0) return;
    Value made;
    gml::surface_create(made.out(), Value(room_width()), Value(room_height()));
    set(self, surface, made.Number());
}

}  // namespace

void objOptionsMenu_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    step_count_down(self, VariableId::esc_lock);
    gml::room_array_set(gml::kViewAngle, 0, kStepSway * cosd(get(self, VariableId::options_wobble_phase) * 0.125));
    menu_flyers_spawn(self);
    step_count_down(self, VariableId::open_delay);
    options_keep_surface(self, VariableId::page_surface);
    options_keep_surface(self, VariableId::backdrop_surface);
    qwv2::options::paint_page(self);
    menu_backdrop_paint(self, true);
}
