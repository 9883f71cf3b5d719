/*
 * Steps and draws a choice screen in the same pass. The four script functions differ only in the
 * object they pass to overlay_draw_all, which finds that object's row in kOverlayMembers and runs
 * overlay_step on each of its live instances. The animation lives in instance variables such as
 * fade_level, bar_progress, move_dx and aim_direction, so the speed follows the number of calls.
 * Within a step the disc comes first, then the bars, the options and the text surface, each over
 * the one before.
 */
#include "Software/Code/menus/hud/ChoiceOverlays.h"

#include <cmath>
#include <span>

#include "Software/Code/menus/hud/HudDrawing.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;

// Rows are 8 pixels apart and start 34 above the centre, so the eight black backings cover CY - 34
// to CY + 32.
constexpr int kOverlayBars = 8;
constexpr double kOverlayDiscRadius = 280;
// The style member's option images are its instance's own sprite.
constexpr double kOverlayOwnSprite = -1;

// The colours of one phase: the line's two ends and the tint's mixes.
struct OverlayColours {
    // l1 and l2 pulse towards black along the line. The tint's first corner runs from t0 at fade 0
    // to a mix of t1 and t2 at fade 1; its last corner mixes t3 and t4.
    double l1, l2, t0, t1, t2, t3, t4;
};
constexpr OverlayColours kOverlayPlain = {kTeal, kGreen, kBlack, kMaroon, kPurple, kRed, kFuchsia};
constexpr OverlayColours kOverlayStyleOpen = {kTeal, kRed, kWhite, kAqua, kTeal, kFuchsia, kPurple};
constexpr OverlayColours kOverlayStyleClosing = {kTeal, kRed, kWhite, kAqua, kTeal, kFuchsia, kRed};
constexpr OverlayColours kOverlayWeaponClosing = {kAqua, kLime, kBlack, kRed, kFuchsia, kOrange, kRed};

// What a member sets differently: its object, option images, option count
// N, row spacing S, extra tilt R, selected scale Z, whether the selected
// option flashes with a shadow under every option, and its two phases'
// colours.
struct OverlayMember {
    ObjectId object;
    double sprite;
    int options;
    double spacing;
    double tilt;
    double zoom;
    bool flash;
    OverlayColours open;
    OverlayColours closing;
};

// Each object handed to overlay_draw_all needs a row here, because the row is used without a null
// check.
constexpr OverlayMember kOverlayMembers[] = {
    {ObjectId::objCharacterSelect, qwv2::catalogue::ToIndex(SpriteId::sprCharacterPortraits), 4, 80, 0, 1.4, false,
     kOverlayPlain, kOverlayPlain},
    {ObjectId::objLoadoutScreen, qwv2::catalogue::ToIndex(SpriteId::sprite_1524), 3, 80, 0, 1.4, false, kOverlayPlain,
     kOverlayPlain},
    {ObjectId::objStyleSelect, kOverlayOwnSprite, 3, 80, 0, 1.6, true, kOverlayStyleOpen, kOverlayStyleClosing},
    {ObjectId::objWeaponChoiceScreen, qwv2::catalogue::ToIndex(SpriteId::sprite_3786), 5, 100, 30, 1.4, false,
     kOverlayPlain, kOverlayWeaponClosing},
};

const OverlayMember* overlay_member(ObjectId object)
{
    for (const OverlayMember& m : kOverlayMembers)
        if (m.object == object) return &m;
    return nullptr;
}

double overlay_bar(GMLInstance* self, int k)
{
    // A bar_progress that is not yet an array counts as entry 0 with the rest at zero, so a plain
    // 0 set on the instance starts all bars closed.
    gml::GMLValue* bars = slot(self, VariableId::bar_progress);
    if (gml::value_tag(bars) != gml::ValueTag::Array) return k == 0 ? gml::value_number(bars) : 0.0;
    return gml::value_number(gml::value_element_get(bars, static_cast<uint32_t>(k)));
}

void overlay_set_bar(GMLInstance* self, int k, double value)
{
    gml::value_set_real(gml::value_element(slot(self, VariableId::bar_progress), static_cast<uint32_t>(k)), value);
}

double overlay_unlocked(GMLInstance* self, int k)
{
    gml::GMLValue* flags = slot(self, VariableId::available);
    // The same reading as in overlay_bar: a plain number describes option 0 and leaves the other
    // options locked.
    if (gml::value_tag(flags) != gml::ValueTag::Array) return k == 0 ? gml::value_number(flags) : 0.0;
    return gml::value_number(gml::value_element_get(flags, static_cast<uint32_t>(k)));
}

void overlay_line(double x1, double y, double x2, double c1, double c2)
{
    gml::draw_line_width_colour(Value(x1), Value(y), Value(x2), Value(y), Value(2), Value(c1), Value(c2));
}

