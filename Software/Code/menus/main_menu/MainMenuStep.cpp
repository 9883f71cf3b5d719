/*
 * Runs one step of the main menu in a fixed order: figures may spawn, the title surface is
 * painted, then the backdrop surface, then the background tint is worked out. The instance's angle
 * drives the animation; the backdrop pass advances it, so the title is painted with the old value
 * and the tint uses the new one. Both painters follow one pattern: check the surface, target and
 * clear it, draw, reset the target. The main_menu_ helpers at the end wrap runtime calls that
 * return through an out value, and serve the title painter and the drifters too.
 */
#include "Software/Code/menus/main_menu/MainMenuStep.h"

#include <cmath>

#include "Software/Code/menus/main_menu/MainMenuPaint.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kStepBackdropCooldown = 10;
constexpr double kStepSkyCooldown = 300;
constexpr double kStepScrollEnd = -320;
constexpr double kStepAnglePerStep = 3;
// The value of round(random(n)) that spawns a figure.
constexpr double kStepSpawnDraw = 2;

double step_room_width() { return gml::value_number(&gml::room_width_global()); }
double step_room_height() { return gml::value_number(&gml::room_height_global()); }

// Draws from 1.5 up to 2.5 round to 2, so the chance is about 1 in n per call: 1 in 120 for
// horizon figures, 1 in 180 for sky figures.
bool step_spawn_drawn(double n) { return gml::round_real(main_menu_random(n)) == kStepSpawnDraw; }

void step_spawn_figures(gml::GMLInstance* self)
{
    // While the timer counts down no draw is made: after a spawn ten steps pass without a chance,
    // then one draw is made per step until one hits.
    const double backdropTimer = get(self, VariableId::backdrop_spawn_timer);
    if (backdropTimer > 0) {
        set(self, VariableId::backdrop_spawn_timer, backdropTimer - 1);
    } else if (step_spawn_drawn(120)) {
        set(self, VariableId::backdrop_spawn_timer, kStepBackdropCooldown);
        const double y = 276 - main_menu_random(20);
        create(step_room_width() + 32, y, ObjectId::objMenuBackdropDrifter);
    }
    const double skyTimer = get(self, VariableId::sky_spawn_timer);
    if (skyTimer > 0) {
        set(self, VariableId::sky_spawn_timer, skyTimer - 1);
    } else if (step_spawn_drawn(180)) {
        create(step_room_width(), 0, ObjectId::objMenuSkyDrifter);
        set(self, VariableId::sky_spawn_timer, kStepSkyCooldown);
    }
}

// True when the surface was there; otherwise it is made anew.
bool step_keep_surface(gml::GMLInstance* self, VariableId surface)
{
    if (main_menu_surface_live(self, surface)) return true;
    set(self, surface, main_menu_new_surface(step_room_width(), step_room_height()));
    return false;
}

