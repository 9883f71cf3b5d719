/*
 * Rebuilds the level select's cards and texts from the progress tables of the current mode.
 * level_select_build_cards notes the kind of the selected card, destroys the old cards, lets
 * make_row create new ones and then fills in texts, stats and grades; write_texts has to follow
 * make_row because it reads each chapter back from the live cards. Three numberings meet here: a
 * row is a place in chapter_cards, a chapter runs from 0 to 8 and a level from 0 to 26. mode_table
 * picks between the paired global tables, and the results are kept in arrays on self.
 */
#include "Software/Code/menus/level_select/ChapterList.h"

#include <iterator>
#include <string>

#include "Software/Code/state/files/TimeText.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::chapters::kBonusChapter;
using qwv2::chapters::kCardSpacing;
using qwv2::chapters::kFeatureChapter;
using qwv2::chapters::kLevelCount;

constexpr int kActs = 6;
constexpr int kScenesPerAct = 4;
constexpr double kCardRowHeight = 0.44;
constexpr double kFeatureSprite = 2658;
constexpr double kBonusSprite = 2659;

struct ActArt {
    double normal;
    double hard;
    double label;
};
// Entry 0 is a filler, so that an act number from 1 to 6 indexes the table directly.
constexpr ActArt kActArt[kActs + 1] = {
    {0, 0, 0},          {2251, 3957, 2252}, {2913, 3958, 2258}, {2914, 3959, 2259},
    {2915, 3960, 2260}, {2916, 3961, 2261}, {2917, 3962, 2262},
};

// Indexed by chapter, as is kActLabels. write_row_texts reads both without a range check, so a new
// chapter needs an entry in each.
constexpr const char* kChapterTitles[] = {"FIRST LIGHT", "PROLOGUE", "ASCENT",    "PEAK",     "DESCENT",
                                          "INTERVAL",    "DOWNFALL", "RECKONING", "THE CHASM"};
constexpr const char* kActLabels[] = {"Pilot",    "Act One", "Act Two",      "Act Three",    "Act Four",
                                      "Act Five", "Act Six", "Feature Film", "Bonus Content"};
// The scene titles by level; level 0's is its chapter's title.
constexpr const char* kSceneTitles[kLevelCount] = {
    "FIRST LIGHT", "BELOW DECK", "CASEFILE", "COLD PRESS",    "LAST TAKE",   "OPENING ROUND", "CLIMBING",
    "NO QUARTER",  "EXECUTION",  "AMBUSH",   "DOWN THE HOLE", "STRAIGHT ON", "LAST WISH",     "UNDERPASS",
    "CITADEL",     "RETREAT",    "LOSSES",   "FIRST SCAR",    "WRECKING",    "HOME VISIT",    "RELEASE",
    "TREMORS",     "DIRTYCASH",  "NABBED",   "HOSTILE BID",   "RECKONING",   "THE CHASM",
};
// The music of each level's scene, as artist and title.
constexpr const char* kTrackTitles[kLevelCount] = {
    "Kiln Choir - Sensor",
    "Sol Vesper - Wanderer",
    "Night Ledger - Neonoir",
    "Cold Front - Rift",
    "Lamplight - Screenglow",
    "Tidal Unit - NeoTide",
    "Rook Vane - Malice",
    "Grey Arcade - Regret",
    "Velvet Loop - Velvetizer",
    "Static Bloom - Lag",
    "Sol Vesper - Wanderer",
    "Old Harbor - Lineage",
    "Rink Set - Rink Racketeer",
    "Low Gear - Dash",
    "Quillwave - Theme",
    "Mill Street - Windmill",
    "Road Crew - Road Back",
    "Scar Tape - Scarline",
    "Snitch - SNITCH",
    "Fault Line - Tremor",
    "Kiln Choir - Intermezzo",
    "Ember Radio - Glowing Embers",
    "Kiln Choir - Intermezzo",
    "Block Nine - Tenement",
    "Club Ahead - Tomorrow Club",
    "Kiln Choir - Intermezzo",
    "Deep Cut - Chasm Intro",
};
// Listed in level order, so a level put in the middle shifts this table together with kSceneTitles
// and kTrackTitles.
constexpr int kIconFrames[kLevelCount] = {0,  1, 5,  6,  0,  9,  1,  10, 1,  11, 1,  5,  1, 9,
                                          11, 6, 11, 12, 12, 12, 12, 13, 13, 5,  13, 13, 9};