void overlay_sprite(double sprite, double frame, double x, double y, double scale, double angle, double colour,
                    double alpha)
{
    gml::draw_sprite_ext(Value(sprite), Value(frame), Value(x), Value(y), Value(scale), Value(scale), Value(angle),
                         Value(colour), Value(alpha));
}

// With fog start and end both 0 the whole sprite takes the fog colour, which turns it into a flat
// silhouette.
void overlay_fog(bool on, double colour) { gml::d3d_set_fog(Value(on ? 1 : 0), Value(colour), Value(0), Value(0)); }

// One bar's three shapes over [left, right] at row k.
void overlay_bar_shapes(double left, double black_left, double black_right, double right, double CY, int k,
                        const OverlayColours& c, double wave, double fade)
{
    // All three weights stay within 0 to 1. p1b trails p1 by 45 degrees so the pulse travels along
    // the line, and p2 runs twice as fast. At wave 45 they are about 0.85, 1 and 0.5.
    const double p1 = 0.5 + 0.5 * cosd(wave), p1b = 0.5 + 0.5 * cosd(wave - 45), p2 = 0.5 + 0.5 * cosd(wave * 2);
    // The backing needs normal blending to darken the scene; the line and tint are then added as
    // light, where black corners contribute nothing.
    qwv2::hud::hud_blend(0);
    qwv2::hud::hud_rectangle_colour(black_left, CY - 34 + 8 * k, black_right, CY - 34 + 8 * k + 10, kBlack, kBlack,
                                    kBlack, kBlack);
    qwv2::hud::hud_blend(1);
    overlay_line(left, CY - 31 + 8 * k, right, merge_colour(c.l1, kBlack, p1), merge_colour(c.l2, kBlack, p1b));
    qwv2::hud::hud_rectangle_colour(left, CY - 32 + 8 * k, right, CY - 32 + 8 * k + 6,
                                    merge_colour(c.t0, merge_colour(c.t1, c.t2, p2), fade), kBlack, kBlack,
                                    merge_colour(c.t3, c.t4, p2));
}

