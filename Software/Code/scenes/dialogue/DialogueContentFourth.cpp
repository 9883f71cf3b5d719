/*
 * Supplies the dialogues of a further group of rooms, again as constant tables searched by room
 * and dialogue number. Beyond plain entries it uses three kinds of hook, all stored as function
 * pointers: one that a block runs before its entries are tested, extras that an entry runs while
 * it is being applied, and a guard that decides whether an entry counts at all. Hooks act on the
 * controller, the music or the scene player, so starting a dialogue can change more than the text
 * shown. The script entry at the end runs the search and returns a constant.
 */
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/scenes/dialogue/DialogueContentLate.h"

#include "Software/Code/state/music/MusicNatives.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/script/ScriptAccess.h"

// The fourth part. Rooms 15 and 20 set the controller's last_page to 0
// before their tests, and their one-page entries store none; dialogue 12 of
// room 20 and dialogues 1 and 3 of room 72 give the controller a portrait of
// its own; room 20's dialogue 5 fades the music and its dialogue 7 starts
// the screen-glow track, a sound and the scene player's new pose.

namespace qwv2::dialogue {

namespace {

using enum catalogue::SpriteId;
using enum catalogue::RoomId;
using namespace table_ids;
using namespace gml::script;
using catalogue::ObjectId;
using catalogue::VariableId;

void fourth_before_last_page(gml::GMLInstance*, gml::GMLInstance* controller)
{
    // Entries marked kNoLastPageStore rely on this zero; without it they would keep the last page
    // of whatever the controller held before. With no controller there is nothing to reset.
    if (controller != nullptr) set(controller, VariableId::last_page, 0);
}

// The music toward a quarter of its level over 3.5 seconds.
void fourth_room20_music_fade(gml::GMLInstance*, gml::GMLInstance*)
{
    // The fade is requested while dialogue 5 is being set up, so it runs under that dialogue's six
    // pages and not after them.
    Value track, percent(25), milliseconds(3500), ignored;
    music_fade(ignored.out(), track, percent, milliseconds);
}

constexpr double kFourthGlowFrameSpeed = 0.2;

void fourth_room20_screen_glow(gml::GMLInstance*, gml::GMLInstance*)
{
    // The leading backslash matters: the name is joined directly to the working directory, with no
    // separator added here.
    Value ignored, loop(1), name, suffix("\\Screenglow.mp3");
    // The old track is stopped before the new one is requested.
    music_stop(ignored.out());
    gml::value_add(name.out(), &gml::working_directory_global(), suffix);
    music_play(ignored.out(), name, loop);
    play_sound(catalogue::ToIndex(catalogue::SoundId::sound_7));
    // The new pose goes to the scene player through with_object, so no instance has to be looked
    // up first. The index is set back to 0 so that the new sprite begins at its first frame and
    // not at the old sprite's position.
    with_object(ObjectId::objConversationScenePlayer, [](gml::GMLInstance* player) {
        set(player, Builtin::sprite_index, P(sprite_529));
        set(player, Builtin::image_index, 0);
        set(player, Builtin::image_speed, kFourthGlowFrameSpeed);
    });
}

// clang-format off
constexpr DialogueEntry kP4Room9[] = {
    {0, 4, P(sprite_283)},
    {1, 6, P(sprite_283)},
};
// All ten entries have one page and store no last page, which works because the block's row names
// fourth_before_last_page. An entry given more pages must also drop its kNoLastPageStore, or the
// last page would stay 0.
constexpr DialogueEntry kP4Room15[] = {
    {.number = 0, .pages = 1, .portrait = P(sprite_449), .lastPage = kNoLastPageStore},
    {.number = 1, .pages = 1, .portrait = P(sprite_1881), .lastPage = kNoLastPageStore},
    {.number = 2, .pages = 1, .portrait = P(sprite_450), .lastPage = kNoLastPageStore},
    {.number = 3, .pages = 1, .portrait = P(sprite_451), .lastPage = kNoLastPageStore},
    {.number = 4, .pages = 1, .portrait = P(sprite_449), .lastPage = kNoLastPageStore},
    {.number = 5, .pages = 1, .portrait = P(sprite_1881), .lastPage = kNoLastPageStore},
    {.number = 6, .pages = 1, .portrait = P(sprite_451), .lastPage = kNoLastPageStore},
    {.number = 7, .pages = 1, .portrait = P(sprite_450), .lastPage = kNoLastPageStore},
    {.number = 8, .pages = 1, .portrait = P(sprite_451), .lastPage = kNoLastPageStore},
    {.number = 9, .pages = 1, .portrait = P(sprite_1881), .lastPage = kNoLastPageStore},
};
constexpr DialogueEntry kP4Room14[] = {
    {0, 7, P(sprite_463)},
    {.number = 1, .pages = 5, .portrait = P(sprite_464), .lastPage = 3},
    {2, 2, P(sprite_1840)},
};
// Entries with several pages leave lastPage at its default, while the one-page ones skip the store
// and depend on the block's reset to 0. The 41 pages take two numbers each from the start 174, so
// they end just before 256, where room 81 begins; a page added here would run into that room's
// numbers.
constexpr DialogueEntry kP4Room20[] = {
    {0, 5, P(sprite_499)},
    {.number = 1, .pages = 1, .portrait = P(sprite_500), .lastPage = kNoLastPageStore},
    {2, 4, P(sprite_499)},
    {3, 2, P(sprite_500)},
    {.number = 4, .pages = 1, .portrait = P(sprite_499), .lastPage = kNoLastPageStore},
    {.number = 5, .pages = 6, .portrait = P(sprite_500), .extra = fourth_room20_music_fade, .extraPlace = ExtraPlace::AfterBothPortraits},
    {.number = 6, .pages = 1, .portrait = P(sprite_499), .lastPage = kNoLastPageStore},
    {.number = 7, .pages = 1, .portrait = P(sprite_524), .lastPage = kNoLastPageStore, .extra = fourth_room20_screen_glow, .extraPlace = ExtraPlace::BeforePortrait},
    {.number = 8, .pages = 1, .portrait = P(sprite_501), .lastPage = kNoLastPageStore},
    {.number = 9, .pages = 1, .portrait = P(sprite_524), .lastPage = kNoLastPageStore},
    {.number = 10, .pages = 1, .portrait = P(sprite_527), .lastPage = kNoLastPageStore},
    {.number = 11, .pages = 1, .portrait = P(sprite_524), .lastPage = kNoLastPageStore},
    {.number = 12, .pages = 1, .portrait = P(sprite_501), .controllerPortrait = P(sprite_527), .lastPage = kNoLastPageStore},
    {.number = 13, .pages = 1, .portrait = P(sprite_524), .lastPage = kNoLastPageStore},
    {.number = 14, .pages = 1, .portrait = P(sprite_525), .lastPage = kNoLastPageStore},
    {.number = 15, .pages = 1, .portrait = P(sprite_532), .lastPage = kNoLastPageStore},
    {16, 2, P(sprite_525)},
    {.number = 17, .pages = 1, .portrait = P(sprite_532), .lastPage = kNoLastPageStore},
    {.number = 18, .pages = 1, .portrait = P(sprite_525), .lastPage = kNoLastPageStore},
    {.number = 19, .pages = 1, .portrait = P(sprite_532), .lastPage = kNoLastPageStore},
    {20, 3, P(sprite_525)},
    {.number = 21, .pages = 1, .portrait = P(sprite_532), .lastPage = kNoLastPageStore},
    {.number = 22, .pages = 1, .portrait = P(sprite_525), .lastPage = kNoLastPageStore},
    {.number = 23, .pages = 1, .portrait = P(sprite_532), .lastPage = kNoLastPageStore},
    {.number = 24, .pages = 1, .portrait = P(sprite_525), .lastPage = kNoLastPageStore},
};
constexpr DialogueEntry kP4Room54[] = {
    {0, 7, P(sprite_1204)},
};
constexpr DialogueEntry kP4Room50[] = {
    {0, 2, P(sprite_1278)},
    {1, 3, P(sprite_1276)},
};
constexpr DialogueEntry kP4Room121[] = {
    {0, 2, P(sprite_1278)},
    {1, 1, P(sprite_1276)},
    {2, 1, P(sprite_1278)},
};
constexpr DialogueEntry kP4Room60[] = {
    {0, 7, P(sprite_1273)},
    {1, 4, P(sprite_1272)},
};
constexpr DialogueEntry kP4Room58[] = {
    {0, 1, P(sprite_1338)},
    {1, 1, P(sprite_1271)},
    {2, 2, P(sprite_1338)},
    {3, 2, P(sprite_1271)},
};
// The parts share one numbering. Seven pages from 68 use the numbers up to 81, and 82 is the start
// of room 242 in the first part's table, so a longer dialogue here would collide with a room of
// another part.
constexpr DialogueEntry kP4Room63[] = {
    {0, 1, P(sprite_1381)},
    {1, 2, P(sprite_1271)},
    {2, 1, P(sprite_1381)},
    {3, 1, P(sprite_1271)},
    {4, 2, P(sprite_3863)},
};
// An entry only the generated content's rooms ask for.
constexpr DialogueEntry generated_only(DialogueEntry entry)
{
    // The guard holds the function's address, not its answer. The tables are built at compile
    // time, so the question whether the generated content is in use is left to the moment an entry
    // is looked at. The entry is a copy, which lets the call stand inside the table's initialiser.
    entry.guard = &generated_content_in_use;
    return entry;
}

// Dialogue 0 is the figure's. The generated content places a talker by the
// car that runs nine; dialogues 1 to 8, the rest of its talk, belong to that
// content only (the guard), and take their lines after the demo texts,
// clear of the next rooms' ids.
constexpr DialogueEntry kP4Room66[] = {
    {0, 4, P(sprite_1380)},
    generated_only({1, 1, P(sprite_1763), 2980}),
    generated_only({2, 1, P(sprite_2082)}),
    generated_only({3, 1, P(sprite_1763)}),
    generated_only({4, 1, P(sprite_2082)}),
    generated_only({5, 1, P(sprite_1763)}),
    generated_only({6, 1, P(sprite_2082)}),
    generated_only({7, 1, P(sprite_1763)}),
    generated_only({8, 1, P(sprite_2082)}),
};
constexpr DialogueEntry kP4Room65[] = {
    {0, 2, P(sprite_1429)},
    {1, 1, P(sprite_1431)},
    {2, 1, P(sprite_1429)},
    {3, 1, P(sprite_1431)},
    {4, 2, P(sprite_1429)},
    {5, 2, P(sprite_1431)},
    {6, 4, P(sprite_1428)},
};
// Dialogues 1 and 3 are written with named fields because they also set controllerPortrait, which
// the short three-value form does not reach. Their own portrait is 2804, while the controller gets
// 1431, the portrait that dialogues 5 and 7 use in the ordinary way.
constexpr DialogueEntry kP4Room72[] = {
    {0, 1, P(sprite_1539)},
    {.number = 1, .pages = 1, .portrait = P(sprite_2804), .controllerPortrait = P(sprite_1431)},
    {2, 1, P(sprite_1539)},
    {.number = 3, .pages = 1, .portrait = P(sprite_2804), .controllerPortrait = P(sprite_1431)},
    {4, 2, P(sprite_1539)},
    {5, 3, P(sprite_1431)},
    {6, 1, P(sprite_1539)},
    {7, 2, P(sprite_1431)},
    {8, 1, P(sprite_1539)},
};
// The list is not in number order: 2 to 5 stand before 0 and 1. A request is matched by its
// number, so each dialogue is still found, but no entry here names a start of its own, so keep the
// order when editing.
constexpr DialogueEntry kP4Room81[] = {
    {2, 1, P(sprite_1698)},
    {3, 1, P(sprite_1697)},
    {4, 3, P(sprite_1698)},
    {5, 1, P(sprite_1697)},
    {0, 4, P(sprite_1696)},
    {1, 4, P(sprite_1686)},
};
constexpr DialogueEntry kP4Room76[] = {
    {0, 4, P(sprite_1606)},
    {1, 1, P(sprite_1612)},
    {2, 6, P(sprite_1606)},
    {3, 3, P(sprite_1605)},
    {4, 5, P(sprite_1606)},
    {5, 2, P(sprite_1605)},
    {6, 2, P(sprite_1606)},
    {7, 3, P(sprite_1686)},
};
constexpr DialogueEntry kP4Room75[] = {
    {0, 1, P(sprite_1641)},
};
constexpr DialogueEntry kP4Room79[] = {
    {0, 1, P(sprite_283)},
    {1, 4, P(sprite_283)},
    {2, 3, P(sprite_1688)},
    {3, 3, P(sprite_283)},
};
// The conversation host's room: the host (cue 451), its aide (1881), the
// guest (449) and the player (450), ten dialogues.
constexpr DialogueEntry kP4Room77[] = {
    {0, 1, P(sprite_451)},
    {1, 1, P(sprite_450)},
    {2, 1, P(sprite_1881)},
    {3, 1, P(sprite_451)},
    {4, 1, P(sprite_449)},
    {5, 1, P(sprite_450)},
    {6, 2, P(sprite_451)},
    {7, 1, P(sprite_1881)},
    {8, 1, P(sprite_449)},
    {9, 1, P(sprite_451)},
};
// The 17 pages from 1296 use the numbers up to 1329; room 124 of the first part starts at 1330.
constexpr DialogueEntry kP4Room78[] = {
    {0, 1, P(sprite_1670)},
    {1, 1, P(sprite_1671)},
    {2, 1, P(sprite_525)},
    {3, 1, P(sprite_1671)},
    {4, 4, P(sprite_1653)},
    {5, 1, P(sprite_1671)},
    {6, 1, P(sprite_1653)},
    {7, 3, P(sprite_1671)},
    {8, 2, P(sprite_525)},
    {9, 1, P(sprite_1671)},
    {10, 1, P(sprite_1670)},
};

// Some array names keep a room number where the room has a name: kP4Room15 belongs to
// rmFirstLevelEntryRoom and kP4Room77 to rmDemoConversationHost. The optional fifth value is the
// hook run before the tests, and both blocks with kNoLastPageStore entries need it. The last row's
// 11 pages run from 2950 to 2971, which leaves 2980 free for the guarded dialogues of room 66.
constexpr DialogueBlock kP4Table[] = {
    {R(room_9), kNoRoom, 20, kP4Room9},
    {R(rmFirstLevelEntryRoom), kNoRoom, 40, kP4Room15, fourth_before_last_page},
    {R(rmCharacterChoiceA), R(rmCharacterChoiceB), 806, kP4Room14},
    {R(room_20), kNoRoom, 174, kP4Room20, fourth_before_last_page},
    {R(room_54), kNoRoom, 866, kP4Room54},
    {R(room_50), R(room_337), 880, kP4Room50},
    {R(room_121), R(room_357), 1548, kP4Room121},
    {R(room_60), kNoRoom, 890, kP4Room60},
    {R(room_58), R(room_313), 2928, kP4Room58},
    {R(room_63), kNoRoom, 68, kP4Room63},
    {R(room_66), kNoRoom, 60, kP4Room66},
    {R(room_65), kNoRoom, 122, kP4Room65},
    {R(room_72), kNoRoom, 148, kP4Room72},
    {R(room_81), kNoRoom, 256, kP4Room81},
    {R(room_76), R(room_318), 284, kP4Room76},
    {R(room_75), R(room_320), 336, kP4Room75},
    {R(room_79), kNoRoom, 342, kP4Room79},
    {R(room_78), kNoRoom, 1296, kP4Room78},
    {R(rmDemoConversationHost), kNoRoom, 2950, kP4Room77},
};
// clang-format on

}  // namespace

// Points at static constant data, so the caller neither owns nor releases it.
std::span<const DialogueBlock> fourth_part_table() { return kP4Table; }

}  // namespace qwv2::dialogue

gml::GMLValue* dialogue_content_part_4(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                       const gml::GMLValue* key)
{
    // The hooks run inside this call, so the music and the scene player have been dealt with by
    // the time the script returns.
    qwv2::dialogue::run_dialogue_table(qwv2::dialogue::fourth_part_table(), self, key);
    return gml::value_init_real(result, 0.0);
}
