/*
 * Looks up the room being left in one constant table, stores the rooms, texts and flags of the
 * matching row in script globals, and gives back the room to enter. The script entry points for
 * both modes end in the shared scene_twin, which differs between modes only in the columns it
 * reads. Two query functions walk the same rows without storing anything. Globals a row leaves out
 * keep their earlier values, so a text found there later can come from a previous row.
 */
#include <cmath>

#include "Software/Code/state/tables/RoomTables.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;

// A cell the row leaves alone.
constexpr int kKeep = -1;

// One row: the room left (normal, hard), the room returned and target_room
// (normal, hard; kKeep in the hard column: the same as the normal one), and
// the texts and act globals it stores (nullptr or kKeep: not stored).
struct SceneRow {
    int room;
    // Matched instead of room in the hard twin. Leaving room 11 in hard mode finds no row, because
    // that level's hard room is 311; rooms shared by both modes repeat the number.
    int roomHard;
    // Handed back as the result for every matching row, so unlike target it has no kKeep case.
    int returns;
    int returnsHard;
    int target;
    // The hard twin reads this column alone: kKeep here leaves target_room as it was and does not
    // fall back to target, so a hard target must be written out even when it equals the normal
    // one.
    int targetHard;
    const char* title;
    const char* number;
    int actNextRoom;
    const char* actTitle;
    const char* actLabel;
    bool transition;    // transition_flag = 1
    const char* track;  // scene_music_file, nullptr: not stored
    bool ending;        // ending flag 2 = 1
};

