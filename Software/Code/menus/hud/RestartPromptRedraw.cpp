/*
 * Redraws the screen-space layers for the game controllers in one pass, in a plain or a dark form.
 * redraw reads the input device once and runs redraw_controller on each controller, which draws
 * from back to front: restart prompt, grain, vignette, HUD scripts, fades, flash and static
 * overlay. The helpers share state through the controller's variables, and several step those
 * variables as they draw, so a second call in one frame would run the fade and flash faster. HUD
 * scripts get the controller as self and the caller as other.
 */
#include "Software/Code/menus/hud/RestartPromptRedraw.h"

#include <cmath>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "Software/Code/menus/hud/DialogueOverlay.h"
#include "Software/Code/menus/hud/SurfaceBanners.h"
#include "Software/Code/menus/hud/TutorialPrompt.h"
#include "Software/Code/kit/draw/StaticOverlay.h"
#include "Software/Code/menus/hud/WeaponHud.h"
#include "Software/Code/menus/hud/RestartPrompt.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using qwv2::hud::HudScript;

constexpr int kRedrawGamepad = 2;
constexpr double kRedrawGrainSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprFilmGrain);
constexpr int32_t kRedrawVariantRoom = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_211);
// The fade: +5 per call from black (0) to clear (180).
constexpr double kRedrawFadeStep = 5;
// From 0 the fade takes 36 calls, 180 / 5, once the timer has run out.
constexpr double kRedrawFadeClear = 180;
constexpr double kRedrawFlashStep = 0.1;

// The objects that keep the prompt away although a body lies in the room
// (objects 234, 159 and 166).
constexpr ObjectId kRedrawPromptHiders[] = {ObjectId::objCharacterSelect, ObjectId::objSceneFigure,
                                            ObjectId::objFirstSceneTitleCard};

// List order is drawing order, so later scripts cover earlier ones. The room 211 list differs only
// in its skip prompt, and the dark list draws the tutorial prompt first.
constexpr HudScript kRedrawScripts[] = {panel_surface_draw, level_clear_banner_draw, tutorial_prompt_draw,
                                        skip_prompt,        draw_character_choice,   draw_loadout_choice};
constexpr HudScript kRedrawVariantScripts[] = {panel_surface_draw,  level_clear_banner_draw, tutorial_prompt_draw,
                                               skip_prompt_variant, draw_character_choice,   draw_loadout_choice};
constexpr HudScript kRedrawDarkScripts[] = {tutorial_prompt_draw, panel_surface_draw,    level_clear_banner_draw,
                                            skip_prompt,          draw_character_choice, draw_loadout_choice};

// What stays the same for the whole redraw, worked out once and shared by the controllers.
struct RedrawForm {
    bool dark;
    bool gamepad;
};

