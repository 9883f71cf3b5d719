/*
 * Maps a room and a dialogue number to text ids and a portrait for two groups of scenes. Each of
 * the two script entry points passes its table, the calling instance and the dialogue number to
 * run_dialogue_table, then sets its result to 0. A block ties one or two rooms to a first text id
 * and a list of rows, and ids run on from row to row at two per page unless a row names its own
 * start. Where rows share a number, their guards pick one by reading the endings and
 * dialogue_variant_flag globals, so those must hold their values before the dialogue is asked for.
 */
#include "Software/Code/scenes/dialogue/DialogueContentLate.h"

#include "catalogue/Globals.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

// The fifth and sixth parts. Room 266's dialogue 0 shows one of three page
// sets by the ending flags (element 1 at 0; at 1 with elements 0 and 2 at 1;
// at 1 otherwise) and only sets the portrait when element 1 is neither 0 nor
// 1. Rooms 298 and 299 hold a first set while global.dialogue_variant_flag
// is 0 and a second one otherwise; the second set's dialogue 5 writes its
// two pages of ids onto page 0, so the later one shows.

namespace qwv2::dialogue {

namespace {

using enum catalogue::SpriteId;
using enum catalogue::RoomId;
using namespace table_ids;
using namespace gml::script;
using catalogue::GlobalSlot;

// Nothing is cached: the flag is read from the global at each call. The four guards built on this
// split the cases so that exactly one holds. With elements 0, 1 and 2 at 1, 1 and 0,
// late_ending_second_zero fails on element 1, late_ending_all_one fails on element 2, and
// late_ending_second_one_otherwise passes.
bool late_ending_is(uint32_t element, double value)
{
    return gml::value_equal_real(gml::value_element_get(global(GlobalSlot::endings), element), value);
}
bool late_ending_second_zero() { return late_ending_is(1, 0); }
bool late_ending_all_one() { return late_ending_is(1, 1) && late_ending_is(0, 1) && late_ending_is(2, 1); }
// The test of element 1 keeps this apart from late_ending_second_zero. Without it, flags of 0, 0
// and 0 would satisfy both guards and dialogue 0 would have two matching rows.
bool late_ending_second_one_otherwise()
{
    return late_ending_is(1, 1) && !(late_ending_is(0, 1) && late_ending_is(2, 1));
}
// Catches a value such as 2 in element 1, for which the other three guards all fail.
bool late_ending_second_neither() { return !late_ending_is(1, 0) && !late_ending_is(1, 1); }

bool late_variant_first_set() { return gml::value_equal_real(global(GlobalSlot::dialogue_variant_flag), 0); }
// Written as a negation, so the two sets can't both apply and a flag of 2 picks the second set
// just as 1 does.
bool late_variant_second_set() { return !late_variant_first_set(); }

// clang-format off
constexpr DialogueEntry kP5Room292[] = {
    {0, 1, P(sprite_3403)},
};
constexpr DialogueEntry kP5Room289[] = {
    {0, 1, P(sprite_3667)},
};
// A plain example of the id count: from 2254, dialogue 0 takes 2254, dialogue 1 takes 2256,
// dialogue 2 takes 2258, 2260 and 2262, and dialogue 3 takes 2264. Room 289's block follows at
// 2266.
constexpr DialogueEntry kP5Room291[] = {
    {0, 1, P(sprite_3666)},
    {1, 1, P(sprite_3475)},
    {2, 3, P(sprite_3666)},
    {3, 1, P(sprite_3475)},
};
// The nineteen pages fill 2216 to 2252 and room 291 begins at 2254. One more page in a row here
// would push the later rows up by two ids and the last page onto room 291's first line.
constexpr DialogueEntry kP5Room290[] = {
    {0, 1, P(sprite_3649)},
    {1, 1, P(sprite_3475)},
    {2, 1, P(sprite_3648)},
    {3, 1, P(sprite_3475)},
    {4, 2, P(sprite_3649)},
    {5, 1, P(sprite_3475)},
    {6, 3, P(sprite_3648)},
    {7, 1, P(sprite_3475)},
    {8, 2, P(sprite_3649)},
    {9, 1, P(sprite_3475)},
    {10, 2, P(sprite_3649)},
    {11, 3, P(sprite_3648)},
};
constexpr DialogueEntry kP5Room287[] = {
    {0, 3, P(sprite_3474)},
    {1, 2, P(sprite_1671)},
    {2, 2, P(sprite_3474)},
    {3, 1, P(sprite_1671)},
    {4, 5, P(sprite_3474)},
    {5, 1, P(sprite_1671)},
    {6, 2, P(sprite_3474)},
    {7, 2, P(sprite_1671)},
    {8, 1, P(sprite_3474)},
    {9, 1, P(sprite_1671)},
    {10, 3, P(sprite_3474)},
    {11, 3, P(sprite_1671)},
    {12, 2, P(sprite_3474)},
};
constexpr DialogueEntry kP5Room288[] = {
    {0, 1, P(sprite_4049)},
    {1, 1, P(sprite_1671)},
};
constexpr DialogueEntry kP5Room286[] = {
    {0, 1, P(sprite_2142)},
    {1, 1, P(sprite_3566)},
    {2, 1, P(sprite_3566)},
};
constexpr DialogueEntry kP5Room283[] = {
    {0, 2, P(sprite_1271)},
    {1, 2, P(sprite_3244)},
    {2, 1, P(sprite_1271)},
    {3, 2, P(sprite_3244)},
    {4, 2, P(sprite_1271)},
    {5, 4, P(sprite_2082)},
};
// Bound to rmNewGameChosenRoom in the table below. Its 48 pages run from 2818 to 2912, right up to
// the 2914 that rooms 100 and 102 use in DialogueContentThird.cpp.
constexpr DialogueEntry kP5Room282[] = {
    {0, 3, P(sprite_525)},
    {1, 2, P(sprite_3558)},
    {2, 2, P(sprite_525)},
    {3, 2, P(sprite_532)},
    {4, 3, P(sprite_525)},
    {5, 3, P(sprite_449)},
    {6, 1, P(sprite_525)},
    {7, 1, P(sprite_2082)},
    {8, 3, P(sprite_525)},
    {9, 1, P(sprite_2082)},
    {10, 2, P(sprite_525)},
    {11, 2, P(sprite_3559)},
    {12, 3, P(sprite_525)},
    {13, 1, P(sprite_1271)},
    {14, 1, P(sprite_525)},
    {15, 1, P(sprite_1271)},
    {16, 3, P(sprite_525)},
    {17, 1, P(sprite_1671)},
    {18, 2, P(sprite_525)},
    {19, 1, P(sprite_3096)},
    {20, 2, P(sprite_525)},
    {21, 1, P(sprite_3096)},
    {22, 5, P(sprite_525)},
    {23, 1, P(sprite_3096)},
    {24, 1, P(sprite_525)},
};
constexpr DialogueEntry kP5Room280[] = {
    {0, 3, P(sprite_2082)},
    {1, 1, P(sprite_1763)},
    {2, 1, P(sprite_2082)},
    {3, 1, P(sprite_1763)},
    {4, 1, P(sprite_2082)},
    {5, 1, P(sprite_1763)},
    {6, 8, P(sprite_2082)},
    {7, 1, P(sprite_1763)},
    {8, 3, P(sprite_2082)},
};
// The three page sets lie end to end: 15 pages from 2650 reach 2680, 23 more reach 2726, and
// another 23 reach 2772. Dialogue 1 names 2772 itself, so it starts there whatever the ending
// flags are. The explicit starts don't follow a changed page count; lengthening a set means moving
// the starts after it by hand.
constexpr DialogueEntry kP5Room266[] = {
    {.number = 0, .pages = 15, .portrait = P(sprite_3520), .start = 2650, .guard = late_ending_second_zero},
    {.number = 0, .pages = 23, .portrait = P(sprite_3520), .start = 2680, .guard = late_ending_all_one},
    {.number = 0, .pages = 23, .portrait = P(sprite_3520), .start = 2726, .guard = late_ending_second_one_otherwise},
    {.number = 0, .pages = 0, .portrait = P(sprite_3520), .lastPage = kNoLastPageStore, .guard = late_ending_second_neither},
    {.number = 1, .pages = 2, .portrait = P(sprite_525), .start = 2772},
    {2, 2, P(sprite_3539)},
    {3, 2, P(sprite_525)},
    {4, 3, P(sprite_3539)},
    {5, 2, P(sprite_525)},
    {6, 1, P(sprite_3539)},
    {7, 3, P(sprite_525)},
    {8, 1, P(sprite_3539)},
    {9, 2, P(sprite_525)},
    {10, 2, P(sprite_3539)},
    {11, 3, P(sprite_525)},
};
constexpr DialogueEntry kP5Room264[] = {
    {0, 2, P(sprite_3475)},
    {1, 5, P(sprite_3474)},
    {2, 1, P(sprite_3475)},
    {3, 2, P(sprite_3474)},
    {4, 1, P(sprite_3475)},
    {5, 2, P(sprite_3474)},
};
constexpr DialogueEntry kP5Room259[] = {
    {0, 1, P(sprite_3475)},
    {1, 3, P(sprite_3474)},
    {2, 1, P(sprite_3475)},
    {3, 2, P(sprite_3474)},
};
constexpr DialogueEntry kP5Room250[] = {
    {0, 6, P(sprite_3760)},
};
constexpr DialogueEntry kP5Room251[] = {
    {0, 1, P(sprite_3475)},
    {1, 2, P(sprite_3474)},
    {2, 4, P(sprite_3475)},
    {3, 6, P(sprite_3474)},
    {4, 1, P(sprite_3475)},
    {5, 3, P(sprite_3474)},
    {6, 2, P(sprite_3475)},
    {7, 2, P(sprite_3474)},
};
constexpr DialogueEntry kP5Room252[] = {
    {0, 6, P(sprite_3760)},
    {1, 1, P(sprite_3475)},
    {2, 2, P(sprite_3474)},
    {3, 1, P(sprite_3475)},
    {4, 3, P(sprite_3474)},
    {5, 1, P(sprite_3475)},
    {6, 2, P(sprite_3474)},
    {7, 1, P(sprite_3475)},
    {8, 2, P(sprite_3474)},
};
constexpr DialogueEntry kP5Room253[] = {
    {0, 7, P(sprite_3760)},
};
constexpr DialogueEntry kP5Room255[] = {
    {0, 2, P(sprite_3474)},
    {1, 1, P(sprite_3475)},
    {2, 4, P(sprite_3474)},
    {3, 1, P(sprite_3475)},
};

// A block's fields are its room, a second room or kNoRoom, the first text id and the rows. The id
// and the page counts in the array beside it belong together, so change them together. Blocks
// needn't be in id order: room 292 at 2268 stands before room 289 at 2266.
constexpr DialogueBlock kP5Table[] = {
    {R(room_292), kNoRoom, 2268, kP5Room292},
    {R(room_289), kNoRoom, 2266, kP5Room289},
    {R(room_291), kNoRoom, 2254, kP5Room291},
    {R(room_290), kNoRoom, 2216, kP5Room290},
    {R(room_287), kNoRoom, 1412, kP5Room287},
    {R(room_288), kNoRoom, 2924, kP5Room288},
    {R(room_286), kNoRoom, 1732, kP5Room286},
    {R(room_283), kNoRoom, 2580, kP5Room283},
    {R(rmNewGameChosenRoom), kNoRoom, 2818, kP5Room282},
    {R(room_280), kNoRoom, 2348, kP5Room280},
    {R(rmNoPauseA), kNoRoom, 2650, kP5Room266},
    {R(room_264), kNoRoom, 2144, kP5Room264},
    {R(room_259), kNoRoom, 2092, kP5Room259},
    {R(room_250), kNoRoom, 2038, kP5Room250},
    {R(room_251), kNoRoom, 2050, kP5Room251},
    {R(room_252), kNoRoom, 2106, kP5Room252},
    {R(room_253), kNoRoom, 2170, kP5Room253},
    {R(room_255), kNoRoom, 2184, kP5Room255},
};
// The single page uses id 13, so a first id isn't bound to be even; the step of two just counts on
// from it.
constexpr DialogueEntry kP6Room2[] = {
    {0, 1, P(sprite_1686)},
};
constexpr DialogueEntry kP6Room144[] = {
    {0, 1, P(sprite_3887)},
    {1, 2, P(sprite_3889)},
    {2, 1, P(sprite_1671)},
    {3, 1, P(sprite_3888)},
    {4, 1, P(sprite_3887)},
};
constexpr DialogueEntry kP6Room302[] = {
    {0, 2, P(sprite_1671)},
    {1, 2, P(sprite_3848)},
    {2, 1, P(sprite_1671)},
    {3, 1, P(sprite_3847)},
    {4, 1, P(sprite_1671)},
    {5, 2, P(sprite_3848)},
    {6, 1, P(sprite_1671)},
};
constexpr DialogueEntry kP6Room185[] = {
    {0, 2, P(sprite_1338)},
    {1, 2, P(sprite_1271)},
    {2, 2, P(sprite_1338)},
    {3, 2, P(sprite_1271)},
};
// There is no dialogue 0 here. The block's first id goes to its first row, not to number 0, so
// dialogue 1 takes 338 and 340.
constexpr DialogueEntry kP6Room75[] = {
    {1, 2, P(sprite_3399)},
};
constexpr DialogueEntry kP6Room138[] = {
    {0, 2, P(sprite_3750)},
};
// Numbers 0 to 5 occur twice and the guards keep them apart; number 6 exists in the second set
// alone. Dialogue 4 reads 1748 in the first set and 1766 in the second, which restarts at 1752.
// Dialogue 5 of the second set still uses up two pages of ids, 1770 and 1772, although both land
// on page 0, so dialogue 6 begins at 1774.
constexpr DialogueEntry kP6Room298[] = {
    {.number = 0, .pages = 1, .portrait = P(sprite_1271), .guard = late_variant_first_set},
    {.number = 1, .pages = 1, .portrait = P(sprite_1671), .guard = late_variant_first_set},
    {.number = 2, .pages = 2, .portrait = P(sprite_1271), .guard = late_variant_first_set},
    {.number = 3, .pages = 1, .portrait = P(sprite_1671), .guard = late_variant_first_set},
    {.number = 4, .pages = 1, .portrait = P(sprite_1271), .guard = late_variant_first_set},
    {.number = 5, .pages = 1, .portrait = P(sprite_1671), .guard = late_variant_first_set},
    {.number = 0, .pages = 1, .portrait = P(sprite_1671), .start = 1752, .guard = late_variant_second_set},
    {.number = 1, .pages = 4, .portrait = P(sprite_1271), .guard = late_variant_second_set},
    {.number = 2, .pages = 1, .portrait = P(sprite_1671), .guard = late_variant_second_set},
    {.number = 3, .pages = 1, .portrait = P(sprite_1271), .guard = late_variant_second_set},
    {.number = 4, .pages = 2, .portrait = P(sprite_1671), .guard = late_variant_second_set},
    {.number = 5, .pages = 2, .portrait = P(sprite_1271), .lastPage = 0, .samePage = true, .guard = late_variant_second_set},
    {.number = 6, .pages = 4, .portrait = P(sprite_1671), .guard = late_variant_second_set},
};

// A second room shares the whole block: room 344 reads the same ids and portraits as room 185, so
// an edit to kP6Room185 changes both.
constexpr DialogueBlock kP6Table[] = {
    {R(room_2), kNoRoom, 13, kP6Room2},
    {R(room_144), kNoRoom, 1802, kP6Room144},
    {R(room_302), kNoRoom, 1782, kP6Room302},
    {R(room_185), R(room_344), 1006, kP6Room185},
    {R(room_75), R(room_320), 338, kP6Room75},
    {R(room_138), R(room_376), 2400, kP6Room138},
    {R(room_298), R(room_299), 1738, kP6Room298},
};
// clang-format on

}  // namespace

// The span points at a constexpr array with static storage, so it stays valid for the whole run
// and callers may keep it.
std::span<const DialogueBlock> fifth_part_table() { return kP5Table; }
std::span<const DialogueBlock> sixth_part_table() { return kP6Table; }

}  // namespace qwv2::dialogue

// The result is written after the table has run and is 0 whether or not a row matched, so a caller
// can't tell from it that a dialogue number was unknown.
gml::GMLValue* dialogue_content_part_5(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* key)
{
    qwv2::dialogue::run_dialogue_table(qwv2::dialogue::fifth_part_table(), self, key);
    return gml::value_init_real(result, 0.0);
}

// The variant flag is tested within this call, so changing it between two dialogues of one scene
// switches sets midway.
gml::GMLValue* dialogue_content_part_6(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* key)
{
    qwv2::dialogue::run_dialogue_table(qwv2::dialogue::sixth_part_table(), self, key);
    return gml::value_init_real(result, 0.0);
}
