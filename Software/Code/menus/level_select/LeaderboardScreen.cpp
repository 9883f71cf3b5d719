/*
 * Handles the leaderboard screen's creation and keys, and the passage to and from the level
 * select. The board on show is described by board_level, board_metric, board_scope and top_row on
 * self; each key except Escape changes some of them and then sends them off through board_ask. Up
 * and Down also look at the last answer, in lb_ranks and lb_count. No key acts until
 * cloud_sync_state is 1. objLevelSelect_RightPress creates the screen and then writes its level,
 * and Escape turns opened_level back into a chapter for a new level select.
 */
#include "Software/Code/menus/level_select/LeaderboardScreen.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "Software/Code/menus/level_select/ChapterList.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "Software/Code/state/files/CloudSave.h"
#include "Software/Code/state/files/LevelLeaderboards.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBoardLastLevel = 26;
// Both step functions jump over this level, and objLevelSelect_RightPress opens no board for the
// feature card.
constexpr double kBoardGapLevel = 25;
// In scope 0 the start is relative to the player and may be negative; in the other scopes it
// counts from the top and begins at 0.
constexpr double kBoardAroundStart = -5;
constexpr double kBoardPage = 10;
constexpr int kBoardDrifters = 4;

void board_set_element(gml::GMLInstance* self, VariableId array, uint32_t index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, array), index), value);
}

// The title of level n: its board key with blanks for underscores.
std::string board_title(int32_t level)
{
    // Has to be caught first, because the line below would ask for the key of -1.
    if (level == 0) return qwv2::chapters::chapter_title(0);  // row 0: the first card, no board
    std::string title = level_board_key(level - 1);
    for (char& c : title)
        if (c == '_') c = ' ';
    return title;
}

bool board_ready(gml::GMLInstance* self) { return get(self, VariableId::cloud_sync_state) == 1; }

void board_ask(gml::GMLInstance* self)
{
    qwv2::level_select::leaderboard_ask(self, get(self, VariableId::board_level), get(self, VariableId::board_metric),
                                        get(self, VariableId::board_scope), get(self, VariableId::top_row));
}

// A new board: flash, the page of its scope's start, and the question.
void board_restart(gml::GMLInstance* self)
{
    set(self, VariableId::enter_flash, 1);
    set(self, VariableId::top_row, get(self, VariableId::board_scope) == 0 ? kBoardAroundStart : 0);
    // Comes last, as the request is built from the fields just set.
    board_ask(self);
}

double board_step_left(double n)
{
    // The levels form a ring without 0 and 25: from 1 the step gives 0, which becomes 26, and from
    // 26 it gives 25, which becomes 24.
    n = n > 0 ? n - 1 : kBoardLastLevel;
    if (n == 0) n = kBoardLastLevel;
    if (n == kBoardGapLevel) n = kBoardGapLevel - 1;
    return n;
}

double board_step_right(double n)
{
    // The same ring the other way: 24 gives 25, which becomes 26, and 26 gives 0, which becomes 1.
    n = n < kBoardLastLevel ? n + 1 : 0;
    if (n == 0) n = 1;
    if (n == kBoardGapLevel) n = kBoardLastLevel;
    return n;
}

// Steps to the next open level of the mode in force. Levels 1-24 and 26 are
// all the steps reach: after as many steps as that without an open one the
// level stays where it was.
void board_step_level(gml::GMLInstance* self, double (*step)(double))
{
    const GlobalSlot table =
        global_number(GlobalSlot::hard_mode) == 1 ? GlobalSlot::hard_levels_unlocked : GlobalSlot::levels_unlocked;
    const double from = get(self, VariableId::board_level);
    double level = step(from);
    // The ring has 25 levels, so a start that is itself open is met again at the 25th step and the
    // loop ends there. The limit of 26 steps is reached when no level is open; without it the loop
    // would never end.
    for (int tries = 1; !(gml::value_number(gml::value_element_get(global(table), static_cast<uint32_t>(level))) > 0);
         ++tries) {
        if (tries >= kBoardLastLevel) {
            level = from;
            break;
        }
        level = step(level);
    }
    set(self, VariableId::board_level, level);
    set(self, VariableId::enter_flash, 1);
    set(self, VariableId::top_row, 0);
    if (get(self, VariableId::board_scope) == 0) set(self, VariableId::top_row, kBoardAroundStart);
    // Sent even if the level stayed the same, so the flash and the return to the starting page
    // always come with a new request.
    board_ask(self);
}

// The global place of the first entry shown (0 when the text is no number).
double board_first_rank(gml::GMLInstance* self)
{
    const gml::GMLValue* rank = gml::value_element_get(slot(self, VariableId::lb_ranks), 0);
    const TxString* text = gml::value_text(rank);
    // The rank can be held as text or as a number; without text the value is read as a number.
    if (text == nullptr) return gml::value_number(rank);
    const char* begin = text->CStr();
    double number = 0;
    // Reads the leading number and ignores what follows it, so "12th" gives 12. Text that begins
    // with a blank or a letter fails and gives 0.
    const std::from_chars_result read = std::from_chars(begin, begin + std::strlen(begin), number);
    return read.ec == std::errc() ? number : 0;
}

}  // namespace

