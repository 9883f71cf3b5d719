// The leaderboard screen's step: the ready mark, the first question, the
// answer taken, and the list picture painted into the screen's surface at
// twice the room's size: up to ten rows of rank, name and score or time,
// or "NO DATA" for an empty answer, then the headings.
#include <cstdint>

#include "Software/Code/menus/level_select/LeaderboardScreen.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/LevelLeaderboards.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kListFont = 88;
constexpr int kListRows = 10;

void list_text(double x, double y, const gml::GMLValue* text, double a, double b)
{
    gml::draw_text_colour(Value(x), Value(y), text, Value(a), Value(a), Value(b), Value(b), Value(1));
}

// Values that hold no text never match, not even each other, so without a player name in text form
// no row is marked as the player's own.
bool list_same_text(const gml::GMLValue* a, const gml::GMLValue* b)
{
    const TxString* left = gml::value_text(a);
    const TxString* right = gml::value_text(b);
    return left != nullptr && right != nullptr && TxString::Equals(*left, *right);
}

void list_keep_surface(gml::GMLInstance* self)
{
    // A GML surface can be lost between steps, so its existence is tested each time and a new one
    // made when needed. This has to run before the step makes it the drawing target.
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::render_surface));
    if (exists.Number() > 0) return;
    Value made;
    gml::surface_create(made.out(), Value(room_width() * 2), Value(room_height() * 2));
    set(self, VariableId::render_surface, made.Number());
}

void list_row(gml::GMLInstance* self, uint32_t i, double W)
{
    // Each row is 25 degrees further along the wave than the one above it, which makes the shimmer
    // travel down the list.
    const double p = 0.5 + 0.5 * cosd(i * 25.0 + pulse(self) * 6);
    const gml::GMLValue* name = gml::value_element_get(slot(self, VariableId::lb_names), i);
    // The player's row is found by name alone, so every row with an equal name gets the yellow and
    // orange colours.
    const bool own = list_same_text(name, slot(self, VariableId::lb_player_name));
    const double a = own ? merge_colour(kYellow, kWhite, p) : merge_colour(kAqua, kWhite, p);
    const double b = own ? merge_colour(kOrange, kYellow, p) : merge_colour(kTeal, kAqua, p);
    set(self, VariableId::pulse_colour_a, a);
    set(self, VariableId::pulse_colour_b, b);
    // Rows are 24 surface pixels apart: row 0 lies at 64 and row 9 at (108 + 32) * 2 = 280.
    const double y = (i * 12.0 + 32) * 2;
    list_text(30, y, gml::value_element_get(slot(self, VariableId::lb_ranks), i), a, b);
    list_text(163, y, name, a, b);
    // Scores and times line up on their right edge, close to that of their heading. The alignment
    // goes back to left afterwards because the next row's rank and name count on it.
    gml::draw_set_halign(Value(2));
    Value value;
    gml::string(value.out(), gml::value_element_get(slot(self, VariableId::lb_values), i));
    list_text(W * 2 - 158, y, value.get(), a, b);
    gml::draw_set_halign(Value(0));
}

void list_no_data(gml::GMLInstance* self, double W, double H)
{
    const double p = 0.5 + 0.5 * cosd(get(self, VariableId::row_index) * 25 + pulse(self) * 6);
    const double a = merge_colour(kAqua, kWhite, p);
    const double b = merge_colour(kTeal, kAqua, p);
    set(self, VariableId::pulse_colour_a, a);
    set(self, VariableId::pulse_colour_b, b);
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    Value text("NO DATA");
    // The surface is twice the room's size, so the room's full width and height are the
    // coordinates of its centre.
    list_text(W, H, text.get(), a, b);
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(3));
}

void list_paint(gml::GMLInstance* self)
{
    const double W = room_width();
    const double H = room_height();
    // While an answer is pending no rows are drawn; the surface has already been cleared, so only
    // the headings show.
    if (get(self, VariableId::lb_waiting) != 0) return;
    const double count = get(self, VariableId::lb_count);
    // row_index starts at 0 and moves only when a row is drawn. A count of 3 leaves it at 3 after
    // ten passes and a count of 25 leaves it at 10; heading_colours reads that final value.
    for (int pass = 0; pass < kListRows; ++pass) {
        const double i = get(self, VariableId::row_index);
        if (i < count) {
            list_row(self, static_cast<uint32_t>(i), W);
            set(self, VariableId::row_index, i + 1);
        }
        if (count == 0) list_no_data(self, W, H);
    }
}

}  // namespace

void objLeaderboardScreen_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value ignored;
    cloud_sync_ready_mark(ignored.out(), self);
    // The first question goes out once per screen, guarded by first_query_sent, and top_row is set
    // to the same -5 that was passed with it.
    if (get(self, VariableId::first_query_sent) == 0) {
        leaderboard_ask(self, get(self, VariableId::board_level), 0, 0, -5);
        set(self, VariableId::top_row, -5);
        set(self, VariableId::first_query_sent, 1);
    }
    list_keep_surface(self);
    // Results are taken before painting, so an answer that is ready shows in the same step.
    leaderboard_results_take(ignored.out(), self);
    gml::surface_set_target(slot(self, VariableId::render_surface));
    // Clearing to zero alpha leaves everything but the text transparent and removes the previous
    // step's picture.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    set(self, VariableId::loop_index, get(self, VariableId::board_level));
    set(self, VariableId::row_index, 0);
    gml::draw_set_font(Value(kListFont));
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(3));
    // The rows come before the headings, which use the row_index left by them and set their own
    // fonts and alignment.
    list_paint(self);
    leaderboard_paint_headings(self);
    gml::surface_reset_target();
}
