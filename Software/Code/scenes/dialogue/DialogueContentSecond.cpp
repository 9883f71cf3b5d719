/*
 * Supplies text ids and portraits for a group of rooms whose dialogues depend on nothing but the
 * room and the dialogue number. The script entry point hands the table, the caller and the number
 * to run_dialogue_table and sets its result to 0. Ids are counted from the block's first one, two
 * per page, through its rows in order, so a row's place in its array matters as much as its
 * number. A few rows break the count with a start or a jump, and rows after them count on from the
 * new position.
 */
#include "Software/Code/scenes/dialogue/DialogueContent.h"

#include "catalogue/Resources.h"

// The second part: every entry a plain one; three entries leave a gap in
// their ids (rooms 189, 149 and 163) and three start elsewhere.

namespace qwv2::dialogue {

namespace {

using enum catalogue::SpriteId;
using enum catalogue::RoomId;
using namespace table_ids;

// clang-format off
constexpr DialogueEntry kP2Room211[] = {
    {0, 2, P(sprite_2082)},
};
// One number covers all thirteen pages, 1942 to 1966, so the scene asks for a dialogue once and
// pages through it.
constexpr DialogueEntry kP2Room203[] = {
    {0, 13, P(sprite_3096)},
};
constexpr DialogueEntry kP2Room201[] = {
    {0, 2, P(sprite_1278)},
    {1, 1, P(sprite_1276)},
    {2, 4, P(sprite_1278)},
    {3, 1, P(sprite_1278)},
    {4, 5, P(sprite_1278)},
};
constexpr DialogueEntry kP2Room197[] = {
    {0, 1, P(sprite_1273)},
    {1, 1, P(sprite_1272)},
    {2, 1, P(sprite_1278)},
};
// Dialogue 4 begins at 1878 and its pages 0 to 6 end at 1890. Page 7 would fall on 1892 but jumps
// to 1894, and page 11 ends at 1902. Dialogue 5 borrows 1558, the line room 161 shows as its
// dialogue 1 with the same portrait. Dialogue 6 must then name 1906, or it would carry on from
// 1560 inside room 161's text.
constexpr DialogueEntry kP2Room189[] = {
    {0, 1, P(sprite_2765)},
    {1, 1, P(sprite_1278)},
    {2, 1, P(sprite_2765)},
    {3, 1, P(sprite_1278)},
    {.number = 4, .pages = 12, .portrait = P(sprite_2765), .jumpPage = 7, .jumpText = 1894},
    {.number = 5, .pages = 1, .portrait = P(sprite_1278), .start = 1558},
    {.number = 6, .pages = 2, .portrait = P(sprite_2765), .start = 1906},
};
constexpr DialogueEntry kP2Room190[] = {
    {0, 1, P(sprite_1278)},
    {1, 1, P(sprite_1272)},
    {2, 1, P(sprite_1273)},
    {3, 4, P(sprite_1272)},
    {4, 3, P(sprite_1278)},
    {5, 12, P(sprite_3028)},
    {6, 1, P(sprite_1278)},
    {7, 3, P(sprite_3029)},
    {8, 1, P(sprite_1278)},
    {9, 1, P(sprite_1272)},
};
// The 23 pages take 1150 to 1194, and room 175's single page follows at 1196.
constexpr DialogueEntry kP2Room173[] = {
    {0, 2, P(sprite_450)},
    {1, 2, P(sprite_1881)},
    {2, 2, P(sprite_450)},
    {3, 2, P(sprite_449)},
    {4, 2, P(sprite_1881)},
    {5, 1, P(sprite_449)},
    {6, 3, P(sprite_1881)},
    {7, 1, P(sprite_452)},
    {8, 1, P(sprite_450)},
    {9, 3, P(sprite_451)},
    {10, 3, P(sprite_449)},
    {11, 1, P(sprite_451)},
};
// Dialogue 0 fills 1138 to 1148, and 1150 already belongs to room 173. Dialogue 1 therefore moves
// to 1220, and dialogues 2 to 7 count on from there, from 1222 to 1234. Without the start, they
// would show room 173's lines.
constexpr DialogueEntry kP2Room179[] = {
    {0, 6, P(sprite_1881)},
    {.number = 1, .pages = 1, .portrait = P(sprite_1881), .start = 1220},
    {2, 1, P(sprite_452)},
    {3, 1, P(sprite_1881)},
    {4, 1, P(sprite_452)},
    {5, 1, P(sprite_1881)},
    {6, 2, P(sprite_452)},
    {7, 1, P(sprite_452)},
};
constexpr DialogueEntry kP2Room175[] = {
    {0, 1, P(sprite_451)},
};
constexpr DialogueEntry kP2Room174[] = {
    {0, 3, P(sprite_450)},
};
constexpr DialogueEntry kP2Room176[] = {
    {0, 2, P(sprite_449)},
};
// The 39 pages end at 1410, directly before the 1412 that room 287's block uses in
// DialogueContentLate.cpp, so there is no room to add a page.
constexpr DialogueEntry kP2Room172[] = {
    {0, 2, P(sprite_1671)},
    {1, 2, P(sprite_2824)},
    {2, 1, P(sprite_1671)},
    {3, 4, P(sprite_2824)},
    {4, 1, P(sprite_1671)},
    {5, 6, P(sprite_2824)},
    {6, 1, P(sprite_1671)},
    {7, 5, P(sprite_2824)},
    {8, 1, P(sprite_1671)},
    {9, 5, P(sprite_2824)},
    {10, 1, P(sprite_1671)},
    {11, 4, P(sprite_2824)},
    {12, 2, P(sprite_1671)},
    {13, 4, P(sprite_2824)},
};
// Page numbers in jumpPage count from 0. Dialogue 1 has pages 0 and 1 at 2410 and 2412, then page
// 2 at 2416 in place of 2414. Dialogue 2 goes on from 2418.
constexpr DialogueEntry kP2Room149[] = {
    {0, 3, P(sprite_3407)},
    {.number = 1, .pages = 3, .portrait = P(sprite_2808), .jumpPage = 2, .jumpText = 2416},
    {2, 2, P(sprite_3407)},
    {3, 2, P(sprite_2808)},
    {4, 3, P(sprite_3407)},
    {5, 3, P(sprite_2808)},
    {6, 3, P(sprite_525)},
    {7, 1, P(sprite_3407)},
    {8, 3, P(sprite_525)},
};
constexpr DialogueEntry kP2Room170[] = {
    {0, 4, P(sprite_2082)},
    {1, 2, P(sprite_3863)},
};
constexpr DialogueEntry kP2Room169[] = {
    {0, 2, P(sprite_2803)},
    {1, 1, P(sprite_1431)},
    {2, 1, P(sprite_2803)},
    {3, 3, P(sprite_1431)},
    {4, 2, P(sprite_2803)},
    {5, 1, P(sprite_1431)},
    {6, 1, P(sprite_2610)},
    {7, 6, P(sprite_1431)},
    {8, 1, P(sprite_2610)},
    {9, 5, P(sprite_1431)},
    {10, 3, P(sprite_2610)},
    {11, 1, P(sprite_1431)},
    {12, 1, P(sprite_2610)},
    {13, 3, P(sprite_2804)},
    {14, 2, P(sprite_2610)},
    {15, 5, P(sprite_2804)},
};
// Seven pages from 1612 end at 1624. Room 162 ends at 1610 just before and room 169 starts at 1626
// just after, so a page added to one of these arrays shifts into the next room's text.
constexpr DialogueEntry kP2Room167[] = {
    {0, 2, P(sprite_1429)},
    {1, 1, P(sprite_1431)},
    {2, 1, P(sprite_1429)},
    {3, 3, P(sprite_1431)},
};
constexpr DialogueEntry kP2Room166[] = {
    {0, 1, P(sprite_2756)},
    {1, 1, P(sprite_1271)},
    {2, 1, P(sprite_2756)},
    {3, 1, P(sprite_2756)},
    {4, 1, P(sprite_1271)},
    {5, 2, P(sprite_2756)},
    {6, 1, P(sprite_1271)},
    {7, 3, P(sprite_2756)},
    {8, 4, P(sprite_1271)},
    {9, 1, P(sprite_2756)},
    {10, 1, P(sprite_3863)},
};
constexpr DialogueEntry kP2Room164[] = {
    {0, 1, P(sprite_1763)},
    {1, 1, P(sprite_2083)},
    {2, 1, P(sprite_1763)},
    {3, 1, P(sprite_2083)},
    {4, 1, P(sprite_1763)},
    {5, 2, P(sprite_2083)},
    {6, 1, P(sprite_1763)},
    {7, 3, P(sprite_2083)},
    {8, 2, P(sprite_1763)},
    {9, 2, P(sprite_2082)},
    {10, 1, P(sprite_1763)},
    {11, 2, P(sprite_2082)},
    {12, 2, P(sprite_1763)},
    {13, 1, P(sprite_2082)},
};
// The jump sits on the last page: dialogue 12 shows 954 as page 0 and 958 as page 1, skipping 956.
constexpr DialogueEntry kP2Room163[] = {
    {0, 2, P(sprite_451)},
    {1, 1, P(sprite_450)},
    {2, 1, P(sprite_449)},
    {3, 3, P(sprite_452)},
    {4, 1, P(sprite_449)},
    {5, 2, P(sprite_451)},
    {6, 1, P(sprite_449)},
    {7, 2, P(sprite_450)},
    {8, 3, P(sprite_452)},
    {9, 1, P(sprite_449)},
    {10, 2, P(sprite_452)},
    {11, 2, P(sprite_451)},
    {.number = 12, .pages = 2, .portrait = P(sprite_3863), .jumpPage = 1, .jumpText = 958},
};
constexpr DialogueEntry kP2Room162[] = {
    {0, 1, P(sprite_1272)},
    {1, 1, P(sprite_1278)},
    {2, 1, P(sprite_1273)},
    {3, 2, P(sprite_1272)},
    {4, 3, P(sprite_1278)},
    {5, 3, P(sprite_1273)},
    {6, 3, P(sprite_1272)},
    {7, 4, P(sprite_1278)},
};
// The interaction points' demo room: the talk points' dialogues 0, 1 and 6,
// one page each, on the conversation room's first lines.
constexpr DialogueEntry kP2Room18[] = {
    {0, 1, P(sprite_1915)},
    {1, 1, P(sprite_1278)},
    {6, 1, P(sprite_1915)},
};
// The first lines are shared. Room 18 starts at the same 1556 and shows 1556, 1558 and 1560 under
// numbers 0, 1 and 6, the last being page 0 of dialogue 2 here. Changing the page count of
// dialogue 0 or 1 puts the two rooms out of step.
constexpr DialogueEntry kP2Room161[] = {
    {0, 1, P(sprite_1915)},
    {1, 1, P(sprite_1278)},
    {2, 4, P(sprite_1915)},
    {3, 1, P(sprite_1278)},
    {4, 2, P(sprite_1915)},
    {5, 1, P(sprite_1278)},
};
constexpr DialogueEntry kP2Room157[] = {
    {0, 1, P(sprite_1272)},
    {1, 1, P(sprite_1273)},
    {2, 1, P(sprite_1272)},
    {3, 1, P(sprite_1273)},
    {4, 4, P(sprite_1272)},
    {5, 3, P(sprite_1273)},
    {6, 3, P(sprite_1272)},
    {7, 4, P(sprite_1278)},
    {8, 1, P(sprite_1273)},
    {9, 5, P(sprite_1278)},
    {10, 2, P(sprite_2765)},
    {11, 1, P(sprite_1278)},
    {12, 6, P(sprite_2765)},
    {13, 1, P(sprite_1278)},
    {14, 4, P(sprite_2765)},
    {15, 1, P(sprite_1278)},
    {16, 1, P(sprite_2765)},
};

// Two blocks may name the same first id, as rooms 161 and 18 do with 1556, because a block is
// chosen by room and not by text. Where a second room is given, as room 364 beside room 197, both
// rooms use one set of rows. The array kP2Room149 is bound to rmFlashBackdrop.
constexpr DialogueBlock kP2Table[] = {
    {R(room_211), kNoRoom, 2646, kP2Room211},
    {R(room_203), kNoRoom, 1942, kP2Room203},
    {R(room_201), kNoRoom, 1916, kP2Room201},
    {R(room_197), R(room_364), 1910, kP2Room197},
    {R(room_189), kNoRoom, 1870, kP2Room189},
    {R(room_190), kNoRoom, 1814, kP2Room190},
    {R(room_173), R(room_345), 1150, kP2Room173},
    {R(room_179), R(room_351), 1138, kP2Room179},
    {R(room_175), R(room_346), 1196, kP2Room175},
    {R(room_174), R(room_347), 1124, kP2Room174},
    {R(room_176), R(room_348), 1132, kP2Room176},
    {R(room_172), kNoRoom, 1334, kP2Room172},
    {R(rmFlashBackdrop), kNoRoom, 2404, kP2Room149},
    {R(room_170), kNoRoom, 2388, kP2Room170},
    {R(room_169), kNoRoom, 1626, kP2Room169},
    {R(room_167), kNoRoom, 1612, kP2Room167},
    {R(room_166), kNoRoom, 972, kP2Room166},
    {R(room_164), kNoRoom, 2306, kP2Room164},
    {R(room_163), kNoRoom, 912, kP2Room163},
    {R(room_162), kNoRoom, 1576, kP2Room162},
    {R(room_161), kNoRoom, 1556, kP2Room161},
    {R(room_18), kNoRoom, 1556, kP2Room18},
    {R(room_157), kNoRoom, 1468, kP2Room157},
};
// clang-format on

}  // namespace

// Hands out a view of the constant table, not a copy; the rows can't be changed through it.
std::span<const DialogueBlock> second_part_table() { return kP2Table; }

}  // namespace qwv2::dialogue

// The third argument is left unnamed because the table run needs just the caller and the dialogue
// number.
gml::GMLValue* dialogue_content_part_2(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* key)
{
    qwv2::dialogue::run_dialogue_table(qwv2::dialogue::second_part_table(), self, key);
    return gml::value_init_real(result, 0.0);
}
