/*
 * Paints the score, combo and ammunition panels from back to front: darkening bands, black backs,
 * then coloured copies of the same text on top. weapon_hud_draw and hud_display_draw share the
 * layer helpers, and both place the panels by the instance's offsets, with wave as an angle in
 * degrees that drives the sways and colour changes. Font, alignment and text colour are global
 * drawing state that the layer helpers use but do not set, so the order of the set_state, set_font
 * and alignment calls decides how a text comes out.
 */
#include "Software/Code/menus/hud/WeaponHudDraw.h"

#include <string>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr double kIconSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_1265);
constexpr double kHudFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::font_19);
constexpr double kComboFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::font_20);
constexpr double kAlignLeft = 0, kAlignRight = 2, kAlignTop = 3;
// How far the second icon and counter stand right of the first.
constexpr double kSecondOffset = 60;

// The sway of a layer with the pulse, -0.5 to 0.5, and the mixing amount
// it gives, 0 to 1.
double sway(double angle) { return gml::lengthdir_x(0.5, angle); }
// At angle 0 the mix is 1, at 90 it is 0.5 and at 180 it is 0.
double mix(double angle) { return 0.5 + sway(angle); }

// The black set here is what text() later draws with, so it must come before the backs.
void set_state(double font, double halign, double valign)
{
    Value f(font), colour(kBlack), h(halign), v(valign);
    gml::draw_set_font(f.get());
    gml::draw_set_colour(colour.get());
    gml::draw_set_halign(h.get());
    gml::draw_set_valign(v.get());
}

void set_font(double font)
{
    Value f(font);
    gml::draw_set_font(f.get());
}

void text(double x, double y, const GMLValue* shown)
{
    Value px(x), py(y);
    gml::draw_text(px.get(), py.get(), shown);
}

// The two upper corners share one colour and the two lower ones the other, which gives a
// top-to-bottom gradient; the current drawing colour plays no part.
void coloured_text(double x, double y, const GMLValue* shown, double top, double bottom)
{
    Value px(x), py(y), c1(top), c3(bottom), alpha(1);
    gml::draw_text_colour(px.get(), py.get(), shown, c1.get(), c1.get(), c3.get(), c3.get(), alpha.get());
}

// The colours go to the corners clockwise from the top left, so outer is the left edge and inner
// the right. The last argument asks for an outline, so 0 fills the rectangle.
void band(double x1, double y1, double x2, double y2, double outer, double inner)
{
    Value l(x1), t(y1), r(x2), b(y2), c1(outer), c2(inner), filled(0);
    gml::draw_rectangle_colour(l.get(), t.get(), r.get(), b.get(), c1.get(), c2.get(), c2.get(), c1.get(),
                               filled.get());
}

void icon(double frame, double x)
{
    Value sprite(kIconSprite), f(frame), px(x), py(232), scale(1), angle(0), colour(kWhite), alpha(1);
    gml::draw_sprite_ext(sprite.get(), f.get(), px.get(), py.get(), scale.get(), scale.get(), angle.get(), colour.get(),
                         alpha.get());
}

// A count as value_to_string writes it, with a leading zero when it is one
// character long.
std::string padded_count(double count)
{
    Value number(count), shown;
    gml::string(shown.out(), number.get());
    std::string padded = shown.Text();
    if (padded.size() != 1) return padded;
    padded = "0";
    padded += shown.Text();
    return padded;
}

void blend_mode(double mode)
{
    Value m(mode);
    gml::draw_set_blend_mode(m.get());
}

