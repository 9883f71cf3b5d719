/*
 * Keeps the shared state of a choice screen on the calling instance: the chosen entry in
 * talk_index, which entries are open in available, and an off-screen surface for the texts.
 * choice_open resets the state and makes the surface, choice_move changes the entry, and
 * choice_paint redraws the line and name. Painting without a live surface does nothing, so
 * choice_surface_ensure has to run first whenever the surface may be gone. The last functions are
 * thin wrappers that call save and progress scripts.
 */
#include "Software/Code/kit/menus/ChoiceScreenShared.h"

#include <cmath>

#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/kit/characters/CharacterChecks.h"
#include "Software/Code/state/scores/ScoreValues.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::choice {

namespace {

using namespace gml::script;
using catalogue::FontId;
using catalogue::VariableId;

constexpr int kChoiceBars = 8;
constexpr double kChoiceRowStart = -700;
constexpr const char* kChoiceRedTail = "NO WEAPONS";

void choice_halign(double align) { gml::draw_set_halign(Value(align)); }
void choice_font(FontId font) { gml::draw_set_font(Value(catalogue::ToIndex(font))); }
void choice_colour(double colour) { gml::draw_set_colour(Value(colour)); }
void choice_text(double x, double y, const char* text) { gml::draw_text(Value(x), Value(y), Value(text)); }

// Measures in the font currently set, so the caller must choose the font before asking.
double choice_string_width(const char* text)
{
    Value width;
    gml::string_width(width.out(), Value(text));
    return width.Number();
}

bool choice_surface_live(gml::GMLInstance* self)
{
    Value live;
    gml::surface_exists(live.out(), slot(self, VariableId::screen_surface));
    return live.Number() != 0.0;
}

}  // namespace

double choice_element(gml::GMLInstance* self, catalogue::VariableId array, double k)
{
    if (!(k >= 0.0) || k >= 4294967295.0) return 0.0;
    gml::GMLValue* held = slot(self, array);
    // A plain value is its own element 0.
    if (gml::value_tag(held) != gml::ValueTag::Array) return k < 1.0 ? gml::value_number(held) : 0.0;
    return gml::value_number(gml::value_element_get(held, static_cast<uint32_t>(k)));
}

// k must not be negative: the cast would turn -1 into 4294967295.
void choice_set_element(gml::GMLInstance* self, catalogue::VariableId array, int k, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), static_cast<uint32_t>(k)), value);
}

// With count 3 and always_open 1, entry 0 gets 1 and entries 1 and 2 take elements 1 and 2 of
// unlocks. The unlock list is indexed by entry, so its first always_open elements are skipped, not
// shifted.
void choice_fill_available(gml::GMLInstance* self, int count, int always_open, catalogue::GlobalSlot unlocks)
{
    for (int k = 0; k < count; ++k)
        choice_set_element(self, VariableId::available, k,
                           k < always_open ? 1.0 : qwv2::scores::global_element_number(unlocks, k));
}

void choice_fill_texts(gml::GMLInstance* self, catalogue::VariableId array, std::span<const char* const> texts)
{
    uint32_t k = 0;
    for (const char* text : texts) gml::value_set(gml::value_element(slot(self, array), k++), Value(text).get());
}

// trigger_mode has to be 1 here, since choice_move ignores input while it is 0. screen_surface is
// set to -1 before the ensure call so that a new surface is made rather than an old number taken
// up.
void choice_open(gml::GMLInstance* self, double fade)
{
    set(self, VariableId::talk_index, 0);
    set(self, VariableId::aim_direction, 0);
    set(self, VariableId::move_dx, kChoiceRowStart);
    set(self, VariableId::fade_level, fade);
    set(self, VariableId::portrait_scale, 1);
    set(self, VariableId::i, 0);
    for (int k = 0; k < kChoiceBars; ++k) {
        choice_set_element(self, VariableId::bar_progress, k, 0);
        set(self, VariableId::i, k + 1);
    }
    set(self, VariableId::trigger_mode, 1);
    set(self, VariableId::screen_surface, -1);
    choice_surface_ensure(self);
}

