/*
 * Advances the level select once per step and renders its text to an off-screen surface, which the
 * draw then lays over a gradient. The step first makes sure the surface exists, then moves the
 * cards and the selection state, then the heading's slide, and last renders the text from the
 * results. select_state, panel_mode and title_progress on the instance tie these stages together:
 * the state says where the player is, and the panel follows it only while the heading is out of
 * sight. The surface is freed when the room ends.
 */
#include <cmath>

#include "Software/Code/app/ControlPrompts.h"
#include "Software/Code/level_select/LevelSelect.h"
#include "Software/Code/level_select/LevelSelectShared.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::level_select::card_at;
using qwv2::level_select::card_count;
using qwv2::level_select::room_height;
using qwv2::level_select::room_width;
using qwv2::level_select::selected_card;

// Distance the strip moves for one chapter while the cards are closed up.
constexpr double kCardSpacing = 120;
// Extra distance between neighbouring cards once card_spread has reached 1.
constexpr double kSpreadWidth = 480;
constexpr double kTitleFont = 52;

// A negative column, the default, reads a one-dimensional table; otherwise row and column address
// a two-dimensional one. Fractions are cut off by the casts.
gml::GMLValue* text_at(gml::GMLInstance* self, VariableId table, double row, double column = -1)
{
    if (column < 0) return gml::value_element(slot(self, table), static_cast<uint32_t>(row));
    return gml::value_element_2d(slot(self, table), static_cast<uint32_t>(row), static_cast<uint32_t>(column));
}

// Moves the strip and the two slides in a fixed sequence. In state 0 stats_slide fills first and
// then the cards close up. In state 1 the cards spread first, and only then does stats_slide react
// to whether the selected card is open.
void state_work(gml::GMLInstance* self)
{
    const double state = get(self, VariableId::select_state);
    const double selected = get(self, VariableId::selected_chapter);
    double target = 0;
    if (state == 0) {
        target = room_width() / 2 - selected * kCardSpacing;
        if (get(self, VariableId::stats_slide) < 1)
            set(self, VariableId::stats_slide, get(self, VariableId::stats_slide) + 0.1);
        else
            set(self, VariableId::card_spread,
                get(self, VariableId::card_spread) > 0.05 ? get(self, VariableId::card_spread) - 0.05 : 0);
    }
    if (state == 1) {
        target = 180 - selected * kCardSpacing;
        if (get(self, VariableId::card_spread) < 1) {
            set(self, VariableId::card_spread, get(self, VariableId::card_spread) + 0.05);
        } else {
            set(self, VariableId::card_spread, 1);
            gml::GMLInstance* card = selected_card(self);
            // A missing card counts as one that is not open, so the slide runs back to 0. With an
            // open card it fills, and the step after it is full enters state 2 and asks for a new
            // heading.
            if (card != nullptr && get(card, VariableId::select_state) > 0) {
                if (get(self, VariableId::stats_slide) < 1) {
                    set(self, VariableId::stats_slide, get(self, VariableId::stats_slide) + 0.05);
                } else {
                    set(self, VariableId::select_state, 2);
                    set(self, VariableId::title_switch, 1);
                }
            } else {
                const double slide = get(self, VariableId::stats_slide);
                set(self, VariableId::stats_slide, slide > 0.05 ? slide - 0.05 : 0);
            }
        }
    }
    // Reads the state again rather than using the copy from the top, so the step that enters state
    // 2 already heads for the new target.
    if (get(self, VariableId::select_state) == 2) target = 230 - selected * kCardSpacing;
    set(self, VariableId::strip_target, target);
    // Closes a tenth of the remaining gap per step, so the strip slows as it arrives. For chapter
    // 1 in state 0 it settles at -120, going from 0 to -12, then -22.8.
    const double offset = get(self, VariableId::strip_offset);
    set(self, VariableId::strip_offset, offset + (target - (room_width() / 2 + offset)) * 0.1);

    int row = 0;
    for (; row < card_count(); ++row) {
        gml::GMLInstance* card = card_at(self, row);
        // An absent card is skipped and the rest keep their places, because positions come from
        // the row number.
        if (card == nullptr) continue;
        set(card, Builtin::x,
            get(card, VariableId::strip_offset) + get(self, VariableId::strip_offset) +
                (row - selected) * (get(self, VariableId::card_spread) * kSpreadWidth));
    }
    set(self, VariableId::loop_index, row);
}

// A switch runs the progress from 1 up to 2, swaps the heading and restarts at 0, after which it
// climbs back to 1 and rests. Setting title_switch to 1 is all that a caller has to do.
void title_switch_work(gml::GMLInstance* self)
{
    const double progress = get(self, VariableId::title_progress);
    if (get(self, VariableId::title_switch) != 1) {
        double next = progress < 1 ? progress + 0.1 : progress;
        set(self, VariableId::title_progress, next > 1 ? 1 : next);
        return;
    }
    if (progress < 2) {
        set(self, VariableId::title_progress, progress + 0.1);
        return;
    }
    set(self, VariableId::title_switch, 0);
    set(self, VariableId::title_chapter, get(self, VariableId::selected_chapter));
    set(self, VariableId::title_progress, 0);
    // Reached only when the old heading has left the screen, so the panel never changes in view.
    // The order of the tests does not matter, since state was read once and they exclude one
    // another.
    const double state = get(self, VariableId::select_state);
    const double panel = get(self, VariableId::panel_mode);
    if (state == 0 && panel == 0) set(self, VariableId::panel_mode, 1);
    if (state == 1 && std::abs(panel) == 1) set(self, VariableId::panel_mode, 0);
    if (state == 2) {
        // A selected card at select_state 3 or more gives panel -2, which shows no intro prompt;
        // otherwise, or with no card, -1 shows it.
        gml::GMLInstance* card = selected_card(self);
        set(self, VariableId::panel_mode, card != nullptr && get(card, VariableId::select_state) >= 3 ? -2 : -1);
    }
}