// The bands under the combo and score panels at the top, and under the
// ammunition panel at the bottom; the left ends wave with the pulse.
void draw_bands(GMLInstance* self, const qwv2::hud::WeaponHudLook& look, double pulse)
{
    const double vw = gml::room_array_number(gml::kViewWView, 0);
    // Subtracting black changes nothing and subtracting grey darkens, so each band fades out
    // towards its black end.
    blend_mode(gml::bm_subtract);
    for (int i = 0; i < 7; ++i) {
        set(self, VariableId::i, i);
        // Each band is 45 degrees further on than the one above: at pulse 0 and offset 0, band 0
        // ends at 128, band 2 at 120 and band 4 at 112. At offset -160 the end is at most -32, off
        // the left edge.
        const double end = get(self, VariableId::combo_panel_x) + 120 + gml::lengthdir_x(8, pulse + 45 * i);
        if (look.scoreShown) band(0, 5 * i + 11, end, 5 * i + 14, kDkGray, kBlack);
    }
    for (int i = 0; i < 6; ++i) {
        set(self, VariableId::i, i);
        // The score bands have a straight left end, and an offset of 120 shrinks them to nothing
        // against the right edge.
        if (look.scoreShown)
            band(vw - 120 + get(self, VariableId::score_panel_x), 5 * i + 11, vw, 5 * i + 14, kBlack, kDkGray);
        const double end = get(self, VariableId::ammo_panel_x) + 120 + gml::lengthdir_x(8, pulse + 45 * i);
        band(0, 5 * i + 217, end, 5 * i + 220, kDkGray, kBlack);
    }
    set(self, VariableId::i, 6);
    // Without this the texts and icons drawn next would be subtracted from the screen too.
    blend_mode(gml::bm_normal);
}

// A counter's four layers at (x, y): the sway-shifted and fixed black
// backs, the pulsing fuchsia-to-red layer and the white-to-aqua front.
void counter_layers(double x, double y, const GMLValue* shown, double pulse)
{
    // d moves the first and last layers diagonally by up to half a pixel while the two between
    // them stay put; m only changes colours.
    const double d = sway(pulse), m = mix(pulse);
    text(x - 1 + d, y - 3 + d, shown);
    text(x + 3, y + 1, shown);
    coloured_text(x + 2, y, shown, merge_colour(kFuchsia, kPurple, m), merge_colour(kRed, kMaroon, m));
    coloured_text(x + d, y - 2 + d, shown, kWhite, kAqua);
}

// The score's two black backs, right-aligned on right (the view's width
// plus the panel's offset).
void score_backs(double right, const GMLValue* score, double back)
{
    text(right - 21, 17, score);
    text(right - 25 + back, 13 + back, score);
}

void combo_backs(double comboX, const GMLValue* combo)
{
    text(comboX + 23, -7, combo);
    text(comboX + 26, -4, combo);
}

// Two copies one pixel apart, a quarter turn out of step, so their colours do not peak together.
// The second one drawn ends up on top.
void combo_fronts(double comboX, const GMLValue* combo, double pulse)
{
    coloured_text(comboX + 25, -5, combo, merge_colour(kRed, kFuchsia, mix(pulse + 90)),
                  merge_colour(kMaroon, kRed, mix(pulse + 90)));
    coloured_text(comboX + 24, -6, combo, merge_colour(kRed, kFuchsia, mix(pulse)),
                  merge_colour(kMaroon, kRed, mix(pulse)));
}

void score_fronts(double right, const GMLValue* score, double pulse, double back)
{
    coloured_text(right - 22, 16, score, merge_colour(kFuchsia, kPurple, mix(pulse)),
                  merge_colour(kRed, kMaroon, mix(pulse)));
    coloured_text(right - 24 + back, 14 + back, score, kWhite, kAqua);
}

}  // namespace