double view_size(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

void redraw_blend(double mode)
{
    Value v(mode);
    gml::draw_set_blend_mode(v.get());
}

// Gives the script a result slot that is dropped on return, since these scripts are run for their
// drawing.
void redraw_run(HudScript script, GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    script(ignored.out(), self, other);
}

// Colours go clockwise from the top left. The 10-pixel overhang keeps the rectangle's edges
// outside the view.
void redraw_screen_rectangle(double c1, double c2, double c3, double c4)
{
    Value left(-10), top(-10), right(view_size(gml::kViewWView) + 10), bottom(view_size(gml::kViewHView) + 10);
    Value tl(c1), tr(c2), br(c3), bl(c4), filled(0);
    gml::draw_rectangle_colour(left.get(), top.get(), right.get(), bottom.get(), tl.get(), tr.get(), br.get(), bl.get(),
                               filled.get());
}

// Needs a death body and none of the hiders; the dark form also needs that body to be visible.
bool prompt_shows(bool dark)
{
    GMLInstance* body = qwv2::deaths::player_death_body();
    if (body == nullptr) return false;
    for (ObjectId hider : kRedrawPromptHiders)
        if (exists(hider)) return false;
    if (!dark) return true;
    return get(body, Builtin::visible) == 1;
}

// Leaves its blend mode switched on, which works because draw_vignette follows, sets its own mode
// and ends on normal.
void draw_grain(GMLInstance* self, bool dark)
{
    redraw_blend(dark ? gml::bm_subtract : gml::bm_add);
    set(self, VariableId::grain_shift_y, gml::random_real(32));
    set(self, VariableId::grain_shift_x, gml::random_real(32));
    // Saturation takes its random number before hue; swapping the lines would change the colours a
    // given seed produces.
    const double saturation = gml::random_real(255);
    const double hue = gml::random_real(255);
    Value h(hue), s(saturation), v(255), colour;
    gml::make_colour_hsv(colour.out(), h.get(), s.get(), v.get());
    // The negative shift moves the tiling up and left by up to 32 pixels at random, so the pattern
    // does not stand still between frames.
    Value sprite(kRedrawGrainSprite), frame(0), x(-get(self, VariableId::grain_shift_x)),
        y(-get(self, VariableId::grain_shift_y)), scale(1), alpha(1);
    gml::draw_sprite_tiled_ext(sprite.get(), frame.get(), x.get(), y.get(), scale.get(), scale.get(), colour.get(),
                               alpha.get());
}

// The black centre subtracts nothing, so only the surroundings darken, by an amount that flickers.
// The radius varies from 370 to 404.
void draw_vignette()
{
    redraw_blend(gml::bm_subtract);
    const double a = 0.15 + gml::random_real(0.15);
    const double b = 0.1 + gml::random_real(0.4);
    const double r = 370 + gml::random_real(34);
    const double edge = merge_colour(kGray, merge_colour(kAqua, kNavy, b), a);
    Value x(view_size(gml::kViewWView) / 2), y(view_size(gml::kViewHView) / 2), radius(r), centre(kBlack), rim(edge),
        filled(0);
    gml::draw_circle_colour(x.get(), y.get(), radius.get(), centre.get(), rim.get(), filled.get());
    redraw_blend(gml::bm_normal);
}

void draw_hud_scripts(GMLInstance* controller, GMLInstance* caller, bool dark)
{
    // The weapon HUD goes first, so the listed scripts draw over it.
    redraw_run(exists(ObjectId::objPlayableI) ? hud_weapon_alt : hud_weapon_and_objectives, controller, caller);
    for (HudScript script : qwv2::hud::restart_prompt_hud_scripts(dark, current_room()))
        redraw_run(script, controller, caller);
}

// The gradient of the fade at the controller's fade_angle, darkening: a
// white edge blacks the screen out, a black one leaves it clear.
void draw_gradient(GMLInstance* self)
{
    const double angle = get(self, VariableId::fade_angle);
    // a falls from 1 at angle 0 through 0.5 at 90 to 0 at 180, taking the left edge from white to
    // black.
    const double a = 0.5 + gml::lengthdir_x(0.5, angle);
    const double left = merge_colour(kBlack, merge_colour(kAqua, kWhite, a), a);
    double right = kWhite;
    // The right edge stays white up to 90 and then follows the sine: about 0.71 at 135 and 0 at
    // 180. The screen therefore clears from the left first.
    if (angle > 90) {
        const double s = std::fabs(gml::lengthdir_y(1, angle));
        right = merge_colour(kBlack, merge_colour(kFuchsia, kWhite, s), s);
    }
    set(self, VariableId::fade_colour_left, left);
    set(self, VariableId::fade_colour_right, right);
    // Subtracting needs the normal mode restored afterwards, or the layers that follow would
    // darken the screen as well.
    redraw_blend(gml::bm_subtract);
    redraw_screen_rectangle(left, right, right, left);
    redraw_blend(gml::bm_normal);
}

// Mode 0 opens the screen and mode 1 closes it; other modes draw nothing. Only mode 0 moves the
// angle here, while mode 1 draws whatever angle the controller holds.
void draw_fades(GMLInstance* self, GMLInstance* caller)
{
    const double mode = get(self, VariableId::fade_mode);
    const double angle = get(self, VariableId::fade_angle);
    if (mode == 0 && angle < kRedrawFadeClear) {
        const double timer = get(self, VariableId::timer);
        // The timer holds the fade at its present angle until it reaches 0, and the gradient is
        // still drawn meanwhile.
        if (timer > 0) set(self, VariableId::timer, timer - 1);
        else set(self, VariableId::fade_angle, angle + kRedrawFadeStep);
        // draw_gradient reads the angle again, so it shows the step just made. The call that
        // reaches 180 draws a clear gradient, and later calls skip this branch.
        draw_gradient(self);
    }
    if (mode == 1) {
        const bool music =
            get(self, VariableId::music_fade_on_exit) == 1 || get(self, VariableId::music_fade_on_restart) == 1;
        if (music && angle > 0) {
            // The volume follows the fade: angle 90 passes 0.5. At angle 0 no volume is set.
            Value fraction(angle / kRedrawFadeClear), ignored;
            set_music_volume_relative(ignored.out(), self, caller, fraction.get());
        }
        draw_gradient(self);
    }
}

void draw_flash(GMLInstance* self)
{
    const double flash = get(self, VariableId::screen_flash);
    // Zero and negative values both end here, so the last subtraction may overshoot 0 without harm
    // to later frames.
    if (!(flash > 0)) return;
    redraw_blend(gml::bm_add);
    // Brightness uses the value before the step: a flash of 1 starts at full white and fades over
    // about ten calls.
    Value colour(merge_colour(kBlack, kWhite, flash));
    // draw_rectangle takes no colour argument and fills with the current drawing colour.
    gml::draw_set_colour(colour.get());
    Value left(-10), top(-10), right(view_size(gml::kViewWView) + 10), bottom(view_size(gml::kViewHView) + 10),
        filled(0);
    gml::draw_rectangle(left.get(), top.get(), right.get(), bottom.get(), filled.get());
    redraw_blend(gml::bm_normal);
    set(self, VariableId::screen_flash, flash - kRedrawFlashStep);
}

void redraw_controller(GMLInstance* controller, GMLInstance* caller, const RedrawForm& form)
{
    // The layers below measure from the screen's corner, so the unturned projection has to be set
    // before them.
    Value zero(0), w(view_size(gml::kViewWView)), h(view_size(gml::kViewHView));
    gml::d3d_set_projection_ortho(zero.get(), zero.get(), w.get(), h.get(), zero.get());
    if (prompt_shows(form.dark)) restart_prompt_draw_box(controller, form.gamepad);
    draw_grain(controller, form.dark);
    draw_vignette();
    draw_hud_scripts(controller, caller, form.dark);
    draw_fades(controller, caller);
    set(controller, VariableId::prompt_phase, get(controller, VariableId::prompt_phase) + 1);
    // After the fades, so a flash still lights up a screen that they have blacked out.
    draw_flash(controller);
    redraw_run(static_overlay_draw, controller, caller);
}

gml::GMLValue* redraw(gml::GMLValue* result, GMLInstance* self, bool dark)
{
    Value device;
    input_last_device(device.out());
    // A null caller is allowed for here: its device is not stored, but the controllers are still
    // redrawn.
    if (self != nullptr) set(self, VariableId::input_device, device.Number());
    const RedrawForm form{dark, device.Number() == kRedrawGamepad};
    with_object(ObjectId::objGameController,
                [self, &form](GMLInstance* controller) { redraw_controller(controller, self, form); });
    return gml::value_init_real(result, 0.0);
}

}  // namespace

gml::GMLValue* restart_prompt_redraw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return redraw(result, self, false);
}

gml::GMLValue* restart_prompt_redraw_dark(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return redraw(result, self, true);
}

namespace qwv2::hud {

std::span<const HudScript> restart_prompt_hud_scripts(bool dark, int32_t room)
{
    // Dark is tested before the room, so room 211 in the dark form gets the ordinary skip prompt.
    // The span points at constant arrays and stays valid after the call.
    if (dark) return kRedrawDarkScripts;
    return room == kRedrawVariantRoom ? std::span<const HudScript>(kRedrawVariantScripts)
                                      : std::span<const HudScript>(kRedrawScripts);
}

}  // namespace qwv2::hud
