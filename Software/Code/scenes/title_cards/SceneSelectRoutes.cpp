// The scene select's tables: the list's titles and, for both answers of
// the prompt, what each scene writes: its rooms, its title texts, the act
// card's room and texts, its track and its location descriptor.
#include <string>

#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/scenes/title_cards/SceneSelect.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;

// The position in this array is the scene number that scene_select_title takes, so the order has
// to match the rows of kSkipRoutes and kIntroRoutes. Those two tables hold ten rows, scenes 0 to
// 9, while this one has eleven titles.
constexpr const char* kSceneTitles[kSceneSelectEntries] = {
    "VADEVAVO VERODA", "BELOW DECK", "CASEFILE",  "COLD PRESS",   "LAST TAKE",    "HIT & MISS",
    "CLIMBING",        "NO QUARTER", "EXECUTION", "JUNGLE BLAZE", "DOWN THE HOLE"};

// The numbers are doubles because scene_route_place wraps each of them as a script value.
struct SceneDescriptor {
    double hour, minute, day, month, year;
    const char* place;
};
// Written only by scene_select_write_opening_place; no route row points at it.
constexpr SceneDescriptor kSceneC = {23, 47, 10, 10, 1991, "BAYPORT, SUNCOAST"};
constexpr SceneDescriptor kSceneM1 = {23, 47, 31, 9, 1991, "BAYPORT, SUNCOAST"};
// Shared by three intro rows (CASEFILE, COLD PRESS and CLIMBING), so an edit here changes all
// three.
constexpr SceneDescriptor kSceneM2 = {21, 13, 3, 10, 1991, "BAYPORT, SUNCOAST"};
constexpr SceneDescriptor kSceneH = {1, 32, 17, 3, 1985, "KALANI HARBOR, PALM ISLES"};

// A null text, act room 0 or null descriptor writes nothing; a track of ""
// writes the empty string.
struct SceneRoute {
    // These two have no "write nothing" value: scene_select_write_route stores both for every row.
    double levelRoom, startRoom;
    const char* title;
    const char* number;
    // Guards the two act texts as well: when this is 0 they are not looked at, even if they are
    // set.
    double actRoom;
    const char* actSubtitle;
    const char* actLabel;
    const char* track;
    const SceneDescriptor* place;
};

// Used when the intro is declined. No row here has an act card, and only the last one writes a
// location. Row n must describe the same scene as row n of kIntroRoutes.
constexpr SceneRoute kSkipRoutes[] = {
    {2, 7, nullptr, nullptr, 0, nullptr, nullptr, "\\Sensor.mp3", nullptr},
    {11, 5, "BELOW DECK", "1ST SCENE", 0, nullptr, nullptr, "\\wanderer.mp3", nullptr},
    {58, 5, "CASEFILE", "2ND SCENE", 0, nullptr, nullptr, "\\Neonoir.mp3", nullptr},
    {69, 5, "COLD PRESS", "3RD SCENE", 0, nullptr, nullptr, "\\Rift.mp3", nullptr},
    {76, 5, "LAST TAKE", "4TH SCENE", 0, nullptr, nullptr, "", nullptr},
    {110, 5, "HIT & MISS", "5TH SCENE", 0, nullptr, nullptr, "\\NeoTide.mp3", nullptr},
    {89, 5, "CLIMBING", "6TH SCENE", 0, nullptr, nullptr, "\\malice.mp3", nullptr},
    {92, 5, "NO QUARTER", "7TH SCENE", 0, nullptr, nullptr, "\\Regret.mp3", nullptr},
    {14, 5, "EXECUTION", "8TH SCENE", 0, nullptr, nullptr, "\\Velvetizer.mp3", nullptr},
    {19, 54, "JUNGLE BLAZE", "9TH SCENE", 0, nullptr, nullptr, "\\Oxide.mp3", &kSceneH},
};