namespace qwv2::hud {

void weapon_hud_draw(GMLInstance* self, const WeaponHudLook& look)
{
    const double pulse = get(self, VariableId::wave);
    draw_bands(self, look, pulse);

    const double vw = gml::room_array_number(gml::kViewWView, 0);
    const double scoreX = get(self, VariableId::score_panel_x), comboX = get(self, VariableId::combo_panel_x);
    const double ammoX = get(self, VariableId::ammo_panel_x);
    // The concatenation writes a new string into its result: each text
    // goes to a value of its own, so the number's string is given back.
    Value number(global_number(GlobalSlot::score_shown)), scoreNumber, score, comboText, combo;
    gml::string(scoreNumber.out(), number.get());
    gml::value_concat_string(score.out(), scoreNumber.get(), TxString("pts"));
    Value comboNumber(global_number(GlobalSlot::combo));
    gml::string(comboText.out(), comboNumber.get());
    gml::value_concat_string(combo.out(), comboText.get(), TxString("x"));
    // Half a turn away from the ammunition's sway, so the score moves the opposite way.
    const double back = sway(pulse - 180);

    set_state(kHudFont, kAlignRight, kAlignTop);
    if (look.scoreShown) score_backs(vw + scoreX, score, back);
    // Left alignment holds for the combo and ammunition texts until set_state returns to the right
    // for the score.
    Value left(kAlignLeft);
    gml::draw_set_halign(left.get());
    set_font(kComboFont);
    if (look.scoreShown) combo_backs(comboX, combo);
    set_font(kHudFont);
    const double ammo = global_number(GlobalSlot::hud_ammo);
    const double second = global_number(GlobalSlot::second_ammo);
    // In the dual form the sum decides: counts of 0 and 64 show the first icon, while -1 and 0
    // give -1 and hide it.
    if (look.icon && (look.dual ? ammo + second > 0 : ammo > 0))
        icon(global_number(GlobalSlot::weapon_icon), ammoX + 20);
    if (look.dual && look.icon && second > 0)
        icon(global_number(GlobalSlot::second_weapon_icon), ammoX + 20 + kSecondOffset);
    GMLValue* shown = slot(self, VariableId::hud_text);
    counter_layers(ammoX + 32, 222, shown, pulse);
    if (look.dual) {
        GMLValue* secondText = slot(self, VariableId::second_ammo_text);
        // Written even when it is not drawn below, so after a dual frame the variable matches
        // second_ammo.
        gml::value_set_string(secondText, TxString(padded_count(second).c_str()));
        if (second > 0 && look.icon) counter_layers(ammoX + 32 + kSecondOffset, 222, secondText, pulse);
    }

    // The fronts come last, so they lie over the ammunition panel as well as over their own backs.
    set_font(kComboFont);
    if (look.scoreShown) combo_fronts(comboX, combo, pulse);
    set_state(kHudFont, kAlignRight, kAlignTop);
    if (look.scoreShown) score_fronts(vw + scoreX, score, pulse, back);
}

// The texts stay the caller's and are only read. Unlike weapon_hud_draw this leaves i and
// second_ammo_text alone, and the blend mode is whatever the caller has set.
void hud_display_draw(GMLInstance* self, const HudDisplayTexts& texts, bool scoreShown)
{
    const double pulse = get(self, VariableId::wave);
    const double vw = gml::room_array_number(gml::kViewWView, 0);
    const double scoreX = get(self, VariableId::score_panel_x), comboX = get(self, VariableId::combo_panel_x);
    const double ammoX = get(self, VariableId::ammo_panel_x);
    const double back = sway(pulse - 180);
    set_state(kHudFont, kAlignRight, kAlignTop);
    if (scoreShown) score_backs(vw + scoreX, texts.score, back);
    Value left(kAlignLeft);
    gml::draw_set_halign(left.get());
    set_font(kComboFont);
    if (scoreShown) combo_backs(comboX, texts.combo);
    set_font(kHudFont);
    // No icon: the text stands 8 pixels further left than the main HUD's.
    counter_layers(ammoX + 24, 222, texts.ammo, pulse);
    set_font(kComboFont);
    if (scoreShown) combo_fronts(comboX, texts.combo, pulse);
    set_font(kHudFont);
    // The score's fronts need the right alignment back; they bring their own colours, so the
    // drawing colour is not set again.
    Value right(kAlignRight), top(kAlignTop);
    gml::draw_set_halign(right.get());
    gml::draw_set_valign(top.get());
    if (scoreShown) score_fronts(vw + scoreX, texts.score, pulse, back);
}

}  // namespace qwv2::hud