// Leaves the surface set as the draw target, so the caller must reset the target when it has
// finished. Alpha 0 keeps the unpainted parts see-through.
void step_clear_target(gml::GMLInstance* self, VariableId surface)
{
    gml::surface_set_target(slot(self, surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
}

void step_paint_title(gml::GMLInstance* self)
{
    if (!step_keep_surface(self, VariableId::title_surface)) return;
    step_clear_target(self, VariableId::title_surface);
    // The title painter sets none of these itself. With both alignments at 1, its coordinates are
    // the centres of the texts.
    gml::draw_set_alpha(Value(1));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    main_menu_paint_title(self);
    main_menu_paint_rows(self);
    gml::surface_reset_target();
}

void step_draw_sky_figure(gml::GMLInstance* figure)
{
    const double sprite = get(figure, Builtin::sprite_index);
    Value width, height;
    gml::sprite_get_width(width.out(), Value(sprite));
    gml::sprite_get_height(height.out(), Value(sprite));
    // The height comes from the speed, not from the figure's own y: an hspeed of -0.25 gives 96 -
    // 50 = 46, and faster figures are drawn higher.
    const double y = 96 - std::fabs(get(figure, Builtin::hspeed)) * 200;
    gml::draw_sprite_general(Value(sprite), slot(figure, VariableId::layer_frame), Value(0), Value(0), width, height,
                             Value(get(figure, Builtin::x)), Value(y), Value(1), Value(1), Value(0), Value(kWhite),
                             Value(kWhite), Value(kBlack), Value(kBlack), Value(1));
}

void step_draw_backdrop_figure(gml::GMLInstance* figure)
{
    gml::draw_sprite_ext(Value(get(figure, Builtin::sprite_index)), Value(get(figure, Builtin::image_index)),
                         Value(get(figure, Builtin::x)), Value(get(figure, Builtin::y)),
                         Value(get(figure, Builtin::image_xscale)), Value(get(figure, Builtin::image_yscale)),
                         Value(get(figure, Builtin::image_angle)), Value(kWhite),
                         Value(get(figure, Builtin::image_alpha)));
}

// An offset that has reached -320 counts as 0, so the next value is -by. A full round takes 1280
// steps at 0.25 and 640 at 0.5.
void step_scroll(gml::GMLInstance* self, VariableId scroll, double by)
{
    const double at = get(self, scroll);
    set(self, scroll, at > kStepScrollEnd ? at - by : -by);
}

void step_paint_backdrop(gml::GMLInstance* self)
{
    // A step that has to remake the surface also leaves the scroll offsets and the angle alone, so
    // the animation holds still for that step.
    if (!step_keep_surface(self, VariableId::backdrop_surface)) return;
    step_clear_target(self, VariableId::backdrop_surface);
    with_object(ObjectId::objMenuSkyDrifter, [](gml::GMLInstance* figure) { step_draw_sky_figure(figure); });
    with_object(ObjectId::objMenuBackdropDrifter, [](gml::GMLInstance* figure) { step_draw_backdrop_figure(figure); });
    gml::surface_reset_target();
    step_scroll(self, VariableId::scroll_far, 0.25);
    step_scroll(self, VariableId::scroll_near, 0.5);
    set(self, VariableId::angle, get(self, VariableId::angle) + kStepAnglePerStep);
}

void step_tint_background(gml::GMLInstance* self)
{
    const double angle = get(self, VariableId::angle);
    // a swings between 0 and 0.2 and b between 0 and 0.3, so neither blend amount goes negative.
    // The factors 1.05 and 0.7 give the red and the black parts different periods.
    const double a = 0.1 + 0.1 * cosd(angle * 1.05);
    const double b = 0.15 + 0.15 * cosd(angle * 0.7);
    const double tint = merge_colour(merge_colour(get(self, VariableId::base_background_colour), kRed, a), kBlack, b);
    gml::value_set_real(&gml::background_colour_global(), tint);
    Value ignored;
    set_keyboard_colour(ignored.out(), Value(tint));
}

}  // namespace

double main_menu_new_surface(double width, double height)
{
    Value made;
    gml::surface_create(made.out(), Value(width), Value(height));
    return made.Number();
}

bool main_menu_surface_live(gml::GMLInstance* self, VariableId surface)
{
    Value exists;
    gml::surface_exists(exists.out(), slot(self, surface));
    return exists.Number() > 0;
}

double main_menu_random(double n)
{
    Value result;
    gml::random(result.out(), Value(n));
    return result.Number();
}

double main_menu_view_width() { return gml::room_array_number(gml::kViewWView, 0); }

double main_menu_view_height() { return gml::room_array_number(gml::kViewHView, 0); }

void objMainMenu_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    step_spawn_figures(self);
    step_paint_title(self);
    step_paint_backdrop(self);
    step_tint_background(self);
    // Both variables must name different surfaces: with one shared id, the backdrop pass would
    // clear away the title painted just before it. The title gets the new surface and is painted
    // into it on the next step.
    if (get(self, VariableId::backdrop_surface) == get(self, VariableId::title_surface))
        set(self, VariableId::title_surface, main_menu_new_surface(step_room_width(), step_room_height()));
}
