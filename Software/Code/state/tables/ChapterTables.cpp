/*
 * Fills the globals that describe a chapter: its texts, level room, first room, music and, where
 * one opens, its act. chapter_info_select picks the normal or hard columns by hard_mode, and
 * chapter_table then takes the row whose index equals the level number. Path 0 reads the direct
 * table and any other path the story table, but the texts come from the direct table on both. The
 * two room lookups search the same tables backwards, from a room to its level, and write nothing.
 */
#include "Software/Code/state/tables/ChapterTables.h"

#include "Software/Code/state/tables/LevelEntryState.h"

#include <string>

#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;

// Both tables have this length and share their index, which is the level number. A row added or
// moved in one needs the same change in the other.
constexpr int kTableRows = 27;
// A room the hard table shares with the normal one.
constexpr int kSame = -1;

// The title and number are used on both paths; the rooms, the track and the sprite flag apply to
// path 0 alone.
struct DirectRow {
    const char* title;  // nullptr: the row stores no texts
    const char* number;
    int levelRoom;
    int levelRoomHard;
    int firstRoom;
    int firstRoomHard;
    const char* track;
    bool sceneSprite;  // stores the scene sprite and an empty ammunition reserve
};

// Path 0: straight into the level, through the level-name card (room 5).
constexpr DirectRow kDirectRows[kTableRows] = {
    {nullptr, nullptr, 2, kSame, 2, 7, "\\Sensor.mp3", false},
    {"BELOW DECK", "1ST SCENE", 11, 311, 5, kSame, "\\wanderer.mp3", false},
    {"CASEFILE", "2ND SCENE", 58, 313, 5, kSame, "\\Neonoir.mp3", false},
    {"COLD PRESS", "3RD SCENE", 69, 315, 5, kSame, "\\Rift.mp3", false},
    {"LAST TAKE", "4TH SCENE", 76, 318, 5, kSame, "\\Screenglow.mp3", false},
    {"OPENING ROUND", "5TH SCENE", 110, 321, 5, kSame, "\\NeoTide.mp3", false},
    {"CLIMBING", "6TH SCENE", 89, 323, 5, kSame, "\\malice.mp3", false},
    {"NO QUARTER", "7TH SCENE", 92, 326, 5, kSame, "\\Regret.mp3", false},
    {"EXECUTION", "8TH SCENE", 14, 329, 5, kSame, "\\Velvetizer.mp3", false},
    {"AMBUSH", "9TH SCENE", 19, 331, 55, kSame, "\\Lag.mp3", true},
    {"DOWN THE HOLE", "10TH SCENE", 115, 338, 5, kSame, "\\wanderer.mp3", false},
    {"STRAIGHT ON", "11TH SCENE", 185, 344, 5, kSame, "\\Lineage.mp3", false},
    {"LAST WISH", "12TH SCENE", 173, 345, 5, kSame, "\\RinkRacketeer.mp3", false},
    {"UNDERPASS", "13TH SCENE", 122, 352, 5, kSame, "\\Dash.mp3", false},
    {"CITADEL", "14TH SCENE", 158, kSame, 145, kSame, "\\QuillwaveTheme.mp3", true},
    {"RETREAT", "15TH SCENE", 131, 358, 5, kSame, "\\Windmill.mp3", false},
    {"LOSSES", "16TH SCENE", 196, 361, 193, kSame, "\\RoadBack.mp3", true},
    {"FIRST SCAR", "17TH SCENE", 127, 365, 5, kSame, "\\Scarline.mp3", false},
    {"WRECKING", "18TH SCENE", 134, 366, 5, kSame, "\\SNITCH.mp3", false},
    {"HOME VISIT", "19TH SCENE", 88, 258, 5, kSame, "\\Tremor.mp3", false},
    {"RELEASE", "20TH SCENE", 291, kSame, 5, kSame, "\\Intermezzo.mp3", false},
    {"TREMORS", "21ST SCENE", 125, 372, 5, kSame, "\\GlowingEmbers.mp3", false},
    {"DIRTYCASH", "22ND SCENE", 136, 375, 5, kSame, "\\Intermezzo.mp3", false},
    {"NABBED", "23RD SCENE", 229, kSame, 5, kSame, "\\Tenement.mp3", false},
    {"HOSTILE BID", "24TH SCENE", 217, 378, 5, kSame, "\\TomorrowClub.mp3", false},
    {"RECKONING", "25TH SCENE", 212, kSame, 5, kSame, "\\Intermezzo.mp3", false},
    {"THE CHASM", "BONUS SCENE", 139, kSame, 5, kSame, "\\ChasmIntro.mp3", false},
};