namespace qwv2::level_select {

void leaderboard_ask(gml::GMLInstance* self, double level, double metric, double scope, double start)
{
    Value ignored;
    leaderboard_query_level(ignored.out(), self, Value(level), Value(metric), Value(scope),
                            Value(global_number(GlobalSlot::hard_mode)), Value(start));
}

}  // namespace qwv2::level_select

void objLeaderboardScreen_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    Value ignored;
    cloud_save_sync_once(ignored.out(), self, other, Value(1));
    set(self, VariableId::first_query_sent, 0);
    Value empty("");
    gml::value_set(slot(self, VariableId::lb_player_name), empty.get());
    const double W = qwv2::level_select::room_width();
    const double H = qwv2::level_select::room_height();
    Value surface;
    // Twice the room in each direction, to match the half scale at which objLeaderboardScreen_Draw
    // shows it.
    gml::surface_create(surface.out(), Value(W * 2), Value(H * 2));
    set(self, VariableId::render_surface, surface.Number());
    gml::surface_set_target(slot(self, VariableId::render_surface));
    // A new surface has undefined content, so it is cleared to full transparency before it can be
    // shown. The target must be reset afterwards, or later drawing would still land in this
    // surface.
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
    set(self, VariableId::pulse_phase, 0);
    set(self, VariableId::enter_flash, 1);
    // board_level is among these zeros. The create event runs before create returns, so
    // objLevelSelect_RightPress can then put the chosen level in its place.
    for (VariableId zero : {VariableId::lb_count, VariableId::top_row, VariableId::lb_waiting, VariableId::board_level,
                            VariableId::board_metric, VariableId::board_scope, VariableId::lb_request_id})
        set(self, zero, 0);
    for (int32_t level = 0; level <= kBoardLastLevel; ++level) {
        Value title(board_title(level));
        gml::value_set(gml::value_element(slot(self, VariableId::scene_titles), static_cast<uint32_t>(level)),
                       title.get());
    }
    set(self, VariableId::spinner_frame, 0);
    set(self, VariableId::title_colour_b, 0x8000FF);
    set(self, VariableId::back_scroll_a, 0);
    set(self, VariableId::back_scroll_b, 0);
    for (int k = 0; k < kBoardDrifters; ++k) {
        set(self, VariableId::loop_index, k);
        const uint32_t at = static_cast<uint32_t>(k);
        // Spread over quarters of the width: in a room 480 wide they start at 0, 120, 240 and 360.
        // The next line puts them at random heights within the lowest 32.
        board_set_element(self, VariableId::drift_x, at, k * (W * 0.25));
        board_set_element(self, VariableId::drift_y, at, H - gml::random_real(32));
        board_set_element(self, VariableId::drift_frame, at,
                          static_cast<double>(static_cast<int>(gml::random_real(3))));
        // Gives each one its own speed between 0.4 and 0.5.
        board_set_element(self, VariableId::drift_speed, at, 0.5 - gml::random_real(0.1));
    }
    set(self, VariableId::loop_index, kBoardDrifters);
}

void objLeaderboardScreen_KeyControl(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!board_ready(self)) return;
    // Runs 0, 1, 2 and back to 0. The new scope must be stored before board_restart, which chooses
    // the starting page by it.
    const double scope = get(self, VariableId::board_scope);
    set(self, VariableId::board_scope, scope < 2 ? scope + 1 : 0);
    board_restart(self);
}

void objLeaderboardScreen_KeyAlt(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!board_ready(self)) return;
    set(self, VariableId::board_metric, get(self, VariableId::board_metric) == 0 ? 1 : 0);
    board_restart(self);
}

void objLeaderboardScreen_KeyLeft(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (board_ready(self)) board_step_level(self, board_step_left);
}

void objLeaderboardScreen_KeyRight(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (board_ready(self)) board_step_level(self, board_step_right);
}

void objLeaderboardScreen_KeyUp(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!board_ready(self)) return;
    // Outside scope 0 the starts are 0, 10, 20 and so on, so a start below 10 has no page before
    // it. In scope 0 the start may go below zero, so the rank of the first entry shown tells
    // whether the top is reached; an unreadable rank counts as 0 and stops the paging too.
    if (get(self, VariableId::board_scope) != 0) {
        if (get(self, VariableId::top_row) < kBoardPage) return;
    } else if (board_first_rank(self) <= 1) {
        return;
    }
    set(self, VariableId::top_row, get(self, VariableId::top_row) - kBoardPage);
    board_ask(self);
}

