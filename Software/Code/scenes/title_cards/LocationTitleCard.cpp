/*
 * Shows a scene's date, place and time at positions set by slide_factor: at 0 the texts sit on the
 * view's bottom and top edges, at 1 near its middle. Create fills the state and the name tables,
 * makes the surface and runs the intro as its last act. Step paints the texts and bars into
 * card_surface, and Draw lays the veil and that surface on the screen. Draw also keeps the card's
 * time: it counts hold_frames down, then slide_factor, then destroys the instance.
 */
#include "Software/Code/scenes/title_cards/LocationTitleCard.h"

#include <string>

#include "Software/Code/level/chapters/LocationCardSelect.h"
#include "Software/Code/scenes/title_cards/LocationCardRun.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kDateFont = 45;
constexpr double kTimeFont = 46;
constexpr double kBarSprite = 1321;
constexpr double kLightGrey = 0xC0C0C0;
constexpr double kHoldFrames = 15;
constexpr double kSlideOutStep = 0.1;
constexpr double kVeilStep = 0.01;

constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

double room_width() { return gml::value_number(&gml::room_width_global()); }
double room_height() { return gml::value_number(&gml::room_height_global()); }
double view_number(GlobalSlot slotId) { return gml::value_number(gml::value_element(global(slotId), 0)); }

struct CardView {
    double w, h;
};

// The camera's size: the camera globals are view 0's rectangle.
CardView card_view() { return {view_number(GlobalSlot::camera_width), view_number(GlobalSlot::camera_height)}; }

// A colour mixed toward another by a random share up to `upTo`.
double flicker(double from, double to, double upTo) { return merge_colour(from, to, gml::random_real(upTo)); }

std::string text_of(const gml::GMLValue* value)
{
    Value text;
    gml::string(text.out(), value);
    return text.Text();
}

std::string upper(const gml::GMLValue* value)
{
    Value text;
    gml::string_upper(text.out(), value);
    return text.Text();
}

// A negative index becomes 0, since turning a negative double into uint32_t is undefined in C++: a
// card_day of 0 asks for entry -1 and gets "st".
gml::GMLValue* entry(gml::GMLInstance* self, VariableId array, double index)
{
    return gml::value_element(slot(self, array), static_cast<uint32_t>(index < 0 ? 0 : index));
}

std::string two_digits(gml::GMLInstance* self, VariableId field)
{
    const std::string digits = text_of(slot(self, field));
    std::string padded = get(self, field) < 10 ? "0" : "";
    padded.append(digits);
    return padded;
}

void make_card_surface(gml::GMLInstance* self)
{
    Value made;
    gml::surface_create(made.out(), Value(room_width()), Value(room_height()));
    gml::value_set(slot(self, VariableId::card_surface), made.get());
    // A new surface holds undefined pixels, so it is cleared to fully transparent first. The
    // target is set back afterwards, which is why Step calls this before choosing its own target.
    gml::surface_set_target(slot(self, VariableId::card_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
}

void shadowed_text(double x, double y, const std::string& text, double shadow, double face, double dx, double dy)
{
    const Value line(text);
    gml::draw_set_colour(Value(shadow));
    gml::draw_text(Value(x + dx), Value(y + dy), line);
    gml::draw_set_colour(Value(face));
    gml::draw_text(Value(x), Value(y), line);
}

void divider_bar(double x, double y, double xscale, double colour)
{
    gml::draw_sprite_ext(Value(kBarSprite), Value(0), Value(x), Value(y), Value(xscale), Value(1), Value(0),
                         Value(colour), Value(1));
}

}  // namespace

void objLocationTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    // Runs before the scene globals are read below, so what it writes to them reaches the card.
    location_card_select(ignored.out(), self, other);
    gml::value_set(slot(self, VariableId::card_hour), global(GlobalSlot::scene_hour));
    gml::value_set(slot(self, VariableId::card_minute), global(GlobalSlot::scene_minute));
    gml::value_set(slot(self, VariableId::card_year), global(GlobalSlot::scene_year));
    gml::value_set(slot(self, VariableId::card_month), global(GlobalSlot::scene_month));
    gml::value_set(slot(self, VariableId::card_day), global(GlobalSlot::scene_day));
    gml::value_set(global(GlobalSlot::scene_place_line), global(GlobalSlot::scene_place));
    set(self, VariableId::slide_factor, 0);
    set(self, VariableId::hold_frames, kHoldFrames);
    make_card_surface(self);
    set(self, VariableId::veil_alpha, 1);
    for (uint32_t month = 0; month < 12; ++month)
        gml::value_set(entry(self, VariableId::month_names, month), Value(kMonthNames[month]));
    // Indexes are the day less one. All 31 start as "th" and seven are then overwritten, so 11, 12
    // and 13 keep "th" while index 20 gives "21st".
    for (uint32_t day = 0; day < 31; ++day) gml::value_set(entry(self, VariableId::day_suffixes, day), Value("th"));
    constexpr struct {
        uint32_t day;
        const char* suffix;
    } kSuffixes[] = {{0, "st"}, {1, "nd"}, {2, "rd"}, {20, "st"}, {21, "nd"}, {22, "rd"}, {30, "st"}};
    for (const auto& suffix : kSuffixes)
        gml::value_set(entry(self, VariableId::day_suffixes, suffix.day), Value(suffix.suffix));
    // Must come last: the loop draws the card from inside this event, so its surface and tables
    // have to be ready.
    location_card_run(ignored.out(), self, other);
}

void objLocationTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const auto [w, h] = card_view();
    const double s = get(self, VariableId::slide_factor);
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::card_surface));
    // A surface can be lost while the game runs, so it is checked each step; the painting below
    // fills the new one in the same step.
    if (exists.Number() <= 0) make_card_surface(self);
    gml::surface_set_target(slot(self, VariableId::card_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));

    // Months count from 0 and days from 1: month 3, day 22, year 1990 gives "APR 22ND, 1990", and
    // the "#" breaks the line before the place.
    const std::string date = upper(entry(self, VariableId::month_names, get(self, VariableId::card_month))) + " " +
                             text_of(slot(self, VariableId::card_day)) +
                             upper(entry(self, VariableId::day_suffixes, get(self, VariableId::card_day) - 1)) + ", " +
                             text_of(slot(self, VariableId::card_year)) + "#" +
                             text_of(global(GlobalSlot::scene_place_line));
    gml::value_set(slot(self, VariableId::card_date_text), Value(date));
    gml::draw_set_font(Value(kDateFont));
    // With h 240, the date moves from y 240 at factor 0 to 132 at factor 1, while the time below
    // goes from 0 to 100.8. The colours are mixed anew each step, hence the flicker.
    shadowed_text(w / 2, h - 0.45 * h * s, date, flicker(kGray, kDkGray, 1), flicker(kWhite, kLightGrey, 0.2), 1, -1);

    const std::string time = two_digits(self, VariableId::card_hour) + ":" + two_digits(self, VariableId::card_minute);
    gml::value_set(slot(self, VariableId::card_time_text), Value(time));
    gml::draw_set_font(Value(kTimeFont));
    shadowed_text(w / 2, 0.42 * h * s, time, flicker(kMaroon, kDkGray, 1), flicker(kRed, kWhite, 0.2), 1, 1);

    Value width;
    // Measures with the font set last, so the time font must still be the current one here.
    gml::string_width(width.out(), slot(self, VariableId::card_time_text));
    // A time 80 wide gives a scale of 40 at factor 1 and 0 at factor 0, so the bars grow with the
    // slide.
    const double barScale = width.Number() * 0.5 * s;
    divider_bar(w / 2, h / 2 - 2, barScale, flicker(kWhite, kLightGrey, 0.2));
    divider_bar(w / 2 + 1, h / 2 - 1, barScale, flicker(kGray, kDkGray, 0.2));
    gml::surface_reset_target();
}

void objLocationTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const auto [w, h] = card_view();
    // Puts the origin at the view's corner, so the card stays put wherever the camera is.
    gml::d3d_set_projection_ortho(Value(0), Value(0), Value(w), Value(h), Value(0));
    const double veil = get(self, VariableId::veil_alpha);
    if (veil > 0) set(self, VariableId::veil_alpha, veil - kVeilStep);
    gml::draw_set_colour(Value(flicker(kBlack, kDkGray, 0.07)));
    gml::draw_set_alpha(Value(get(self, VariableId::veil_alpha)));
    gml::draw_rectangle(Value(-10), Value(-10), Value(room_width() + 10), Value(room_height() + 10), Value(0));
    gml::draw_set_alpha(Value(1));
    Value exists;
    gml::surface_exists(exists.out(), slot(self, VariableId::card_surface));
    // Without a surface this frame shows the veil alone, and the counts below still run.
    if (exists.Number() > 0)
        gml::draw_surface_outlined(slot(self, VariableId::card_surface), Value(0), Value(0), Value(1), Value(1),
                                   Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    const double hold = get(self, VariableId::hold_frames);
    const double slide = get(self, VariableId::slide_factor);
    // Fifteen draws use up the hold. From 1, ten steps of 0.1 leave a rounding rest just above 0,
    // so an eleventh follows and the next draw destroys the card. If slide_factor were still 0,
    // the card would end straight after its hold.
    if (hold > 0) set(self, VariableId::hold_frames, hold - 1);
    else if (slide > 0) set(self, VariableId::slide_factor, slide - kSlideOutStep);
    else gml::instance_destroy(self);
}