// There is no hard column for firstRoom, so both modes enter through the same room. Where an act
// opens, firstRoom is the act card and actNextRoom the room after it.
struct StoryRow {
    int levelRoom;
    int levelRoomHard;
    int firstRoom;
    const char* track;  // "": the row stops the music
    int actNextRoom;    // 0: the row opens no act
    const char* actTitle;
    const char* actLabel;
};

// Any other path: through the scene's intro; the rows that open an act go to
// the act card (room 82) first.
constexpr StoryRow kStoryRows[kTableRows] = {
    {2, kSame, 7, "\\Sensor.mp3", 0, nullptr, nullptr},
    {11, 311, 82, "\\Whiteout.mp3", 15, "PROLOGUE", "First Act"},
    {58, 313, 63, "\\Unrest.mp3", 0, nullptr, nullptr},
    {69, 315, 65, "\\BayportJam.mp3", 0, nullptr, nullptr},
    {76, 318, 20, "", 0, nullptr, nullptr},
    {84, kSame, 82, "\\Intermezzo.mp3", 84, "ASCENT", "Second Act"},
    {89, 323, 97, "\\Whiteout.mp3", 0, nullptr, nullptr},
    {92, 326, 106, "\\Safehouse.mp3", 0, nullptr, nullptr},
    {14, 329, 5, "\\Velvetizer.mp3", 0, nullptr, nullptr},
    {19, 331, 82, "\\Mocha.mp3", 116, "PEAK", "Third Act"},
    {115, 338, 163, "\\Whiteout.mp3", 0, nullptr, nullptr},
    {185, 344, 166, "\\Intermezzo.mp3", 0, nullptr, nullptr},
    {173, 345, 153, "\\StudioHills.mp3", 0, nullptr, nullptr},
    {122, 352, 82, "\\Orbit.mp3", 246, "DESCENT", "Fourth Act"},
    {157, kSame, 157, "\\Oxide.mp3", 0, nullptr, nullptr},
    {131, 358, 167, "\\BayportJam.mp3", 0, nullptr, nullptr},
    {189, kSame, 190, "\\Intermezzo.mp3", 0, nullptr, nullptr},
    {127, 365, 82, "\\Orbit.mp3", 247, "INTERVAL", "Fifth Act"},
    {134, 366, 252, "\\Orbit.mp3", 0, nullptr, nullptr},
    {88, 258, 253, "\\Orbit.mp3", 0, nullptr, nullptr},
    {290, kSame, 248, "\\Orbit.mp3", 0, nullptr, nullptr},
    {125, 372, 82, "\\Undertow.mp3", 164, "DOWNFALL", "Sixth Act"},
    {136, 375, 170, "\\Safehouse.mp3", 0, nullptr, nullptr},
    {226, kSame, 236, "\\Intermezzo.mp3", 0, nullptr, nullptr},
    {217, 378, 284, "\\Undertow.mp3", 0, nullptr, nullptr},
    {212, kSame, 212, "\\Intermezzo.mp3", 0, nullptr, nullptr},
    {139, kSame, 302, "\\CalmBreathing.mp3", 0, nullptr, nullptr},
};

// The sprite and the location of the rows that set them.
constexpr double kSceneSprite = 533;
// The "AMBUSH" row; its place and time are stored on the direct path alone.
constexpr int kLocationRow = 9;

// A global written by element may hold an array; its element 0 then stands for the value.
double number_of(const gml::GMLValue* value)
{
    if (gml::value_tag(value) == gml::ValueTag::Array)
        return gml::value_number(gml::value_element(const_cast<gml::GMLValue*>(value), 0));
    return gml::value_number(value);
}

// For row 1 this gives 11 in the normal table and 311 in the hard one; for row 14, marked kSame,
// 158 in both.
int room_in(int normal, int hard, bool hardTable) { return hardTable && hard != kSame ? hard : normal; }

void set_text(GlobalSlot slot, const char* text) { gml::value_set_string(global(slot), TxString(text)); }

// The track as a file of the working directory (empty in this system).
void set_track(const char* file)
{
    // An empty name is stored as an empty text, which is how row 4 of the story table asks for
    // silence.
    std::string track;
    if (*file != '\0') track.append(file);
    set_text(GlobalSlot::scene_music_file, track.c_str());
}

