// Room 161 of the demo content run in this process with the game's own
// handlers, as a user meets it: far from the talker nothing happens; within
// 80 px the player is frozen, the letterbox bars close in and the first
// line is up; a click turns the page only once the delay has run out;
// holding the skip button a second ends the conversation; after the last
// dialogue the screen closes toward the interlude room 67, with room 162
// named to follow it. Enter, a click and a pad's A turn the page alike, and
// the prompt names the device last used.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Software/Code/DemoApp.h"
#include "Software/Code/menus/hud/DialogueOverlay.h"
#include "tests/engine/input/PadTestSupport.h"
#include "Software/Code/kit/dialogue/DialoguePages.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kTalkRoomIndex = 161;
constexpr int32_t kTalkRoomLeftButton = 0;
constexpr int32_t kTalkRoomRightButton = 2;

class DemoDialogueRoom : public demoapp::DemoTest {
protected:
    static gml::GMLInstance* First(ObjectId object) { return script::first_instance(object); }
    static bool Talking() { return script::exists(ObjectId::objDialogueController); }
    static bool HasUpperLine()
    {
        gml::GMLInstance* dialogue = First(ObjectId::objDialogueController);
        return qwv2::dialogue::page_text(dialogue, VariableId::line_top, script::get(dialogue, VariableId::page)) !=
               nullptr;
    }
    static double Page() { return script::get(First(ObjectId::objDialogueController), VariableId::page); }
    // How far the conversation has come: the dialogue started and its page.
    static double Progress()
    {
        const double started = script::get(First(ObjectId::objApproachTalker), VariableId::talk_next);
        return started * 10 + (Talking() ? Page() : 0);
    }
    // The player walks up to the talker; the first dialogue's delay runs out.
    void Approach()
    {
        gml::GMLInstance* talker = First(ObjectId::objApproachTalker);
        Place(First(ObjectId::objPlayerParent), X(talker) - 60, Y(talker));
        for (int i = 0; i < 30; ++i) Tick();
    }
    // The hold-to-skip prompt of the overlay's next frame.
    static std::string Prompt()
    {
        return qwv2::hud::dialogue_overlay_frame(First(ObjectId::objGameController), false).promptText;
    }
};

TEST_F(DemoDialogueRoom, TheApproachTalkerHoldsItsConversationAndClosesTowardTheInterlude)
{
    ASSERT_TRUE(StartInRoom(kTalkRoomIndex));
    gml::GMLInstance* talker = First(ObjectId::objApproachTalker);
    gml::GMLInstance* player = First(ObjectId::objPlayerParent);
    gml::GMLInstance* game = First(ObjectId::objGameController);
    ASSERT_NE(talker, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(game, nullptr);

    Place(player, X(talker) - 100, Y(talker));
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_FALSE(Talking()) << "100 px away";

    Place(player, X(talker) - 60, Y(talker));
    ASSERT_TRUE(TickUntil([] { return Talking(); }, 5));
    EXPECT_EQ(script::get(player, VariableId::control_enabled), 0);
    // The tables alone carry no localised texts: the lines are empty strings.
    EXPECT_TRUE(HasUpperLine());
    ASSERT_TRUE(TickUntil([game] { return script::get(game, VariableId::hud_bar_height) == 45; }, 30))
        << "the bars close in";
    EXPECT_EQ(script::get(game, VariableId::band_width) > 0, true) << "the portrait band";

    // Dialogue 2 has four pages: clicks while the delay runs are dropped.
    ASSERT_TRUE(TickUntil(
        [this] {
            if (Talking() && script::get(First(ObjectId::objApproachTalker), VariableId::talk_next) < 3)
                Press(kTalkRoomLeftButton);
            return script::get(First(ObjectId::objApproachTalker), VariableId::talk_next) == 3;
        },
        200));
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(script::get(First(ObjectId::objDialogueController), VariableId::last_page), 3) << "four pages";
    Tick();
    Press(kTalkRoomLeftButton);
    EXPECT_EQ(Page(), 0) << "within the delay";
    for (int i = 0; i < 10; ++i) Tick();
    Press(kTalkRoomLeftButton);
    EXPECT_EQ(Page(), 1);

    // The skip button held for a second ends the rest.
    Input()->SetMouseButton(kTalkRoomRightButton);
    ASSERT_TRUE(TickUntil(
        [] { return script::get(First(ObjectId::objApproachTalker), VariableId::talk_next) == 6 && !Talking(); }, 200));
    Input()->ClearMouseButton(kTalkRoomRightButton);
    EXPECT_GT(script::global_number(GlobalSlot::skip_hold_steps), 60);
    Tick();
    EXPECT_EQ(script::get(game, VariableId::transition_closing), 1);
    EXPECT_EQ(script::get(game, VariableId::transition_room), 67);
    EXPECT_EQ(script::global_number(GlobalSlot::next_room), 162);
    EXPECT_TRUE(TickUntil([] { return Current() == 67; }, 200)) << "the interlude";
}

// Enter, a left click and the pad's A each turn the page once the delay has
// run out, and the prompt names the device last used.
TEST_F(DemoDialogueRoom, EnterAClickAndThePadsATurnThePage)
{
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_TRUE(pad.Ok());
    ASSERT_TRUE(StartInRoom(kTalkRoomIndex));
    Approach();
    ASSERT_TRUE(Talking());
    struct Device {
        const char* what;
        std::function<void(bool)> hold;
        const char* prompt;
    } devices[] = {
        {"Enter",
         [](bool down) {
             if (down) Input()->OnSdlKeyDown(SDL_SCANCODE_RETURN, 0);
             else Input()->OnSdlKeyUp(SDL_SCANCODE_RETURN, 0);
         },
         "HOLD [RMB] TO SKIP"},
        {"a left click",
         [](bool down) {
             if (down) Input()->SetMouseButton(kTalkRoomLeftButton);
             else Input()->ClearMouseButton(kTalkRoomLeftButton);
         },
         "HOLD [RMB] TO SKIP"},
        {"the pad's A", [&pad](bool down) { pad.SetButton(SDL_CONTROLLER_BUTTON_A, down); },
         "HOLD <img>ctrl_menu_back</img> TO SKIP"},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.what);
        const double before = Progress();
        d.hold(true);
        Tick();
        d.hold(false);
        Tick();
        EXPECT_GT(Progress(), before);
        // The delay and a change of speaker's band run out.
        for (int i = 0; i < 40; ++i) Tick();
        EXPECT_EQ(Prompt(), d.prompt);
    }
}

}  // namespace