struct GradeBound {
    double atLeast;
    const char* letter;
};
constexpr GradeBound kGradeBounds[] = {
    {0.9, "S"},  {0.7, "A+"}, {0.65, "A"}, {0.6, "A-"},  {0.55, "B+"}, {0.5, "B"},   {0.45, "B-"},
    {0.4, "C+"}, {0.35, "C"}, {0.3, "C-"}, {0.25, "D+"}, {0.2, "D"},   {0.15, "D-"}, {0.1, "F"},
};

double chapter_room_width() { return gml::value_number(&gml::room_width_global()); }
double chapter_room_height() { return gml::value_number(&gml::room_height_global()); }

// The mode's table; false for a mode other than 0 and 1.
bool mode_table(GlobalSlot normal, GlobalSlot hard, GlobalSlot& chosen)
{
    const double mode = global_number(GlobalSlot::hard_mode);
    // On false, chosen keeps what it held before, so a caller must not read it then.
    if (mode != 0.0 && mode != 1.0) return false;
    chosen = mode == 0.0 ? normal : hard;
    return true;
}

double element_of(GlobalSlot table, int index)
{
    // The index must not be negative: the cast would turn -1 into a huge position.
    return gml::value_number(gml::value_element(global(table), static_cast<uint32_t>(index)));
}

// Counts live instances, not filled entries of chapter_cards. Rows are handed out from 0 without
// gaps, so while the row is being built the count is also the next free row.
int chapter_card_count()
{
    Value singles, chapters;
    gml::instance_number(singles.get(), Value(ToIndex(ObjectId::objSingleSceneCard)));
    gml::instance_number(chapters.get(), Value(ToIndex(ObjectId::objChapterCard)));
    return static_cast<int>(singles.Number() + chapters.Number());
}

gml::GMLValue* row_of(gml::GMLInstance* self, VariableId table, int row)
{
    return gml::value_element(slot(self, table), static_cast<uint32_t>(row));
}

void set_text(gml::GMLValue* into, const char* text) { gml::value_set_string(into, TxString(text)); }

// Gives the instance id stored in the row. Entries past the live cards can still hold ids from an
// earlier, longer row, which is why callers look the id up with instance_of before use.
double chapter_card_at(gml::GMLInstance* self, int row)
{
    return gml::value_number(row_of(self, VariableId::chapter_cards, row));
}

double make_card(gml::GMLInstance* self, int row, ObjectId object, int chapter)
{
    // Row 0 stands in the middle of the room and each further row 120 to its right, so row 3 is
    // 360 right of the middle.
    const double card =
        create(chapter_room_width() / 2 + row * kCardSpacing, chapter_room_height() * kCardRowHeight, object);
    gml::value_set_real(row_of(self, VariableId::chapter_cards, row), card);
    // The chapter travels with the card, since the row number no longer tells it once a locked act
    // has been left out.
    gml::value_set_real(variable_of(card, VariableId::card_act), chapter);
    return card;
}

void set_card_sprite(double card, double sprite)
{
    if (gml::GMLInstance* instance = instance_of(card)) set(instance, Builtin::sprite_index, sprite);
}

double object_at(gml::GMLInstance* self, int row)
{
    gml::GMLInstance* card = instance_of(chapter_card_at(self, row));
    // -1 stands for a row without a live card.
    return card != nullptr ? card->ObjectIndex() : -1;
}

void destroy_cards()
{
    with_object(ObjectId::objSingleSceneCard, [](gml::GMLInstance* card) { gml::instance_destroy(card); });
    with_object(ObjectId::objChapterCard, [](gml::GMLInstance* card) { gml::instance_destroy(card); });
}