void store_location()
{
    const Value hour(1), minute(32), day(17), month(3), year(1985), place("KALANI HARBOR, PALM ISLES");
    // The five time and date values are passed twice and the place twice, which makes twelve. The
    // array holds pointers, so the values above must live until the call returns.
    const gml::GMLValue* const values[12] = {hour,   minute, day,   month, year,  hour,
                                             minute, day,    month, year,  place, place};
    Value ignored;
    set_chapter_globals(ignored.out(), nullptr, nullptr, values);
}

// Level 2 on path 1 in the hard table stores the title "CASEFILE", target room 313, first room 63
// and "\Unrest.mp3".
void chapter_table(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* level,
                   const gml::GMLValue* path, bool hardTable)
{
    gml::value_set_real(gml::value_element(global(GlobalSlot::scene_state_flag), 0), 0.0);
    Value ignored;
    // Runs before the level number and the row are stored, so the reset cannot overwrite them.
    level_state_reset(ignored.out(), self, other);
    gml::value_set(global(GlobalSlot::level_number), level);

    const double key = number_of(level);
    const bool direct = number_of(path) == 0.0;
    for (int row = 0; row < kTableRows; ++row) {
        // A level outside 0 to 26, or one with a fraction, matches no row. The reset and the level
        // number have taken effect by then, while the rooms, texts and track keep their former
        // values.
        if (key != row) continue;
        const DirectRow& texts = kDirectRows[row];
        // Row 0 has no texts, so the title and number of the chapter selected before it stay in
        // place.
        if (texts.title != nullptr) {
            set_text(GlobalSlot::scene_title_text, texts.title);
            set_text(GlobalSlot::scene_number_text, texts.number);
        }
        if (direct) {
            set_global(GlobalSlot::target_room, room_in(texts.levelRoom, texts.levelRoomHard, hardTable));
            set_global(GlobalSlot::scene_first_room, room_in(texts.firstRoom, texts.firstRoomHard, hardTable));
            set_track(texts.track);
            if (texts.sceneSprite) {
                set_global(GlobalSlot::scene_sprite, kSceneSprite);
                set_global(GlobalSlot::ammo_reserve, 0);
            }
            if (row == kLocationRow) store_location();
        } else {
            const StoryRow& story = kStoryRows[row];
            set_global(GlobalSlot::target_room, room_in(story.levelRoom, story.levelRoomHard, hardTable));
            set_global(GlobalSlot::scene_first_room, story.firstRoom);
            set_track(story.track);
            // Rows that open no act leave the three act globals as an earlier chapter set them.
            if (story.actNextRoom != 0) {
                set_global(GlobalSlot::act_next_room, story.actNextRoom);
                set_text(GlobalSlot::act_title, story.actTitle);
                set_text(GlobalSlot::act_label, story.actLabel);
            }
        }
    }
}

}  // namespace

// Finds the level whose story intro starts in the room, looking past the act card: room 15 gives 1
// and room 63 gives 2, while the act card itself, 82, gives -1.
int chapter_intro_level(int room)
{
    for (int row = 0; row < kTableRows; ++row) {
        const StoryRow& story = kStoryRows[row];
        const int opening = story.actNextRoom != 0 ? story.actNextRoom : story.firstRoom;
        const DirectRow& direct = kDirectRows[row];
        // An opening that is also the level room or the direct path's first room is no separate
        // intro. Row 5 is skipped for room 84 and row 8 for room 5.
        if (opening != room || opening == story.levelRoom || opening == direct.levelRoom || opening == direct.firstRoom)
            continue;
        return row;
    }
    return -1;
}

int chapter_level_of_room(int room)
{
    // Without this test -1 would equal the kSame marker in row 0 and return level 0.
    if (room < 0) return -1;
    // Searches the direct table, so 311 gives 1, but a level room found only in the story table,
    // such as 84, gives -1.
    for (int row = 0; row < kTableRows; ++row)
        if (kDirectRows[row].levelRoom == room || kDirectRows[row].levelRoomHard == room) return row;
    return -1;
}

void chapter_info_select(gml::GMLInstance* self, gml::GMLInstance* other, const gml::GMLValue* level,
                         const gml::GMLValue* path)
{
    // Here hard_mode is read anew for the second test, after the normal table has run. A value
    // other than 0 or 1 runs neither table.
    if (number_of(global(GlobalSlot::hard_mode)) == 0.0) chapter_table(self, other, level, path, false);
    if (number_of(global(GlobalSlot::hard_mode)) == 1.0) chapter_table(self, other, level, path, true);
}