// Used when the intro is wanted. The three rows with an act room (1, 5 and 9) all start in room
// 82. In row 9 the act room is 54, which is the room the skip table starts that scene in. Rows 0
// and 8 are the same in both tables.
constexpr SceneRoute kIntroRoutes[] = {
    {2, 7, nullptr, nullptr, 0, nullptr, nullptr, "\\Sensor.mp3", nullptr},
    {11, 82, "BELOW DECK", "1ST SCENE", 15, "FIRST MEETINGS", "First Act", "\\Whiteout.mp3", &kSceneM1},
    {58, 63, "CASEFILE", "2ND SCENE", 0, nullptr, nullptr, "\\Unrest.mp3", &kSceneM2},
    {69, 65, "COLD PRESS", "3RD SCENE", 0, nullptr, nullptr, "\\BayportJam.mp3", &kSceneM2},
    {76, 20, "LAST TAKE", "4TH SCENE", 0, nullptr, nullptr, "", nullptr},
    {84, 82, nullptr, nullptr, 84, "BLOOD&SWEAT", "Second Act", "\\Intermezzo.mp3", nullptr},
    {89, 97, "CLIMBING", "6TH SCENE", 0, nullptr, nullptr, "\\Whiteout.mp3", &kSceneM2},
    {92, 106, "NO QUARTER", "7TH SCENE", 0, nullptr, nullptr, "\\Safehouse.mp3", nullptr},
    {14, 5, "EXECUTION", "8TH SCENE", 0, nullptr, nullptr, "\\Velvetizer.mp3", nullptr},
    {19, 82, "JUNGLE BLAZE", "9TH SCENE", 54, "BEGIN&END", "Third Act", "\\Oxide.mp3", &kSceneH},
};

void scene_route_text(GlobalSlot slot, const char* text)
{
    // On null the global keeps its earlier text. Intro row 5, for example, leaves scene_title and
    // scene_number_text as they were.
    if (text != nullptr) gml::value_set_string(global(slot), TxString(text));
}

void scene_route_place(const SceneDescriptor& d)
{
    // These need names because the array below stores only pointers to them; they must live until
    // set_chapter_globals has returned.
    const Value hour(d.hour), minute(d.minute), day(d.day), month(d.month), year(d.year), place(d.place);
    // Twelve slots in a fixed order: hour, minute, day, month and year, the same five again, then
    // the place twice. For kSceneH that is 1, 32, 17, 3, 1985, 1, 32, 17, 3, 1985 and the harbour
    // name two times.
    const gml::GMLValue* const values[12] = {hour,   minute, day,   month, year,  hour,
                                             minute, day,    month, year,  place, place};
    Value ignored;
    set_chapter_globals(ignored.out(), nullptr, nullptr, values);
}

}  // namespace

void scene_select_write_opening_place() { scene_route_place(kSceneC); }

// The index is not checked, so the caller keeps scene between 0 and 10.
const char* scene_select_title(int scene) { return kSceneTitles[scene]; }

void scene_select_write_route(int scene, bool playIntro)
{
    // The index is not checked, so scene must be 0 to 9, the rows both tables have. Scene 5 shows
    // the choice: with the intro the level room is 84 and an act card follows, without it the
    // level room is 110.
    const SceneRoute& row = playIntro ? kIntroRoutes[scene] : kSkipRoutes[scene];
    set_global(GlobalSlot::current_level_room, row.levelRoom);
    set_global(GlobalSlot::scene_start_room, row.startRoom);
    scene_route_text(GlobalSlot::scene_title, row.title);
    scene_route_text(GlobalSlot::scene_number_text, row.number);
    // Without an act card the three act globals keep whatever an earlier route stored.
    if (row.actRoom != 0) {
        set_global(GlobalSlot::act_card_next_room, row.actRoom);
        scene_route_text(GlobalSlot::act_subtitle_text, row.actSubtitle);
        // The act card's label.
        scene_route_text(GlobalSlot::act_label, row.actLabel);
    }
    // The working directory is empty in this system: the track is its name.
    scene_route_text(GlobalSlot::scene_music_track, row.track);
    // Runs last and only for rows with a descriptor; otherwise the location globals stay as they
    // are.
    if (row.place != nullptr) scene_route_place(*row.place);
}
