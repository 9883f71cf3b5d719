// The achievement list's step: it rocks the view, sends backdrop flyers,
// clears the hold counts of scroll keys let go, renders the nine visible
// rows (titles, then descriptions) into page_surface, advances the phase
// and renders the backdrop picture.
#include "Software/Code/menus/level_select/AchievementsMenu.h"

#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/kit/menus/MenuFlyerSpawns.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/script/ScriptKeys.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int kAchievementRows = 9;
constexpr double kListTitleFont = 76;
constexpr double kListDescriptionFont = ToIndex(FontId::fntControlsTitle);
constexpr double kListRowHeight = 24;
constexpr double kListLightGrey = 0xC0C0C0;
constexpr double kListOlive = 0x008080;

// The instance's row colours, kept as the screen's state between passes.
struct ListRowColours {
    // The two passes use the fields differently: titles shade from a to b on the face and from c
    // to d on the red edge, descriptions from d to a on the face and from c to b behind it.
    double a = 0, b = 0, c = 0, d = 0;
};

ListRowColours read_row_colours(gml::GMLInstance* self)
{
    return {get(self, VariableId::pulse_colour_a), get(self, VariableId::pulse_colour_b),
            get(self, VariableId::pulse_colour_c), get(self, VariableId::pulse_colour_d)};
}

void write_row_colours(gml::GMLInstance* self, const ListRowColours& c)
{
    set(self, VariableId::pulse_colour_a, c.a);
    set(self, VariableId::pulse_colour_b, c.b);
    set(self, VariableId::pulse_colour_c, c.c);
    set(self, VariableId::pulse_colour_d, c.d);
}

// A text shaded from the top colour along its top edge to the bottom one.
void list_shaded_text(double x, double y, const gml::GMLValue* text, double top, double bottom)
{
    // The call takes the corner colours clockwise from the top left, so giving each one twice
    // shades from top to bottom.
    gml::draw_text_colour(Value(x), Value(y), text, Value(top), Value(top), Value(bottom), Value(bottom), Value(1));
}

bool list_key_held(gml::GMLInstance* self, double key)
{
    Value held;
    gml::keyboard_check(held.out(), self, self, Value(key));
    return held.Number() > 0;
}

double list_flag_of(int row)
{
    return gml::value_number(gml::value_element_get(global(GlobalSlot::achievement_flags), static_cast<uint32_t>(row)));
}

const gml::GMLValue* list_row_entry(gml::GMLInstance* self, VariableId table, int row)
{
    return gml::value_element_get(slot(self, table), static_cast<uint32_t>(row));
}

void render_titles(gml::GMLInstance* self, int top, double phase)
{
    gml::draw_set_font(Value(kListTitleFont));
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(3));
    // Locked rows change just a and b, so c and d carry over from an earlier unlocked row or from
    // the stored colours.
    ListRowColours colours = read_row_colours(self);
    for (int k = 0; k < kAchievementRows; ++k) {
        const int r = top + k;
        const double f = list_flag_of(r);
        // Swings between 0 and 1. The phase grows by 4 a tick, so one cycle takes 360 / 2.8, about
        // 129 ticks. The offset of 25 degrees goes by the table row r, so a row keeps its place in
        // the pulse when the list scrolls.
        const double p = 0.5 + 0.5 * cosd(phase * 0.7 + r * 25);
        if (f > 0) {
            const double q = 0.5 + 0.5 * cosd(phase * 1.3 + r * 25);
            colours = {merge_colour(kAqua, kWhite, p), merge_colour(kTeal, kAqua, p), merge_colour(kRed, kFuchsia, q),
                       merge_colour(kMaroon, kRed, q)};
        } else {
            colours.a = merge_colour(kGray, kListLightGrey, p);
            colours.b = merge_colour(kDkGray, kGray, p);
        }
        const double y = k * kListRowHeight + 20;
        // The sway goes by the screen position k, up to 3 pixels either way; the flag as a factor
        // keeps a locked row, at 0, still.
        const double w = 3 * cosd(k * 30 + phase) * f;
        const gml::GMLValue* title = list_row_entry(self, VariableId::achievement_titles, r);
        // Drawn back to front: the red edge at 67, black at 69 and the face at 70, each covering
        // part of the one before.
        if (f > 0) {
            list_shaded_text(67 + w, y, title, colours.c, colours.d);
            list_shaded_text(69 + w, y, title, kBlack, kBlack);
        }
        list_shaded_text(70 + w, y, title, colours.a, colours.b);
    }
    write_row_colours(self, colours);
}

void render_descriptions(gml::GMLInstance* self, int top, double phase)
{
    // Alignment is not set here and carries over from render_titles, which therefore has to run
    // first.
    gml::draw_set_font(Value(kListDescriptionFont));
    ListRowColours colours;
    for (int k = 0; k < kAchievementRows; ++k) {
        const int r = top + k;
        const double f = list_flag_of(r);
        // The 180 degrees put this pulse opposite the title's: at phase 0 in row 0 the title has p
        // = 1 and the description p = 0.
        const double p = 0.5 + 0.5 * cosd(phase * 0.7 + r * 25 - 180);
        if (f > 0)
            colours = {merge_colour(kYellow, kWhite, p), merge_colour(kOrange, kYellow, p),
                       merge_colour(kListOlive, kOrange, p), kWhite};
        else colours = {merge_colour(kGray, kListLightGrey, p), kGray, kDkGray, kListLightGrey};
        const double y = k * kListRowHeight + 32;
        const double w = 4 * cosd(phase * 0.5 + k * 30) * f;
        const gml::GMLValue* text = list_row_entry(self, VariableId::achievement_descriptions, r);
        list_shaded_text(79 + w, y, text, colours.c, colours.b);
        list_shaded_text(80 + w, y, text, colours.d, colours.a);
    }
    write_row_colours(self, colours);
}

}  // namespace

void objAchievementsMenu_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double phase = get(self, VariableId::options_wobble_phase);
    // Rocks the view by up to 1.5 degrees; at half a degree of phase a tick, a full swing takes
    // 720 ticks.
    gml::room_array_set(gml::kViewAngle, 0, 1.5 * cosd(phase * 0.125));
    menu_flyers_spawn(self);

    Value exists;
    // Surfaces can be lost at run time, for example when the graphics device resets, so the page
    // is checked before it becomes the target.
    gml::surface_exists(exists.out(), slot(self, VariableId::page_surface));
    if (!(exists.Number() > 0)) {
        Value made;
        gml::surface_create(made.out(), &gml::room_width_global(), &gml::room_height_global());
        set(self, VariableId::page_surface, made.Number());
    }

    // Both keys share one count, cleared when neither is held, so moving from one key to the other
    // without a gap keeps the list scrolling.
    if (!list_key_held(self, kVkUp) && !list_key_held(self, kVkW)) set(self, VariableId::up_hold_steps, 0);
    if (!list_key_held(self, kVkDown) && !list_key_held(self, kVkS)) set(self, VariableId::down_hold_steps, 0);

    gml::surface_set_target(slot(self, VariableId::page_surface));
    // Cleared to alpha 0 so that last tick's rows go and the layers behind show between the new
    // ones.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    const int top = static_cast<int>(get(self, VariableId::top_row));
    render_titles(self, top, phase);
    render_descriptions(self, top, phase);
    set(self, VariableId::loop_index, top + kAchievementRows);
    // Needed before the backdrop is painted, or later drawing would still land on the page.
    gml::surface_reset_target();
    set(self, VariableId::options_wobble_phase, phase + 4);

    menu_backdrop_paint(self, false);
}
