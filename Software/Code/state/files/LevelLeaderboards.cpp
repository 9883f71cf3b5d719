/*
 * Names the Steam boards of each level, sends queries and uploads to the leaderboard service, and
 * brings the answers back to the calling script. A query leaves its request id in the caller's
 * variables, and the completion appends the answering page to one shared list guarded by a lock. A
 * later take looks for the page with that id, copies it into the caller's arrays and empties the
 * list. The take is meant to be repeated until lb_waiting drops to 0, since it leaves the flag
 * alone while the page has not come.
 */
#include "Software/Code/state/files/LevelLeaderboards.h"

#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/files/TimeText.h"
#include "catalogue/InstanceVariables.h"
#include "engine/core/TxString.h"
#include "engine/system/TxSteamworks.h"
#include "platform/Sync.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::VariableId;

// The position is the level index and must line up with both room tables below. The keys are part
// of the board names, so changing one sends its level to a different board.
constexpr const char* kLevelKeys[kLevelCount] = {
    "BELOW_DECK", "CASEFILE", "COLD_PRESS",    "LAST_TAKE",   "OPENING_ROUND", "CLIMBING",  "NO_QUARTER",
    "EXECUTION",  "AMBUSH",   "DOWN_THE_HOLE", "STRAIGHT_ON", "LAST_WISH",     "UNDERPASS", "CITADEL",
    "RETREAT",    "LOSSES",   "FIRST_SCAR",    "WRECKING",    "HOME_VISIT",    "RELEASE",   "TREMORS",
    "DIRTY_CASH", "NABBED",   "HOSTILE_BID",   "RECKONING",   "THE_CHASM",
};

// The rooms of the levels, in normal and in hard mode.
constexpr int32_t kLevelRoomsNormal[kLevelCount] = {11,  58,  69,  76,  110, 89, 92,  14,  19,  115, 185, 173, 122,
                                                    158, 131, 196, 127, 134, 88, 291, 125, 136, 229, 217, 212, 139};
// Five levels have the same room in both tables (158, 291, 229, 212 and 139), so a room alone does
// not tell the difficulty and the lookup needs the hard flag.
constexpr int32_t kLevelRoomsHard[kLevelCount] = {311, 313, 315, 318, 321, 323, 326, 329, 331, 338, 344, 345, 352,
                                                  158, 358, 361, 365, 366, 258, 291, 372, 375, 229, 378, 212, 139};

constexpr int32_t kTimeBoard = 1;

struct ResultList {
    platform::CriticalSection lock;
    std::vector<LeaderboardResult> pages;
};

ResultList& lb_results()
{
    // Built on first use, so the list and its lock exist however early the first completion or
    // query comes.
    static ResultList list;
    return list;
}

void lb_set_text(gml::GMLValue* target, const std::string& text)
{
    gml::value_set_string(target, TxString(text.c_str()));
}

}  // namespace

const char* level_board_key(int32_t levelIndex)
{
    return levelIndex >= 0 && levelIndex < kLevelCount ? kLevelKeys[levelIndex] : nullptr;
}

// Index 2 on board 1 in hard mode gives COLD_PRESS_TIME_HARD; index 26 gives an empty name.
std::string level_board_name(int32_t levelIndex, int32_t board, bool hard)
{
    const char* key = level_board_key(levelIndex);
    if (key == nullptr) return std::string();
    std::string name = key;
    if (board == 0) name += "_SCORE";
    if (board == kTimeBoard) name += "_TIME";
    if (hard) name += "_HARD";
    return name;
}

// Room 69 gives index 2 with the normal table, but -1 with the hard one, where that level is room
// 315.
int32_t level_index_of_room(int32_t room, bool hard)
{
    const int32_t* rooms = hard ? kLevelRoomsHard : kLevelRoomsNormal;
    for (int32_t i = 0; i < kLevelCount; ++i)
        if (rooms[i] == room) return i;
    return -1;
}

std::string leaderboard_name_text(const std::string& name)
{
    std::string text;
    text.reserve(name.size() + 8);
    for (char c : name) {
        // Compared as unsigned: where char is signed, the bytes of non-ASCII UTF-8 letters would
        // be negative, fall below 0x20 and turn into spaces.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '#') {
            text += "\\#";
        } else if (byte < 0x20 || byte == 0x7F) {
            text += ' ';
        } else {
            text += c;
        }
    }
    // Only these two spellings open a picture; turning their brackets
    // removes a "<" and a ">" and so can never make a new one.
    for (const char* tag : {"<img>", "<IMG>"}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            // Both tags are five characters long, so offset 4 is the closing bracket. The length
            // stays the same and the opening bracket is gone, so searching on from the same
            // position moves forward: "a<img>b" becomes "a[img]b".
            text[at] = '[';
            text[at + 4] = ']';
        }
    }
    return text;
}

void leaderboard_result_store(const LeaderboardResult& result)
{
    ResultList& list = lb_results();
    platform::ScopedLock hold(list.lock);
    list.pages.push_back(result);
}

std::vector<LeaderboardResult> leaderboard_results_peek()
{
    ResultList& list = lb_results();
    platform::ScopedLock hold(list.lock);
    // The copy is made before the lock is released, so the caller gets a list that later
    // completions cannot change.
    return list.pages;
}

void leaderboard_results_clear()
{
    ResultList& list = lb_results();
    platform::ScopedLock hold(list.lock);
    list.pages.clear();
}

