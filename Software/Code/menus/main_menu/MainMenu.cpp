/*
 * Sets up the main menu and turns key and mouse presses into changes of its instance variables,
 * which the step and draw events then read. Rows are looked up in two stages: selected picks a
 * place in row_entries, and the entry id found there indexes entry_labels and entry_size. The
 * difficulty rows reuse the ids of NEW GAME and CONTINUE, so menu_level must be read together with
 * the id. A press either swaps in those rows or sets chosen, after which the draw event carries
 * the choice out.
 */
#include "Software/Code/menus/main_menu/MainMenu.h"

#include <cstdint>
#include <iterator>

#include "Software/Code/state/tables/LevelEntryState.h"
#include "Software/Code/menus/main_menu/MainMenuPaint.h"
#include "Software/Code/state/ProgressServices.h"
#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/music/MusicStateReset.h"
#include "Software/Code/state/music/RestartMusic.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/SaveBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::main_menu;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

// Indexed by entry id, not by row, so the order must match the kEntry constants. EDITOR keeps its
// place so that OPTIONS and QUIT GAME stay at 3 and 4.
constexpr const char* kMainMenuLabels[kEntryCount] = {"NEW GAME", "CONTINUE", "EDITOR", "OPTIONS", "QUIT GAME"};
// The entry id for each main row from the top. Row 2 holds id 3 (OPTIONS), so a row number can't
// stand in for an id.
constexpr double kMainMenuRows[] = {kEntryNewGame, kEntryContinue, kEntryOptions, kEntryQuit};
// The menu_level values. The row painter also multiplies by menu_level to shift the rows, and the
// draw event compares it with 1, so the numbers themselves matter.
constexpr double kMainMenuLevelMain = 0;
constexpr double kMainMenuLevelDifficulty = 1;
// The achievement held once the game has been finished.
constexpr uint32_t kMainMenuFinishedAchievement = 1;
// The place line of the first chapter card, written twice into the
// location card descriptor with its time and date.
constexpr const char* kMainMenuFirstPlace = "BAYPORT, SUNCOAST";
constexpr double kMainMenuFirstCard[] = {23, 47, 31, 9, 1991};

// Writes all five labels, which also puts back NEW GAME and CONTINUE after the difficulty rows
// have replaced them, and returns each stack to its rest depth.
void main_menu_set_labels(gml::GMLInstance* self)
{
    for (int entry = 0; entry < kEntryCount; ++entry) {
        Value label(kMainMenuLabels[entry]);
        gml::value_set(gml::value_element(slot(self, VariableId::entry_labels), static_cast<uint32_t>(entry)),
                       label.get());
        gml::value_set_real(gml::value_element(slot(self, VariableId::entry_size), static_cast<uint32_t>(entry)),
                            kRestSize);
    }
}

void main_menu_set_row(gml::GMLInstance* self, uint32_t row, double entry)
{
    gml::value_set_real(gml::value_element(slot(self, VariableId::row_entries), row), entry);
}

// The entry id of the highlighted row (the index truncated toward zero).
double main_menu_selected_entry(gml::GMLInstance* self)
{
    // The test for a positive row comes first because converting a negative double to an unsigned
    // integer is undefined in C++. For example, 2.0 becomes 2 and row_entries[2] gives 3, OPTIONS.
    const double row = get(self, VariableId::selected);
    const uint32_t at = row > 0 ? static_cast<uint32_t>(row) : 0;
    return gml::value_number(gml::value_element_get(slot(self, VariableId::row_entries), at));
}

// Shows NORMAL and HARD by relabelling entries 0 and 1 and cutting row_count to 2. The ids in rows
// 2 and 3 stay in the array but lie past the count, so they are neither painted nor reached by the
// keys.
void main_menu_open_difficulty(gml::GMLInstance* self)
{
    set(self, VariableId::menu_level, kMainMenuLevelDifficulty);
    set(self, VariableId::row_count, 2);
    Value normal("NORMAL"), hard("HARD");
    gml::value_set(gml::value_element(slot(self, VariableId::entry_labels), 0), normal.get());
    gml::value_set(gml::value_element(slot(self, VariableId::entry_labels), 1), hard.get());
    // NEW GAME was highlighted when this runs, so its stack may be up to 8 deep. Starting again at
    // rest lets NORMAL grow from 3 like a newly highlighted row.
    gml::value_set_real(gml::value_element(slot(self, VariableId::entry_size), 0), kRestSize);
    gml::value_set_real(gml::value_element(slot(self, VariableId::entry_size), 1), kRestSize);
    main_menu_set_row(self, 0, kEntryNewGame);
    main_menu_set_row(self, 1, kEntryContinue);
    set(self, VariableId::selected, 0);
}

// Runs for whichever row is highlighted, so the chapter globals are written for OPTIONS and QUIT
// GAME too. The draw event finds the row again from selected.
void main_menu_choose(gml::GMLInstance* self, gml::GMLInstance* other)
{
    set(self, VariableId::chosen, 1);
    Value numbers[5] = {Value(kMainMenuFirstCard[0]), Value(kMainMenuFirstCard[1]), Value(kMainMenuFirstCard[2]),
                        Value(kMainMenuFirstCard[3]), Value(kMainMenuFirstCard[4])};
    Value place(kMainMenuFirstPlace), finalPlace(kMainMenuFirstPlace), ignored;
    // The order is fixed by position: the five card numbers, the same five again, then the place
    // twice. The array holds pointers to the locals above, which must live until the call returns.
    const gml::GMLValue* const values[12] = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[0],
                                             numbers[1], numbers[2], numbers[3], numbers[4], place,      finalPlace};
    set_chapter_globals(ignored.out(), self, other, values);
}