void make_row(gml::GMLInstance* self)
{
    // Made before the mode is checked, so this card exists for any value of hard_mode. The calls
    // below rely on it holding row 0, as they use the card count as their row.
    make_card(self, 0, ObjectId::objSingleSceneCard, 0);
    GlobalSlot unlocked{};
    if (!mode_table(GlobalSlot::levels_unlocked, GlobalSlot::hard_levels_unlocked, unlocked)) return;
    const bool hard = unlocked == GlobalSlot::hard_levels_unlocked;
    for (int act = 1; act <= kActs; ++act) {
        const int first = qwv2::chapters::level_of(act, 0);
        // The first scene alone decides whether an act is open: level 9 for act 3. Act 1 skips the
        // test and is made whatever its entry says.
        if (act > 1 && element_of(unlocked, first) <= 0) continue;
        // The count is taken before the new card exists, so it names the free row: with the first
        // card and act 1 in place it is 2.
        const double card = make_card(self, chapter_card_count(), ObjectId::objChapterCard, act);
        set_card_sprite(card, hard ? kActArt[act].hard : kActArt[act].normal);
        gml::value_set_real(variable_of(card, VariableId::label_sprite), kActArt[act].label);
        for (int scene = 0; scene < kScenesPerAct; ++scene)
            gml::value_set_real(gml::value_element(variable_of(card, VariableId::scene_unlocked), scene),
                                element_of(unlocked, first + scene));
    }
    set(self, VariableId::bonus_card, 0);
    // Feature and bonus are tested separately, so the bonus card can directly follow an act when
    // level 25 is closed.
    if (element_of(unlocked, 25) > 0)
        set_card_sprite(make_card(self, chapter_card_count(), ObjectId::objSingleSceneCard, kFeatureChapter),
                        kFeatureSprite);
    if (element_of(unlocked, 26) > 0) {
        set_card_sprite(make_card(self, chapter_card_count(), ObjectId::objSingleSceneCard, kBonusChapter),
                        kBonusSprite);
        set(self, VariableId::bonus_card, 1);
    }
}

void write_row_texts(gml::GMLInstance* self, int row, int chapter)
{
    set_text(row_of(self, VariableId::chapter_titles, row), kChapterTitles[chapter]);
    set_text(row_of(self, VariableId::act_labels, row), kActLabels[chapter]);
    // The acts have four scenes. The other chapters write scene 0 alone and show their act label
    // where an act shows an ordinal.
    const int scenes = chapter >= 1 && chapter <= kActs ? kScenesPerAct : 1;
    for (int scene = 0; scene < scenes; ++scene) {
        const int level = qwv2::chapters::level_of(chapter, scene);
        const auto r = static_cast<uint32_t>(row);
        const auto s = static_cast<uint32_t>(scene);
        set_text(gml::value_element_2d(slot(self, VariableId::scene_titles), r, s), kSceneTitles[level]);
        set_text(gml::value_element_2d(slot(self, VariableId::track_titles), r, s), kTrackTitles[level]);
        std::string ordinal = kActLabels[chapter];
        if (scenes > 1) {
            const char* suffix = "th";
            // The exclusions keep 11, 12 and 13 on "th": level 11 gives "11th Scene", level 21
            // "21st Scene" and level 22 "22nd Scene".
            if (level % 10 == 1 && level != 11) suffix = "st";
            if (level % 10 == 2 && level != 12) suffix = "nd";
            if (level % 10 == 3 && level != 13) suffix = "rd";
            ordinal = std::to_string(level);
            ordinal.append(suffix);
            ordinal.append(" Scene");
        }
        set_text(gml::value_element_2d(slot(self, VariableId::scene_ordinals), r, s), ordinal.c_str());
    }
}

void write_texts(gml::GMLInstance* self)
{
    // Rows 0 to 7 as a full row holds them, then every live row by its chapter.
    for (int chapter = 0; chapter <= kFeatureChapter; ++chapter) write_row_texts(self, chapter, chapter);
    // This pass corrects rows that locked acts have shifted: with act 1 and the feature card as
    // the only ones open, row 2 first received the texts of act 2 and now gets those of chapter 7.
    const int count = chapter_card_count();
    for (int row = 0; row < count; ++row) {
        gml::GMLInstance* card = instance_of(chapter_card_at(self, row));
        if (card != nullptr) write_row_texts(self, row, static_cast<int>(get(card, VariableId::card_act)));
    }
}

void write_stats(gml::GMLInstance* self)
{
    GlobalSlot scoreTable{};
    GlobalSlot timeTable{};
    if (!mode_table(GlobalSlot::high_scores, GlobalSlot::hard_high_scores, scoreTable)) return;
    // The result needs no check, since the same hard_mode was accepted one line earlier.
    mode_table(GlobalSlot::best_times, GlobalSlot::hard_best_times, timeTable);
    for (int level = 0; level < kLevelCount; ++level) {
        const auto l = static_cast<uint32_t>(level);
        Value text;
        gml::string(text.get(), gml::value_element(global(scoreTable), l));
        gml::value_set(gml::value_element_2d(slot(self, VariableId::level_stats), l, 0), text.get());
        gml::GMLValue* time = gml::value_element(global(timeTable), l);
        // A best time of -1 means there is none, so it is kept away from the time formatter.
        if (gml::value_number(time) == -1.0) {
            set_text(gml::value_element_2d(slot(self, VariableId::level_stats), l, 1), "Unknown");
        } else {
            Value formatted;
            time_text_from_ms(formatted.get(), time);
            gml::value_set(gml::value_element_2d(slot(self, VariableId::level_stats), l, 1), formatted.get());
        }
    }
}

}  // namespace