// Turns talk_index into a usable entry: 2.9 becomes 2, while 3 with a count of 3, a negative entry
// or NaN falls back to 0.
int choice_entry(gml::GMLInstance* self, int count)
{
    const double k = std::trunc(get(self, VariableId::talk_index));
    return k >= 0.0 && k < count ? static_cast<int>(k) : 0;
}

// Steps past closed entries and wraps at both ends: with three entries and 1 closed, moving
// forward from 0 lands on 2, and once more on 0. At most count steps are taken, which leads back
// to the start, so a lone open entry stays chosen.
void choice_move(gml::GMLInstance* self, int count, int direction)
{
    if (get(self, VariableId::trigger_mode) == 0.0) return;
    int k = choice_entry(self, count);
    for (int step = 0; step < count; ++step) {
        k = direction > 0 ? (k < count - 1 ? k + 1 : 0) : (k > 0 ? k - 1 : count - 1);
        if (choice_element(self, VariableId::available, k) > 0.0) break;
    }
    // Reached with a closed entry only when no entry is open; the choice then goes to 0.
    if (!(choice_element(self, VariableId::available, k) > 0.0)) k = 0;
    set(self, VariableId::talk_index, k);
}

void choice_screen_next(gml::GMLInstance* self, gml::GMLInstance*) { choice_move(self, 3, +1); }
void choice_screen_previous(gml::GMLInstance* self, gml::GMLInstance*) { choice_move(self, 3, -1); }

// checkpoint_pending is 1 only while tempsave_write runs, so the flag has to be raised before the
// call and lowered after it.
void choice_checkpoint_of(gml::GMLInstance* self)
{
    set(self, VariableId::checkpoint_pending, 1);
    Value ignored;
    tempsave_write(ignored.out(), self, self);
    set(self, VariableId::checkpoint_pending, 0);
}

void choice_screen_checkpoint(gml::GMLInstance* self, gml::GMLInstance*) { choice_checkpoint_of(self); }

void choice_screen_free_surface(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The number is set to -1 whether or not a surface was freed, so a second call finds nothing
    // to free.
    if (choice_surface_live(self)) gml::surface_free(slot(self, VariableId::screen_surface));
    set(self, VariableId::screen_surface, -1);
}

// Drops the number without freeing anything; a surface that is still live stays allocated.
void choice_surface_forget(gml::GMLInstance* self) { set(self, VariableId::screen_surface, -1); }

void choice_surface_ensure(gml::GMLInstance* self)
{
    if (choice_surface_live(self)) return;
    Value made;
    gml::surface_create(made.out(), Value(choice_view_w()), Value(choice_view_h()));
    gml::value_set(slot(self, VariableId::screen_surface), made.get());
    // Creation can fail, and drawing must not be aimed at a surface that is not there. A fresh
    // surface has undefined contents, hence the clear to full transparency.
    if (!choice_surface_live(self)) return;
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
}

