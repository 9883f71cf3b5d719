// The later parts of the dialogue content: samples of the fourth part as
// the story gives them, with its rooms that set last_page before their tests
// and room 20's scene player; room 266's pages chosen by the ending flags;
// the two sets of rooms 298 and 299, whose second set's dialogue 5 writes
// page 0 twice (the later lines show).
#include <gtest/gtest.h>

#include "tests/support/worlds/DialogueContentWorld.h"

namespace dialoguecontent {
namespace {

// One dialogue and what its start should leave behind. The game's portrait and the controller's
// are separate values that can differ: room 20's dialogue 12 expects 501 in the one and 527 in the
// other.
struct LateCase {
    const char* what;
    int32_t room;
    double number;
    int portrait;
    int controllerPortrait;
    // Each entry holds the text ids of one page's two lines. Run(first, count) builds consecutive
    // pages, so Run(28, 6) covers ids 28 to 39 and Run(1772, 1) is the single page 1772/1773.
    std::vector<PageIds> pages;
    // Counted from 0 and usually the page count less one. It is a field of its own because a
    // dialogue can stop earlier: room 329 fills pages 0 to 4 and ends at 3.
    double lastPage;
};

class DialogueContentLateTest : public DialogueContentWorld {
protected:
    void Check(const LateCase& c)
    {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* controller = Start(c.room, c.number);
        // A failed assertion leaves only this method, so a caller's loop still goes on to its next
        // case.
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(GamePortrait(), c.portrait);
        EXPECT_EQ(Portrait(controller), c.controllerPortrait);
        EXPECT_EQ(Pages(controller), c.pages);
        EXPECT_EQ(LastPage(controller), c.lastPage);
        // An unset last page also reads as 0, so the value alone could not tell a one-page
        // dialogue from one that never set it.
        EXPECT_TRUE(LastPageSet(controller));
    }
    // The content reads these flags when a dialogue starts, so they must be written before Start.
    // They stay in force for later starts until written again.
    static void SetEndings(double first, double second, double third)
    {
        gml::GMLValue* endings = Global(GlobalSlot::endings);
        gml::value_set_real(gml::value_element(endings, 0), first);
        gml::value_set_real(gml::value_element(endings, 1), second);
        gml::value_set_real(gml::value_element(endings, 2), third);
    }
};

TEST_F(DialogueContentLateTest, SamplesOfTheFourthPart)
{
    // The values follow LateCase's field order. A number of 0 is a real dialogue, as in rooms 81
    // and 320, and not a missing one.
    const LateCase kCases[] = {
        {"room 9, six pages", ToIndex(RoomId::room_9), 1, 283, 283, Run(28, 6), 5},
        {"room 329 stops at page 3 of five", ToIndex(RoomId::rmCharacterChoiceB), 1, 464, 464, Run(820, 5), 3},
        {"room 20, a controller portrait of its own", ToIndex(RoomId::room_20), 12, 501, 527, Run(224, 1), 0},
        {"room 20, the music fade", ToIndex(RoomId::room_20), 5, 500, 500, Run(200, 6), 5},
        {"room 72, the speaker and the controller apart", ToIndex(RoomId::room_72), 1, 2804, 1431, Run(150, 1), 0},
        {"room 72, both the same", ToIndex(RoomId::room_72), 5, 1431, 1431, Run(160, 3), 2},
        {"room 81, dialogue 0 after 2 to 5", ToIndex(RoomId::room_81), 0, 1696, 1696, Run(268, 4), 3},
        {"room 81, dialogue 2 first", ToIndex(RoomId::room_81), 2, 1698, 1698, Run(256, 1), 0},
        {"room 320 like room 75", ToIndex(RoomId::room_320), 0, 1641, 1641, Run(336, 1), 0},
        {"room 79, the music's portrait", ToIndex(RoomId::room_79), 2, 1688, 1688, Run(352, 3), 2},
        {"room 15, one page on the 0 set before", ToIndex(RoomId::rmFirstLevelEntryRoom), 3, 451, 451, Run(46, 1), 0},
        {"room 78, the last", ToIndex(RoomId::room_78), 10, 1670, 1670, Run(1328, 1), 0},
    };
    for (const LateCase& c : kCases) Check(c);
}

// Rooms 15 and 20 set last_page to 0 whatever the number; other rooms of
// the part leave a number without an entry alone.
TEST_F(DialogueContentLateTest, Rooms15And20SetTheLastPageBeforeTheirTests)
{
    // The bool tells whether the room sets last_page although the number matches no entry.
    const std::pair<RoomId, bool> kCases[] = {{RoomId::rmFirstLevelEntryRoom, true},
                                              {RoomId::room_20, true},
                                              {RoomId::room_9, false},
                                              {RoomId::room_78, false}};
    for (const auto& [room, set] : kCases) {
        SCOPED_TRACE(ToIndex(room));
        // 77 is a marker: reading it back below proves that the start left the game's portrait
        // alone.
        SetGamePortrait(77);
        // None of the four rooms has a dialogue 25, so only what is written ahead of the number
        // tests can show.
        gml::GMLInstance* controller = Start(ToIndex(room), 25);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(LastPageSet(controller), set);
        EXPECT_EQ(LastPage(controller), 0);
        EXPECT_TRUE(Pages(controller).empty());
        EXPECT_EQ(GamePortrait(), 77);
    }
}

// Room 20's dialogue 7 puts every scene player in the screen-glow pose
// before its page; with none in the room it fills its page all the same.
TEST_F(DialogueContentLateTest, Room20sDialogue7PosesTheScenePlayers)
{
    // Two players show that the pose reaches more than one instance; the pass with none shows that
    // the page does not depend on them.
    for (const int players : {2, 0}) {
        SCOPED_TRACE(std::to_string(players) + " scene players");
        // Removes the players of the first pass, which the pass with none would otherwise still
        // find.
        Clear(ObjectId::objConversationScenePlayer);
        for (int i = 0; i < players; ++i) {
            gml::GMLInstance* player = Create(ObjectId::objConversationScenePlayer);
            // Starts on frame 3 so that the 0 expected below can come only from the dialogue's
            // start.
            gml::script::set(player, gml::script::Builtin::image_index, 3);
        }
        gml::GMLInstance* controller = Start(ToIndex(RoomId::room_20), 7);
        ASSERT_NE(controller, nullptr);
        // With no players this loop has no rounds, and the pass rests on the portrait and page
        // checks after it.
        for (gml::GMLInstance* player : Instances(ObjectId::objConversationScenePlayer)) {
            EXPECT_EQ(gml::script::get(player, gml::script::Builtin::sprite_index), ToIndex(SpriteId::sprite_529));
            EXPECT_EQ(gml::script::get(player, gml::script::Builtin::image_index), 0);
            EXPECT_DOUBLE_EQ(gml::script::get(player, gml::script::Builtin::image_speed), 0.2);
        }
        EXPECT_EQ(GamePortrait(), 524);
        EXPECT_EQ(Pages(controller), Run(214, 1));
        EXPECT_EQ(LastPage(controller), 0);
    }
}

TEST_F(DialogueContentLateTest, Room266ChoosesItsFirstDialogueByTheEndingFlags)
{
    struct Case {
        const char* what;
        double first, second, third;
        std::vector<PageIds> pages;
    };
    // The second flag decides first. At 0 it gives the 15 pages from 2650; at 1 the other two must
    // both be 1 for the 23 pages from 2680, or else the 23 from 2726 are used. At 2 it matches
    // neither, so no page is filled. The blocks adjoin at two ids a page: 2650 + 30 = 2680, 2680 +
    // 46 = 2726 and 2726 + 46 = 2772, where dialogue 1 begins.
    const Case kCases[] = {
        {"all three endings", 1, 1, 1, Run(2680, 23)},
        {"the second without the first", 0, 1, 1, Run(2726, 23)},
        {"the second without the third", 1, 1, 0, Run(2726, 23)},
        {"not the second, whatever the others", 1, 0, 1, Run(2650, 15)},
        {"neither 0 nor 1: the portrait alone", 1, 2, 1, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SetEndings(c.first, c.second, c.third);
        // Replaces the 525 left by the previous case's dialogue 1, so the 3520 below must come
        // from this start, even when no page is filled.
        SetGamePortrait(77);
        gml::GMLInstance* controller = Start(ToIndex(RoomId::rmNoPauseA), 0);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(GamePortrait(), 3520);
        EXPECT_EQ(Portrait(controller), 3520);
        EXPECT_EQ(Pages(controller), c.pages);
        // Without pages last_page must stay unset, not merely read as 0.
        EXPECT_EQ(LastPageSet(controller), !c.pages.empty());
        if (!c.pages.empty()) {
            // Pages count from 0, so 23 pages end at 22 and 15 at 14.
            EXPECT_EQ(LastPage(controller), static_cast<double>(c.pages.size()) - 1);
        }
        // The others follow from 2772 whatever the flags.
        Check({"dialogue 1", ToIndex(RoomId::rmNoPauseA), 1, 525, 525, Run(2772, 2), 1});
    }
}

TEST_F(DialogueContentLateTest, SamplesOfTheSixthPart)
{
    // Room 75 draws on two parts: dialogue 0 (336/337) comes from the fourth and dialogue 1 (338
    // to 341) from this one, so neither part may hide the other's entries for the room.
    const LateCase kCases[] = {
        {"room 2", ToIndex(RoomId::room_2), 0, 1686, 1686, Run(13, 1), 0},
        {"room 75's second dialogue", ToIndex(RoomId::room_75), 1, 3399, 3399, Run(338, 2), 1},
        {"the same in room 320", ToIndex(RoomId::room_320), 1, 3399, 3399, Run(338, 2), 1},
        {"room 75's first, from the fourth part", ToIndex(RoomId::room_75), 0, 1641, 1641, Run(336, 1), 0},
        {"room 376 like room 138", ToIndex(RoomId::room_376), 0, 3750, 3750, Run(2400, 2), 1},
    };
    for (const LateCase& c : kCases) Check(c);
}

TEST_F(DialogueContentLateTest, Rooms298And299HoldTwoSetsByTheVariantFlag)
{
    // Both rooms must give the same ids, so a change to one room's content has to reach the other.
    for (const int32_t room : {ToIndex(RoomId::room_298), ToIndex(RoomId::room_299)}) {
        SCOPED_TRACE(room);
        // The flag picks the set at the start of a dialogue, so it is written before each group of
        // starts. Number 5 exists in both sets, as 1750/1751 here and 1772/1773 under flag 1,
        // while 6 exists only in the second.
        SetGlobal(GlobalSlot::dialogue_variant_flag, 0);
        Check({"the first set's dialogue 5", room, 5, 1671, 1671, Run(1750, 1), 0});
        gml::GMLInstance* controller = Start(room, 6);
        EXPECT_TRUE(Pages(controller).empty()) << "the first set has no dialogue 6";
        SetGlobal(GlobalSlot::dialogue_variant_flag, 1);
        Check({"the second set's dialogue 1", room, 1, 1271, 1271, Run(1754, 4), 3});
        Check({"the second set's dialogue 6", room, 6, 1671, 1671, Run(1774, 4), 3});
        // Dialogue 5 writes 1770/1771 and then 1772/1773 onto page 0: the
        // later lines are the ones shown.
        Check({"the second set's dialogue 5", room, 5, 1271, 1271, Run(1772, 1), 0});
    }
}

}  // namespace
}  // namespace dialoguecontent
