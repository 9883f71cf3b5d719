// The dialogue content as tables, and the one reader that applies a table
// to a freshly made dialogue controller.
//
// A table is a list of room blocks in the order they are tested. A block
// names one room, or two that share its dialogues, may run a room-level
// operation first (whatever the dialogue number), and holds its dialogue
// entries in the order they are tested. Every entry whose number equals the
// dialogue number runs; there is no else.
//
// An entry writes, in this order: the speaker's portrait into the game
// controller's `portrait`; the same sprite (or the entry's own controller
// sprite) into the dialogue controller's `portrait`; for each page i the
// upper line (text a + 2i) into `line_top`[i] and the lower line (text
// a + 2i + 1) into `line_bottom`[i]; then `last_page` = pages - 1. The
// dialogue controller is the one the caller's `last_spawn` names.
//
// Text ids run on through a block: an entry without a start of its own
// begins at the id after the last one the entry before it used, the first
// entry at the block's first id.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/Resources.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::dialogue {

// Sentinels of the entry's optional columns.
inline constexpr int32_t kFollows = -1;          // start: after the previous entry
inline constexpr int32_t kSamePortrait = -1;     // controllerPortrait: the speaker's
inline constexpr int32_t kNoJump = -1;           // jumpPage: no gap in the ids
inline constexpr int32_t kPagesLessOne = -1;     // lastPage: pages - 1
inline constexpr int32_t kNoLastPageStore = -2;  // lastPage: left as it was

// The portrait of an entry chosen when it runs, into `out` (a value that
// may be any script value).
using PortraitChoice = void (*)(gml::GMLValue* out, gml::GMLInstance* caller);
// An operation of a block or an entry; the controller may be null.
using ContentOperation = void (*)(gml::GMLInstance* caller, gml::GMLInstance* controller);
// Whether an entry applies besides its number (a set chosen by a global).
using EntryGuard = bool (*)();

// Where an entry's extra operation runs.
enum class ExtraPlace : uint8_t {
    None,
    BeforePortrait,      // before the game controller's portrait is set
    AfterBothPortraits,  // after both portraits, before the first page
};

struct DialogueEntry {
    double number;
    int32_t pages;
    int32_t portrait;  // sprite index (unused with a portrait choice)
    int32_t start = kFollows;
    int32_t controllerPortrait = kSamePortrait;
    // From page jumpPage on the ids go on from jumpText.
    int32_t jumpPage = kNoJump;
    int32_t jumpText = 0;
    int32_t lastPage = kPagesLessOne;
    // Every page write goes to page 0 (the last one shows).
    bool samePage = false;
    PortraitChoice portraitChoice = nullptr;
    ContentOperation extra = nullptr;
    ExtraPlace extraPlace = ExtraPlace::None;
    EntryGuard guard = nullptr;
};

inline constexpr int32_t kNoRoom = -1;

struct DialogueBlock {
    int32_t room;
    int32_t orRoom;  // kNoRoom for a block of one room
    int32_t firstText;
    std::span<const DialogueEntry> entries;
    ContentOperation before = nullptr;
};

// The first text id of each entry of a block, in entry order, by the id
// rule above; `out` holds at least block.entries.size() ids.
void dialogue_entry_starts(const DialogueBlock& block, int32_t* out);
// The text id shown as the upper line of page write w of an entry that
// starts at `start` (the lower line is the next id).
int32_t dialogue_page_text(const DialogueEntry& entry, int32_t start, int32_t write);

// The tables name sprites and rooms by the catalogue's ids: P(sprite_1729),
// R(room_249).
namespace table_ids {
constexpr int32_t P(catalogue::SpriteId sprite) { return catalogue::ToIndex(sprite); }
constexpr int32_t R(catalogue::RoomId room) { return catalogue::ToIndex(room); }
}  // namespace table_ids

// Runs the table for the current room and the dialogue number on the
// caller's dialogue controller.
void run_dialogue_table(std::span<const DialogueBlock> table, gml::GMLInstance* caller, const gml::GMLValue* number);

}  // namespace qwv2::dialogue
