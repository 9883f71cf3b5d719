// The level select's scene panel: the highlighted scene's records, the
// leaderboards hint with the level's icon, its grade; the film cards of the
// first row and the feature row; and the music track line at the bottom.
#include <cmath>

#include "Software/Code/menus/level_select/LevelSelectBlocks.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "engine/core/TxString.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kRowFont = 52;
constexpr double kGradeLabelFont = 54;
constexpr double kGradeFont = 53;
constexpr double kIconSprite = 4078;
constexpr double kHintSprite = 3900;
// These two are compared with the selected card's sprite to find its icon level; they are not
// drawn here.
constexpr double kFeatureSprite = 2658;
constexpr double kBonusSprite = 2659;
constexpr double kGamepad = 2;
// A marker in the level_icon_frame table, not a fixed frame: choose_icon replaces it with a
// running one.
constexpr double kAnimatedIcon = 1;

// The film cards: title, running time and rating (content).
struct FilmCard {
    const char* title;
    const char* runningTime;
    const char* rating;
};
constexpr FilmCard kPilotFilm = {"A PILOT IN ONE TAKE", "RUNNING TIME: 6 MIN", "RATED R"};
constexpr FilmCard kFeatureFilm = {"THE FEATURE PRESENTATION", "RUNNING TIME: 94 MIN", "UNRATED"};

// Lower rows travel further for the same slide, which staggers them: at slide 0 all stand at x
// 248, at slide 1 rows 0 to 3 stand at 488, 548, 608 and 668.
double row_x(gml::GMLInstance* self, int k) { return get(self, VariableId::stats_slide) * (k * 60 + 240) + 248; }
double row_y(int k) { return room_height() * 0.25 + k * 20; }
double shadow_colour(gml::GMLInstance* self)
{
    // Between half and wholly maroon. light_colour stays between white and half yellow, so the two
    // passes never meet in colour.
    return merge_colour(kOrange, kMaroon, 0.75 - 0.25 * cosd(pulse(self) * 5));
}
double light_colour(gml::GMLInstance* self)
{
    return merge_colour(kWhite, kYellow, 0.25 - 0.25 * cosd(pulse(self) * 5 + 180));
}

// A standard row: the shadow pass, then the lighter pass a pixel up-left.
void standard_row(gml::GMLInstance* self, int k, const gml::GMLValue* text)
{
    set_colour(shadow_colour(self));
    gml::draw_text(Value(row_x(self, k)), Value(row_y(k)), text);
    set_colour(light_colour(self));
    gml::draw_text(Value(row_x(self, k) - 1), Value(row_y(k) - 1), text);
    set(self, VariableId::loop_index, k + 1);
}

// The level of the highlighted scene, level_shift included.
double highlighted_level(gml::GMLInstance* self)
{
    // Four scenes to a chapter, levels counted from 1: chapter 3, scene 2 without a shift gives 2
    // * 4 + 2 + 1 = 11. Without a selected card the scene counts as 0.
    return (get(self, VariableId::selected_chapter) - 1) * 4 + selected_card_get(self, VariableId::card_scene) + 1 +
           get(self, VariableId::level_shift);
}

void record_rows(gml::GMLInstance* self, double level)
{
    for (int k = 0; k < 2; ++k) {
        // The label index is 0 for k = 0 and 1 for k = 1, since ceil(0.5) is 1; the expression
        // would go on alternating for further rows.
        gml::GMLValue* label = row_text(self, VariableId::stats_labels, std::ceil(std::fmod(k * 0.5, 1.0)));
        gml::GMLValue* record = scene_text(self, VariableId::level_stats, level, k);
        const TxString* recordText = gml::value_text(record);
        const TxString* labelText = gml::value_text(label);
        // A missing label or record counts as empty text, so the row is still drawn with whatever
        // part exists.
        std::string joined = labelText != nullptr ? labelText->CStr() : "";
        joined.append(recordText != nullptr ? recordText->CStr() : "");
        standard_row(self, k, Value(joined));
    }
}