gml::GMLValue* leaderboard_query_level(gml::GMLValue* result, gml::GMLInstance* self, const gml::GMLValue* level,
                                       const gml::GMLValue* board, const gml::GMLValue* kind, const gml::GMLValue* hard,
                                       const gml::GMLValue* rangeStart)
{
    // Scripts count levels from 1 and the tables from 0: level 1 is index 0 and level 26 is index
    // 25.
    const int32_t levelIndex = gml::arg_int(level) - 1;
    const int32_t boardKind = gml::arg_int(board);
    const int32_t requestKind = gml::arg_int(kind);
    const int32_t from = gml::arg_int(rangeStart);
    SteamLeaderboard* service = SteamLeaderboard::Instance();
    const bool inRange = levelIndex >= 0 && levelIndex < kLevelCount;
    if (service != nullptr && inRange && TxSteamworks::IsInitialized()) {
        const std::string name = level_board_name(levelIndex, boardKind, gml::arg_real(hard) > 0.0);
        const int32_t id =
            service->RequestEntries(name, requestKind, from, levelIndex, boardKind, &leaderboard_result_store);
        gml::script::set(self, VariableId::lb_request_id, id);
    } else {
        // Nothing could answer the query: an empty page answers it now.
        LeaderboardResult page;
        page.levelIndex = levelIndex;
        page.rangeStart = from;
        page.kind = requestKind;
        page.board = boardKind;
        // The empty page goes through the same store as a real answer, so the take needs no
        // special case. The id is 0 without a service, and it still matches because the caller is
        // given the same number below.
        page.requestId = service != nullptr ? service->NextRequestId() : 0;
        leaderboard_result_store(page);
        gml::script::set(self, VariableId::lb_request_id, page.requestId);
    }
    gml::script::set(self, VariableId::lb_waiting, 1.0);
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* leaderboard_results_take(gml::GMLValue* result, gml::GMLInstance* self)
{
    if (TxSteamworks::IsInitialized()) {
        ISteamFriends* friends = SteamFriends();
        const char* name = friends ? friends->GetPersonaName() : nullptr;
        lb_set_text(gml::script::slot(self, VariableId::lb_player_name), leaderboard_name_text(name ? name : ""));
    }
    ResultList& list = lb_results();
    // Held until the function returns, so no page can arrive between the search and the clearing
    // and be lost unseen.
    platform::ScopedLock hold(list.lock);
    if (list.pages.empty()) return gml::value_init_real(result, 0.0);
    const int32_t wanted = gml::arg_int(gml::script::slot(self, VariableId::lb_request_id));
    for (const LeaderboardResult& page : list.pages) {
        // A page answering an earlier query is passed over here and dropped by the clearing below.
        // If the wanted page has not come yet, the caller keeps waiting and finds it on a later
        // call.
        if (page.requestId != wanted) continue;
        gml::GMLValue* names = gml::script::slot(self, VariableId::lb_names);
        gml::GMLValue* ranks = gml::script::slot(self, VariableId::lb_ranks);
        gml::GMLValue* details = gml::script::slot(self, VariableId::lb_details);
        gml::GMLValue* values = gml::script::slot(self, VariableId::lb_values);
        for (int32_t i = 0; i < page.entryCount; ++i) {
            const LeaderboardEntry& entry = page.entries[i];
            const uint32_t at = static_cast<uint32_t>(i);
            lb_set_text(gml::value_element(names, at), leaderboard_name_text(entry.userName));
            gml::script::Value rank, text;
            gml::value_set_real(rank.get(), entry.globalRank);
            // The rank is turned into text by the runtime's own string conversion, so the ranks
            // array holds strings, while details stay numbers.
            gml::string(text.get(), rank.get());
            gml::value_set(gml::value_element(ranks, at), text.get());
            gml::value_set_real(gml::value_element(details, at), entry.detail0);
            // Times are shown as formatted text and other boards keep the plain number, so the
            // type in this array depends on the board.
            if (page.board == kTimeBoard) lb_set_text(gml::value_element(values, at), format_time_ms(entry.score));
            else gml::value_set_real(gml::value_element(values, at), entry.score);
        }
        gml::script::set(self, VariableId::lb_count, page.entryCount);
        gml::script::set(self, VariableId::lb_waiting, 0.0);
        // The query is closed: a second page with the old id would no longer match.
        gml::script::set(self, VariableId::lb_request_id, -1.0);
        break;
    }
    list.pages.clear();
    return gml::value_init_real(result, 0.0);
}

gml::GMLValue* leaderboard_submit_level(gml::GMLValue* result, const gml::GMLValue* room, const gml::GMLValue* score,
                                        const gml::GMLValue* time, const gml::GMLValue* detail,
                                        const gml::GMLValue* hard)
{
    const bool hardMode = gml::arg_real(hard) > 0.0;
    // A room that is no level in the chosen table gives -1, and nothing is uploaded; the script
    // still gets 0.
    const int32_t levelIndex = level_index_of_room(gml::arg_int(room), hardMode);
    SteamLeaderboard* service = SteamLeaderboard::Instance();
    if (levelIndex >= 0 && service != nullptr) {
        const int32_t points = gml::arg_int(score), ms = gml::arg_int(time), extra = gml::arg_int(detail);
        // Each board ranks by its own value and carries the other as its last argument. For 5000
        // points in 61000 ms the score board gets 5000 with 61000 attached, and the time board
        // 61000 with 5000 attached.
        service->UploadScore(level_board_name(levelIndex, 0, hardMode), points, extra, ms);
        service->UploadScore(level_board_name(levelIndex, kTimeBoard, hardMode), ms, extra, points);
    }
    return gml::value_init_real(result, 0.0);
}