// Redraws everything from a transparent surface on each call. Between setting and resetting the
// target there must be no return, or later drawing would land on this surface.
void choice_paint(gml::GMLInstance* self, const ChoicePaint& paint)
{
    if (!choice_surface_live(self)) return;
    const double W = choice_view_w(), H = choice_view_h();
    const double angle = get(self, VariableId::aim_direction);
    gml::surface_set_target(slot(self, VariableId::screen_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    if (paint.line != nullptr) {
        choice_font(FontId::fntAbilityLine);
        choice_halign(1);
        // Maps the cosine to 0 to 1 for the colour blend: angle 0 gives 1, angle 180 gives 0. The
        // red tail uses five times the angle and so pulses five times as fast.
        const double a = 0.5 + 0.5 * cosd(angle);
        choice_colour(merge_colour(kPurple, kFuchsia, a));
        choice_text(W / 2 + 1, H * 0.87 + 1, paint.line);
        choice_colour(merge_colour(kFuchsia, kWhite, a));
        choice_text(W / 2, H * 0.87, paint.line);
        if (paint.red_tail) {
            const double b = 0.5 + 0.5 * cosd(angle * 5);
            // The line is centred, so its right edge is half its width past the middle: with W 640
            // and width 200 that is 420. Right-aligned there, the tail covers the end of the line.
            const double right = W / 2 + choice_string_width(paint.line) / 2;
            choice_halign(2);
            choice_colour(merge_colour(kMaroon, kRed, b));
            choice_text(right + 1, H * 0.87 + 1, kChoiceRedTail);
            choice_colour(merge_colour(kRed, kWhite, b));
            choice_text(right, H * 0.87, kChoiceRedTail);
        }
    }
    // When skipped, the tail's right alignment stays in force and the name ends at the middle
    // instead of being centred on it.
    if (!(paint.red_tail && paint.name_keeps_right)) choice_halign(1);
    choice_font(FontId::fntCharacterName);
    // Runs from -2 to 6 and is held at 1 or more, so at least one copy is drawn. A value of 4.5
    // draws five copies, each one pixel further up and left.
    double layers = 4 * cosd(angle * 2.32) + 2;
    if (layers < 1) layers = 1;
    set(self, paint.layers, layers);
    set(self, VariableId::i, 0);
    const double stack = merge_colour(kPurple, kFuchsia, layers / 6);
    for (int k = 0; layers > k; ++k) {
        const double i = get(self, VariableId::i);
        choice_colour(stack);
        choice_text(W / 2 - i, H * 0.8 - i, paint.name);
        set(self, VariableId::i, i + 1);
    }
    // The loop leaves the number of copies in i, and the top name is placed by it. After five
    // copies the shade sits at offset 4, over the last copy, and the bright name at offset 5.
    const double i = get(self, VariableId::i);
    const double c = 0.5 + 0.5 * cosd(angle * 2);
    choice_colour(merge_colour(kTeal, kAqua, c));
    choice_text(W / 2 - i + 1, H * 0.8 - i + 1, paint.name);
    choice_colour(merge_colour(kAqua, kWhite, c));
    choice_text(W / 2 - i, H * 0.8 - i, paint.name);
    gml::surface_reset_target();
}

// The step count is cut to a whole number, so 2.9 sets 2; an instance without alarms is left
// alone.
void choice_set_alarm(gml::GMLInstance* self, int n, double steps)
{
    if (self != nullptr && self->alarms != nullptr)
        gml::instance_alarm_set_steps(self->alarms, n, static_cast<int32_t>(steps));
}

gml::GMLInstance* choice_first(catalogue::ObjectId object) { return first_instance(object); }

double choice_view_w() { return gml::room_array_number(gml::kViewWView, 0); }
double choice_view_h() { return gml::room_array_number(gml::kViewHView, 0); }

void choice_view_on(gml::GMLInstance* anchor)
{
    if (anchor == nullptr) return;
    const double W = choice_view_w(), H = choice_view_h();
    gml::room_array_set(gml::kViewXView, 0, get(anchor, Builtin::x) - W / 2);
    // Places the anchor 80 percent down the view, or 20 percent when it is turned exactly 180
    // degrees. With H 200 and y 500 the view's top is 340, or 460 when turned.
    const double share = get(anchor, Builtin::image_angle) == 180.0 ? 0.2 : 0.8;
    gml::room_array_set(gml::kViewYView, 0, get(anchor, Builtin::y) - H * share);
}

// The script gets self as both self and other, as in the save and index wrappers below, and its
// answer comes back through the out value.
double choice_player_file_load(gml::GMLInstance* self)
{
    Value read;
    player_file_load(read.out(), self, self);
    return read.Number();
}

void choice_player_file_save(gml::GMLInstance* self, double value)
{
    Value ignored;
    player_file_save(ignored.out(), self, self, Value(value).get());
}

void choice_persistent_number(double value)
{
    Value ignored;
    persistent_number_set(ignored.out(), Value(value).get());
}

void choice_character_index_set(gml::GMLInstance* self)
{
    Value ignored;
    player_character_index_set(ignored.out(), self, self);
}

}  // namespace qwv2::choice
