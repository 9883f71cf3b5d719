/*
 * Resolves room dialogues to text ids and portraits, with some portraits worked out while the game
 * runs. The script entry point passes the table, the caller and the dialogue number to
 * run_dialogue_table, and rows with a portraitChoice call back into the functions here. One block
 * also carries a step that runs before its rows are tested and refreshes global.player_portrait,
 * which its own rows then read. That order matters: read first, the global would still hold the
 * portrait of an earlier run.
 */
#include "Software/Code/scenes/dialogue/DialogueContent.h"

#include "Software/Code/kit/characters/CharacterChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

// The third part. Two blocks choose the portrait when the entry runs: rooms
// 115 and 338 by the caller's sprite (dialogues 0, 2 and 4) and by the
// playable character in play (1 and 3), rooms 91 and 325 by the portrait
// kept in global.player_portrait (1, 3 and 5), which their block refreshes
// from the playable characters present before its tests.

namespace qwv2::dialogue {

namespace {

using enum catalogue::SpriteId;
using enum catalogue::RoomId;
using namespace table_ids;
using namespace gml::script;
using catalogue::GlobalSlot;
using catalogue::ObjectId;

// 449 for a caller showing sprite 293, 451 for any other.
void third_caller_sprite_portrait(gml::GMLValue* out, gml::GMLInstance* caller)
{
    // Compares the sprite shown at this moment, not the caller's object, so dialogues 0, 2 and 4
    // of one scene can differ if the caller changes sprite between them.
    const bool shown = get(caller, Builtin::sprite_index) == P(sprite_293);
    gml::value_init_real(out, shown ? P(sprite_449) : P(sprite_451));
}

// The playable character's dialogue portrait (450, 449, 451 or 452 for the
// four characters these scenes know). Without one of them in play it is the
// caller's dialogue_sprite_default, never an unread value.
void third_player_character_portrait(gml::GMLValue* out, gml::GMLInstance* caller)
{
    // The caller is passed for both instance arguments, and character_dialogue_sprite fills out by
    // itself.
    character_dialogue_sprite(out, caller, caller);
}

// What global.player_portrait holds (undefined until a run of rooms 91 or
// 325 found a character).
void third_stored_player_portrait(gml::GMLValue* out, gml::GMLInstance*)
{
    // The caller plays no part here; the unnamed parameter keeps the signature that portraitChoice
    // expects.
    gml::value_copy(out, global(GlobalSlot::player_portrait));
}

// Each character present writes its portrait, in this order: the last one
// found wins; with none the global keeps its value.
struct ThirdCharacterPortrait {
    // Tested by presence in the room, not by which character is under control.
    ObjectId character;
    // Kept as the enum value and turned into a number by P when it is stored, unlike a
    // DialogueEntry portrait, which is converted in its table.
    catalogue::SpriteId portrait;
};
// Row order is precedence. With objPlayerWithPartner and objPlayerRoller both present, 452 is
// written first and 450 replaces it, so moving a row changes the outcome when more than one
// character exists.
constexpr ThirdCharacterPortrait kThirdCharacterPortraits[] = {
    {ObjectId::objPlayerWithPartner, sprite_452},
    {ObjectId::objAkimboPlayer, sprite_451},
    {ObjectId::objPlayerSleeper, sprite_449},
    {ObjectId::objPlayerRoller, sprite_450},
};

// Takes two instances to fit the block's before-step field but uses neither: its whole effect is
// on the global, which outlives the room.
void third_before_player(gml::GMLInstance*, gml::GMLInstance*)
{
    // The loop must run to its end. Stopping at the first match would turn the precedence round
    // and leave 452 in the example above.
    for (const ThirdCharacterPortrait& row : kThirdCharacterPortraits)
        if (exists(row.character)) set_global(GlobalSlot::player_portrait, P(row.portrait));
}

// clang-format off
constexpr DialogueEntry kP3Room153[] = {
    {0, 2, P(sprite_451)},
    {1, 1, P(sprite_2756)},
    {2, 1, P(sprite_2756)},
    {3, 1, P(sprite_449)},
    {4, 3, P(sprite_1881)},
    {5, 1, P(sprite_450)},
    {6, 1, P(sprite_1881)},
    {7, 10, P(sprite_1840)},
    {8, 2, P(sprite_1881)},
    {9, 1, P(sprite_451)},
    {10, 1, P(sprite_525)},
    {11, 1, P(sprite_451)},
    {12, 3, P(sprite_525)},
    {13, 1, P(sprite_451)},
    {14, 2, P(sprite_525)},
    {15, 1, P(sprite_451)},
    {16, 6, P(sprite_525)},
};
// Eight pages from 1716 end at 1730. Room 131 uses the same two portraits and takes the ids just
// below, 1702 to 1714.
constexpr DialogueEntry kP3Room146[] = {
    {0, 2, P(sprite_2610)},
    {1, 3, P(sprite_1431)},
    {2, 1, P(sprite_2610)},
    {3, 1, P(sprite_1431)},
    {4, 1, P(sprite_2610)},
};
constexpr DialogueEntry kP3Room131[] = {
    {0, 2, P(sprite_2610)},
    {1, 3, P(sprite_1431)},
    {2, 1, P(sprite_2610)},
    {3, 1, P(sprite_1431)},
};
// The 0 in portrait only fills the field, since the choice function supplies the sprite when the
// row runs. Ids are counted as usual: dialogue 0 takes 960 and 962, and dialogue 4 takes 970. Rows
// with extra fields name all of theirs, because C++ doesn't allow named and positional
// initialisers to be mixed within one entry.
constexpr DialogueEntry kP3Room115[] = {
    {.number = 0, .pages = 2, .portrait = 0, .portraitChoice = third_caller_sprite_portrait},
    {.number = 1, .pages = 1, .portrait = 0, .portraitChoice = third_player_character_portrait},
    {.number = 2, .pages = 1, .portrait = 0, .portraitChoice = third_caller_sprite_portrait},
    {.number = 3, .pages = 1, .portrait = 0, .portraitChoice = third_player_character_portrait},
    {.number = 4, .pages = 1, .portrait = 0, .portraitChoice = third_caller_sprite_portrait},
};
constexpr DialogueEntry kP3Room116[] = {
    {0, 2, P(sprite_1671)},
    {1, 2, P(sprite_1278)},
    {2, 2, P(sprite_1671)},
    {3, 1, P(sprite_1671)},
    {4, 1, P(sprite_1278)},
    {5, 1, P(sprite_1272)},
    {6, 1, P(sprite_1278)},
    {7, 2, P(sprite_1273)},
    {8, 2, P(sprite_1272)},
    {9, 2, P(sprite_1278)},
};
constexpr DialogueEntry kP3Room117[] = {
    {0, 2, P(sprite_1671)},
    {1, 1, P(sprite_1271)},
    {2, 3, P(sprite_1671)},
    {3, 1, P(sprite_1271)},
    {4, 2, P(sprite_1671)},
    {5, 6, P(sprite_1271)},
    {6, 1, P(sprite_1671)},
    {7, 2, P(sprite_1271)},
    {8, 4, P(sprite_1671)},
    {9, 1, P(sprite_1271)},
    {10, 1, P(sprite_1671)},
};
constexpr DialogueEntry kP3Room110[] = {
    {0, 1, P(sprite_2142)},
    {1, 1, P(sprite_1671)},
    {2, 2, P(sprite_2142)},
    {3, 2, P(sprite_1671)},
};
// The thirty pages run from 464 to 522, between room 110's last id, 462, and room 117's first,
// 524.
constexpr DialogueEntry kP3Room111[] = {
    {0, 2, P(sprite_2135)},
    {1, 4, P(sprite_1671)},
    {2, 1, P(sprite_2135)},
    {3, 1, P(sprite_1671)},
    {4, 2, P(sprite_2135)},
    {5, 1, P(sprite_1671)},
    {6, 4, P(sprite_2135)},
    {7, 3, P(sprite_1671)},
    {8, 4, P(sprite_2135)},
    {9, 2, P(sprite_1671)},
    {10, 6, P(sprite_2135)},
};
constexpr DialogueEntry kP3Room106[] = {
    {0, 1, P(sprite_2082)},
    {1, 1, P(sprite_1763)},
    {2, 1, P(sprite_2082)},
    {3, 3, P(sprite_1763)},
    {4, 1, P(sprite_2082)},
    {5, 2, P(sprite_1763)},
    {6, 1, P(sprite_2082)},
    {7, 3, P(sprite_1763)},
    {8, 3, P(sprite_2082)},
    {9, 1, P(sprite_1763)},
    {10, 3, P(sprite_2082)},
    {11, 1, P(sprite_1763)},
    {12, 3, P(sprite_2082)},
};
constexpr DialogueEntry kP3Room92[] = {
    {0, 1, P(sprite_1932)},
    {1, 1, P(sprite_1763)},
    {2, 1, P(sprite_1932)},
    {3, 1, P(sprite_1763)},
    {4, 1, P(sprite_1932)},
    {5, 3, P(sprite_1763)},
};
constexpr DialogueEntry kP3Room101[] = {
    {0, 3, P(sprite_1948)},
};
constexpr DialogueEntry kP3Room100[] = {
    {0, 2, P(sprite_3863)},
};
// Adds to the block above, which lists room 102 as its second room. In room 102, dialogue 0 comes
// from that block at 2914 and 2916, and dialogue 1 from here at 2918 to 2922. The two arrays must
// keep different numbers, or one request would match in both blocks.
constexpr DialogueEntry kP3Room102[] = {
    {1, 3, P(sprite_1763)},
};
constexpr DialogueEntry kP3Room99[] = {
    {0, 2, P(sprite_1916)},
    {1, 1, P(sprite_1763)},
    {2, 1, P(sprite_1916)},
    {3, 1, P(sprite_1763)},
    {4, 2, P(sprite_1916)},
    {5, 2, P(sprite_1763)},
    {6, 1, P(sprite_1916)},
    {7, 2, P(sprite_1763)},
    {8, 1, P(sprite_1916)},
};
// Setting lastPage doesn't alter the id count: dialogue 0 still uses up 616 and 618, and dialogue
// 1 begins at 620. In all, the twelve pages end at 638, just before room 98's 640. Dialogues 1, 3
// and 5 rely on third_before_player having run.
constexpr DialogueEntry kP3Room91[] = {
    {.number = 0, .pages = 2, .portrait = P(sprite_1891), .lastPage = 0},
    {.number = 1, .pages = 2, .portrait = 0, .portraitChoice = third_stored_player_portrait},
    {2, 2, P(sprite_1891)},
    {.number = 3, .pages = 2, .portrait = 0, .portraitChoice = third_stored_player_portrait},
    {4, 3, P(sprite_1891)},
    {.number = 5, .pages = 1, .portrait = 0, .portraitChoice = third_stored_player_portrait},
};
constexpr DialogueEntry kP3Room97[] = {
    {0, 1, P(sprite_449)},
    {1, 2, P(sprite_1881)},
    {2, 1, P(sprite_451)},
    {3, 3, P(sprite_1881)},
    {4, 1, P(sprite_449)},
    {5, 3, P(sprite_1881)},
    {6, 2, P(sprite_449)},
    {7, 2, P(sprite_1881)},
    {8, 1, P(sprite_452)},
    {9, 2, P(sprite_449)},
    {10, 4, P(sprite_3863)},
};
constexpr DialogueEntry kP3Room98[] = {
    {0, 2, P(sprite_449)},
    {1, 2, P(sprite_1881)},
    {2, 1, P(sprite_449)},
    {3, 2, P(sprite_1881)},
    {4, 1, P(sprite_449)},
    {5, 2, P(sprite_1881)},
};
constexpr DialogueEntry kP3Room87[] = {
    {0, 11, P(sprite_1762)},
    {1, 1, P(sprite_525)},
    {2, 1, P(sprite_1763)},
    {3, 3, P(sprite_525)},
    {4, 1, P(sprite_1763)},
    {5, 4, P(sprite_525)},
    {6, 1, P(sprite_1763)},
    {7, 3, P(sprite_525)},
};
// Conversations between different speakers share one run of numbers and ids here. The portraits
// change over at dialogue 16, whose three pages start at 414, and the last page is 450, just
// before room 110's 452.
constexpr DialogueEntry kP3Room84[] = {
    {0, 3, P(sprite_1722)},
    {1, 1, P(sprite_3357)},
    {2, 1, P(sprite_1722)},
    {3, 1, P(sprite_3357)},
    {4, 1, P(sprite_1722)},
    {5, 1, P(sprite_3357)},
    {6, 1, P(sprite_1722)},
    {7, 3, P(sprite_1724)},
    {8, 1, P(sprite_3357)},
    {9, 1, P(sprite_1724)},
    {10, 2, P(sprite_3357)},
    {11, 1, P(sprite_1724)},
    {12, 1, P(sprite_3357)},
    {13, 4, P(sprite_1724)},
    {14, 2, P(sprite_3357)},
    {15, 1, P(sprite_1724)},
    {16, 3, P(sprite_1721)},
    {17, 1, P(sprite_1729)},
    {18, 1, P(sprite_1671)},
    {19, 3, P(sprite_3760)},
    {20, 1, P(sprite_1671)},
    {21, 1, P(sprite_3760)},
    {22, 1, P(sprite_1671)},
    {23, 1, P(sprite_3760)},
    {24, 1, P(sprite_1671)},
    {25, 2, P(sprite_3760)},
    {26, 1, P(sprite_1671)},
    {27, 3, P(sprite_3760)},
};

// The optional fifth field is the step run before a block's rows are tested, set for rooms 91 and
// 325 alone. Dropping it would leave their portraits to whatever the global last held. Room 102
// stands in two blocks on purpose of its two arrays, so both entries are needed for its dialogues
// 0 and 1.
constexpr DialogueBlock kP3Table[] = {
    {R(room_153), kNoRoom, 1074, kP3Room153},
    {R(room_146), kNoRoom, 1716, kP3Room146},
    {R(room_131), R(room_358), 1702, kP3Room131},
    {R(room_115), R(room_338), 960, kP3Room115},
    {R(room_116), kNoRoom, 834, kP3Room116},
    {R(room_117), kNoRoom, 524, kP3Room117},
    {R(room_110), R(room_321), 452, kP3Room110},
    {R(room_111), R(room_322), 464, kP3Room111},
    {R(room_106), kNoRoom, 660, kP3Room106},
    {R(room_92), R(room_326), 708, kP3Room92},
    {R(room_101), kNoRoom, 800, kP3Room101},
    {R(room_100), R(room_102), 2914, kP3Room100},
    {R(room_102), kNoRoom, 2918, kP3Room102},
    {R(room_99), kNoRoom, 724, kP3Room99},
    {R(room_91), R(room_325), 616, kP3Room91, third_before_player},
    {R(room_97), kNoRoom, 572, kP3Room97},
    {R(room_98), kNoRoom, 640, kP3Room98},
    {R(room_87), kNoRoom, 750, kP3Room87},
    {R(room_84), kNoRoom, 364, kP3Room84},
};
// clang-format on

}  // namespace

// The array is constant, but its rows hold function pointers, so what a row yields can still vary
// with the game's state.
std::span<const DialogueBlock> third_part_table() { return kP3Table; }

}  // namespace qwv2::dialogue

// Besides starting the dialogue, a call from room 91 or 325 may rewrite global.player_portrait,
// even though the result is always 0.
gml::GMLValue* dialogue_content_part_3(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* key)
{
    qwv2::dialogue::run_dialogue_table(qwv2::dialogue::third_part_table(), self, key);
    return gml::value_init_real(result, 0.0);
}
