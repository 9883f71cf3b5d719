/*
 * Sets up a horizon figure from its starting height and destroys it when it has left the room.
 * Create derives speed and scale from y, so the position must already be set when it runs; the
 * figure then moves by its hspeed alone.
 */
#include "Software/Code/menus/main_menu/MenuDrifters.h"

#include "Software/Code/menus/main_menu/MainMenuPaint.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

// Sprites 3 to 6 are the horizon figures.
constexpr double kDrifterFirstSprite = 3;
constexpr double kDrifterSpriteCount = 4;
constexpr double kDrifterBaseLine = 284;

void drifter_destroy(gml::GMLInstance* self) { gml::instance_destroy(self); }

}  // namespace

void objMenuBackdropDrifter_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    // choose() of the four sprites: one draw of random(4).
    const double pick = static_cast<int>(main_menu_random(kDrifterSpriteCount));
    set(self, Builtin::sprite_index, kDrifterFirstSprite + pick);
    set(self, Builtin::image_index, main_menu_random(360));
    set(self, Builtin::image_speed, 0.075 + main_menu_random(0.04));
    set(self, VariableId::depth_factor, (kDrifterBaseLine - get(self, Builtin::y)) * 0.05);
    // The menu spawns at y from 256 to 276. At 276, f is 0.4, giving speed -0.88 and scale 1.04;
    // at 256, f is 1.4, giving -0.58 and 0.64.
    const double f = get(self, VariableId::depth_factor);
    set(self, Builtin::hspeed, f * 0.3 - 1);
    set(self, Builtin::image_xscale, 1.2 - f * 0.4);
    set(self, Builtin::image_yscale, 1.2 - f * 0.4);
}

void objMenuBackdropDrifter_OutsideRoom(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x);
    const double width = get(self, Builtin::sprite_width);
    // Allows one sprite width beyond either edge, since x alone doesn't tell whether part of the
    // figure still shows.
    if (x > gml::value_number(&gml::room_width_global()) + width || x < -width) drifter_destroy(self);
}
