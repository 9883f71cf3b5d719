/*
 * Shows one score text as a stack of coloured copies that rises, flashes and shrinks over a fixed
 * run of steps. Outside the barred rooms, Create raises the combo and makes a surface; Step
 * redraws the text into it and advances wave_time; Draw then places the surface over the
 * instance's position. The drawing helpers pass the layer count, the top layer and the flash to
 * each other through text_depth, i and curtain_angle on the instance. The surface is freed at the
 * normal end and at room end.
 */
#include "Software/Code/menus/results/ComboScorePopup.h"

#include <cmath>
#include <string>

#include "Software/Code/base/RoomSet.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::RoomId;

// Rooms where a pop-up removes itself at once, uncounted.
constexpr RoomSet kNoPopupRooms = {room_2, room_8};
// Rooms the hard mode's camera does not turn, so the text stays upright.
constexpr RoomSet kUprightRooms = {room_212, room_213, room_56,  room_211, room_207,     room_214,
                                   room_215, room_93,  room_216, room_206, rmCreditsRoom};

constexpr double kPopupFont = qwv2::catalogue::ToIndex(qwv2::catalogue::FontId::font_18);
constexpr double kSurfaceSize = 128;
constexpr double kSurfaceKind = 3;
// The text's anchor inside the surface.
constexpr double kAnchorX = 64, kAnchorY = 96;
constexpr double kComboWindow = 180;
// The phase: 90 at creation, +10 per step; the flash at 270, the end at 470.
constexpr double kPhaseStart = 90, kPhaseStep = 10, kPhaseFlash = 270, kPhaseEnd = 470;
// Equals the greatest text_depth, reached at phase 270, so the shrinking half starts from the full
// stack.
constexpr int kLayers = 10;

void make_surface(GMLInstance* self)
{
    Value size(kSurfaceSize), kind(kSurfaceKind);
    gml::surface_create_keyed(slot(self, VariableId::popup_surface), size.get(), size.get(), kind.get());
}

// value_to_string of the number followed by the suffix.
std::string counted(double number, const char* suffix)
{
    // With the number 4 and the suffix "X COMBO" the result is "4X COMBO".
    Value n(number), text;
    gml::string(text.out(), n.get());
    std::string out = text.Text();
    out += suffix;
    return out;
}

// One of two sample texts, both made first (two draws), then one chosen
// (a third draw).
void set_placeholder(GMLInstance* self)
{
    Value combo(counted(std::ceil(gml::random_real(10)), "X COMBO"));
    Value points(counted(std::ceil(gml::random_real(20)) * 100, "pts"));
    gml::choose_2(slot(self, VariableId::popup_text), combo.get(), points.get());
}

void set_colour(double colour)
{
    Value c(colour);
    gml::draw_set_colour(c.get());
}

// The offsets are relative to the instance's own x and y, so this hits the surface anchor only
// while Step has moved the instance there.
void caption_at(GMLInstance* self, double dx, double dy, double scale, double angle)
{
    Value x(get(self, Builtin::x) + dx), y(get(self, Builtin::y) + dy), s(scale), a(angle);
    gml::draw_text_transformed(x.get(), y.get(), slot(self, VariableId::popup_text), s.get(), s.get(), a.get());
}

// Layer 0 is drawn at 0.75 of full size and layer 10 at exactly 1, so the copies widen towards the
// top.
double layer_scale(double layer) { return 0.75 + 0.025 * layer; }

// The flash of the top copy: full in the step the phase reaches 270, then
// 0.1 less per step down to 0.
void update_flash(GMLInstance* self)
{
    // The margin is half a phase step: true at 270, false from 280 on.
    if (get(self, VariableId::wave_time) < kPhaseFlash + 5) {
        set(self, VariableId::curtain_angle, 1);
        return;
    }
    const double flash = get(self, VariableId::curtain_angle);
    set(self, VariableId::curtain_angle, flash > 0 ? flash - 0.1 : 0);
    // Repeated subtraction of 0.1 can end slightly below 0, and the colour blends take this value
    // as their share.
    if (get(self, VariableId::curtain_angle) < 0) set(self, VariableId::curtain_angle, 0);
}