bool main_menu_game_finished()
{
    gml::GMLValue* achievements = global(GlobalSlot::achievements);
    return gml::value_number(gml::value_element_get(achievements, kMainMenuFinishedAchievement)) == 1;
}

}  // namespace

// Rebuilds the main rows from any state, so both the create event and the return from the
// difficulty rows use it.
gml::GMLValue* main_menu_entries(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    main_menu_set_labels(self);
    set(self, VariableId::selected, 0);
    set(self, VariableId::menu_level, kMainMenuLevelMain);
    for (uint32_t row = 0; row < std::size(kMainMenuRows); ++row) main_menu_set_row(self, row, kMainMenuRows[row]);
    set(self, VariableId::row_count, static_cast<double>(std::size(kMainMenuRows)));
    return gml::value_clear(result);
}

void objMainMenu_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    // The existence test keeps the delete from being asked for when there is no player file.
    if (qwv2::progress::progress_file_exists("player")) {
        Value path(qwv2::progress::progress_path("player"));
        gml::file_delete(ignored.out(), path.get());
    }
    const double width = gml::value_number(&gml::room_width_global());
    const double height = gml::value_number(&gml::room_height_global());
    set(self, VariableId::backdrop_surface, main_menu_new_surface(width, height));
    set(self, VariableId::title_surface, main_menu_new_surface(width, height));
    set(self, VariableId::angle, 0);
    set(self, VariableId::base_background_colour, gml::value_number(&gml::background_colour_global()));
    main_menu_set_labels(self);
    set(self, VariableId::row_count, 5);
    // This replaces the row count of 5 with 4 and moves the highlight to row 0. The highlight on
    // CONTINUE must therefore be set after it.
    main_menu_entries(ignored.out(), self, other);
    set(self, VariableId::selected, 1);
    set(self, VariableId::backdrop_spawn_timer, 0);
    set(self, VariableId::sky_spawn_timer, 0);
    set(self, VariableId::menu_level, kMainMenuLevelMain);
    set(self, VariableId::scroll_far, 0);
    set(self, VariableId::scroll_near, 0);
    set(self, VariableId::fade, 1);
    set(self, VariableId::flash, 1);
    // The figures start between x 32 and width + 32, and between y 256 and 276.
    for (int figure = 0; figure < 7; ++figure) {
        const double x = main_menu_random(width) + 32;
        const double y = 276 - main_menu_random(20);
        create(x, y, ObjectId::objMenuBackdropDrifter);
    }
    for (int figure = 0; figure < 5; ++figure) create(main_menu_random(width), 0, ObjectId::objMenuSkyDrifter);
    set(self, VariableId::chosen, 0);
    music_state_reset(ignored.out(), self, other);
    Value track(qwv2::progress::progress_path("rays.mp3"));
    music_change_track(ignored.out(), self, other, track.get());
    set_global(GlobalSlot::lock_on_state, 0);
    cloud_save_sync_once(ignored.out(), self, other, Value(0));
    level_jump_cancel(ignored.out());
}

void objMainMenu_KeyS(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The draw event reads selected again on each frame while leaving, so a move after the choice
    // would change which action runs.
    if (get(self, VariableId::chosen) == 1) return;
    // With 4 rows, row 3 fails 3 < 3 and wraps to 0. Using row_count makes the same code wrap
    // after row 1 in the difficulty rows.
    const double row = get(self, VariableId::selected);
    set(self, VariableId::selected, row < get(self, VariableId::row_count) - 1 ? row + 1 : 0);
}

void objMainMenu_KeyW(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::chosen) == 1) return;
    // Row 0 wraps to row_count - 1, which is 3 in the main rows and 1 in the difficulty rows.
    const double row = get(self, VariableId::selected);
    set(self, VariableId::selected, row > 0 ? row - 1 : get(self, VariableId::row_count) - 1);
}

void objMainMenu_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (get(self, VariableId::menu_level) != kMainMenuLevelDifficulty) return;
    Value ignored;
    main_menu_entries(ignored.out(), self, other);
}

void objMainMenu_LeftPress(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The level test is needed because NORMAL has the same id as NEW GAME. Without it, confirming
    // NORMAL would open the difficulty rows again instead of starting the game.
    if (main_menu_selected_entry(self) == kEntryNewGame && main_menu_game_finished() &&
        get(self, VariableId::menu_level) == kMainMenuLevelMain) {
        main_menu_open_difficulty(self);
        return;
    }
    main_menu_choose(self, other);
}

void objMainMenu_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Undoes the 1 that starting a new game writes here.
    set_global(GlobalSlot::target_level, 0);
    set(self, VariableId::chosen, 0);
}

void objMainMenu_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::selected, 0);
    // Surfaces aren't released with the instance that holds their ids, so the pair made by the
    // create event has to be freed here.
    gml::surface_free(slot(self, VariableId::backdrop_surface));
    gml::surface_free(slot(self, VariableId::title_surface));
}
