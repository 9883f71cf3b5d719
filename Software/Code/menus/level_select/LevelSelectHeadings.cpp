// The level select's headings: the act label or scene ordinal sliding in
// at the top, the extruded chapter or scene title at three quarters of the
// room's height, the hard-mode prompt and the intro prompt's two answers.
#include "Software/Code/menus/level_select/ChapterList.h"
#include "Software/Code/menus/level_select/LevelSelectBlocks.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kPromptFont = 78;
constexpr double kHeadingFont = 50;
constexpr double kTitleFont = 51;
constexpr int kTitleLayers = 10;
constexpr double kPromptY = 183;

double hard_mode() { return global_number(GlobalSlot::hard_mode); }

// The heading's colour at a pulse angle; a mode other than 0 and 1 keeps
// the colour last set.
void heading_colour(gml::GMLInstance* self, double angle)
{
    // The cosine is mapped to 0..1, so angle 0 gives amount 1 (wholly the second colour), 90 gives
    // 0.5 and 180 gives 0 (wholly the first).
    const double amount = 0.5 + 0.5 * cosd(angle);
    if (hard_mode() == 0)
        set_colour(merge_colour(get(self, VariableId::title_colour_a), get(self, VariableId::title_colour_b), amount));
    if (hard_mode() == 1) set_colour(merge_colour(kWhite, kTeal, amount));
}

// Draws the text twice, the second pass a pixel up and left of the first, so the first shows as a
// shadow edge. Font and alignment are the caller's to set beforehand.
void heading(gml::GMLInstance* self, const gml::GMLValue* text)
{
    const double x = heading_anchor_x(get(self, VariableId::title_progress), room_width());
    heading_colour(self, pulse(self) * 5);
    gml::draw_text(Value(x), Value(8), text);
    // The quarter turn keeps the two passes in different colours for most of the pulse: at phase 0
    // the lower pass has amount 1 and the upper one 0.5.
    heading_colour(self, pulse(self) * 5 + 90);
    gml::draw_text(Value(x - 1), Value(7), text);
}

void layer_colour(gml::GMLInstance* self, int layer)
{
    // Each layer lags 20 degrees behind the one before, so layers 0 to 9 span half a colour cycle
    // and the pulse seems to travel through the depth of the letters.
    const double amount = 0.5 + 0.5 * cosd(pulse(self) * 10 + layer * 20);
    if (hard_mode() == 0) set_colour(merge_colour(get(self, VariableId::title_colour_b), kMaroon, amount));
    if (hard_mode() == 1) set_colour(merge_colour(kNavy, kBlue, amount));
}

double title_x(gml::GMLInstance* self) { return title_anchor_x(get(self, VariableId::title_progress), room_width()); }

// Ten layers stepping a pixel right and up and 1 % larger, then the face.
void extruded_title(gml::GMLInstance* self, const gml::GMLValue* text, double dx)
{
    const double x = title_x(self);
    const double y = room_height() * 0.75;
    set(self, VariableId::loop_index, 0);
    // Drawn back to front, so each layer covers the one before except at its left and lower edge.
    // Layer 0 sits at the anchor at scale 1, layer 9 nine pixels right and up at 1.09; the face
    // continues the series at ten pixels and 1.1.
    for (int i = 0; i < kTitleLayers; ++i) {
        layer_colour(self, i);
        const double scale = 1 + i * 0.01;
        gml::draw_text_transformed(Value(x + i + dx), Value(y - i), text, Value(scale), Value(scale), Value(0));
        set(self, VariableId::loop_index, i + 1);
    }
    const double p = pulse(self);
    // The face is a vertical gradient: both top corners take this colour, 25 to 75 % of the way to
    // white, and both bottom corners the next one. Neither depends on hard mode, unlike the layers
    // beneath.
    const double top = merge_colour(get(self, VariableId::title_colour_a), kWhite, 0.5 + 0.25 * cosd(p * 10));
    // The 200 degree offset is the one layer_colour would give layer ten, so the lower edge pulses
    // in step with the end of the layer series.
    const double bottom = merge_colour(get(self, VariableId::title_colour_a), kTeal, 0.5 + 0.5 * cosd(p * 10 + 200));
    gml::draw_text_transformed_colour(Value(x + kTitleLayers + dx), Value(y - kTitleLayers), text, Value(1.1),
                                      Value(1.1), Value(0), Value(top), Value(top), Value(bottom), Value(bottom),
                                      Value(1));
}

// The answer not highlighted: one flat layer in the colour of layer ten.
void flat_answer(gml::GMLInstance* self, const gml::GMLValue* text, double dx)
{
    // Angle offset 10 * 20 = 200 degrees. The text stays at scale 1 on the anchor itself, without
    // the ten pixel shift of the extruded face.
    layer_colour(self, kTitleLayers);
    set(self, VariableId::loop_index, 0);
    gml::draw_text_transformed(Value(title_x(self) + dx), Value(room_height() * 0.75), text, Value(1), Value(1),
                               Value(0));
}

