// The leaderboard screen's headings, board label and control hints, painted
// by its step into the list's surface after the rows (surface pixels: twice
// the room's).
#include <string>

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/menus/level_select/LeaderboardScreen.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kLabelFont = 86;
constexpr double kBoardHeadingFont = 87;
constexpr double kHintFont = 88;
constexpr double kHeadingPadDevice = 2;

// The first colour goes to both top corners and the second to both bottom ones, so a is the upper
// and b the lower end of a vertical gradient.
void heading_text(double x, double y, const Value& text, double a, double b)
{
    gml::draw_text_colour(Value(x), Value(y), text, Value(a), Value(a), Value(b), Value(b), Value(1));
}

// Back layer, black layer, face: each one two surface pixels further right.
void heading_column(gml::GMLInstance* self, double x0, const char* text)
{
    // The colours are the ones heading_colours stored. heading_block later overwrites
    // pulse_colour_a and _b, so the columns have to be painted before it.
    Value words(text);
    const double c = get(self, VariableId::pulse_colour_c);
    const double d = get(self, VariableId::pulse_colour_d);
    heading_text(x0, 32, words, c, d);
    heading_text(x0 + 2, 32, words, kBlack, kBlack);
    heading_text(x0 + 4, 32, words, get(self, VariableId::pulse_colour_a), get(self, VariableId::pulse_colour_b));
}

void heading_colours(gml::GMLInstance* self, bool hard)
{
    // After list_paint, row_index holds the number of rows drawn, so the headings take the next
    // place in the rows' colour wave. With ten rows and a pulse of 0, p is 0.5 + 0.5 * cosd(250),
    // about 0.33.
    const double i = get(self, VariableId::row_index);
    const double p = 0.5 + 0.5 * cosd(i * 25 + pulse(self) * 6);
    const double q = 0.5 + 0.5 * cosd(i * 25 + pulse(self) * 9);
    set(self, VariableId::pulse_colour_a, hard ? merge_colour(kAqua, kWhite, p) : merge_colour(kYellow, kWhite, p));
    set(self, VariableId::pulse_colour_b, hard ? merge_colour(kTeal, kAqua, p) : merge_colour(kOrange, kYellow, p));
    set(self, VariableId::pulse_colour_c, hard ? merge_colour(kBlue, kAqua, q) : merge_colour(kRed, kFuchsia, q));
    set(self, VariableId::pulse_colour_d, hard ? merge_colour(kNavy, kBlue, q) : merge_colour(kMaroon, kRed, q));
}

std::string heading_label(gml::GMLInstance* self)
{
    // A scope other than 0 or 1 reads as FRIEND, and a metric other than 0 as TIMES; scope 1 with
    // metric 1 gives "TOP TIMES".
    const double scope = get(self, VariableId::board_scope);
    std::string label = scope == 0 ? "GLOBAL" : scope == 1 ? "TOP" : "FRIEND";
    label += get(self, VariableId::board_metric) == 0 ? " SCORES" : " TIMES";
    return label;
}

void heading_block_at(double z, const Value& label, const Value& title)
{
    // z is a depth in room pixels that moves both lines up and left together. In a room 400 wide,
    // a z of 4 gives x = (400 - 20 - 4) * 2 = 752. The text ends at that x, because
    // leaderboard_paint_headings has set right alignment.
    const double W = room_width();
    const double H = room_height();
    gml::draw_text(Value((W - 20 - z) * 2), Value((H - 40 - z) * 2), label);
    gml::draw_text(Value((W - 20 - z) * 2), Value((H - 18 - z) * 2), title);
}