// Feature and bonus come first and ignore the scene; the act formula would turn chapter 8 into 29.
// For an act, chapter 3 with scene 2 gives 2 * 4 + 1 + 2 = 11.
int qwv2::chapters::level_of(int chapter, int scene)
{
    if (chapter == kFeatureChapter) return 25;
    if (chapter == kBonusChapter) return 26;
    if (chapter <= 0) return 0;
    return (chapter - 1) * kScenesPerAct + 1 + scene;
}

void level_select_build_cards(gml::GMLInstance* self, gml::GMLInstance* other)
{
    const int selected = static_cast<int>(get(self, VariableId::selected_chapter));
    // Has to be read before destroy_cards, while the stored id still leads to a live card.
    const double notedObject = object_at(self, selected);
    // The old cards must go first, because make_row numbers its rows by counting cards.
    destroy_cards();
    make_row(self);

    // The selection stays on the row in both modes.
    const int count = chapter_card_count();
    // If nine cards shrink to three while row 8 is selected, the selection moves to row 2.
    // make_row always creates the first card, so the new value does not drop below 0.
    if (selected > count - 1) {
        set(self, VariableId::selected_chapter, count - 1);
        set(self, VariableId::title_switch, 1);
    }
    // Compares the object, not the chapter: one act card in place of another raises no switch
    // here, while an act card in place of a single scene card does. If no card was there before,
    // nothing is raised.
    if (notedObject != -1 && object_at(self, static_cast<int>(get(self, VariableId::selected_chapter))) != notedObject)
        set(self, VariableId::title_switch, 1);

    write_texts(self);
    write_stats(self);
    for (int level = 0; level < kLevelCount; ++level) {
        Value letter;
        // Each call overwrites grade_ratio, so after the loop it holds the ratio of the last
        // level, 26.
        level_grade_letter(letter.get(), self, other, Value(level));
        gml::value_set(row_of(self, VariableId::level_grades, level), letter.get());
    }
    set(self, VariableId::loop_index, kLevelCount);
}

gml::GMLValue* level_grade_letter(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                  const gml::GMLValue* level)
{
    const int index = static_cast<int>(gml::value_number(level));
    // The ratio is worked out in place: the best score is stored first and then scaled by the
    // target. A score of 6200 against 10000 leaves 0.62, an "A-".
    gml::GMLValue* ratio = slot(self, VariableId::grade_ratio);
    GlobalSlot scores{};
    if (mode_table(GlobalSlot::best_score, GlobalSlot::best_score_hard, scores))
        gml::value_set_real(ratio, element_of(scores, index));
    const double target = element_of(GlobalSlot::level_score_target, index);
    // A target of 0 or less cannot be divided by; the ratio becomes 1 then, which gives "S" even
    // without a score.
    if (target > 0) gml::value_set_real(ratio, gml::value_number(ratio) * (1.0 / target));
    else gml::value_set_real(ratio, 1.0);

    const double reached = gml::value_number(ratio);
    for (const GradeBound& bound : kGradeBounds)
        if (reached >= bound.atLeast) return gml::value_init_string(result, TxString(bound.letter));
    // Reached below 0.1: exactly 0 gives the dash, while a small score such as 0.05 still gives
    // "F".
    return gml::value_init_string(result, TxString(reached == 0.0 ? "-" : "F"));
}

void level_icon_frames_fill(gml::GMLInstance* self, gml::GMLInstance*)
{
    for (int level = 0; level < kLevelCount; ++level)
        gml::value_set_real(row_of(self, VariableId::level_icon_frame, level), kIconFrames[level]);
}

const char* qwv2::chapters::chapter_title(int chapter)
{
    // The upper bound comes from the table's own size, so it follows when a title is added.
    if (chapter < 0 || chapter >= static_cast<int>(std::size(kChapterTitles))) return "";
    return kChapterTitles[chapter];
}