// The stack of copies, the shadow and the top copy, at the anchor.
void draw_stack(GMLInstance* self, double angle)
{
    const double depth = get(self, VariableId::text_depth);
    Value centre(1), font(kPopupFont);
    gml::draw_set_halign(centre.get());
    gml::draw_set_valign(centre.get());
    gml::draw_set_font(font.get());
    // While rising, layers 0 to depth - 1 are drawn bottom first and the top copy sits on layer
    // depth. The yellow share is random for each copy in each step, so the colours flicker.
    if (get(self, VariableId::wave_time) < kPhaseFlash) {
        for (double i = 0; i < depth; ++i) {
            set_colour(merge_colour(merge_colour(kFuchsia, kYellow, gml::random_real(1)), kRed, 0.1 * i));
            caption_at(self, 0, -i, layer_scale(i), angle);
        }
        set(self, VariableId::i, depth > 0 ? depth : 0);
    } else {
        update_flash(self);
        // While shrinking, the lowest layers go first and the top stays at layer 10: at depth 4
        // only layers 6 to 9 remain under it.
        for (double i = kLayers - depth; i < kLayers; ++i) {
            set_colour(merge_colour(kFuchsia, kRed, 0.1 * i));
            caption_at(self, 0, -i, layer_scale(i), angle);
        }
        set(self, VariableId::i, kLayers);
    }
    Value normal(gml::bm_normal);
    gml::draw_set_blend_mode(normal.get());
    const double top = get(self, VariableId::i), flash = get(self, VariableId::curtain_angle);
    // The shadow lies one pixel right of and one below the top copy, and has to be drawn first to
    // stay behind it.
    set_colour(merge_colour(kBlack, kFuchsia, flash));
    caption_at(self, 1, -top + 2, layer_scale(top), angle);
    set(self, VariableId::tint_colour, merge_colour(kAqua, kWhite, flash));
    Value x(get(self, Builtin::x)), y(get(self, Builtin::y) - top + 1), s(layer_scale(top)), a(angle);
    Value white(kWhite), tint(get(self, VariableId::tint_colour)), alpha(1);
    gml::draw_text_transformed_colour(x.get(), y.get(), slot(self, VariableId::popup_text), s.get(), s.get(), a.get(),
                                      white.get(), white.get(), tint.get(), tint.get(), alpha.get());
}

void free_surface(GMLInstance* self) { gml::surface_free(slot(self, VariableId::popup_surface)); }

}  // namespace

void objComboScorePopup_Create(GMLInstance* self, GMLInstance*)
{
    // Destroying the instance does not end the event, so without the return the combo would still
    // rise and a surface would be made.
    if (kNoPopupRooms.Has(current_room())) {
        gml::instance_destroy(self);
        return;
    }
    set_placeholder(self);
    set(self, VariableId::wave_time, kPhaseStart);
    set(self, VariableId::curtain_angle, 0);
    make_surface(self);
    set_global(GlobalSlot::combo_timer, kComboWindow);
    set_global(GlobalSlot::combo, global_number(GlobalSlot::combo) + 1);
    set(self, VariableId::popup_ready, 0);
}

void objComboScorePopup_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::popup_ready) == 0) set(self, VariableId::popup_ready, 1);
    Value live;
    // Surfaces can be lost while the game runs, so this one is checked before it becomes the draw
    // target.
    gml::surface_exists(live.out(), slot(self, VariableId::popup_surface));
    if (live.Number() == 0) make_surface(self);
    set(self, VariableId::saved_x, get(self, Builtin::x));
    set(self, VariableId::drop_offset, get(self, Builtin::y));
    set(self, Builtin::x, kAnchorX);
    set(self, Builtin::y, kAnchorY);
    // The real position was stored and replaced by the anchor above, because the text is drawn
    // relative to x and y. It is put back below, before either way out of the event.
    gml::surface_set_target(slot(self, VariableId::popup_surface));
    Value clear(kBlack), none(0);
    gml::draw_clear_alpha(clear.get(), none.get());
    // lengthdir_y gives -5 * sin(phase), so the depth is 0 at phase 90, 10 at 270 and 0 again at
    // 450; rounding up leaves 1 at 460 and 470. It must be stored before draw_stack reads it.
    const double phase = get(self, VariableId::wave_time);
    set(self, VariableId::text_depth, std::ceil(gml::lengthdir_y(5, phase) + 5));
    const double angle = kUprightRooms.Has(current_room()) ? 0 : global_number(GlobalSlot::hard_mode) * 180;
    draw_stack(self, angle);
    gml::surface_reset_target();
    set(self, Builtin::x, get(self, VariableId::saved_x));
    set(self, Builtin::y, get(self, VariableId::drop_offset));
    if (phase < kPhaseEnd) {
        set(self, VariableId::wave_time, phase + kPhaseStep);
        return;
    }
    free_surface(self);
    gml::instance_destroy(self);
}

void objComboScorePopup_Draw(GMLInstance* self, GMLInstance*)
{
    // The surface has no picture until the first Step has drawn into it.
    if (get(self, VariableId::popup_ready) != 1) return;
    // Taking off the anchor makes it fall on the instance: at (200, 150) the surface's corner goes
    // to (136, 54).
    Value x(get(self, Builtin::x) - kAnchorX), y(get(self, Builtin::y) - kAnchorY), scale(1), angle(0);
    Value white(kWhite), alpha(1), outline(merge_colour(kBlack, kRed, get(self, VariableId::curtain_angle)));
    Value unused(2), width(1);
    gml::draw_surface_outlined(slot(self, VariableId::popup_surface), x.get(), y.get(), scale.get(), scale.get(),
                               angle.get(), white.get(), alpha.get(), outline.get(), unused.get(), width.get());
}

void objComboScorePopup_RoomEnd(GMLInstance* self, GMLInstance*)
{
    // A room change can cut the run short, and destroying an instance does not release its
    // surface.
    free_surface(self);
    gml::instance_destroy(self);
}
