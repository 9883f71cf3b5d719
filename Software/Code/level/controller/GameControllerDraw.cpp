/*
 * Paints the controller's frame in a fixed order: the aim cursor in room coordinates, then the HUD
 * and full-screen effects in a projection the size of the view, then the flicker and the off-view
 * pointer. The cursor pass comes first because it settles the global aim position that later
 * passes read. Captions, fades and flashes keep their counters in the controller's variables and
 * advance them while drawing, so a skipped pass also pauses its effects.
 */
#include "Software/Code/level/controller/GameControllerDraw.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/menus/hud/HudAimPointer.h"
#include "Software/Code/state/music/HudMusic.h"
#include "Software/Code/menus/hud/CompanionCursor.h"
#include "Software/Code/menus/hud/ChoiceOverlays.h"
#include "Software/Code/menus/hud/DialogueOverlay.h"
#include "Software/Code/kit/draw/StaticOverlay.h"
#include "Software/Code/menus/hud/LightEffects.h"
#include "Software/Code/menus/hud/ScreenTints.h"
#include "Software/Code/menus/hud/SurfaceBanners.h"
#include "Software/Code/menus/hud/TutorialMarkers.h"
#include "Software/Code/menus/hud/TutorialPrompt.h"
#include "Software/Code/menus/hud/WeaponHud.h"
#include "Software/Code/menus/hud/RestartPrompt.h"
#include "Software/Code/kit/choices/NamedResources.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/kit/choices/RoomChoices.h"
#include "Software/Code/kit/characters/DeathBodies.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/input/ScreenToRoom.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/InstanceResolve.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::shared;
using enum qwv2::catalogue::ObjectId;

// No lock-on target, in aim_target.
constexpr double kNoAimTarget = -1234;
constexpr double kGrainSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprFilmGrain);
constexpr double kStreakSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprGlitchBand);
constexpr double kSpeckSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprGlitchSpeck);
constexpr double kCaptionFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::font_45);

// The fade: +5 per frame from black (0) to clear (180).
constexpr double kFadeStep = 5;
// The level is used as an angle in degrees, which is why clear is 180. At 5 per frame a full fade
// in takes 36 frames.
constexpr double kFadeClear = 180;
constexpr double kCaptionStep = 0.02;
constexpr double kWhiteFlashStep = 0.1;
constexpr int kStreakCount = 30;

// The objects whose screens hide the restart prompt (objects 159 and 166
// among them) or the place-name caption, and those whose presence keeps the
// aim inside the view.
constexpr qwv2::catalogue::ObjectId kPromptHiders[] = {objCharacterSelect, objCameraFocusPoint, objLoadoutScreen,
                                                       objSceneVisitor};
constexpr qwv2::catalogue::ObjectId kCaptionHiders[] = {objStyleSelect, objLoadoutScreen, objCharacterSelect};
constexpr qwv2::catalogue::ObjectId kEnemyKinds[] = {objEnemyParent, objEnemyDowned, objEnemyBullet};
// The two characters with their own weapon HUD (objects 324 and 859).
constexpr qwv2::catalogue::ObjectId kAltHudCharacters[] = {objPlayerGunner, objAkimboPlayer};

// The HUD scripts that draw in turn.
using HudScript = GMLValue* (*)(GMLValue*, GMLInstance*, GMLInstance*);
// Drawn in array order, before the caption and the HUD, so those appear on top.
constexpr HudScript kScreenOverlays[] = {room_glow_tint_draw, hud_light_effects_draw, view_turn_tint_draw,
                                         kill_counter_overlay_draw};
constexpr HudScript kPanels[] = {panel_surface_draw,  level_clear_banner_draw, skip_prompt,       draw_character_choice,
                                 draw_loadout_choice, draw_style_choice,       draw_weapon_choice};

// Object 282, the scene controller that holds the prompt back before its
// stage 5.
constexpr qwv2::catalogue::ObjectId kSceneController = objCarWaitingCharacter;
constexpr double kSceneReadyStage = 5;