// clang-format off
constexpr SceneRow kSceneRows[] = {
    {20, 20, 76, 318, 76, 318, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {11, 311, 67, 67, 66, 66, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {14, 329, 67, 67, 82, 82, "JUNGLE BLAZE", "9TH SCENE", 116, "PEAK", "Third Act", false, nullptr, false},
    {89, 323, 67, 67, 98, 98, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {15, 15, 5, 5, 11, 311, "BELOW DECK", "1ST SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {97, 97, 5, 5, 89, 323, "CLIMBING", "6TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {163, 163, 5, 5, 115, 338, "DOWN THE HOLE", "10TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {153, 153, 5, 5, 173, 345, "LAST WISH", "12TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {66, 66, 182, 182, 63, 63, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {98, 98, 182, 182, 106, 106, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {63, 63, 5, 5, 58, 313, "CASEFILE", "2ND SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {58, 313, 67, 67, 243, 243, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {243, 243, 73, 73, 65, 65, nullptr, nullptr, kKeep, nullptr, nullptr, true, nullptr, false},
    {245, 245, 182, 182, 153, 153, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {68, 68, 5, 5, 69, 315, "COLD PRESS", "3RD SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {168, 168, 169, 169, kKeep, kKeep, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {169, 169, 5, 5, 131, 358, "RETREAT", "15TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {299, 299, 182, 182, 190, 190, nullptr, nullptr, kKeep, nullptr, nullptr, false, "\\Intermezzo.mp3", false},
    {69, 315, 67, 67, 72, 72, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {72, 72, 20, 20, 76, 318, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {92, 326, 67, 67, 99, 99, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {109, 109, 5, 5, 92, 326, "NO QUARTER", "7TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {165, 165, 5, 5, 125, 372, "TREMORS", "21ST SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {281, 281, 182, 182, 170, 170, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {171, 171, 5, 5, 136, 375, "DIRTYCASH", "22ND SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {285, 285, 5, 5, 217, 378, "HOSTILE BID", "24TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {125, 372, 67, 67, 280, 280, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {86, 86, 5, 5, 110, 321, "OPENING ROUND", "5TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {110, 321, 67, 67, 117, 117, "CLIMBING", "6TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {117, 117, 182, 182, 97, 97, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {116, 116, 54, 54, 19, 331, "JUNGLE BLAZE", "9TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {115, 338, 67, 67, 166, 166, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {166, 166, 5, 5, 185, 344, "STRAIGHT ON", "11TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {185, 344, 67, 67, 245, 245, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {124, 124, 67, 67, 172, 172, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {131, 358, 67, 67, 146, 146, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {233, 233, 182, 182, 235, 235, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
    {237, 237, 5, 5, 226, 226, "NABBED", "23RD SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {241, 241, 82, 82, kKeep, kKeep, "UNDERPASS", "13TH SCENE", 246, "DESCENT", "Fourth Act", false, nullptr, false},
    {250, 250, 5, 5, 127, 365, "FIRST SCAR", "17TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {252, 252, 5, 5, 134, 366, "WRECKING", "18TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {253, 253, 5, 5, 88, 258, "HOME VISIT", "19TH SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {287, 287, 73, 73, 157, 157, "CITADEL", "14TH SCENE", kKeep, nullptr, nullptr, true, nullptr, false},
    {172, 172, 73, 73, 157, 157, "CITADEL", "14TH SCENE", kKeep, nullptr, nullptr, true, nullptr, false},
    {302, 302, 5, 5, 139, 139, "THE CHASM", "BONUS SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {139, 139, 67, 67, 118, 118, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, true},
    // The demo content's level room, left by its car for the demo level.
    {95, 328, 5, 5, 179, 179, "TEST DRIVE", "DEMO SCENE", kKeep, nullptr, nullptr, false, nullptr, false},
    {83, 83, 103, 103, 103, 103, nullptr, nullptr, kKeep, nullptr, nullptr, false, nullptr, false},
};
// clang-format on

constexpr int kTestPlayRoom = 1;

// The rooms in between that go on to the room held in transition_destination
// (continue_room): the results screen and the tape transition. A row that
// returns one of them names that room's way on there too, beside the level's
// room, so the results lead on into the scene that follows the level.
bool goes_on_by_continue_room(int returned)
{
    using qwv2::catalogue::RoomId;
    using qwv2::catalogue::ToIndex;
    // Only the returned room is tested here; the caller must rule out a kKeep target first, or -1
    // would end up in continue_room.
    return returned == ToIndex(RoomId::room_67) || returned == ToIndex(RoomId::rmSceneTitleCard);
}

// The interlude between two story scenes goes on to the room held in
// scene_room: a row that returns it names that room's way on there too.
bool goes_on_by_scene_room(int returned)
{
    return returned == qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_182);
}

void store_text(GlobalSlot slot, const char* text)
{
    // A null cell must leave the global alone, not empty it: leaving room 11 keeps whatever title
    // an earlier row stored.
    if (text != nullptr) gml::value_set_string(global(slot), TxString(text));
}

// Finds the row whose column for the mode names the current room, applies its stores and writes
// the returned room to result. For example, leaving room 58 in the normal twin sets target_room to
// 243 and gives 67, while the hard twin does the same from room 313. self is needed only for the
// ending flag.
gml::GMLValue* scene_twin(gml::GMLValue* result, gml::GMLInstance* self, bool hard)
{
    const int room = current_room();
    for (const SceneRow& row : kSceneRows) {
        // Room numbers do not repeat within a column, so row order carries no meaning; a second
        // row for the same room would never be reached.
        if ((hard ? row.roomHard : row.room) != room) continue;
        const int target = hard ? row.targetHard : row.target;
        const int returned = hard ? row.returnsHard : row.returns;
        // The rows for rooms 168 and 241 have no target: target_room, continue_room and scene_room
        // then all stay as they were, though the result is still given.
        if (target != kKeep) set_global(GlobalSlot::target_room, target);
        if (target != kKeep && goes_on_by_continue_room(returned)) set_global(GlobalSlot::continue_room, target);
        if (target != kKeep && goes_on_by_scene_room(returned)) set_global(GlobalSlot::scene_room, target);
        store_text(GlobalSlot::scene_title_text, row.title);
        store_text(GlobalSlot::scene_number_text, row.number);
        if (row.actNextRoom != kKeep) set_global(GlobalSlot::act_next_room, row.actNextRoom);
        store_text(GlobalSlot::act_title, row.actTitle);
        store_text(GlobalSlot::act_label, row.actLabel);
        // Only raised here; a row without it does not lower the flag again.
        if (row.transition) set_global(GlobalSlot::transition_flag, 1);
        store_text(GlobalSlot::scene_music_file, row.track);
        // Rewrites the flags' file at once, before the next room is handed back. In the table only
        // room 139 asks for it.
        if (row.ending) ending_flag(self, 2, 1);
        return gml::value_init_real(result, returned);
    }
    // Reached only when no row matched, so a room with a row keeps its own way on even while the
    // test-play loader exists.
    if (exists(ObjectId::objTestPlayLoader)) return gml::value_init_real(result, kTestPlayRoom);
    gml::value_clear(result);
    return result;
}

}  // namespace

// Mode and room are compared exactly, so a fraction or NaN gives -1. Room 14 in mode 0 gives 82,
// its target; room 15 gives -1, because its row returns 5 and not the results room.
double level_results_way_on(double levelRoom, double mode)
{
    if (mode != 0.0 && mode != 1.0) return -1.0;
    const bool hard = mode == 1.0;
    for (const SceneRow& row : kSceneRows) {
        if ((hard ? row.roomHard : row.room) != levelRoom) continue;
        const int target = hard ? row.targetHard : row.target;
        const int returned = hard ? row.returnsHard : row.returns;
        if (returned != qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_67) || target == kKeep) return -1.0;
        return target;
    }
    return -1.0;
}

// Room 20 gives 76 in mode 0 and 318 in mode 1. Room 313 gives -1 in mode 0, since only the hard
// column names it.
double scene_row_returns(double room, double mode)
{
    if (mode != 0.0 && mode != 1.0) return -1.0;
    const bool hard = mode == 1.0;
    for (const SceneRow& row : kSceneRows)
        if ((hard ? row.roomHard : row.room) == room) return hard ? row.returnsHard : row.returns;
    return -1.0;
}

double room_table_mode()
{
    const gml::GMLValue* mode = gml::value_scalar(global(GlobalSlot::hard_mode));
    // The tag is checked before the number is read; a text or undefined hard_mode becomes -1,
    // which selects neither twin.
    return gml::value_tag(mode) == gml::ValueTag::Real ? gml::value_number(mode) : -1.0;
}

// Does not look at hard_mode, so a direct call uses the normal columns whatever mode is set.
gml::GMLValue* room_scene_title_normal(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return scene_twin(result, self, false);
}

gml::GMLValue* room_scene_title_hard(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    return scene_twin(result, self, true);
}

gml::GMLValue* room_scene_title(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    const double mode = room_table_mode();
    if (mode == 0.0) return room_scene_title_normal(result, self, other);
    if (mode == 1.0) return room_scene_title_hard(result, self, other);
    gml::value_clear(result);
    return result;
}

void ending_flag(gml::GMLInstance* self, double index, double value)
{
    const qwv2::progress::ProgressFileSpec& file = *qwv2::progress::progress_file("ending.dat");
    // Truncation comes before the range test, so 2.9 addresses element 2 and -0.5 addresses
    // element 0. NaN fails the comparison and sets nothing.
    const double element = std::trunc(index);
    if (element >= 0 && element < file.lines)
        gml::value_set_real(qwv2::progress::progress_element(file.global, static_cast<int32_t>(element)), value);
    // Runs even when the index was out of range and no element was changed.
    qwv2::progress::progress_file_rewrite(self, file);
}