// The label and the level's title as an extruded block: eight colour
// layers half a room pixel apart, a black one, and the face.
void heading_block(gml::GMLInstance* self, bool hard)
{
    gml::draw_set_font(Value(kLabelFont));
    Value label(heading_label(self));
    Value title;
    gml::value_set(title.get(), row_text(self, VariableId::scene_titles, get(self, VariableId::board_level)));
    const double P = pulse(self);
    for (int layer = 0; layer < 8; ++layer) {
        // The depth runs on from loop_index, which the step sets to board_level before painting.
        // For level 3 the colour layers lie at 3 to 6.5, the black one at 7 and the face at 8.
        const double z = get(self, VariableId::loop_index);
        // Half a pixel of depth turns the wave by 10 degrees, so neighbouring layers differ
        // slightly in shade.
        const double k = hard ? merge_colour(kAqua, merge_colour(kBlue, kTeal, 0.5 + 0.25 * cosd(P * 8.27)),
                                             0.5 + 0.25 * cosd(z * 20 + P * 16))
                              : merge_colour(kFuchsia, merge_colour(kMaroon, kRed, 0.5 + 0.5 * cosd(P * 8.27)),
                                             0.5 + 0.5 * cosd(z * 20 + P * 16));
        set_colour(k);
        heading_block_at(z, label, title);
        set(self, VariableId::loop_index, z + 0.5);
    }
    set_colour(kBlack);
    heading_block_at(get(self, VariableId::loop_index), label, title);
    set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1);
    const double z = get(self, VariableId::loop_index);
    const double p = 0.5 + 0.5 * cosd(z * 30 + P * 16);
    // In hard mode the top of the face stays white and only its lower colour pulses.
    const double a = hard ? kWhite : merge_colour(kAqua, kWhite, p);
    const double b = merge_colour(kTeal, kAqua, p);
    set(self, VariableId::pulse_colour_a, a);
    set(self, VariableId::pulse_colour_b, b);
    const double W = room_width();
    const double H = room_height();
    heading_text((W - 20 - z) * 2, (H - 40 - z) * 2, label, a, b);
    heading_text((W - 20 - z) * 2, (H - 18 - z) * 2, title, a, b);
}

void heading_hints(gml::GMLInstance* self)
{
    // The block before was right-aligned; the hints start at a common left edge.
    gml::draw_set_halign(Value(0));
    set_colour(kWhite);
    gml::draw_set_font(Value(kHintFont));
    Value device;
    input_last_device(device.out());
    set(self, VariableId::input_device, device.Number());
    // The device is asked for at each paint, so the wording follows the player from keys to pad
    // and back. Any value but kHeadingPadDevice gets the key names.
    const bool pad = device.Number() == kHeadingPadDevice;
    const char* lines[3][2] = {
        {"[up]/[down] Navigate List", "<img>ctrl_menu_up</img> / <img>ctrl_menu_down</img> Navigate List"},
        {"[left]/[right] Switch Level", "<img>ctrl_menu_left</img> / <img>ctrl_menu_right</img> Switch Level"},
        {"[ctrl]/[alt] Switch Sort/Type",
         "<img>ctrl_leaderboard_sort</img> / <img>ctrl_leaderboard_type</img> Switch Sort/Type"},
    };
    const double H = room_height();
    // The lines sit 14 room pixels apart, measured from the bottom: a room 270 high gives 452, 480
    // and 508 on the surface.
    const double ys[3] = {(H - 44) * 2, (H - 30) * 2, (H - 16) * 2};
    for (int line = 0; line < 3; ++line) {
        Value text(lines[line][pad ? 1 : 0]);
        gml::draw_text(Value(28), Value(ys[line]), text.get());
    }
}

}  // namespace

namespace qwv2::level_select {

void leaderboard_paint_headings(gml::GMLInstance* self)
{
    const bool hard = global_number(GlobalSlot::hard_mode) != 0;
    const double W = room_width();
    gml::draw_set_font(Value(kBoardHeadingFont));
    // Order matters here: the columns need these colours, RANK and NAME rely on the left alignment
    // list_paint leaves behind, and the two right-hand columns and the block rely on the right
    // alignment set between them.
    heading_colours(self, hard);
    heading_column(self, 28, "RANK");
    heading_column(self, 160, "NAME");
    gml::draw_set_halign(Value(2));
    heading_column(self, (W - 80) * 2, get(self, VariableId::board_metric) == 0 ? "SCORE" : "TIME");
    heading_column(self, (W - 20) * 2, "MASK");
    heading_block(self, hard);
    heading_hints(self);
}

}  // namespace qwv2::level_select