void choose_icon(gml::GMLInstance* self)
{
    const double chapter = get(self, VariableId::selected_chapter);
    double level = 0;
    const double sprite = selected_card_get(self, Builtin::sprite_index);
    // The order of these tests matters: for chapters 1 to 7 the last one overrides a level found
    // by sprite. Chapter 0, or a later chapter with another sprite, keeps level 0. Unlike
    // highlighted_level, the formula leaves level_shift out.
    if (chapter != 0 && sprite == kBonusSprite) level = 26;
    if (chapter != 0 && sprite == kFeatureSprite) level = 25;
    if (chapter > 0 && chapter < 8) level = (chapter - 1) * 4 + 1 + selected_card_get(self, VariableId::card_scene);
    set(self, VariableId::icon_level, level);
    double frame = gml::value_number(row_text(self, VariableId::level_icon_frame, level));
    // The marker becomes 1 plus the sweep timer, so a timer of 3 shows frame 4. Other table values
    // are used as they are.
    if (frame == kAnimatedIcon) frame = 1 + get(self, VariableId::sweep_timer);
    set(self, VariableId::icon_frame, frame);
}

void leaderboards_row(gml::GMLInstance* self)
{
    const bool pad = get(self, VariableId::input_device) == kGamepad;
    const Value label(pad ? "<img>ctrl_leaderboards</img> LEADERBOARDS" : "LEADERBOARDS");
    // Without a pad the label starts 12 pixels further right, because the hint sprite is drawn at
    // its left; with a pad the button picture is part of the label itself.
    const double base = pad ? 248 : 260;
    const double slide = get(self, VariableId::stats_slide);
    // Has to run before the sprite is drawn, as it sets the icon_frame read there.
    choose_icon(self);
    gml::draw_sprite(Value(kIconSprite), slot(self, VariableId::icon_frame), Value(row_x(self, 2) - 1 + 6),
                     Value(row_y(2) - 1 + 7));
    // Only the pad label holds a picture, and only fog can turn that into a flat shadow. It is
    // switched off again before the light pass so the picture shows its own colours.
    if (pad) gml::d3d_set_fog(Value(1), Value(shadow_colour(self)), Value(0), Value(1));
    set_colour(shadow_colour(self));
    // 2 * 60 + 240 = 360 is the travel of row 2 in row_x, so label, icon and hint slide together.
    gml::draw_text(Value(base + slide * (2 * 60 + 240) + 13), Value(row_y(2)), label);
    if (pad) gml::d3d_set_fog(Value(0), Value(kBlack), Value(0), Value(1));
    set_colour(light_colour(self));
    gml::draw_text(Value(base + slide * 360 - 1 + 13), Value(row_y(2) - 1), label);
    if (!pad)
        gml::draw_sprite(Value(kHintSprite), Value(pulse(self) * 0.5), Value(row_x(self, 2) - 1 + 13),
                         Value(row_y(2) - 1));
    set(self, VariableId::loop_index, 3);
}

void grade_row(gml::GMLInstance* self, double level)
{
    const double p = pulse(self);
    // Changes the font and leaves kGradeFont set, so rows in kRowFont must be drawn before this
    // one.
    gml::draw_set_font(Value(kGradeLabelFont));
    set_colour(merge_colour(kGreen, kBlack, 0.75 - 0.25 * cosd(p * 5)));
    gml::draw_text(Value(row_x(self, 3)), Value(row_y(3)), Value("Grade:"));
    set_colour(merge_colour(kLime, kWhite, 0.25 - 0.25 * cosd(p * 5 + 180)));
    gml::draw_text(Value(row_x(self, 3) - 1), Value(row_y(3) - 1), Value("Grade:"));
    gml::draw_set_font(Value(kGradeFont));
    // Same travel as row 3 but from 339 instead of 248, which keeps the grade 91 pixels right of
    // its label.
    const double x = get(self, VariableId::stats_slide) * (3 * 60 + 240) + 339;
    gml::GMLValue* grade = row_text(self, VariableId::level_grades, level);
    // The two passes pulse in opposite phase, their amounts adding up to 0.5: when one is halfway
    // to maroon the other is pure red.
    set_colour(merge_colour(kRed, kMaroon, 0.25 + 0.25 * cosd(p * 10)));
    gml::draw_text(Value(x), Value(row_y(3) - 29), grade);
    set_colour(merge_colour(kRed, kMaroon, 0.25 - 0.25 * cosd(p * 10)));
    gml::draw_text(Value(x - 1), Value(row_y(3) - 1 - 29), grade);
}