void hard_mode_prompt_lines(gml::GMLInstance* self)
{
    gml::draw_set_font(Value(kPromptFont));
    const Value message(hard_mode_prompt(hard_mode(), get(self, VariableId::input_device)));
    const double p = pulse(self);
    // a1 runs from 0.5 to 1 and a2 from 0 to 0.5, in opposite directions: at phase 0 both are 0.5,
    // and when p * 5 reaches 180 the shadow is at its darkest (1) while the upper pass is plain
    // white (0).
    const double a1 = 0.75 - 0.25 * cosd(p * 5);
    const double a2 = 0.25 - 0.25 * cosd(p * 5 + 180);
    if (hard_mode() == 0 || hard_mode() == 1) {
        const double c1 = hard_mode() == 0 ? merge_colour(kOrange, kMaroon, a1) : merge_colour(kBlue, kTeal, a1);
        set_colour(c1);
        // Fog starting at 0 and ending at 1 paints the whole shadow pass in c1, including a button
        // picture inside the message, which would otherwise keep its own colours.
        gml::d3d_set_fog(Value(1), Value(c1), Value(0), Value(1));
    }
    gml::draw_text(Value(room_width() / 2), Value(kPromptY), message);
    // Fog has to be off before the second pass, or that pass and everything drawn later would come
    // out in the shadow colour.
    gml::d3d_set_fog(Value(0), Value(kBlack), Value(0), Value(1));
    if (hard_mode() == 0) set_colour(merge_colour(kWhite, kYellow, a2));
    if (hard_mode() == 1) set_colour(merge_colour(kWhite, kAqua, a2));
    gml::draw_text(Value(room_width() / 2 - 1), Value(kPromptY), message);
}

void set_text(gml::GMLInstance* self, VariableId id, const char* text)
{
    gml::value_set_string(slot(self, id), TxString(text));
}

}  // namespace

namespace qwv2::level_select {

// Names the mode the key switches to, not the current one: mode 0 with device 2 gives "Press
// <img>ctrl_hard_mode</img> for Hard Mode", mode 1 with another device "Press SPACE for Normal
// Mode". Any other mode leaves the sentence ending at the key.
std::string hard_mode_prompt(double hardMode, double device)
{
    std::string message = "Press ";
    message.append(device == 2 ? "<img>ctrl_hard_mode</img>" : "SPACE");
    if (hardMode == 0) message.append(" for Hard Mode");
    if (hardMode == 1) message.append(" for Normal Mode");
    return message;
}

// Slides in from the left: progress 0 is x -100 and progress 1 the middle of the room. In a room
// 640 wide, 0.5 gives 420 * 0.5 - 100 = 110.
double heading_anchor_x(double progress, double roomWidth) { return (roomWidth * 0.5 + 100) * progress - 100; }

double title_anchor_x(double progress, double roomWidth)
{
    // The mirror of the heading, coming from the right: in a room 640 wide progress 0 gives 840
    // and progress 1 gives 320, so both meet at the centre.
    return roomWidth + 200 - (roomWidth * 0.5 + 200) * progress;
}

bool is_feature_row(gml::GMLInstance* self, double row)
{
    // The row is recognised by its title text, not its number, so the screen's chapter_titles
    // entry must match the chapter list's title exactly. A row without text is not the feature
    // row, and a negative row is read as row 0.
    const TxString* title = gml::value_text(row_text(self, VariableId::chapter_titles, row));
    return title != nullptr && std::string(title->CStr()) == chapters::chapter_title(chapters::kFeatureChapter);
}

void chapter_block(gml::GMLInstance* self)
{
    // Centring comes first because the prompt lines set only their font and draw around the middle
    // of the room.
    gml::draw_set_halign(Value(1));
    if (gml::value_number(gml::value_element(global(GlobalSlot::achievement_flags), 1)) == 1)
        hard_mode_prompt_lines(self);
    // The heading follows title_chapter, a separate variable from the selected_chapter that the
    // arrow keys move.
    const double shown = get(self, VariableId::title_chapter);
    gml::draw_set_font(Value(kHeadingFont));
    heading(self, row_text(self, VariableId::act_labels, shown));
    gml::draw_set_font(Value(kTitleFont));
    extruded_title(self, row_text(self, VariableId::chapter_titles, shown), 0);
}

void scene_heading_block(gml::GMLInstance* self)
{
    gml::draw_set_font(Value(kHeadingFont));
    gml::draw_set_halign(Value(1));
    // Both texts of this heading are filled in by scene_panel_block, by way of choose_scene_texts;
    // this block only reads them.
    heading(self, slot(self, VariableId::scene_ordinal_text));
    gml::draw_set_font(Value(kTitleFont));
    extruded_title(self, slot(self, VariableId::scene_title_text), 0);
}

void intro_prompt_block(gml::GMLInstance* self)
{
    // The texts and shifts are rewritten on every call, so they follow the selected row at once.
    const bool feature = is_feature_row(self, get(self, VariableId::selected_chapter));
    set_text(self, VariableId::prompt_text, feature ? "Don't do it!" : "Skip Intro?");
    set_text(self, VariableId::prompt_option_a, feature ? "Please" : "Yes");
    set_text(self, VariableId::prompt_option_b, feature ? "Stop" : "No");
    set(self, VariableId::option_a_shift, feature ? -12 : 0);
    set(self, VariableId::option_b_shift, feature ? 14 : 0);

    gml::draw_set_font(Value(kHeadingFont));
    gml::draw_set_halign(Value(1));
    heading(self, slot(self, VariableId::prompt_text));
    gml::draw_set_font(Value(kTitleFont));
    const double shiftA = get(self, VariableId::option_a_shift);
    const double shiftB = get(self, VariableId::option_b_shift);
    // start_mode picks the extruded answer: 0 the left one, 1 the right one; any other value draws
    // neither. The shifts widen the gap for the feature row's words: they stand at -40 - 12 = -52
    // and 40 + 14 = 54 from the anchor instead of -40 and 40.
    if (get(self, VariableId::start_mode) == 0) {
        extruded_title(self, slot(self, VariableId::prompt_option_a), -40 + shiftA);
        flat_answer(self, slot(self, VariableId::prompt_option_b), 40 + shiftB);
    }
    if (get(self, VariableId::start_mode) == 1) {
        extruded_title(self, slot(self, VariableId::prompt_option_b), 40 + shiftB);
        flat_answer(self, slot(self, VariableId::prompt_option_a), -40 + shiftA);
    }
}

}  // namespace qwv2::level_select
