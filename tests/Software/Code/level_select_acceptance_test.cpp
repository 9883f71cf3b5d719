// The road from the level select into the first level, in this process with
// the game's own handlers, on a small description (level_select_rooms.json)
// whose first room is the level select's: an SDL virtual pad picks the first
// scene of the first act, answers the intro prompt with no intro and starts
// it; the level-name card of room 5 shows the chapter tables' texts and goes
// on to room 11 with the scene's track playing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "catalogue/Globals.h"
#include "engine/input/TxPCInputManager.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace level_select_acceptance_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kLevelSelectRoom = 118;
constexpr int32_t kTitleCardRoom = 5;
constexpr int32_t kFirstLevelRoom = 11;

class LevelSelectRoad : public demoapp::MenuRoadApp {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start("level_select_rooms.json")); }

    static gml::GMLInstance* Screen() { return script::first_instance(ObjectId::objLevelSelect); }
    static double Screen(VariableId variable) { return script::get(Screen(), variable); }
    static gml::GMLInstance* FirstAct()
    {
        return script::instance_of(
            gml::value_number(gml::value_element(script::slot(Screen(), VariableId::chapter_cards), 1)));
    }

    static TxPCInputManager* Keys() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    // A key held down for some ticks, or (none) pressed and let go between
    // two ticks, as a quick tap is.
    void Press(SDL_Scancode key, int ticks)
    {
        Keys()->OnSdlKeyDown(key, 0);
        if (ticks == 0) Keys()->OnSdlKeyUp(key, 0);
        for (int i = 0; i < ticks; ++i) Tick();
        if (ticks > 0) Keys()->OnSdlKeyUp(key, 0);
        Tick();
    }
    // On a level select entered afresh: the first act opened and looked at
    // for half a second, then its first scene picked.
    void PickTheFirstScene()
    {
        // Through the level-name card's room for a tick: a room is made
        // afresh only when it is entered from another.
        GoTo(kTitleCardRoom);
        Tick();
        GoTo(kLevelSelectRoom);
        Tick();
        ASSERT_EQ(Current(), kLevelSelectRoom);
        ASSERT_EQ(Screen(VariableId::card_spread), 0) << "a fresh screen";
        Press(SDL_SCANCODE_RIGHT, 5);
        Press(SDL_SCANCODE_RETURN, 5);
        ASSERT_TRUE(TickUntil([] { return script::get(FirstAct(), VariableId::open_progress) >= 32; }, 60));
        for (int i = 0; i < 30; ++i) Tick();
        Keys()->OnSdlKeyDown(SDL_SCANCODE_RETURN, 0);
        Tick();
        ASSERT_GE(script::get(FirstAct(), VariableId::select_state), 1) << "the scene is picked";
        Keys()->OnSdlKeyUp(SDL_SCANCODE_RETURN, 0);
    }
};

TEST_F(LevelSelectRoad, APadPicksTheFirstSceneAndEntersItsLevelWithItsTrack)
{
    Tick();
    ASSERT_EQ(Current(), kLevelSelectRoom);
    ASSERT_NE(Screen(), nullptr);
    padtest::VirtualPad pad(0x045E, 0x028E);
    ASSERT_NO_FATAL_FAILURE(UsePad(pad));

    ASSERT_NO_FATAL_FAILURE(PadStartsTheFirstScene(pad));

    ASSERT_TRUE(TickUntil([] { return Current() == kTitleCardRoom; }, 200)) << "the overlay's fade ends in room 5";
    EXPECT_NE(script::first_instance(ObjectId::objLevelTitleCard), nullptr);
    EXPECT_EQ(GlobalText(GlobalSlot::scene_title), "BELOW DECK");
    EXPECT_EQ(GlobalText(GlobalSlot::scene_number), "1ST SCENE");
    EXPECT_NE(LastTrack().find("wanderer"), std::string::npos) << LastTrack();
    ASSERT_TRUE(TickUntil([] { return Current() == kFirstLevelRoom; }, 400)) << "the card goes on to the level";
    EXPECT_NE(script::first_instance(ObjectId::objGameController), nullptr);
    EXPECT_NE(LastTrack().find("wanderer"), std::string::npos) << LastTrack();
}

// Once the scene is picked the intro question is on its way and nothing
// else can be chosen: a Left pressed from then on, quickly tapped or held for
// 85 ms, answers it, whether the screen has come to the question or is still
// on its way there.
TEST_F(LevelSelectRoad, ALeftAfterThePickAnswersTheIntroQuestionAtEveryTick)
{
    Tick();
    int asked = -1;  // the tick after the pick at which the question was first drawn
    for (int held : {0, 5}) {
        for (int offset = 0; offset < 45; ++offset) {
            ASSERT_NO_FATAL_FAILURE(PickTheFirstScene());
            for (int i = 0; i < offset; ++i) {
                if (asked < 0 && Screen(VariableId::panel_mode) == -1) asked = i;
                Tick();
            }
            Press(SDL_SCANCODE_LEFT, held);
            ASSERT_TRUE(TickUntil([] { return script::get(FirstAct(), VariableId::pick_frame) >= 4; }, 200));
            EXPECT_EQ(Screen(VariableId::select_state), 2) << "the question";
            EXPECT_EQ(Screen(VariableId::start_mode), 0)
                << "the Left " << offset << " ticks after the pick, held for " << held << " ticks, answered yes";
        }
    }
    EXPECT_GT(asked, 20) << "the presses began well before the question came";
    EXPECT_LT(asked, 40) << "and went on while it was up";
}

}  // namespace level_select_acceptance_test
