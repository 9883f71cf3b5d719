/*
 * Keeps the dialogues of one group of rooms as constant tables and provides the script entry that
 * searches them. A request arrives as a dialogue number; the table runner looks for the block of
 * the current room and the entry with that number, which supplies the page count and the portrait.
 * The data is fixed at compile time and holds no state, so what a request changes is the dialogue
 * controller, not anything here.
 */
#include "Software/Code/scenes/dialogue/DialogueContent.h"

#include "catalogue/Resources.h"

// The first part: the opening chapters' rooms, every entry a plain one.

namespace qwv2::dialogue {

namespace {

using enum catalogue::SpriteId;
using enum catalogue::RoomId;
using namespace table_ids;

// clang-format off
constexpr DialogueEntry kP1Room249[] = {
    {0, 1, P(sprite_1729)},
    {1, 1, P(sprite_1671)},
    {2, 5, P(sprite_1729)},
    {3, 6, P(sprite_1671)},
    {4, 5, P(sprite_3448)},
};
// Dialogues 0 and 1 have the same portrait but stay two entries: dialogues are asked for by
// number, and merging them would shift the later ones.
constexpr DialogueEntry kP1Room248[] = {
    {0, 1, P(sprite_1671)},
    {1, 1, P(sprite_1671)},
    {2, 3, P(sprite_1729)},
    {3, 3, P(sprite_3863)},
};
constexpr DialogueEntry kP1Room247[] = {
    {0, 1, P(sprite_1671)},
    {1, 4, P(sprite_1729)},
    {2, 3, P(sprite_1671)},
    {3, 5, P(sprite_1729)},
    {4, 3, P(sprite_1671)},
    {5, 3, P(sprite_1729)},
    {6, 1, P(sprite_1671)},
    {7, 5, P(sprite_1729)},
    {8, 1, P(sprite_1671)},
    {9, 8, P(sprite_1729)},
    {10, 1, P(sprite_3863)},
};
constexpr DialogueEntry kP1Room246[] = {
    {0, 3, P(sprite_3439)},
    {1, 8, P(sprite_1729)},
    {2, 1, P(sprite_3863)},
};
// An entry of this form carries one portrait, so each change of speaker needs a new number; here
// 1271 and 3373 alternate from 0 to 9.
constexpr DialogueEntry kP1Room245[] = {
    {0, 1, P(sprite_1271)},
    {1, 5, P(sprite_3373)},
    {2, 2, P(sprite_1271)},
    {3, 3, P(sprite_3373)},
    {4, 3, P(sprite_1271)},
    {5, 4, P(sprite_3373)},
    {6, 1, P(sprite_1271)},
    {7, 4, P(sprite_3373)},
    {8, 2, P(sprite_1271)},
    {9, 1, P(sprite_3373)},
};
constexpr DialogueEntry kP1Room242[] = {
    {0, 1, P(sprite_1271)},
    {1, 3, P(sprite_3373)},
    {2, 2, P(sprite_1271)},
    {3, 5, P(sprite_3373)},
    {4, 3, P(sprite_1271)},
    {5, 2, P(sprite_3373)},
    {6, 2, P(sprite_1271)},
    {7, 1, P(sprite_3373)},
    {8, 1, P(sprite_1271)},
};
constexpr DialogueEntry kP1Room240[] = {
    {0, 2, P(sprite_1271)},
    {1, 3, P(sprite_449)},
    {2, 3, P(sprite_1271)},
    {3, 1, P(sprite_1271)},
    {4, 1, P(sprite_3399)},
    {5, 1, P(sprite_1271)},
    {6, 1, P(sprite_3399)},
    {7, 1, P(sprite_1271)},
    {8, 1, P(sprite_3403)},
    {9, 1, P(sprite_1271)},
    {10, 1, P(sprite_3399)},
    {11, 1, P(sprite_1271)},
    {12, 1, P(sprite_3399)},
};
constexpr DialogueEntry kP1Room238[] = {
    {0, 1, P(sprite_1271)},
    {1, 1, P(sprite_3393)},
    {2, 1, P(sprite_1271)},
    {3, 1, P(sprite_3393)},
    {4, 2, P(sprite_3863)},
};
// Dialogue 4 is the single entry, so a request for 0 to 3 in this room finds nothing in this
// table.
constexpr DialogueEntry kP1Room234[] = {
    {4, 3, P(sprite_3863)},
};
constexpr DialogueEntry kP1Room236[] = {
    {0, 1, P(sprite_3385)},
};
// These 18 pages show how the starting numbers are spaced, two to a page: 2452 + 36 = 2488, where
// room 236 begins. One more page here would reach into that room's numbers.
constexpr DialogueEntry kP1Room232[] = {
    {0, 1, P(sprite_1271)},
    {1, 5, P(sprite_3373)},
    {2, 3, P(sprite_1271)},
    {3, 3, P(sprite_3373)},
    {4, 2, P(sprite_1271)},
    {5, 1, P(sprite_3373)},
    {6, 2, P(sprite_1271)},
    {7, 1, P(sprite_3373)},
};
constexpr DialogueEntry kP1Room231[] = {
    {0, 1, P(sprite_1338)},
    {1, 1, P(sprite_1271)},
    {2, 1, P(sprite_1338)},
    {3, 1, P(sprite_1271)},
};
constexpr DialogueEntry kP1Room229[] = {
    {0, 6, P(sprite_3357)},
    {1, 2, P(sprite_1271)},
    {2, 5, P(sprite_3357)},
    {3, 3, P(sprite_1271)},
    {4, 2, P(sprite_3357)},
    {5, 2, P(sprite_1271)},
};
constexpr DialogueEntry kP1Room228[] = {
    {0, 2, P(sprite_3352)},
};
constexpr DialogueEntry kP1Room225[] = {
    {0, 1, P(sprite_3353)},
    {1, 1, P(sprite_1271)},
    {2, 3, P(sprite_3353)},
    {3, 1, P(sprite_1271)},
    {4, 4, P(sprite_3353)},
    {5, 1, P(sprite_1271)},
    {6, 1, P(sprite_3353)},
};
// Dialogue 1 names its own start, 2640, so its lines do not follow on from dialogue 0's, which
// begin at the block's 1106.
constexpr DialogueEntry kP1Room212[] = {
    {0, 4, P(sprite_2082)},
    {.number = 1, .pages = 3, .portrait = P(sprite_3244), .start = 2640},
};
constexpr DialogueEntry kP1Room124[] = {
    {0, 2, P(sprite_3283)},
};
constexpr DialogueEntry kP1Room224[] = {
    {0, 2, P(sprite_3325)},
    {1, 1, P(sprite_2083)},
    {2, 2, P(sprite_3325)},
    {3, 1, P(sprite_2083)},
    {4, 1, P(sprite_3325)},
    {5, 2, P(sprite_2083)},
    {6, 1, P(sprite_3325)},
    {7, 1, P(sprite_2083)},
    {8, 1, P(sprite_2083)},
    {9, 2, P(sprite_2083)},
};

// A row gives the room, a second room that uses the same dialogues or kNoRoom, the starting number
// and the entries. Room 354, for example, runs the dialogue of room 124. The starting numbers do
// not follow the order of the rows.
constexpr DialogueBlock kP1Table[] = {
    {R(room_249), kNoRoom, 2270, kP1Room249},
    {R(room_248), kNoRoom, 2200, kP1Room248},
    {R(room_247), kNoRoom, 1968, kP1Room247},
    {R(room_246), kNoRoom, 1272, kP1Room246},
    {R(room_245), kNoRoom, 1022, kP1Room245},
    {R(room_242), kNoRoom, 82, kP1Room242},
    {R(room_240), kNoRoom, 1236, kP1Room240},
    {R(room_238), kNoRoom, 2566, kP1Room238},
    {R(room_234), kNoRoom, 2574, kP1Room234},
    {R(room_236), kNoRoom, 2488, kP1Room236},
    {R(room_232), kNoRoom, 2452, kP1Room232},
    {R(room_231), kNoRoom, 2558, kP1Room231},
    {R(room_229), kNoRoom, 2518, kP1Room229},
    {R(room_228), kNoRoom, 2514, kP1Room228},
    {R(room_225), kNoRoom, 2490, kP1Room225},
    {R(room_212), kNoRoom, 1106, kP1Room212},
    {R(room_124), R(room_354), 1330, kP1Room124},
    {R(room_224), kNoRoom, 2606, kP1Room224},
};
// clang-format on

}  // namespace

// The span refers to a constexpr array with static storage, so it stays valid for the whole run.
std::span<const DialogueBlock> first_part_table() { return kP1Table; }

}  // namespace qwv2::dialogue

gml::GMLValue* dialogue_content_part_1(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* key)
{
    qwv2::dialogue::run_dialogue_table(qwv2::dialogue::first_part_table(), self, key);
    // The result is 0 whether or not a block matched, so it does not tell the caller if a dialogue
    // was found.
    return gml::value_init_real(result, 0.0);
}