// The headings slide in from the right while the progress goes 0 to 1 and
// out to the left from 1 to 2.
double slide_x(gml::GMLInstance* self, double x)
{
    // At progress 0 the text is one room width to the right, at 1 in place, at 1.5 half a width to
    // the left and at 2 a whole width.
    const double progress = get(self, VariableId::title_progress);
    return progress <= 1 ? x + (1 - progress) * room_width() : x - (progress - 1) * room_width();
}

void heading(gml::GMLInstance* self, const gml::GMLValue* small, const gml::GMLValue* large)
{
    gml::draw_set_halign(Value(1));
    gml::draw_set_colour(Value(0xFFFFFF));
    gml::draw_text(Value(slide_x(self, room_width() / 2)), Value(room_height() * 0.08), small);
    gml::draw_text_transformed(Value(slide_x(self, room_width() / 2)), Value(room_height() * 0.75), large, Value(2),
                               Value(2), Value(0));
}

void render_blocks(gml::GMLInstance* self)
{
    const double state = get(self, VariableId::select_state);
    const double panel = get(self, VariableId::panel_mode);
    // The chapter on display lags behind selected_chapter until the switch completes, so the old
    // heading slides out with its own text.
    const double shown = get(self, VariableId::title_chapter);
    gml::draw_set_font(Value(kTitleFont));
    gml::draw_set_valign(Value(3));
    if (state == 0 || panel == 1)
        heading(self, text_at(self, VariableId::act_labels, shown), text_at(self, VariableId::chapter_titles, shown));
    gml::GMLInstance* card = card_at(self, static_cast<int>(shown));
    // Without a card the texts fall back to scene 0.
    const double scene = card != nullptr ? get(card, VariableId::card_scene) : 0;
    if (state == 1 || panel == 0) {
        heading(self, text_at(self, VariableId::scene_ordinals, shown, scene),
                text_at(self, VariableId::scene_titles, shown, scene));
    }
    if (state == 2 && panel == -1) {
        // The brackets mark the current choice, and start_mode 0 puts them on Yes.
        const bool skip = get(self, VariableId::start_mode) == 0;
        heading(self, Value("Skip Intro?"), Value(skip ? "[Yes]   No " : " Yes   [No]"));
    }
    if (get(self, VariableId::card_spread) > 0) {
        gml::draw_set_colour(Value(0xC0C0C0));
        gml::draw_text(Value(room_width() / 2 + 24), Value(room_height() * 0.9),
                       text_at(self, VariableId::track_titles, get(self, VariableId::selected_chapter), scene));
    }
}

}  // namespace

void objLevelSelect_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value device;
    input_last_device(device.get());
    set(self, VariableId::input_device, device.Number());
    // Climbs by 0.025 per step and drops back to -0.4 after 3.4, about 152 steps a round.
    const double sweep = get(self, VariableId::sweep_timer);
    set(self, VariableId::sweep_timer, sweep < 3.4 ? sweep + 0.025 : -0.4);
    Value live;
    // Surfaces live in video memory and can be lost at run time, so existence is checked every
    // step before drawing to it.
    gml::surface_exists(live.get(), slot(self, VariableId::render_surface));
    if (live.Number() <= 0) set(self, VariableId::render_surface, level_select_new_surface());
    set(self, VariableId::level_shift, get(self, VariableId::selected_chapter) == 8 ? -3 : 0);

    // Runs before the title work so that a switch requested here begins in the same step.
    state_work(self);
    title_switch_work(self);

    gml::surface_set_target(slot(self, VariableId::render_surface));
    // Clears to full transparency. Without it the text of earlier steps would stay and smear as
    // the headings slide.
    gml::draw_clear_alpha(Value(0), Value(0));
    render_blocks(self);
    // Later drawing would go on landing in the surface if the target were not reset.
    gml::surface_reset_target();
}

void objLevelSelect_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double hard = get(self, VariableId::pulse_phase) >= 0 &&
                        gml::value_number(global(qwv2::catalogue::GlobalSlot::hard_mode)) == 1;
    set(self, VariableId::pulse_phase, get(self, VariableId::pulse_phase) + 1);
    // Colours are stored as blue, green, red from the high byte down, so 0x302010 is a dark blue
    // and 0x000040 a dark red.
    const double top = hard ? 0x200010 : 0x302010;
    const double bottom = hard ? 0x000040 : 0x104060;
    gml::draw_rectangle_colour(Value(0), Value(0), Value(room_width()), Value(room_height()), Value(top), Value(top),
                               Value(bottom), Value(bottom), Value(0));
    const double phase = get(self, VariableId::line_phase);
    // Opening and closing exclude each other, and the phase stays between 0 and 180 in steps of
    // 10.
    if (get(self, VariableId::closing) == 0 && phase < 180) set(self, VariableId::line_phase, phase + 10);
    if (get(self, VariableId::closing) == 1 && phase > 0) set(self, VariableId::line_phase, phase - 10);
    gml::draw_surface_outlined(slot(self, VariableId::render_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(0xFFFFFF), Value(1), Value(0), Value(0), Value(1));
}

void objLevelSelect_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Surfaces are not released along with the instance, so this has to be done by hand or the
    // memory stays taken.
    gml::surface_free(slot(self, VariableId::render_surface));
}
