// The dialogue content: every entry of the six parts' tables, started
// through dialogue_start in its room, shows the portrait, the pages and the
// last page its row gives (and no other part writes there); the tables
// hold the rooms, dialogues and pages the story has, with no room and number
// twice in parts 1 to 4; and samples of parts 1 to 3, copied by hand, with
// the rooms that choose their portrait when the dialogue starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "tests/support/worlds/DialogueContentWorld.h"
#include "Software/Code/base/GameEvents.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"

namespace dialoguecontent {
namespace {

using qwv2::dialogue::kSamePortrait;

// The pages an entry shows, by the id rule: two ids a page from its start,
// from the jump page on from the jump id; every write onto page 0 for an
// entry that writes one page over.
std::vector<PageIds> expected_pages(const DialogueEntry& entry, int start)
{
    std::vector<PageIds> pages;
    for (int w = 0; w < entry.pages; ++w) {
        const int upper =
            entry.jumpPage >= 0 && w >= entry.jumpPage ? entry.jumpText + 2 * (w - entry.jumpPage) : start + 2 * w;
        if (entry.samePage && !pages.empty()) pages[0] = {upper, upper + 1};
        else pages.emplace_back(upper, upper + 1);
    }
    return pages;
}

class DialogueContentTest : public DialogueContentWorld {};

TEST_F(DialogueContentTest, EveryEntryShowsItsPortraitPagesAndLastPage)
{
    int checked = 0;
    for_each_entry([this, &checked](int part, const DialogueBlock& block, const DialogueEntry& entry, int start) {
        // The sets chosen by a global and the portraits chosen at the start
        // have tests of their own.
        if (entry.guard != nullptr || entry.portraitChoice != nullptr) return;
        for (int32_t room : block_rooms(block)) {
            SCOPED_TRACE("part " + std::to_string(part) + ", room " + std::to_string(room) + ", dialogue " +
                         std::to_string(entry.number));
            SetGamePortrait(-1);
            gml::GMLInstance* controller = Start(room, entry.number);
            ASSERT_NE(controller, nullptr);
            EXPECT_EQ(GamePortrait(), entry.portrait);
            EXPECT_EQ(Portrait(controller),
                      entry.controllerPortrait == kSamePortrait ? entry.portrait : entry.controllerPortrait);
            EXPECT_EQ(Pages(controller), expected_pages(entry, start));
            EXPECT_EQ(LastPage(controller), entry_last_page(entry));
            ++checked;
        }
    });
    EXPECT_GT(checked, 600);
}

// The tables against the story's counts: room blocks, room tests, rooms,
// dialogues and pages. Room 266's dialogue 0 is four entries (three page
// sets by the ending flags and the portrait alone), so part 5 counts its
// 121 dialogues as 124. Part 2 holds the interaction points' demo room 18
// too: one block of three one-page dialogues; part 4 the conversation
// host's demo room 77: one block of ten dialogues, eleven pages, and the
// rest of the dockside lot's talk (room 66): eight one-page dialogues after
// its first.
TEST_F(DialogueContentTest, ThePartsHoldTheStorysRoomsDialoguesAndPages)
{
    struct Counts {
        int part, blocks, roomTests, rooms, dialogues, pages;
    };
    const Counts kCounts[] = {
        {1, 18, 19, 19, 101, 226}, {2, 23, 29, 29, 167, 366}, {3, 19, 26, 25, 157, 301},
        {4, 19, 25, 25, 122, 233}, {5, 18, 18, 18, 124, 306}, {6, 7, 11, 11, 32, 51},
    };
    for (const Counts& want : kCounts) {
        SCOPED_TRACE("part " + std::to_string(want.part));
        Counts got{want.part, 0, 0, 0, 0, 0};
        std::set<int32_t> rooms;
        for (const DialogueBlock& block : part_table(want.part)) {
            ++got.blocks;
            for (int32_t room : block_rooms(block)) {
                ++got.roomTests;
                rooms.insert(room);
            }
            std::set<std::pair<double, uintptr_t>> numbers;
            for (const DialogueEntry& entry : block.entries) {
                // Sets chosen by a global count apart.
                numbers.insert({entry.number, reinterpret_cast<uintptr_t>(entry.guard)});
                got.pages += entry.pages;
            }
            got.dialogues += static_cast<int>(numbers.size());
        }
        got.rooms = static_cast<int>(rooms.size());
        EXPECT_EQ(std::tie(got.blocks, got.roomTests, got.rooms, got.dialogues, got.pages),
                  std::tie(want.blocks, want.roomTests, want.rooms, want.dialogues, want.pages));
    }
}

// The rest of the dockside lot's talk is asked for only by the talker the
// generated content places there: with the original content the room holds
// its one dialogue.
TEST_F(DialogueContentTest, TheDocksideLotsLaterTalkBelongsToTheGeneratedContentOnly)
{
    using qwv2::use_generated_content_code;
    using qwv2::dialogue::room_has_dialogue;
    const int32_t lot = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::room_66);
    use_generated_content_code(false);
    EXPECT_TRUE(room_has_dialogue(lot, 0));
    for (double n = 1; n <= 8; ++n) EXPECT_FALSE(room_has_dialogue(lot, n)) << n;
    use_generated_content_code(true);
    for (double n = 0; n <= 8; ++n) EXPECT_TRUE(room_has_dialogue(lot, n)) << n;
    EXPECT_FALSE(room_has_dialogue(lot, 9));
    use_generated_content_code(false);
}

// Parts 3 and 4 use exactly these ids; parts 1 and 2 stay within theirs.
TEST_F(DialogueContentTest, ThePartsUseTheirTextIds)
{
    struct Span {
        int first, last;
    };
    const std::map<int, std::vector<Span>> kExact = {
        {3, {{364, 805}, {834, 865}, {960, 971}, {1074, 1149}, {1702, 1731}, {2914, 2923}}},
        {4,
         {{20, 81},
          {122, 337},
          {342, 363},
          {806, 833},
          {866, 911},
          {1296, 1329},
          {1548, 1555},
          {2928, 2939},
          {2950, 2971},
          {2980, 2995}}},
    };
    const std::map<int, Span> kWithin = {{1, {82, 2645}}, {2, {912, 2649}}};
    std::map<int, std::set<int>> usedBy;
    for_each_entry([&usedBy](int part, const DialogueBlock&, const DialogueEntry& entry, int start) {
        for (const PageIds& page : expected_pages(entry, start)) {
            usedBy[part].insert(page.first);
            usedBy[part].insert(page.second);
        }
    });
    for (int part = 1; part <= 4; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        const std::set<int>& used = usedBy[part];
        if (auto exact = kExact.find(part); exact != kExact.end()) {
            std::set<int> want;
            for (const Span& span : exact->second)
                for (int id = span.first; id <= span.last; ++id) want.insert(id);
            EXPECT_EQ(used, want);
        } else {
            EXPECT_EQ(*used.begin(), kWithin.at(part).first);
            EXPECT_EQ(*used.rbegin(), kWithin.at(part).last);
        }
    }
}

TEST_F(DialogueContentTest, NoRoomAndNumberIsTakenTwiceAcrossTheFirstFourParts)
{
    std::map<std::pair<int32_t, double>, int> owner;
    for (int part = 1; part <= 4; ++part)
        for (const DialogueBlock& block : part_table(part))
            for (int32_t room : block_rooms(block))
                for (const DialogueEntry& entry : block.entries) {
                    const auto [at, fresh] = owner.emplace(std::pair{room, entry.number}, part);
                    EXPECT_TRUE(fresh) << "room " << room << " dialogue " << entry.number << " in parts " << at->second
                                       << " and " << part;
                }
    // The later parts take no room and number of the first four, and repeat
    // a number in a block only as sets chosen by a global.
    for (int part = 5; part <= 6; ++part)
        for (const DialogueBlock& block : part_table(part))
            for (int32_t room : block_rooms(block)) {
                std::set<double> plain;
                for (const DialogueEntry& entry : block.entries) {
                    EXPECT_EQ(owner.count({room, entry.number}), 0u) << room << " " << entry.number;
                    if (entry.guard == nullptr) {
                        EXPECT_TRUE(plain.insert(entry.number).second) << room;
                    }
                }
            }
}

// Samples of the first three parts as the story gives them.
struct ContentCase {
    const char* what;
    RoomId room;
    double number;
    int portrait;
    std::vector<PageIds> pages;
    double lastPage;
};

std::vector<PageIds> operator+(std::vector<PageIds> a, const std::vector<PageIds>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(DialogueContentTest, SamplesOfTheFirstThreeParts)
{
    using R = RoomId;
    const ContentCase kCases[] = {
        {"room 249, the third dialogue", R::room_249, 2, 1729, Run(2274, 5), 4},
        {"room 249, the last", R::room_249, 4, 3448, Run(2296, 5), 4},
        {"room 212's second dialogue starts elsewhere", R::room_212, 1, 3244, Run(2640, 3), 2},
        {"room 234 shows room 238's two pages and a third", R::room_234, 4, 3863, Run(2574, 3), 2},
        {"room 354 shares room 124's dialogue", R::room_354, 0, 3283, Run(1330, 2), 1},
        {"room 247, eight pages", R::room_247, 9, 1729, Run(2020, 8), 7},
        {"room 246, eight pages", R::room_246, 1, 1729, Run(1278, 8), 7},
        {"room 247, the exception to its rule", R::room_247, 10, 3863, Run(2036, 1), 0},
        {"room 364 shares room 197's", R::room_364, 2, 1278, Run(1914, 1), 0},
        {"room 189, a gap before page 7", R::room_189, 4, 2765, Run(1878, 7) + Run(1894, 5), 11},
        {"room 189, a page of room 161", R::room_189, 5, 1278, Run(1558, 1), 0},
        {"room 149, a gap before page 2", R::rmFlashBackdrop, 1, 2808, Run(2410, 2) + Run(2416, 1), 2},
        {"room 149, after the gap", R::rmFlashBackdrop, 2, 3407, Run(2418, 2), 1},
        {"room 163, a gap before page 1", R::room_163, 12, 3863, Run(954, 1) + Run(958, 1), 1},
        {"room 179, six pages", R::room_179, 0, 1881, Run(1138, 6), 5},
        {"room 351, starts elsewhere", R::room_351, 1, 1881, Run(1220, 1), 0},
        {"room 161, the talker's third", R::room_161, 2, 1915, Run(1560, 4), 3},
        {"room 91, two pages and last_page 0", R::room_91, 0, 1891, Run(616, 2), 0},
        {"room 102, dialogue 0 of the shared block", R::room_102, 0, 3863, Run(2914, 2), 1},
        {"room 102, dialogue 1 of its own block", R::room_102, 1, 1763, Run(2918, 3), 2},
        {"room 153, ten pages", R::room_153, 7, 1840, Run(1094, 10), 9},
        {"room 84, the last", R::room_84, 27, 3760, Run(446, 3), 2},
    };
    for (const ContentCase& c : kCases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* controller = Start(ToIndex(c.room), c.number);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(GamePortrait(), c.portrait);
        EXPECT_EQ(Portrait(controller), c.portrait);
        EXPECT_EQ(Pages(controller), c.pages);
        EXPECT_EQ(LastPage(controller), c.lastPage);
    }
}

// A number no block of the room lists gives a controller without lines or
// last page, and leaves the game controller's portrait.
TEST_F(DialogueContentTest, NumbersWithoutContentWriteNothing)
{
    const std::pair<RoomId, double> kCases[] = {
        {RoomId::room_234, 0}, {RoomId::room_211, 1},  {RoomId::room_157, 17},  {RoomId::room_100, 1},
        {RoomId::room_101, 1}, {RoomId::room_153, 17}, {RoomId::room_249, 1.5}, {RoomId::room_249, -1},
    };
    for (const auto& [room, number] : kCases) {
        SCOPED_TRACE(std::to_string(ToIndex(room)) + " / " + std::to_string(number));
        SetGamePortrait(77);
        gml::GMLInstance* controller = Start(ToIndex(room), number);
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(Pages(controller).empty());
        EXPECT_FALSE(LastPageSet(controller));
        EXPECT_EQ(GamePortrait(), 77);
    }
}

TEST_F(DialogueContentTest, ANumberHeldInAnArrayActsAsItsFirstElement)
{
    Value key;
    gml::value_set_real(gml::value_element(key.get(), 0), 2);
    gml::value_set_real(gml::value_element(key.get(), 1), 0);
    gml::GMLInstance* controller = StartWith(ToIndex(RoomId::room_249), key.get());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Pages(controller), Run(2274, 5));
}

// Rooms 115 and 338: dialogues 0, 2 and 4 by the caller's sprite, 1 and 3
// by the playable character in play.
TEST_F(DialogueContentTest, RoomsOf115ChooseThePortraitByCallerAndCharacter)
{
    struct Case {
        const char* what;
        RoomId room;
        double number;
        double callerSprite;
        int character;  // -1: none
        int portrait;
    };
    const Case kCases[] = {
        {"a caller showing sprite 293", RoomId::room_338, 0, 293, -1, 449},
        {"any other caller", RoomId::room_338, 0, 294, -1, 451},
        {"the same in room 115", RoomId::room_115, 4, 293, -1, 449},
        {"object 859 in play", RoomId::room_115, 3, 0, ToIndex(ObjectId::objAkimboPlayer), 451},
        {"object 185 in play", RoomId::room_338, 1, 0, ToIndex(ObjectId::objPlayerRoller), 450},
        {"object 169 in play", RoomId::room_115, 1, 0, ToIndex(ObjectId::objPlayerSleeper), 449},
        {"object 1051 in play", RoomId::room_338, 3, 0, ToIndex(ObjectId::objPlayerWithPartner), 452},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Clear(ObjectId::objPlayerParent);
        if (c.character >= 0) Create(c.character);
        SetBuiltin(self_.get(), gml::kVarSpriteIndex, c.callerSprite);
        gml::GMLInstance* controller = Start(ToIndex(c.room), c.number);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(GamePortrait(), c.portrait);
        EXPECT_EQ(Portrait(controller), c.portrait);
    }
    gml::GMLInstance* controller = Start(ToIndex(RoomId::room_338), 0);
    EXPECT_EQ(Pages(controller), Run(960, 2));
    EXPECT_EQ(LastPage(controller), 1);
}

// With no playable character in play, dialogues 1 and 3 there show the
// caller's default dialogue portrait instead of an unread value; a
// character these scenes do not know gives the same.
TEST_F(DialogueContentTest, WithoutAKnownCharacterTheCallersDefaultPortraitShows)
{
    gml::value_set_real(Variable(self_.get(), VariableId::dialogue_sprite_default), 3863);
    for (const bool stranger : {false, true}) {
        SCOPED_TRACE(stranger ? "another playable character" : "no player");
        Clear(ObjectId::objPlayerParent);
        if (stranger) Create(ObjectId::objPlayerTurner);
        gml::GMLInstance* controller = Start(ToIndex(RoomId::room_115), 3);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(GamePortrait(), 3863);
        EXPECT_EQ(Portrait(controller), 3863);
        EXPECT_EQ(Pages(controller), Run(968, 1));
    }
}

// Rooms 91 and 325 refresh global.player_portrait from the characters
// present on every run, whatever the number; the last one tested wins.
TEST_F(DialogueContentTest, Rooms91And325KeepThePlayersPortrait)
{
    EXPECT_EQ(gml::value_tag(Global(GlobalSlot::player_portrait)), gml::ValueTag::Undefined);
    // None present yet: the portrait is the global's undefined value.
    gml::GMLInstance* controller = Start(ToIndex(RoomId::room_91), 5);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(gml::value_tag(Variable(game_, VariableId::portrait)), gml::ValueTag::Undefined);
    EXPECT_EQ(Pages(controller), Run(638, 1));

    Create(ObjectId::objPlayerWithPartner);
    Create(ObjectId::objPlayerRoller);
    Start(ToIndex(RoomId::room_325), 6);  // no entry, the global still follows
    EXPECT_EQ(gml::value_number(Global(GlobalSlot::player_portrait)), 450);
    Clear(ObjectId::objPlayerRoller);
    controller = Start(ToIndex(RoomId::room_325), 1);
    EXPECT_EQ(GamePortrait(), 452);
    EXPECT_EQ(Portrait(controller), 452);
    EXPECT_EQ(Pages(controller), Run(620, 2));
    // With none present the value of the last run stands.
    Clear(ObjectId::objPlayerParent);
    controller = Start(ToIndex(RoomId::room_91), 3);
    EXPECT_EQ(Portrait(controller), 452);
    controller = Start(ToIndex(RoomId::room_91), 2);
    EXPECT_EQ(Portrait(controller), 1891);
}

}  // namespace
}  // namespace dialoguecontent
