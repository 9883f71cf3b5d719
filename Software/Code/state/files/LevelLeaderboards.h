// The level leaderboards: every level has a score board and a time board
// per difficulty, named by the level's key, "_SCORE" or "_TIME", and
// "_HARD" in hard mode (BELOW_DECK_TIME_HARD). The natives through which
// the results screen submits a level's result and the leaderboard screen
// asks for a page and collects it, over the SteamLeaderboard service.
//
// A query that cannot reach Steam (no Steam, or a level number outside
// 1-26) is answered at once with an empty page, so the screen stops
// waiting. Persona names are other players' text: the names given to the
// screen cannot start a line or a button picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Software/Code/state/files/SteamLeaderboard.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

constexpr int32_t kLevelCount = 26;

// The level's key (index 0-25), null outside.
const char* level_board_key(int32_t levelIndex);
// The board's name: key + "_SCORE" (board 0), "_TIME" (board 1), nothing
// (any other board), + "_HARD" when hard. Empty outside 0-25.
std::string level_board_name(int32_t levelIndex, int32_t board, bool hard);
// The level index (0-25) of a level room in the hard-mode or the normal
// table, -1 when the room is none.
int32_t level_index_of_room(int32_t room, bool hard);

// A name as the screen shows it: "#" written "\#"; line breaks and other
// control characters become spaces; an opening picture tag ("<img>",
// "<IMG>") becomes "[img]" ("[IMG]").
std::string leaderboard_name_text(const std::string& name);

// The completion of every query: keeps a copy of the page for the screen.
void leaderboard_result_store(const LeaderboardResult& result);
// The pages kept so far (tests).
std::vector<LeaderboardResult> leaderboard_results_peek();
void leaderboard_results_clear();

// leaderboard_query_level(level 1-26, board, kind, hard, range start):
// writes the caller's lb_request_id and lb_waiting.
gml::GMLValue* leaderboard_query_level(gml::GMLValue* result, gml::GMLInstance* self, const gml::GMLValue* level,
                                       const gml::GMLValue* board, const gml::GMLValue* kind, const gml::GMLValue* hard,
                                       const gml::GMLValue* rangeStart);
// Moves the page answering the caller's lb_request_id into its lb_names,
// lb_ranks, lb_details, lb_values, lb_count (and clears lb_waiting); writes
// lb_player_name when Steam runs; drops every other page.
gml::GMLValue* leaderboard_results_take(gml::GMLValue* result, gml::GMLInstance* self);
// leaderboard_submit_level(room, score, time, detail, hard): uploads to the
// level's score and time boards.
gml::GMLValue* leaderboard_submit_level(gml::GMLValue* result, const gml::GMLValue* room, const gml::GMLValue* score,
                                        const gml::GMLValue* time, const gml::GMLValue* detail,
                                        const gml::GMLValue* hard);
