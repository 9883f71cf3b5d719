// The level select's draw: the pulsing backdrop (LevelSelectBackdrop), the
// fading lines, the text layer the step rendered, and the track icon.

#include "Software/Code/menus/level_select/LevelSelect.h"
#include "Software/Code/menus/level_select/LevelSelectBackdrop.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kTrackIconSprite = 2250;
constexpr double kTrackFont = 52;

void blend(double mode) { gml::draw_set_blend_mode(Value(mode)); }

void fading_lines(gml::GMLInstance* self)
{
    const double W = room_width();
    const double H = room_height();
    blend(2);
    // At line_phase 0 the mix is fully black and at 180 it is fully dark grey, so the phase acts
    // as the fade of all the lines.
    const double c = merge_colour(kDkGray, kBlack, 0.5 + 0.5 * cosd(get(self, VariableId::line_phase)));
    for (int i = 0; i < 6; ++i) {
        set(self, VariableId::loop_index, i);
        // These six lines slope a little: the left end is 2 pixels lower than the right, as in 30
        // and 28 for the last one.
        gml::draw_line_width_colour(Value(0), Value(i * 4 + 10), Value(W), Value(i * 4 + 8), Value(2), Value(kBlack),
                                    Value(c));
    }
    for (int i = 0; i < 10; ++i) {
        set(self, VariableId::loop_index, i);
        const double y = H * 0.7 - 1 + i * 4;
        gml::draw_line_width_colour(Value(0), Value(y), Value(W), Value(y), Value(2), Value(kBlack), Value(c));
    }
    set(self, VariableId::loop_index, 10);
    const double phase = get(self, VariableId::line_phase);
    const double closing = get(self, VariableId::closing);
    // The phase climbs by 10 a draw and stops at 180, so the fade in takes 18 draws. Once closing
    // is 1 it runs back to 0 at the same rate.
    if (closing == 0 && phase < 180) set(self, VariableId::line_phase, phase + 10);
    if (closing == 1 && get(self, VariableId::line_phase) > 0)
        set(self, VariableId::line_phase, get(self, VariableId::line_phase) - 10);
    blend(0);
}

void track_icon(gml::GMLInstance* self)
{
    // Scenes are numbered in one run, four to a chapter after chapter 0: chapter 3, scene 2 gives
    // 1 + 8 + 2 = 11. Chapter 8 is moved back by 3, so its scene 0 is 1 + 28 - 3 = 26. The number
    // is stored even when the icon is not drawn.
    const double chapter = get(self, VariableId::selected_chapter);
    set(self, VariableId::level_shift, chapter == 8 ? -3 : 0);
    const double scene = selected_card_get(self, VariableId::card_scene);
    set(self, VariableId::scene_level,
        chapter == 0 ? 0 : 1 + (chapter - 1) * 4 + scene + get(self, VariableId::level_shift));
    // string_width measures in the current font, so this has to be set before the width is taken
    // below.
    gml::draw_set_font(Value(kTrackFont));
    const double spread = get(self, VariableId::card_spread);
    if (spread <= 0) return;
    const double H = room_height();
    const double lift = selected_card_get(self, VariableId::card_offset_y) * 0.2;
    double y = 0;
    gml::GMLValue* text = nullptr;
    if (chapter == 0) {
        // With the cards closed up the icon sits 48 pixels lower, and it rises as spread goes to
        // 1. For the other chapters open_progress does the same and has used up the 48 pixels at
        // 32.
        y = H * 0.9 + 8 + (1 - spread) * 48 + lift;
        text = scene_text(self, VariableId::track_titles, 0, 0);
    } else {
        y = H * 0.9 + 8 + 48 - selected_card_get(self, VariableId::open_progress) * 1.5 + lift;
        text = scene_text(self, VariableId::track_titles, chapter, scene);
    }
    Value width;
    gml::string_width(width.get(), text);
    // The icon goes where a text centred in the room would begin, half its width left of the
    // middle, with scene_level as its frame.
    gml::draw_sprite_ext(Value(kTrackIconSprite), slot(self, VariableId::scene_level),
                         Value(room_width() / 2 - width.Number() * 0.5), Value(y), Value(1), Value(1), Value(0),
                         Value(kWhite), Value(1));
}

}  // namespace

void objLevelSelect_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double mode = global_number(GlobalSlot::hard_mode);
    // The colours come first because both the keyboard colour and the backdrop take them from the
    // instance.
    select_backdrop_colours(self, mode);
    Value ignored;
    set_keyboard_colour(ignored.get(), slot(self, VariableId::pulse_colour_a));
    select_backdrop_draw(self, mode);
    fading_lines(self);
    // The text layer covers the backdrop and the lines, and the track icon is drawn after it so
    // that it ends up on top.
    gml::draw_surface_outlined(slot(self, VariableId::render_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    track_icon(self);
}