void choose_scene_texts(gml::GMLInstance* self, double row, double scene)
{
    // Fills the two slots scene_heading_block draws from, so the heading names the same scene as
    // the panel.
    gml::value_set(slot(self, VariableId::scene_title_text), scene_text(self, VariableId::scene_titles, row, scene));
    gml::value_set(slot(self, VariableId::scene_ordinal_text),
                   scene_text(self, VariableId::scene_ordinals, row, scene));
}

void film_card(gml::GMLInstance* self, const FilmCard& film)
{
    gml::draw_set_font(Value(kRowFont));
    gml::draw_set_halign(Value(0));
    set(self, VariableId::loop_index, 0);
    standard_row(self, 0, Value(film.title));
    standard_row(self, 1, Value(film.runningTime));
    const double p = pulse(self);
    // The rating has its own colours and so does not go through standard_row; loop_index therefore
    // stays at 2 after the card.
    set_colour(merge_colour(kBlack, kMaroon, 0.75 - 0.25 * cosd(p * 5)));
    gml::draw_text(Value(row_x(self, 2)), Value(row_y(2)), Value(film.rating));
    set_colour(merge_colour(kRed, kOrange, 0.25 - 0.25 * cosd(p * 5 + 180)));
    gml::draw_text(Value(row_x(self, 2) - 1), Value(row_y(2) - 1), Value(film.rating));
}

}  // namespace

namespace qwv2::level_select {

void scene_panel_block(gml::GMLInstance* self)
{
    const double chapter = get(self, VariableId::selected_chapter);
    const bool feature = is_feature_row(self, chapter);
    // The feature row also has a chapter above 0, so it must be excluded here or it would get both
    // the records and its film card.
    if (chapter > 0 && !feature) {
        const double level = highlighted_level(self);
        gml::draw_set_font(Value(kRowFont));
        gml::draw_set_halign(Value(0));
        set(self, VariableId::loop_index, 0);
        record_rows(self, level);
        leaderboards_row(self);
        grade_row(self, level);
        choose_scene_texts(self, chapter, selected_card_get(self, VariableId::card_scene));
    }
    if (chapter == 0) {
        // Row 0 and the feature row use scene 0 whatever the card says.
        choose_scene_texts(self, 0, 0);
        film_card(self, kPilotFilm);
    }
    if (feature) {
        choose_scene_texts(self, chapter, 0);
        film_card(self, kFeatureFilm);
    }
}

void track_line_block(gml::GMLInstance* self)
{
    gml::draw_set_font(Value(kRowFont));
    const double p = pulse(self);
    // The plus sign puts this pulse opposite to the panel rows' shadow: it is wholly maroon when
    // theirs is halfway.
    set_colour(merge_colour(kOrange, kMaroon, 0.75 + 0.25 * cosd(p * 5)));
    const double chapter = get(self, VariableId::selected_chapter);
    // The line follows a fifth of the card's vertical offset: 50 pixels on the card move the text
    // by 10.
    const double lift = selected_card_get(self, VariableId::card_offset_y) * 0.2;
    double y = 0;
    gml::GMLValue* text = nullptr;
    if (chapter == 0) {
        // The text rises 48 pixels as card_spread goes from 0 to 1: in a room 480 high, from 480
        // to 432.
        y = room_height() * 0.9 + (1 - get(self, VariableId::card_spread)) * 48 + lift;
        text = scene_text(self, VariableId::track_titles, 0, 0);
    } else {
        // The other chapters rise with open_progress instead: at 32 the term is 32 * 1.5 = 48 and
        // cancels the 48 pixel drop, giving the same resting height as the first row.
        y = room_height() * 0.9 + 48 - selected_card_get(self, VariableId::open_progress) * 1.5 + lift;
        text = scene_text(self, VariableId::track_titles, chapter, selected_card_get(self, VariableId::card_scene));
    }
    // Sets no alignment of its own, so the text is placed by whatever draw_set_halign was last
    // given.
    gml::draw_text(Value(room_width() / 2 + 24), Value(y), text);
    set_colour(merge_colour(kWhite, kYellow, 0.25 + 0.25 * cosd(p * 5 + 180)));
    gml::draw_text(Value(room_width() / 2 + 24 - 1), Value(y - 1), text);
}

}  // namespace qwv2::level_select