void objLeaderboardScreen_KeyDown(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!board_ready(self)) return;
    // A page with fewer than ten entries is the last one, so nothing is asked for.
    if (get(self, VariableId::lb_count) != kBoardPage) return;
    // The player's page already begins at rank 1, so it shows ranks 1 to 10. Paging goes on in the
    // top scope from start 10, that is with rank 11, and from then on the keys act as in scope 1.
    if (get(self, VariableId::board_scope) == 0 && board_first_rank(self) == 1) {
        set(self, VariableId::board_scope, 1);
        set(self, VariableId::top_row, kBoardPage);
    } else {
        set(self, VariableId::top_row, get(self, VariableId::top_row) + kBoardPage);
    }
    board_ask(self);
}

void objLeaderboardScreen_KeyEscape(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!board_ready(self)) return;
    // A surface is not released along with the instance that holds its id, so this has to come
    // before either destroy below.
    gml::surface_free(slot(self, VariableId::render_surface));
    const double made = create(0, 0, ObjectId::objLevelSelect);
    set(self, VariableId::new_instance, made);
    gml::GMLInstance* select = instance_of(made);
    if (select == nullptr) {
        gml::instance_destroy(self);
        return;
    }
    // Set when the screen was opened and left alone by Left and Right, so Escape leads back to the
    // starting chapter whichever board is on show.
    const double opened = get(self, VariableId::opened_level);
    // Reverses the level formula of objLevelSelect_RightPress: level 11 gives 10 * 0.25 = 2.5, cut
    // to 2, plus 1 is chapter 3. Level 26 would come out as 7, so it is set to 8 directly.
    const double chapter =
        opened == kBoardLastLevel ? 8 : static_cast<double>(static_cast<int64_t>((opened - 1) * 0.25)) + 1;
    set(select, VariableId::line_phase, 0);
    set(select, VariableId::closing, 0);
    set(select, VariableId::selected_chapter, chapter);
    set(select, VariableId::strip_offset, 180 - chapter * 120);
    set(select, VariableId::strip_target, get(select, VariableId::strip_offset));
    set(select, VariableId::card_spread, 1);
    set(select, VariableId::select_state, 1);
    set(select, VariableId::panel_mode, 0);
    if (gml::GMLInstance* overlay = qwv2::level_select::fade_overlay()) set(overlay, VariableId::enter_flash, 1);
    // Clears the mark on all cards before one is chosen below, so that no second card stays
    // marked.
    for (ObjectId cards : {ObjectId::objSingleSceneCard, ObjectId::objChapterCard})
        with_object(cards, [](gml::GMLInstance* card) { set(card, VariableId::card_chosen, 0); });
    if (gml::GMLInstance* card = qwv2::level_select::card_at(select, static_cast<int>(chapter))) {
        set(card, VariableId::card_chosen, 1);
        set(card, VariableId::card_scene, get(self, VariableId::return_scene));
    }
    gml::instance_destroy(self);
}

void objLevelSelect_RightPress(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Select state 1 is also the state in which objLeaderboardScreen_KeyEscape leaves the new
    // level select, so the board can be opened again at once.
    if (get(self, VariableId::select_state) != 1) return;
    const double chapter = get(self, VariableId::selected_chapter);
    if (chapter == 0) return;
    const TxString* title = gml::value_text(qwv2::level_select::row_text(self, VariableId::chapter_titles, chapter));
    const TxString* eighth = gml::value_text(qwv2::level_select::row_text(self, VariableId::chapter_titles, 7));
    // The feature card is known by its title, because locked acts can move it to a lower row.
    // write_texts fills row 7 even when the row is shorter: with the feature card at row 4, both
    // rows read "RECKONING" and no board opens.
    if (title != nullptr && eighth != nullptr && *title == *eighth) return;
    gml::GMLInstance* card = qwv2::level_select::selected_card(self);
    const double scene = card != nullptr ? get(card, VariableId::card_scene) : 0;
    const double made = create(0, 0, ObjectId::objLeaderboardScreen);
    set(self, VariableId::new_instance, made);
    if (gml::GMLInstance* board = instance_of(made)) {
        // Chapter 3 with scene 2 gives 2 * 4 + 1 + 2 = 11.
        double level = (chapter - 1) * 4 + 1 + scene;
        // The bonus card is recognised by the sprite make_row gave it; at row 8 the formula above
        // would give 29.
        if (card != nullptr && get(card, Builtin::sprite_index) == ToIndex(SpriteId::sprite_2659)) level = 26;
        set(board, VariableId::board_level, level);
        set(board, VariableId::opened_level, level);
        set(board, VariableId::enter_flash, 1);
        set(board, VariableId::return_scene, scene);
    }
    // The cards are instances of their own and have to be destroyed separately from the level
    // select.
    for (ObjectId cards : {ObjectId::objSingleSceneCard, ObjectId::objChapterCard})
        with_object(cards, [](gml::GMLInstance* each) { gml::instance_destroy(each); });
    gml::surface_free(slot(self, VariableId::render_surface));
    gml::instance_destroy(self);
}