double view(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

void run(HudScript script, GMLInstance* self, GMLInstance* other)
{
    Value ignored;
    script(ignored.out(), self, other);
}

bool any_exists(std::span<const qwv2::catalogue::ObjectId> objects)
{
    // Stops at the first kind that exists; an empty list gives false.
    return std::any_of(objects.begin(), objects.end(), [](qwv2::catalogue::ObjectId o) { return exists(o); });
}

// The mode stays in force for later drawing until it is changed, so passes that switch it must
// leave a mode the next one can use.
void blend(double mode)
{
    Value v(mode);
    gml::draw_set_blend_mode(v.get());
}

double rnd(double n) { return gml::random_real(n); }

// The instance global.aim_target names while it is alive, else null.
GMLInstance* aim_target()
{
    GMLValue* target = global(GlobalSlot::aim_target);
    // Existence is tested before resolving, which covers both the no-target marker and the id of a
    // destroyed instance.
    return exists(target) ? gml::value_to_instance(target) : nullptr;
}

void sprite_ext(double sprite, double frame, double x, double y, double xscale, double angle, double colour,
                double alpha)
{
    Value s(sprite), f(frame), px(x), py(y), sx(xscale), sy(1.0), a(angle), c(colour), al(alpha);
    gml::draw_sprite_ext(s.get(), f.get(), px.get(), py.get(), sx.get(), sy.get(), a.get(), c.get(), al.get());
}

void fill_screen(double c1, double c2, double c3, double c4)
{
    // The 10 extra units on each side keep the edges of the view covered. Colours are given
    // clockwise from the top left corner.
    Value left(-10), top(-10), right(view(gml::kViewWView) + 10), bottom(view(gml::kViewHView) + 10);
    Value tl(c1), tr(c2), br(c3), bl(c4), filled(0);
    gml::draw_rectangle_colour(left.get(), top.get(), right.get(), bottom.get(), tl.get(), tr.get(), br.get(), bl.get(),
                               filled.get());
}

void grain_tile(GMLInstance* self)
{
    Value sprite(kGrainSprite), frame(0), x(-get(self, VariableId::grain_x)), y(-get(self, VariableId::grain_y));
    gml::draw_sprite_tiled(sprite.get(), frame.get(), x.get(), y.get());
}

// The aim follows the mouse or stick and is drawn, or, while the
// player cannot aim, the mouse is held in the player's facing direction
// (and goes back under the pointer once the player aims again).
void draw_cursor(GMLInstance* self, GMLInstance* other)
{
    if (!player_exists()) return;
    GMLInstance* player = first_instance(objPlayerParent);
    if (player == nullptr) return;
    // The hold point lies 96 pixels from the screen's centre along the facing direction. The early
    // return leaves the global aim untouched and draws no cursor.
    if (get(player, VariableId::attack_enabled) != 1) {
        const double facing = get(player, VariableId::face_direction);
        Value x(get(self, VariableId::screen_width) * 0.5 + gml::lengthdir_x(96, facing));
        Value y(get(self, VariableId::screen_height) * 0.5 + gml::lengthdir_y(96, facing));
        Value ignored;
        aim_cursor_hold(ignored.out(), x.get(), y.get());
        return;
    }
    Value ignored;
    aim_cursor_update(ignored.out());
    if (any_exists(kEnemyKinds)) {
        // Kept where the view shows it, on the screen: a turned view's
        // corners lie outside its unturned rectangle, and the cursor under
        // the pointer there must stay under it.
        const gml::ScreenPoint kept =
            gml::keep_in_sight({global_number(GlobalSlot::aim_x), global_number(GlobalSlot::aim_y)}, 0);
        set_global(GlobalSlot::aim_x, kept.x);
        set_global(GlobalSlot::aim_y, kept.y);
    } else {
        set(self, VariableId::done_flag, 1);
    }
    set(self, Builtin::x, global_number(GlobalSlot::aim_x));
    set(self, Builtin::y, global_number(GlobalSlot::aim_y));
    // A locked target replaces the global aim after the controller's own position has taken the
    // free aim, so x and y here still hold the unlocked point. A target that no longer exists is
    // cleared back to the marker.
    GMLInstance* target = aim_target();
    if (target != nullptr) {
        set_global(GlobalSlot::aim_x, get(target, Builtin::x));
        set_global(GlobalSlot::aim_y, get(target, Builtin::y));
    } else {
        set_global(GlobalSlot::aim_target, kNoAimTarget);
    }
    run(tutorial_markers_draw, self, other);

    const double sprite = get(self, Builtin::sprite_index), frame = get(self, Builtin::image_index);
    // Turning the sprite by the negative view angle cancels the view's rotation and keeps the
    // cursor upright on screen.
    const double x = global_number(GlobalSlot::aim_x), y = global_number(GlobalSlot::aim_y),
                 angle = -view(gml::kViewAngle);
    // The shadow goes first, before the switch to additive mode, because black drawn additively
    // would not show.
    sprite_ext(sprite, frame, x + 1, y + 1, 1, angle, kBlack, 0.5);
    if (target == nullptr) blend(gml::bm_add);
    sprite_ext(sprite, frame, x, y, 1, angle, target != nullptr ? kRed : kWhite, 1);
}

// Whether R may restart now.
double restart_readiness()
{
    double ready = 0;
    // Readiness needs a dead player and the script's consent. The checks below can only withdraw
    // it: a scene at stage 4 forces 0, while stage 5 lets the earlier answer stand.
    if (qwv2::deaths::player_death_body() != nullptr) {
        Value allowed;
        restart_prompt_allowed(allowed.out(), nullptr, nullptr);
        ready = allowed.Number();
    }
    if (any_exists(kPromptHiders)) ready = 0;
    GMLInstance* scene = first_instance(kSceneController);
    if (scene != nullptr && get(scene, VariableId::stage) < kSceneReadyStage) ready = 0;
    return ready;
}

void draw_caption(GMLInstance* self)
{
    if (get(self, VariableId::has_location_name) != 1 || any_exists(kCaptionHiders)) return;
    const double alpha = get(self, VariableId::caption_alpha);
    const double timer = get(self, VariableId::caption_timer);
    // The caption rises by 0.02 per frame over about 50 frames, holds while the timer counts down,
    // then falls at the same rate. Once the timer has reached 0 this branch can no longer be
    // taken, so the caption does not come back.
    if (alpha < 1 && timer > 0) {
        set(self, VariableId::caption_alpha, alpha + kCaptionStep);
    } else {
        set(self, VariableId::caption_timer, timer - 1);
        if (timer - 1 <= 0) set(self, VariableId::caption_alpha, alpha - kCaptionStep);
    }
    // Read again because the step above may have changed it. Returning here also leaves the font,
    // alignment and alpha settings alone.
    const double shown = get(self, VariableId::caption_alpha);
    if (!(shown > 0)) return;
    Value a(shown), font(kCaptionFont), centred(1), top(3);
    gml::draw_set_alpha(a.get());
    gml::draw_set_font(font.get());
    gml::draw_set_halign(centred.get());
    gml::draw_set_valign(top.get());
    const double cx = view(gml::kViewWView) / 2, cy = gml::round_real(view(gml::kViewHView) * 0.7);
    const GMLValue* name = slot(self, VariableId::location_name);
    auto text = [name](double x, double y) {
        Value px(x), py(y);
        gml::draw_text(px.get(), py.get(), name);
    };
    Value black(kBlack), white(kWhite), opaque(1);
    gml::draw_set_colour(black.get());
    // Four black copies, one pixel off in each direction, form an outline under the white text.
    text(cx + 1, cy);
    text(cx - 1, cy);
    text(cx, cy + 1);
    text(cx, cy - 1);
    gml::draw_set_colour(white.get());
    text(cx, cy);
    // Draw alpha persists between calls, so it is put back to opaque or later drawing would
    // inherit the caption's fade.
    gml::draw_set_alpha(opaque.get());
}

void draw_grain_and_vignette(GMLInstance* self)
{
    blend(gml::bm_subtract);
    set(self, VariableId::grain_y, rnd(32));
    set(self, VariableId::grain_x, rnd(32));
    grain_tile(self);

    blend(gml::bm_subtract);
    // The radius varies between 370 and 404 from frame to frame, which makes the vignette tremble.
    const double radius = 370 + rnd(34);
    const double tint = merge_colour(kAqua, kNavy, 0.1 + rnd(0.4));
    const double edge = merge_colour(kGray, tint, 0.15 + rnd(0.15));
    Value x(view(gml::kViewWView) / 2), y(view(gml::kViewHView) / 2), r(radius), centre(kBlack), rim(edge), filled(0);
    // Under subtraction the black centre changes nothing, while the greyish rim removes light, so
    // darkness grows outwards. The slight blue tint in the rim takes away a little more blue than
    // red.
    gml::draw_circle_colour(x.get(), y.get(), r.get(), centre.get(), rim.get(), filled.get());
    blend(gml::bm_normal);
}

void draw_hud(GMLInstance* self, GMLInstance* other)
{
    // This switch hides the weapon HUD and the tutorial prompt; the panels below are drawn
    // regardless.
    if (global_number(GlobalSlot::restart_prompt_enabled) > 0) {
        run(any_exists(kAltHudCharacters) ? hud_weapon_alt : hud_weapon_and_objectives, self, other);
        run(tutorial_prompt_draw, self, other);
    }
    for (HudScript script : kPanels) run(script, self, other);
}

// The fade in after a room start and out while a transition is
// pending; the music follows it out when the transition changes it.
void draw_fade(GMLInstance* self, GMLInstance* other)
{
    const double level = get(self, VariableId::fade_level);
    // Maps the level to a weight along a cosine: 1 at level 0, 0.5 at 90 and 0 at 180. The sine
    // value d peaks at 90 and is 0 at both ends.
    const double a = 0.5 + gml::lengthdir_x(0.5, level);
    const double d = std::fabs(gml::lengthdir_y(1, level));
    const double pending = get(self, VariableId::transition_pending);
    // The delay is used up before the level moves. The colours below still use the level read at
    // the top, so a change shows on the next frame. With a transition pending, the level is read
    // here but not changed.
    if (pending == 0 && level < kFadeClear) {
        const double delay = get(self, VariableId::fade_delay);
        if (delay > 0) set(self, VariableId::fade_delay, delay - 1);
        else set(self, VariableId::fade_level, level + kFadeStep);
    }
    if (pending == 1) {
        const bool musicChanges = get(self, VariableId::transition_track_flag) == 1 ||
                                  get(self, VariableId::transition_restart_game) == 1 ||
                                  get(self, VariableId::transition_music_off) == 1;
        if (musicChanges && level > 0) {
            // Volume follows the level in proportion, so level 90 asks for half.
            Value fraction(level / kFadeClear), ignored;
            set_music_volume_relative(ignored.out(), self, other, fraction.get());
        }
    }
    // The colour is subtracted, so white gives a black screen and black leaves the picture as it
    // is. At level 90 it is about (64, 127, 127), which lets red through sooner than green and
    // blue.
    const double colour = merge_colour(kBlack, merge_colour(kAqua, kWhite, a), a);
    // The right-hand corners stay white, and so fully dark, up to level 90 and clear over the
    // second half. The left side is already half clear by then, so the picture opens from left to
    // right.
    const double lead = level > 90 ? merge_colour(kBlack, merge_colour(kFuchsia, kWhite, d), d) : kWhite;
    set(self, VariableId::fade_colour, colour);
    set(self, VariableId::fade_colour_lead, lead);
    // A clear fade subtracts black, which changes no pixel's colour (only
    // the screen's alpha, which nothing shows or reads): on a software
    // renderer it would be a whole-screen pass for nothing, every frame.
    if (colour == kBlack && lead == kBlack) return;
    blend(gml::bm_subtract);
    fill_screen(colour, lead, lead, colour);
    blend(gml::bm_normal);
}

void draw_white_flash(GMLInstance* self)
{
    const double flash = get(self, VariableId::white_flash);
    if (!(flash > 0)) return;
    // Adds grey in proportion to the flash. Starting from 1 it dies away in about ten frames.
    blend(gml::bm_add);
    const double colour = merge_colour(kBlack, kWhite, flash);
    fill_screen(colour, colour, colour, colour);
    blend(gml::bm_normal);
    set(self, VariableId::white_flash, flash - kWhiteFlashStep);
}

// Everything drawn in screen coordinates.
void draw_screen(GMLInstance* self, GMLInstance* other)
{
    Value zero(0), w(view(gml::kViewWView)), h(view(gml::kViewHView));
    // Replaces the room view with coordinates from 0 to the view's size and no rotation, so a
    // scrolled or turned view does not move the HUD.
    gml::d3d_set_projection_ortho(zero.get(), zero.get(), w.get(), h.get(), zero.get());
    for (HudScript script : kScreenOverlays) run(script, self, other);

    set(self, VariableId::restart_ready, restart_readiness());
    // Readiness is stored even when the prompt is disabled, so the variable stays current without
    // the prompt being shown.
    if (get(self, VariableId::restart_ready) > 0 && global_number(GlobalSlot::restart_prompt_enabled) > 0)
        restart_prompt_draw(self);
    draw_caption(self);
    // Placed before the HUD so that the subtraction does not darken the HUD.
    draw_grain_and_vignette(self);
    draw_hud(self, other);
    // Placed after the HUD so that a fade covers it too. The white flash follows and can brighten
    // even a faded screen.
    draw_fade(self, other);
    set(self, VariableId::prompt_wave, get(self, VariableId::prompt_wave) + 1);
    draw_white_flash(self);
    run(static_overlay_draw, self, other);
}

// The flicker: specks, two rows of streaks and two grain passes, additive,
// while scene_flash lasts.
void draw_flicker(GMLInstance* self)
{
    const double flash = get(self, VariableId::scene_flash);
    if (!(flash > 0)) return;
    blend(gml::bm_add);
    const double w = view(gml::kViewWView), h = view(gml::kViewHView);
    // The flash value doubles as the speck count, and a fraction rounds up: 2.5 gives three
    // specks.
    for (double i = 0; i < get(self, VariableId::scene_flash); i += 1) {
        // Random values go into named variables first because C++ leaves the order of evaluating
        // call arguments open; this keeps the sequence of draws fixed.
        const double frame = rnd(4), x = rnd(w), y = rnd(h);
        sprite_ext(kSpeckSprite, frame, x, y, 1, 0, merge_colour(kBlack, kGray, rnd(1)), 1);
    }
    // Each pair is a distance below the view's bottom edge and a rise per unit of flash. At flash
    // 100 the rows sit around h - 30 and h - 20, before up to 6 units of jitter; as the flash
    // fades they sink out of sight.
    const double rows[][2] = {{20, 0.5}, {40, 0.6}};
    for (const auto& row : rows) {
        for (int i = 0; i < kStreakCount; ++i) {
            const double frame = rnd(4), x = rnd(w);
            const double y = h + row[0] - rnd(6) - std::fabs(flash) * row[1];
            const double xscale = 1 + rnd(2);
            sprite_ext(kStreakSprite, frame, x, y, xscale, 0, merge_colour(kBlack, kGray, rnd(1)), 1);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        set(self, VariableId::grain_y, rnd(32));
        set(self, VariableId::grain_x, rnd(32));
        Value sprite(kGrainSprite), frame(0), x(-get(self, VariableId::grain_x)), y(-get(self, VariableId::grain_y));
        // Brightness follows the flash: 30 gives a 30 % grey tint and 100 gives full white.
        Value scale(1), colour(merge_colour(kBlack, kWhite, 0.01 * flash)), alpha(1);
        gml::draw_sprite_tiled_ext(sprite.get(), frame.get(), x.get(), y.get(), scale.get(), scale.get(), colour.get(),
                                   alpha.get());
    }
    blend(gml::bm_normal);
    set(self, VariableId::scene_flash, flash - 2);
}

// The pointer is asked for while a target is locked or the aim lies outside
// the view; it draws only for a point outside the view.
void draw_pointer(GMLInstance* self, GMLInstance* other)
{
    const double x = global_number(GlobalSlot::aim_x), y = global_number(GlobalSlot::aim_y);
    const double left = view(gml::kViewXView), top = view(gml::kViewYView);
    // A point exactly on the edge counts as inside.
    const bool outside = x < left || x > left + view(gml::kViewWView) || y < top || y > top + view(gml::kViewHView);
    if (aim_target() == nullptr && !outside) return;
    Value ax(x), ay(y), ignored;
    hud_aim_pointer(ignored.out(), self, other, ax.get(), ay.get());
}

void draw_event(GMLInstance* self, GMLInstance* other)
{
    // Goes first because it updates the aim that the pointer pass reads at the end of the frame.
    draw_cursor(self, other);
    run(companion_cursor_draw, self, other);
    set_global(GlobalSlot::draw_frames, global_number(GlobalSlot::draw_frames) + 1);
    // The cursor may have left additive mode on, which would wash out what follows.
    blend(gml::bm_normal);
    // Skipping this also freezes the caption, fade and white flash, and leaves restart_ready at
    // its last value. The flicker and pointer below still run.
    if (!exists(objRestartPromptDrawer) && !exists(named_resources().objCreditsRoll)) draw_screen(self, other);
    draw_flicker(self);
    draw_pointer(self, other);
}

}  // namespace

void objGameController_Draw(gml::GMLInstance* self, gml::GMLInstance* other) { draw_event(self, other); }