void overlay_step(const OverlayMember& m, GMLInstance* self)
{
    const double VW = qwv2::hud::view0(gml::kViewWView), VH = qwv2::hud::view0(gml::kViewHView);
    const double CX = VW / 2, CY = VH / 2;
    // Any trigger_mode other than 1 runs the closing phase.
    const bool open = get(self, VariableId::trigger_mode) == 1.0;

    qwv2::hud::hud_blend(2);
    // Uses the fade from before this step's change. The centre stays black and only the rim
    // brightens with fade_level.
    qwv2::hud::hud_circle_colour(CX, CY, kOverlayDiscRadius, kBlack,
                                 merge_colour(kBlack, kWhite, get(self, VariableId::fade_level)));
    qwv2::hud::hud_blend(0);
    gml::draw_set_colour(Value(kBlack));

    double fade = get(self, VariableId::fade_level);
    // Tenths are clamped at both ends: 0.85 goes to 0.95 and then to 1, and on closing 0.1 goes
    // straight to 0.
    if (open) fade = fade < 0.9 ? fade + 0.1 : 1.0;
    else fade = fade > 0.1 ? fade - 0.1 : 0.0;
    set(self, VariableId::fade_level, fade);
    const OverlayColours& colours = open ? m.open : m.closing;
    for (int k = 0; k < kOverlayBars; ++k) {
        set(self, VariableId::i, k);
        double bar = overlay_bar(self, k);
        if (open) {
            // A bar waits for the one before it, whose value was already updated in this pass.
            // From zero, bar 0 reaches 0.30 on the sixth step and bar 1 starts in that same step.
            if (k == 0 ? bar < 1 : (overlay_bar(self, k - 1) > 0.25 && bar < 1)) bar += 0.05;
        } else {
            // Closing runs the same chain at twice the speed: a full bar falls 0.9, 0.8, 0.7, and
            // the next one starts once it is under 0.75. The last value may end slightly below 0.
            if (k == 0 ? bar > 0 : (overlay_bar(self, k - 1) < 0.75 && bar > 0)) bar -= 0.1;
        }
        // Must be stored before the next k, which reads this entry as its predecessor.
        overlay_set_bar(self, k, bar);
        const double wave = get(self, VariableId::aim_direction);
        if (bar > 0) {
            // An opening bar spans from CX - bar * VW to the right edge. With VW 400, 0.05 starts
            // it at 180, and from 0.5 on its left end is at or beyond the screen edge. A closing
            // bar keeps its left end at 0 and shrinks leftwards, its backing reaching 2 pixels
            // further as a black rim.
            if (open) overlay_bar_shapes(CX - bar * VW, CX - bar * VW, VW, VW, CY, k, colours, wave, fade);
            else overlay_bar_shapes(0, -2, bar * VW + 2, bar * VW, CY, k, colours, wave, fade);
        }
    }
    set(self, VariableId::i, kOverlayBars);
    // The last bar is the end marker, since the chain empties it last when all bars were full. The
    // rest of the step still uses self, relying on a destroyed GameMaker instance staying usable
    // until its running code ends.
    if (!open && !(overlay_bar(self, kOverlayBars - 1) > 0)) gml::instance_destroy(self);

    qwv2::hud::hud_blend(0);
    const double selection = get(self, VariableId::talk_index);
    const double sprite = m.sprite == kOverlayOwnSprite ? get(self, Builtin::sprite_index) : m.sprite;
    for (int k = 0; k < m.options; ++k) {
        set(self, VariableId::i, k);
        const double scale = selection == k ? m.zoom : 1.0;
        // A locked option is tinted black, so only its outline shape shows.
        const double colour = overlay_unlocked(self, k) == 1.0 ? kWhite : kBlack;
        set(self, VariableId::portrait_scale, scale);
        set(self, VariableId::base_blend, colour);
        const double wave = get(self, VariableId::aim_direction);
        // move_dx scrolls the whole row. With selection 2 and spacing 80 it settles at -160, which
        // puts option 2 exactly on CX.
        const double X = CX + get(self, VariableId::move_dx) + k * m.spacing, Y = CY;
        // Each option swings 5 degrees either way, 45 degrees of phase behind its neighbour,
        // around the member's fixed tilt.
        const double A = 5 * cosd(wave + k * 45) + m.tilt;
        if (m.flash) overlay_sprite(sprite, k, X + 3, Y + 3, scale, A, kBlack, 0.5);
        overlay_sprite(sprite, k, X, Y, scale, A, colour, 1);
        if (m.flash && selection == k) {
            // Positive only while wave is within about 37 degrees of a full turn, with a peak of
            // 0.25. At 2 degrees a step that is a short glint every 180 steps.
            double flash = 1.25 * cosd(wave) - 1;
            if (flash < 0) flash = 0;
            set(self, VariableId::screen_flash, flash);
            qwv2::hud::hud_blend(1);
            overlay_fog(true, merge_colour(kBlack, kGray, flash));
            overlay_sprite(sprite, k, X, Y, scale, A, kWhite, 1);
            // Fog and blend mode have to be restored here, or the next option would be drawn as an
            // added silhouette too.
            overlay_fog(false, 0);
            qwv2::hud::hud_blend(0);
        }
    }
    set(self, VariableId::i, m.options);

    // Closing aims the row 480 pixels to the right, so the options slide away from the centre.
    const double target = open ? -selection * m.spacing : 480;
    set(self, VariableId::row_target, target);
    // Covers a tenth of the remaining distance per step: from 0 towards 480 it moves to 48, then
    // 91.2. The new offset shows on the next step.
    const double row = get(self, VariableId::move_dx);
    set(self, VariableId::move_dx, row + (target - row) * 0.1);
    set(self, VariableId::aim_direction, get(self, VariableId::aim_direction) + 2);

    Value live;
    // GameMaker surfaces can be lost at any time, so the handle is tested on every step before
    // drawing.
    gml::surface_exists(live.out(), slot(self, VariableId::screen_surface));
    if (live.Number() != 0.0)
        gml::draw_surface_outlined(slot(self, VariableId::screen_surface), Value(0), Value(0), Value(1), Value(1),
                                   Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
}

gml::GMLValue* overlay_draw_all(gml::GMLValue* result, ObjectId object)
{
    const OverlayMember* m = overlay_member(object);
    bool drew = false;
    with_object(object, [m, &drew](GMLInstance* self) {
        overlay_step(*m, self);
        drew = true;
    });
    // Drawing state is reset only when an instance was drawn; with none alive the caller's blend
    // mode and colour stay as they were.
    if (drew) {
        qwv2::hud::hud_blend(0);
        gml::draw_set_colour(Value(kBlack));
    }
    return gml::value_init_real(result, 0.0);
}

}  // namespace

// Self and other are ignored here and in the three functions below; the instances come from the
// object alone.
gml::GMLValue* draw_character_choice(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return overlay_draw_all(result, ObjectId::objCharacterSelect);
}

gml::GMLValue* draw_loadout_choice(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return overlay_draw_all(result, ObjectId::objLoadoutScreen);
}

gml::GMLValue* draw_style_choice(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return overlay_draw_all(result, ObjectId::objStyleSelect);
}

gml::GMLValue* draw_weapon_choice(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return overlay_draw_all(result, ObjectId::objWeaponChoiceScreen);
}
